/*
 * Checks wqModuleOfRow, which reads a module row text into a table row number. Also checks
 * wqCommandMessages, which turns a row text into frames for one module or for every module of a
 * kind in the table. Messages are compared through shown, so each expected string is the frame
 * length followed by its data bytes in decimal.
 */
#include "mainwindow/wq_commands.h"
#include "message_text.h"
#include "test_main.h"

namespace {

QStringList shown(const QList<Queue::QuorelMessage> &messages)
{
    QStringList out;
    for (const Queue::QuorelMessage &m : messages)
        out << decimalOf(m);
    return out;
}

// A table with a WQ-P in row 3, a WQ71 with both halves in rows 5 and 37, an XIRE in row 9
// and a WQ-P in row 31. Rows 40 and 41 carry kinds that no module row above 31 can have; the
// WQ-P and XIRE fan-outs must not reach them.
WQTable sampleTable()
{
    WQTable t{};
    t[3].Kind = 1;
    t[5].Kind = 2;
    t[37].Kind = 2;
    t[9].Kind = 3;
    t[31].Kind = 1;
    t[40].Kind = 1;
    t[41].Kind = 3;
    return t;
}

} // namespace

class TestWQCommands : public QObject {
    Q_OBJECT
private slots:
    // The number between the parentheses is the module, and ".1" after it adds 32 for the WQ71
    // second half, so 12.1 → 44 and 5.1 → 37. The kind word in front is not read.
    void moduleOfRow_readsTheModuleTextAndHalf_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("module");
        QTest::newRow("WQ-P") << "WQ-P (3)" << 3;
        QTest::newRow("two digits taken whole") << "WQ-P (12)" << 12;
        QTest::newRow("first half") << "WQ71 (12.0)" << 12;
        QTest::newRow("second half") << "WQ71 (12.1)" << 44;
        QTest::newRow("second half of 5") << "WQ71 (5.1)" << 37;
        QTest::newRow("XIRE 0") << "XIRE (0)" << 0;
        QTest::newRow("kind word not read") << "XIRE (5.1)" << 37;
        QTest::newRow("no number") << "WQ-P (abc)" << 0;
        QTest::newRow("two characters are not examined") << "WQ71 (.1)" << 0;
        // Only ".1" selects the second half; 7.9 is cut to 7.
        QTest::newRow("fraction truncated") << "WQ-P (7.9)" << 7;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("shorter than the frame") << "WQ" << 0;
        QTest::newRow("nothing between the parentheses") << "WQ-P ()" << 0;
        // −1 is kept as a byte, 255; the wrapped-row command case below shows how a frame is built
        // from it.
        QTest::newRow("negative wraps to a byte") << "WQ-P (-1)" << 255;
        QTest::newRow("huge number") << "WQ-P (99999999999999999999999)" << 0;
    }
    void moduleOfRow_readsTheModuleTextAndHalf()
    {
        QFETCH(QString, row);
        QTEST(int(wqModuleOfRow(row)), "module");
    }

    // For a single row, D1 = 32 + row mod 32 and D2 = the command (8 here), plus 16 for rows from
    // 32 on. D3 is data1, and D4 is data2 when count is 3. WQ71 12.1 is row 44, which gives 0 44
    // 24.
    void commandMessages_addressTheRowOrEveryModuleOfTheKind_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("data1");
        QTest::addColumn<int>("data2");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("second half, permanent Set") << "WQ71 (12.1)" << 3 << 68 << 3 << QStringList{"5: 0 44 24 68 3"};
        QTest::newRow("XIRE 0 Get") << "XIRE (0)" << 2 << 15 << 0 << QStringList{"4: 0 32 8 15"};
        QTest::newRow("WQ-P 31 Set") << "WQ-P (31)" << 3 << 1 << 9 << QStringList{"5: 0 63 8 1 9"};
        // Row 255 gives D1 = 32 + 255 mod 32 = 63 and D2 = 8 + 16·(255 / 32) = 8 + 112 = 120,
        // which stays below 128.
        QTest::newRow("module of a wrapped row stays 7-bit")
            << "WQ-P (-1)" << 2 << 1 << 0 << QStringList{"4: 0 63 120 1"};
        // WQxx takes kinds 1 and 2 across all 64 rows: rows 3, 5 and 31 in the first pass, then
        // rows 37 and 40 with D2 24. The kind 3 at row 41 is left out.
        QTest::newRow("WQxx: WQ-P and WQ71 rows, first halves first")
            << "WQxx (ALL)" << 2 << 2 << 0
            << QStringList{"4: 0 35 8 2", "4: 0 37 8 2", "4: 0 63 8 2", "4: 0 37 24 2", "4: 0 40 24 2"};
        QTest::newRow("WQ71: both halves")
            << "WQ71 (ALL)" << 3 << 4 << 7 << QStringList{"5: 0 37 8 4 7", "5: 0 37 24 4 7"};
        // WQ-P and XIRE look only at rows 0..31, so the kinds planted at rows 40 and 41 are not
        // reached.
        QTest::newRow("WQ-P: rows 0..31 only")
            << "WQ-P (ALL)" << 2 << 8 << 0 << QStringList{"4: 0 35 8 8", "4: 0 63 8 8"};
        QTest::newRow("XIRE: rows 0..31 only") << "XIRE (ALL)" << 2 << 15 << 0 << QStringList{"4: 0 41 8 15"};
        QTest::newRow("factory reset to all WQ71")
            << "WQ71 (ALL)" << 2 << 64 << 0 << QStringList{"4: 0 37 8 64", "4: 0 37 24 64"};
        // A kind word that matches no kind gives no messages.
        QTest::newRow("unknown kind word") << "ABCD (ALL)" << 2 << 1 << 0 << QStringList{};
    }
    void commandMessages_addressTheRowOrEveryModuleOfTheKind()
    {
        QFETCH(QString, row);
        QFETCH(int, count);
        QFETCH(int, data1);
        QFETCH(int, data2);
        const auto messages =
            wqCommandMessages(row, sampleTable(), uint8_t(count), WQSettingCommand, uint8_t(data1), uint8_t(data2));
        QTEST(shown(messages), "messages");
        // Up to D7, beyond Length only D4 holds a value, namely data2.
        for (const Queue::QuorelMessage &m : messages) {
            for (int i = m.Length; i < 8; ++i)
                QCOMPARE(m.Data(i), i == 4 ? uint8_t(data2) : uint8_t(0)); // D4 is written even when it does not travel
        }
    }

    void commandMessages_theWorkedExampleOfTheFanOut()
    {
        // WQ-P 3 and WQ71 5 (both halves) registered; "WQxx (ALL)", Get of parameter 2.
        WQTable t{};
        t[3].Kind = 1;
        t[5].Kind = 2;
        t[37].Kind = 2;
        QCOMPARE(shown(wqCommandMessages("WQxx (ALL)", t, 2, 8, 2, 0)),
                 (QStringList{"4: 0 35 8 2", "4: 0 37 8 2", "4: 0 37 24 2"}));
    }
};

QNC_TEST_MAIN(TestWQCommands)
#include "test_wq_commands.moc"
