/*
 * Table-driven Qt tests pin three helpers to worked values: strHex renders a byte as a blank and
 * two upper-case hex digits, getVersion builds a version number from two bytes, and NFSSA maps
 * module numbers 0 to 15 onto two blocks of eight addresses.
 */
#include "link/link_numbers.h"
#include "test_main.h"

class TestLinkNumbers : public QObject {
    Q_OBJECT
private slots:
    void strHex_isBlankAndTwoUpperCaseDigits_data()
    {
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        // Each row is named by its expected text, so 171 gives the row " AB", which is 0xAB.
        for (auto [b, t] : {std::pair{0, " 00"}, {7, " 07"}, {10, " 0A"}, {16, " 10"}, {127, " 7F"}, {128, " 80"},
                            {171, " AB"}, {255, " FF"}})
            QTest::newRow(t) << b << QString::fromLatin1(t);
    }
    void strHex_isBlankAndTwoUpperCaseDigits()
    {
        QFETCH(int, b);
        QFETCH(QString, text);
        // The column holds an int, so the byte is narrowed here; every value in the table fits 0
        // to 255.
        QCOMPARE(strHex(static_cast<uint8_t>(b)), text);
    }

    void getVersion_addsTwoDigitsPerByte_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<qint64>("version");
        // Each byte gives two decimal digits, b / 8 as tens and b % 8 as units: 25 gives 3 and 1,
        // and 0 gives 0 and 0, hence 3100.
        QTest::newRow("3100") << 25 << 0 << qint64(3100);
        QTest::newRow("3210") << 26 << 8 << qint64(3210);
        QTest::newRow("3211") << 26 << 9 << qint64(3211);
        QTest::newRow("2123") << 17 << 19 << qint64(2123);
        QTest::newRow("1") << 0 << 1 << qint64(1);
        QTest::newRow("0") << 0 << 0 << qint64(0);
        // 80 / 8 = 10 tens overflow one digit: 3000 + 200 + 100 + 0 = 3300.
        QTest::newRow("tens carry into hundreds") << 26 << 80 << qint64(3300);
        // 127 gives 15 and 7 twice: 15000 + 700 + 150 + 7 = 15857.
        QTest::newRow("largest") << 127 << 127 << qint64(15857);
    }
    void getVersion_addsTwoDigitsPerByte()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(qint64, version);
        QCOMPARE(getVersion(static_cast<uint8_t>(a), static_cast<uint8_t>(b)), version);
    }

    void NFSSA_skipsTheAddressesBetweenTheTwoBlocks()
    {
        const int64_t expected[16] = {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23};
        for (int i = 0; i < 16; ++i) {
            // Modules 0 to 7 keep their number and modules 8 to 15 move up by 8, leaving 8 to 15
            // unused.
            QCOMPARE(NFSSA(i), expected[i]);
            // the status replies map the address byte back to the module number
            const int64_t d = 0x40 + NFSSA(i);
            // For module 9 the address is 17, so d = 81: 81 % 8 = 1 and (81 / 16) % 2 = 1, giving
            // 1 + 8 = 9.
            QCOMPARE((d % 8) + ((d / 16) % 2) * 8, int64_t(i));
        }
    }
};

QNC_TEST_MAIN(TestLinkNumbers)
#include "test_link_numbers.moc"
