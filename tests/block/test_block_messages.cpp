/*
 * Checks the encoders and field rules behind the block-control window against fixed byte strings
 * and values, with no window or link. Each data slot fills a table that its namesake slot reads
 * with QFETCH, one run per row. Command rows compare bytesOf of a built QuorelMessage with the
 * expected hex text and also require wellFormed. Other rows call speedText, functionGroup,
 * convertSteps, addressTextChanged and longAddressAfterClick directly. One slot sweeps every DCC
 * address over six blocks and both address forms, and reads block and address back from the bytes.
 */
#include "control/block_messages.h"
#include "message_text.h"
#include "test_main.h"

#include <QTest>
#include <functional>

using namespace blockcommand;

// Registering the message type lets addColumn and QFETCH carry QuorelMessage values in the data
// tables; without it those columns do not compile.
Q_DECLARE_METATYPE(Queue::QuorelMessage)

namespace {

// Functions F0 to F28 given by number; the others are off.
FunctionStates functions(std::initializer_list<int> on)
{
    // The braces value-initialise the array, so every function not named stays false. Every call
    // in this file passes numbers from 0 to 28.
    FunctionStates f{};
    for (int n : on)
        f[size_t(n)] = true;
    return f;
}

} // namespace

class TestBlockMessages : public QObject {
    Q_OBJECT
private slots:
    // The block number is split over the first two bytes, and everyAddressAndBlock reads it back
    // as (byte0 % 2) * 128 + byte1. Block 200 therefore gives an odd first byte (23) and 200 − 128
    // = 72 = 0x48 in the second.
    void analogueCommands_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("msg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("block 200 forward at 10, acceleration 5")
            << analogSpeed(200, 10, true, 5, false) << "23 48 4A 05";
        QTest::newRow("block 5 forward at 63, no acceleration") << analogSpeed(5, 63, true, 0, false) << "22 05 7F 00";
        // This row and the next differ only in the emergency flag: with it the acceleration byte
        // becomes 00, without it 30 stays as 1E.
        QTest::newRow("emergency stop drops the acceleration") << analogSpeed(7, 0, false, 30, true) << "22 07 00 00";
        QTest::newRow("stop keeps the acceleration") << analogSpeed(7, 0, false, 30, false) << "22 07 00 1E";
        // Block 127 fits the second byte alone, so the first byte stays even (22) and the second
        // is 7F.
        QTest::newRow("block 127 reverse at 20") << analogSpeed(127, 20, false, 127, false) << "22 7F 14 7F";
        QTest::newRow("light on") << light(3, true) << "20 03 10";
        // Block 255 gives 7F and an odd first byte (21), against 20 for block 3.
        QTest::newRow("light off, block 255") << light(255, false) << "21 7F 00";
        // Block 128 sets the low bit of the first byte (3C becomes 3D) and leaves 00 in the
        // second.
        QTest::newRow("kickstart 63 on block 128") << kickstart(128, 63) << "3D 00 3F";
        QTest::newRow("clear block 0") << clearBlock(0) << "3E 00 12";
        QTest::newRow("clear block 129") << clearBlock(129) << "3F 01 12";
        // Values beyond the fields' ranges never leave seven bits.
        QTest::newRow("speed above 63 is 63") << analogSpeed(1, 99, true, 0, false) << "22 01 7F 00";
        // Forward speed 1 appears as 41, that is 0x40 + 1, so only the acceleration is clamped
        // here.
        QTest::newRow("acceleration above 127 is 127") << analogSpeed(1, 1, true, 300, false) << "22 01 41 7F";
        QTest::newRow("kickstart above 63 is 63") << kickstart(1, 200) << "3C 01 3F";
    }
    // Each row must match the bytes exactly and must also pass wellFormed.
    void analogueCommands()
    {
        QFETCH(Queue::QuorelMessage, msg);
        QFETCH(QString, expected);
        QCOMPARE(bytesOf(msg), expected);
        QVERIFY(wellFormed(msg));
    }

    // Codes from 64 to 127 read as forward speeds and 0 to 63 as reverse speeds with a leading
    // minus. A reverse stop shows as "-0", not "0", so the label keeps the direction at rest. For
    // example, 0x45 = 69 = 64 + 5 gives "5".
    void speedLabel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("forward at rest") << 64 << "0";
        QTest::newRow("forward full") << 127 << "63";
        QTest::newRow("reverse at rest") << 0 << "-0";
        QTest::newRow("reverse at 5") << 5 << "-5";
        QTest::newRow("forward at 5") << 0x45 << "5";
        QTest::newRow("reverse full") << 63 << "-63";
    }
    void speedLabel()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(speedText(code), text);
    }

    // The address is the last field: one byte in the short form, two in the long form. Address
    // 1000 is sent as 68 07, because 0x68 + 128 × 0x07 = 104 + 896 = 1000. 126-step commands carry
    // one byte more than 28-step ones for the same address.
    void dccSpeedCommands_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("msg");
        QTest::addColumn<QString>("expected");
        const DccAddress three{3, false};
        const DccAddress thousand{1000, true};
        QTest::newRow("28 steps: block 10, address 3, forward at 14")
            << dccSpeed28(10, three, 14, true, false) << "28 0A 6E 03";
        // Forward and reverse emergency stops differ by 0x20 (7F against 5F). The speeds for step
        // 14 differ the same way (6E against 4E).
        QTest::newRow("28 steps: emergency stop forward") << dccSpeed28(10, three, 14, true, true) << "28 0A 7F 03";
        QTest::newRow("28 steps: emergency stop reverse") << dccSpeed28(10, three, 14, false, true) << "28 0A 5F 03";
        QTest::newRow("28 steps: reverse at 14") << dccSpeed28(10, three, 14, false, false) << "28 0A 4E 03";
        QTest::newRow("28 steps: long address 1000") << dccSpeed28(10, thousand, 28, true, false) << "28 0A 7C 68 07";
        QTest::newRow("126 steps: block 130, address 1000 long, reverse at 100")
            << dccSpeed126(130, thousand, 100, false, false) << "2D 02 00 64 68 07";
        QTest::newRow("126 steps: emergency stop")
            << dccSpeed126(130, thousand, 100, false, true) << "2D 02 00 7F 68 07";
        QTest::newRow("126 steps: short address, forward at 126")
            << dccSpeed126(0, three, 126, true, false) << "2C 00 01 7E 03";
        // 127 is the highest address that the short form keeps in one byte.
        QTest::newRow("short form given 127") << dccSpeed28(1, DccAddress{127, false}, 0, true, false) << "28 01 60 7F";
        // A short address sent in the long form still takes two bytes, the high one 00. The chosen
        // form sets the length, not the value.
        QTest::newRow("long form of a short address")
            << dccSpeed28(1, DccAddress{100, true}, 0, true, false) << "28 01 60 64 00";
        // 10239 = 79 × 128 + 127, so the long form fills both bytes as 7F 4F.
        // addressOutOfRange_isClampedInTheCommand expects the same bytes for 20000.
        QTest::newRow("highest long address")
            << dccSpeed126(255, DccAddress{10239, true}, 0, true, false) << "2D 7F 01 00 7F 4F";
    }
    void dccSpeedCommands()
    {
        QFETCH(Queue::QuorelMessage, msg);
        QFETCH(QString, expected);
        QCOMPARE(bytesOf(msg), expected);
        QVERIFY(wellFormed(msg));
    }

    // Functions are packed into the byte after the block. In the F0 to F4 group the light F0 is
    // 0x10 and F1 to F4 take bits 0 to 3, so F0, F2 and F3 give 0x10 + 2 + 4 = 0x16.
    void dccFunctionCommands_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("msg");
        QTest::addColumn<QString>("expected");
        const DccAddress three{3, false};
        QTest::newRow("light, F2 and F3")
            << dccFunctions(10, three, FunctionGroup::F0toF4, functions({0, 2, 3})) << "28 0A 16 03";
        QTest::newRow("F1 to F4 without the light")
            << dccFunctions(10, three, FunctionGroup::F0toF4, functions({1, 2, 3, 4})) << "28 0A 0F 03";
        // Functions outside the group (0, 4, 9) leave the base byte 30. In the next row F5 and F8
        // add 1 and 8 to give 39.
        QTest::newRow("F5 to F8 all off")
            << dccFunctions(10, three, FunctionGroup::F5toF8, functions({0, 4, 9})) << "28 0A 30 03";
        QTest::newRow("F5 and F8") << dccFunctions(10, three, FunctionGroup::F5toF8, functions({5, 8}))
                                   << "28 0A 39 03";
        QTest::newRow("F9 and F12") << dccFunctions(10, three, FunctionGroup::F9toF12, functions({9, 12}))
                                    << "28 0A 29 03";
        // The F13 to F20 and F21 to F28 groups take two bytes. The group byte carries the last
        // function in its low bit (05 against 04, 07 against 06), and the next byte carries the
        // first seven functions as bits 0 to 6, so F14 to F19 give 7E.
        QTest::newRow("F13 and F20") << dccFunctions(10, three, FunctionGroup::F13toF20, functions({13, 20}))
                                     << "2C 0A 05 01 03";
        QTest::newRow("F14 to F19, not the ends")
            << dccFunctions(10, three, FunctionGroup::F13toF20, functions({12, 14, 15, 16, 17, 18, 19, 21}))
            << "2C 0A 04 7E 03";
        QTest::newRow("only F28") << dccFunctions(10, three, FunctionGroup::F21toF28, functions({28}))
                                  << "2C 0A 07 00 03";
        QTest::newRow("F21 to F27, F28 off")
            << dccFunctions(10, three, FunctionGroup::F21toF28, functions({21, 22, 23, 24, 25, 26, 27}))
            << "2C 0A 06 7F 03";
        // The long form adds one address byte to a function command as well, 68 07 for address
        // 1000.
        QTest::newRow("long address: one byte more")
            << dccFunctions(130, DccAddress{1000, true}, FunctionGroup::F0toF4, functions({0})) << "29 02 10 68 07";
        QTest::newRow("long address, F21 to F28")
            << dccFunctions(130, DccAddress{1000, true}, FunctionGroup::F21toF28, functions({28}))
            << "2D 02 07 00 68 07";
    }
    void dccFunctionCommands()
    {
        QFETCH(Queue::QuorelMessage, msg);
        QFETCH(QString, expected);
        QCOMPARE(bytesOf(msg), expected);
        QVERIFY(wellFormed(msg));
    }

    // Both ends of each group are listed, so moving a group boundary by one fails a row.
    void functionGroups_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("group");
        const std::pair<int, FunctionGroup> cases[] = {
            {0, FunctionGroup::F0toF4},    {4, FunctionGroup::F0toF4},    {5, FunctionGroup::F5toF8},
            {8, FunctionGroup::F5toF8},    {9, FunctionGroup::F9toF12},   {12, FunctionGroup::F9toF12},
            {13, FunctionGroup::F13toF20}, {20, FunctionGroup::F13toF20}, {21, FunctionGroup::F21toF28},
            {28, FunctionGroup::F21toF28},
        };
        // addRow formats each row's name from the function number.
        for (const auto &[function, group] : cases)
            QTest::addRow("F%d", function) << function << int(group);
    }
    void functionGroups()
    {
        QFETCH(int, function);
        QFETCH(int, group);
        QCOMPARE(int(functionGroup(function)), group);
    }

    // Whatever the address, block, form and functions, a command has its designed length,
    // seven-bit bytes, and names the block and the address it was given.
    void everyAddressAndBlock_givesWellFormedCommands()
    {
        // With every function on, each group byte holds the most bits it can, which is the hardest
        // case for staying within seven bits.
        const FunctionStates allOn = functions(
            {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28});
        // These blocks cover both values of the first byte's low bit and both ends of the second
        // byte.
        for (int block : {0, 1, 127, 128, 200, 255}) {
            for (int64_t a = MinAddress; a <= MaxAddress; ++a) {
                for (bool longForm : {false, true}) {
                    // Addresses above MaxShortAddress are tried in the long form only.
                    if (!longForm && a > MaxShortAddress)
                        continue;
                    const DccAddress address{a, longForm};
                    // The long form adds exactly one address byte to every kind of command.
                    const int extra = longForm ? 1 : 0;
                    struct Case {
                        Queue::QuorelMessage msg;
                        int length;
                    };
                    const Case cases[] = {
                        {dccSpeed28(block, address, 28, true, true), 4 + extra},
                        {dccSpeed126(block, address, 126, true, true), 5 + extra},
                        {dccFunctions(block, address, FunctionGroup::F0toF4, allOn), 4 + extra},
                        {dccFunctions(block, address, FunctionGroup::F5toF8, allOn), 4 + extra},
                        {dccFunctions(block, address, FunctionGroup::F9toF12, allOn), 4 + extra},
                        {dccFunctions(block, address, FunctionGroup::F13toF20, allOn), 5 + extra},
                        {dccFunctions(block, address, FunctionGroup::F21toF28, allOn), 5 + extra},
                    };
                    for (const Case &c : cases) {
                        const Queue::QuorelMessage &m = c.msg;
                        if (m.Length != c.length || !wellFormed(m))
                            QFAIL(qPrintable(
                                QStringLiteral("block %1 address %2: %3").arg(block).arg(a).arg(bytesOf(m))));
                        // The address sits at the end: one byte in the short form, low then high
                        // seven bits in the long form. For example, 68 07 reads back as 104 + 128
                        // × 7 = 1000.
                        const int first = longForm ? m.Length - 2 : m.Length - 1;
                        const int64_t sentAddress = m.Data(first) + (longForm ? 128 * m.Data(first + 1) : 0);
                        QCOMPARE(sentAddress, a);
                        // The block is read back as (byte0 % 2) * 128 + byte1; for example, 2D 02
                        // gives 1 × 128 + 2 = 130.
                        QCOMPARE((m.Data(0) % 2) * 128 + m.Data(1), block);
                    }
                }
            }
        }
    }

    // Out-of-range inputs are clamped, not rejected. Address 20000 becomes 10239 (7F 4F), address
    // 0 becomes 1, a 126-step speed of 500 becomes 126 (7E), and block 300 is sent as block 255
    // (odd 23, then 7F).
    void addressOutOfRange_isClampedInTheCommand()
    {
        QCOMPARE(bytesOf(dccSpeed28(1, DccAddress{20000, true}, 0, true, false)), QStringLiteral("28 01 60 7F 4F"));
        QCOMPARE(bytesOf(dccSpeed28(1, DccAddress{0, false}, 0, true, false)), QStringLiteral("28 01 60 01"));
        QCOMPARE(bytesOf(dccSpeed126(1, DccAddress{3, false}, 500, true, false)), QStringLiteral("2C 01 01 7E 03"));
        QCOMPARE(bytesOf(analogSpeed(300, 0, true, 0, false)), QStringLiteral("23 7F 40 00"));
    }

    // Conversion keeps the ends but not every middle value. 14 becomes 63 and 63 becomes 14, but 1
    // becomes 4 while 4 becomes 0, so 126-step values below 5 fall to 0 on 28 steps.
    void stepConversion_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("to126");
        QTest::addColumn<int>("converted");
        for (auto [from, to] : {std::pair{0, 0}, {1, 4}, {2, 9}, {14, 63}, {27, 121}, {28, 126}})
            QTest::addRow("28 to 126: %d", from) << from << true << to;
        for (auto [from, to] : {std::pair{0, 0}, {4, 0}, {5, 1}, {63, 14}, {125, 27}, {126, 28}})
            QTest::addRow("126 to 28: %d", from) << from << false << to;
    }
    void stepConversion()
    {
        QFETCH(int, value);
        QFETCH(bool, to126);
        QFETCH(int, converted);
        QCOMPARE(convertSteps(value, to126), converted);
    }

    // Each text in a row goes through addressTextChanged in turn, as typing would. A value above
    // 127 ticks the long box. Falling back to 127 or below after such a value unticks it, while a
    // box the user ticked stays ticked as long as the value stays short. Text with no number,
    // empty text and values below 1 give 1. Values above 10239 give 10239, and fractions are cut
    // (128.9 gives 128).
    void addressField_data()
    {
        QTest::addColumn<QStringList>("texts"); // typed one after the other, from address 3
        QTest::addColumn<bool>("userTicked");   // the user ticked "Long address" before typing
        QTest::addColumn<qint64>("decoder");
        QTest::addColumn<bool>("longAddress");
        QTest::newRow("above 127 ticks the box") << QStringList{"1", "12", "128"} << false << qint64(128) << true;
        QTest::newRow("back to 127 unticks it") << QStringList{"128", "127"} << false << qint64(127) << false;
        QTest::newRow("down from above to 1 unticks it") << QStringList{"200", "1"} << false << qint64(1) << false;
        QTest::newRow("staying short leaves a ticked box") << QStringList{"50", "100"} << true << qint64(100) << true;
        QTest::newRow("staying short leaves it unticked") << QStringList{"50", "100"} << false << qint64(100) << false;
        QTest::newRow("text no number gives 1") << QStringList{"abc"} << false << qint64(1) << false;
        QTest::newRow("empty text gives 1") << QStringList{""} << false << qint64(1) << false;
        QTest::newRow("too big gives 10239") << QStringList{"20000"} << false << qint64(10239) << true;
        QTest::newRow("below 1 gives 1") << QStringList{"-7"} << false << qint64(1) << false;
        QTest::newRow("fraction is truncated") << QStringList{"128.9"} << false << qint64(128) << true;
        QTest::newRow("long address then garbage") << QStringList{"1000", "x"} << false << qint64(1) << false;
    }
    void addressField()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, userTicked);
        QFETCH(qint64, decoder);
        QFETCH(bool, longAddress);
        AddressField field;
        field.longAddress = userTicked;
        for (const QString &text : texts)
            addressTextChanged(field, text);
        // Decoder and WasDecoder must end on the same value after the last text.
        QCOMPARE(field.Decoder, decoder);
        QCOMPARE(field.WasDecoder, decoder);
        QCOMPARE(field.longAddress, longAddress);
    }

    // Unticking is undone while the text's number is above 127 (200, 20000). Unticking at 127 or
    // on text with no number stands, and ticking stands in these rows.
    void longAddressClick_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<bool>("result");
        QTest::newRow("unticking at 200 is undone") << "200" << false << true;
        QTest::newRow("unticking at 127 stands") << "127" << false << false;
        QTest::newRow("ticking at 5 stands") << "5" << true << true;
        QTest::newRow("unticking at 20000 is undone") << "20000" << false << true;
        QTest::newRow("unticking on garbage stands") << "abc" << false << false;
    }
    void longAddressClick()
    {
        QFETCH(QString, text);
        QFETCH(bool, clicked);
        QFETCH(bool, result);
        QCOMPARE(longAddressAfterClick(text, clicked), result);
    }
};

QNC_TEST_MAIN(TestBlockMessages)
#include "test_block_messages.moc"
