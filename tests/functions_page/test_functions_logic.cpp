/*
 * Checks the pure conversions behind the Functions page: box masks, level bytes, sequencer slot
 * bytes, the cycle-time text and the blink/blank interlock pairs. No widget is built, since every
 * test calls the functions namespace directly. Data-driven tests feed their rows through QTest
 * columns. Where a reverse conversion exists, each row is checked in both directions, so encoder
 * and decoder must agree.
 */
#include "carconfig/functions_logic.h"
#include "test_main.h"

// Registering both container types with the meta-type system lets QTest::addColumn and QFETCH
// carry them as row values.
Q_DECLARE_METATYPE(functions::Boxes)
Q_DECLARE_METATYPE(functions::Levels)

class TestFunctionsLogic : public QObject {
    Q_OBJECT
private slots:
    // Bit i of the mask is box i. The start-up defaults Head, Left and Right are boxes 0, 2 and 3,
    // so 1 + 4 + 8 = 13. Brake's X1, X5 and Auto are boxes 1, 5 and 7, so 2 + 32 + 128 = 0xA2.
    void boxMask_setsBitIForTickedBoxI_data()
    {
        QTest::addColumn<functions::Boxes>("boxes");
        QTest::addColumn<int>("mask");
        QTest::newRow("none") << functions::Boxes{} << 0;
        QTest::newRow("box 0 only") << functions::Boxes{true, false, false, false, false, false, false, false} << 0x01;
        QTest::newRow("box 7 only") << functions::Boxes{false, false, false, false, false, false, false, true} << 0x80;
        QTest::newRow("start-up defaults Head, Left, Right")
            << functions::Boxes{true, false, true, true, false, false, false, false} << 13;
        QTest::newRow("start-up defaults and Brake")
            << functions::Boxes{true, true, true, true, false, false, false, false} << 15;
        QTest::newRow("Brake defaults X1, X5, Auto")
            << functions::Boxes{false, true, false, false, false, true, false, true} << 0xA2;
        QTest::newRow("all") << functions::Boxes{true, true, true, true, true, true, true, true} << 0xFF;
    }
    void boxMask_setsBitIForTickedBoxI()
    {
        QFETCH(functions::Boxes, boxes);
        QFETCH(int, mask);
        // Each row is also read back, so boxesOfMask must rebuild exactly the boxes that produced
        // the mask.
        QCOMPARE(functions::boxMask(boxes), mask);
        QCOMPARE(functions::boxesOfMask(mask), boxes);
    }

    // Bits above the eighth are no box: they are dropped, never carried into another box.
    void boxesOfMask_ignoresBitsAboveSeven_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("kept");
        // -1 has every bit set, so only its low eight survive as 0xFF. 0x1A5 keeps its low byte,
        // 0xA5.
        QTest::newRow("0x100") << 0x100 << 0x00;
        QTest::newRow("0x1A5") << 0x1A5 << 0xA5;
        QTest::newRow("-1") << -1 << 0xFF;
    }
    void boxesOfMask_ignoresBitsAboveSeven()
    {
        QFETCH(int, mask);
        QFETCH(int, kept);
        // Passing the boxes back through boxMask shows which bits of the mask became ticked boxes.
        QCOMPARE(functions::boxMask(functions::boxesOfMask(mask)), kept);
    }

    // Cell i at level 1 sets bit i, and at level 2 it sets bit i + 4. The Head defaults 2, 1, 2, 0
    // therefore give 0x10 + 0x02 + 0x40 = 0x52.
    void levelByte_carriesLevelOneInTheLowAndLevelTwoInTheHighNibble_data()
    {
        QTest::addColumn<functions::Levels>("levels");
        QTest::addColumn<int>("byte");
        QTest::newRow("all 0") << functions::Levels{0, 0, 0, 0} << 0x00;
        QTest::newRow("all 1") << functions::Levels{1, 1, 1, 1} << 0x0F;
        QTest::newRow("all 2") << functions::Levels{2, 2, 2, 2} << 0xF0;
        QTest::newRow("Head defaults 2, 1, 2, 0") << functions::Levels{2, 1, 2, 0} << 0x52;
        QTest::newRow("F1 defaults 2, 0, 0, 0") << functions::Levels{2, 0, 0, 0} << 0x10;
        QTest::newRow("cell 3 at 1, cell 0 at 2") << functions::Levels{2, 0, 0, 1} << 0x18;
    }
    void levelByte_carriesLevelOneInTheLowAndLevelTwoInTheHighNibble()
    {
        QFETCH(functions::Levels, levels);
        QFETCH(int, byte);
        QCOMPARE(functions::levelByte(levels), byte);
        QCOMPARE(functions::levelsOfByte(byte), levels);
    }

    // A byte with both bits of a cell (no writer makes one) reads as level 2 for that cell;
    // a level outside 0..2 sets no bit, so a level byte never has both bits of one cell.
    void levelByte_neverCarriesBothBitsOfOneCell_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<functions::Levels>("levels");
        QTest::addColumn<int>("rewritten");
        // 0x8C has bits 2, 3 and 7. Cell 2 has only its low bit, so it reads as level 1. Cell 3
        // has both bits, so it reads as level 2. Written back, that is 0x04 + 0x80 = 0x84.
        QTest::newRow("0x11: cell 0 both") << 0x11 << functions::Levels{2, 0, 0, 0} << 0x10;
        QTest::newRow("0xFF: every cell both") << 0xFF << functions::Levels{2, 2, 2, 2} << 0xF0;
        QTest::newRow("0x8C: cell 3 both, cell 2 at 1") << 0x8C << functions::Levels{0, 0, 1, 2} << 0x84;
    }
    void levelByte_neverCarriesBothBitsOfOneCell()
    {
        QFETCH(int, byte);
        QFETCH(functions::Levels, levels);
        QFETCH(int, rewritten);
        QCOMPARE(functions::levelsOfByte(byte), levels);
        QCOMPARE(functions::levelByte(levels), rewritten);
        // Levels 3, -1 and 7 lie outside 0..2 and level 0 sets nothing, so the byte is 0.
        QCOMPARE(functions::levelByte({3, -1, 7, 0}), 0);
    }

    // Rows X2, X3, X4 and X5 are cells 0 to 3 of a slot's byte.
    void sequencerSlotByte_ofTheDefaultSequence()
    {
        // Slot 0 has X2 at 2 and X3 at 1, so 16 + 2 = 18. Slot 11 has X4 at 1 and X5 at 2, so 4 +
        // 128 = 132.
        const int expected[16] = {18, 3, 3, 33, 3, 6, 6, 14, 12, 72, 12, 132, 13, 13, 9, 11};
        // The first index of d is the row, X2 to X5, and the second is one of the sixteen slots.
        const auto &d = functions::SequencerDefaultLevels;
        for (int slot = 0; slot < 16; ++slot)
            QCOMPARE(functions::sequencerSlotByte(d[0][slot], d[1][slot], d[2][slot], d[3][slot]), expected[slot]);
    }

    // X2, X3, X4 and X5 weigh 1, 2, 4 and 8 at level 1 and 16, 32, 64 and 128 at level 2. This is
    // the levelByte layout with the rows as cells 0 to 3, so all four at 2 give 240.
    void sequencerSlotByte_weighsEachRow_data()
    {
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("x3");
        QTest::addColumn<int>("x4");
        QTest::addColumn<int>("x5");
        QTest::addColumn<int>("byte");
        QTest::newRow("X2 at 1") << 1 << 0 << 0 << 0 << 1;
        QTest::newRow("X2 at 2") << 2 << 0 << 0 << 0 << 16;
        QTest::newRow("X3 at 1, 2") << 0 << 1 << 0 << 0 << 2;
        QTest::newRow("X3 at 2") << 0 << 2 << 0 << 0 << 32;
        QTest::newRow("X4 at 1") << 0 << 0 << 1 << 0 << 4;
        QTest::newRow("X4 at 2") << 0 << 0 << 2 << 0 << 64;
        QTest::newRow("X5 at 1") << 0 << 0 << 0 << 1 << 8;
        QTest::newRow("X5 at 2") << 0 << 0 << 0 << 2 << 128;
        QTest::newRow("all at 2") << 2 << 2 << 2 << 2 << 240;
    }
    void sequencerSlotByte_weighsEachRow()
    {
        QFETCH(int, x2);
        QFETCH(int, x3);
        QFETCH(int, x4);
        QFETCH(int, x5);
        QFETCH(int, byte);
        QCOMPARE(functions::sequencerSlotByte(x2, x3, x4, x5), byte);
    }

    // Each slider step is worth 80 ms. The slider's two ends give 4 × 80 = 320 and 16 × 80 = 1280.
    void cycleTimeText_isEightyMillisecondsPerStep_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("4") << 4 << "320 ms";
        QTest::newRow("7") << 7 << "560 ms";
        QTest::newRow("10") << 10 << "800 ms";
        QTest::newRow("16") << 16 << "1280 ms";
    }
    void cycleTimeText_isEightyMillisecondsPerStep()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(functions::cycleTimeText(value), text);
    }

    // The blink box of output i, for i from 0 to 3, clears blank boxes i and i + 4, and either of
    // those blank boxes clears blink box i. Blink boxes 4 to 7 have no blank boxes, so they must
    // get an empty result.
    void interlocks_pairBlinkAndBlankBoxesOfOneOutput()
    {
        for (int i = 0; i < 4; ++i) {
            const auto cleared = functions::blankBoxesClearedByBlink(i);
            QVERIFY(cleared);
            QCOMPARE((*cleared)[0], i);
            QCOMPARE((*cleared)[1], i + 4);
            QCOMPARE(functions::blinkBoxClearedByBlank(i), i);
            QCOMPARE(functions::blinkBoxClearedByBlank(i + 4), i);
        }
        for (int i = 4; i < 8; ++i)
            QVERIFY(!functions::blankBoxesClearedByBlink(i));
    }
};

// The moc output included after this line supplies the meta-object code for the Q_OBJECT class
// declared in this file.
QNC_TEST_MAIN(TestFunctionsLogic)
#include "test_functions_logic.moc"
