/*
 * Checks the master/slave clock check that needs no window. report turns a table into the text
 * shown to the user. startSweep resets the WQ-P and WQ71 rows to NotReported and returns two
 * questions for each of them. storeAnswer files a reply into the table and says whether it
 * counted. The storeAnswer tests run startSweep first, because only rows the sweep asked take an
 * answer. Tables come from tableOf and replies from reply, which builds the frame a module sends
 * back.
 */
#include "mainwindow/clock_check.h"
#include "test_main.h"

namespace {

// A small system: for each listed row its kind (1 WQ-P, 2 WQ71), master/slave mode and clock
// state as the sweep left them.
struct Row {
    // Table index. Rows 0..31 are first halves; rows 32..63 hold the second half of the WQ71 at
    // row r − 32, so 37 is 5.1.
    int r;
    // Kind code as the table stores it; kind 3 is an XIRE, which report leaves out.
    uint8_t kind;
    // 1 is Master and 2 is Slave; 0 leaves out the "is" phrase. NotReported on a WQ-P or WQ71 row
    // turns the whole report into "Incomplete Data Received".
    uint8_t mode;
    // 0 reads Clock = OK, 1 No Clock, 2 Bad Clock and 4 Degraded Clock; 3, 9 and NotReported all
    // read "No valid Clock-Data received".
    uint8_t clock;
};
using Rows = QList<Row>;

// Rows that are not listed stay value-initialised with Kind 0, so report and startSweep pass them
// by; listed rows get Status 1.
WQTable tableOf(const Rows &rows)
{
    WQTable t{};
    for (const Row &row : rows) {
        t[row.r].Kind = row.kind;
        t[row.r].Status = 1;
        t[row.r].MSMode = row.mode;
        t[row.r].ClockState = row.clock;
    }
    return t;
}

// Builds a module's answer: D1 = 32 + r mod 32, and D2 = 10 plus 16 for rows 32..63. Row 34 gives
// D1 34 and D2 26, and from D2 storeAnswer takes row 34 rather than row 2.
Queue::QuorelMessage reply(int r, int d3, int value)
{
    return makeMessage({0, static_cast<uint8_t>(32 + r % 32), static_cast<uint8_t>((r / 32) * 16 + 10),
                        static_cast<uint8_t>(d3), static_cast<uint8_t>(value)});
}

} // namespace

// Lets Rows be used as a QTest data column.
Q_DECLARE_METATYPE(Rows)

class TestClockCheck : public QObject {
    Q_OBJECT
private slots:
    void report_ofSmallSystems_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("text");
        const uint8_t NR = clockcheck::NotReported;
        // An empty table has no master, so the report is the no-master line and nothing else.
        QTest::newRow("no listed module") << Rows{} << QStringLiteral("Your System has no Master !!\n");
        QTest::newRow("three WQ-P, row 1 master") << Rows{{0, 1, 2, 0}, {1, 1, 1, 0}, {2, 1, 2, 0}}
                                                  << QStringLiteral("Your Master/Slave settings are OK\n"
                                                                    "\nWQ-P  0   is Slave  - Clock = OK"
                                                                    "\nWQ-P  1   is Master - Clock = OK"
                                                                    "\nWQ-P  2   is Slave  - Clock = OK");
        // The two WQ71 halves are printed together as 5.0 and 5.1 before row 6, although row 37
        // comes after row 6 in the table. Module numbers are right-aligned in two places.
        QTest::newRow("WQ71 halves between the rows") << Rows{{5, 2, 1, 0}, {37, 2, 2, 1}, {6, 1, 2, 2}}
                                                      << QStringLiteral("Your Master/Slave settings are OK\n"
                                                                        "\nWQ71  5.0 is Master - Clock = OK"
                                                                        "\nWQ71  5.1 is Slave  - No Clock"
                                                                        "\nWQ-P  6   is Slave  - Bad Clock");
        // Row 31 has mode 0, so its line has no "is" phrase. Clock values 3 and 9 and NotReported
        // give the same text.
        QTest::newRow("two-digit numbers, every clock text")
            << Rows{{12, 2, 2, 4}, {44, 2, 2, 3}, {13, 1, 1, NR}, {31, 1, 0, 9}}
            << QStringLiteral("Your Master/Slave settings are OK\n"
                              "\nWQ71 12.0 is Slave  - Degraded Clock"
                              "\nWQ71 12.1 is Slave  - No valid Clock-Data received"
                              "\nWQ-P 13   is Master - No valid Clock-Data received"
                              "\nWQ-P 31   - No valid Clock-Data received");
        // With more than one master only the modes are listed, and a row with mode 0 keeps its
        // padding after the number.
        QTest::newRow("two masters: no clock texts") << Rows{{0, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 0, 2}}
                                                     << QStringLiteral("Your System has multiple Masters !!\n"
                                                                       "\nWQ-P  0   is Master"
                                                                       "\nWQ-P  3   is Master"
                                                                       "\nWQ-P  4  ");
        QTest::newRow("no master: no clock texts") << Rows{{7, 1, 2, 0}, {8, 1, 0, 0}}
                                                   << QStringLiteral("Your System has no Master !!\n"
                                                                     "\nWQ-P  7   is Slave "
                                                                     "\nWQ-P  8  ");
        // A missing mode outweighs everything else, whether it comes before or after the master
        // row.
        QTest::newRow("mode missing after the master")
            << Rows{{0, 1, 1, 0}, {9, 1, NR, 0}} << QStringLiteral("Incomplete Data Received");
        QTest::newRow("mode missing before the master")
            << Rows{{0, 1, NR, 0}, {9, 1, 1, 0}} << QStringLiteral("Incomplete Data Received");
        QTest::newRow("second half without a mode")
            << Rows{{3, 2, 1, 0}, {35, 2, NR, 0}} << QStringLiteral("Incomplete Data Received");
        // Kind 3 rows are skipped even when mode and clock are NotReported, so they cannot make
        // the data incomplete.
        QTest::newRow("XIRE rows are not listed") << Rows{{0, 3, NR, NR}, {1, 1, 1, 0}}
                                                  << QStringLiteral("Your Master/Slave settings are OK\n"
                                                                    "\nWQ-P  1   is Master - Clock = OK");
    }
    void report_ofSmallSystems()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, text);
        QCOMPARE(clockcheck::report(tableOf(rows)), text);
    }

    // Rows 0, 5, 37 and 63 are asked in row order, parameter 11 then 15. D1 = 32 + r mod 32, and
    // D2 is 8 for a first half and 24 for a second, so row 37 gives 37, 24. Row 6 is an XIRE and
    // is skipped, which leaves eight requests.
    void startSweep_asksEveryListedRowInRowOrder()
    {
        WQTable t = tableOf({{0, 1, 1, 0}, {5, 2, 2, 1}, {37, 2, 0, 2}, {6, 3, 1, 0}, {63, 2, 1, 4}});
        const QList<Queue::QuorelMessage> requests = clockcheck::startSweep(t);
        const QList<Queue::QuorelMessage> expected{makeMessage({0, 32, 8, 11}),  makeMessage({0, 32, 8, 15}),
                                                   makeMessage({0, 37, 8, 11}),  makeMessage({0, 37, 8, 15}),
                                                   makeMessage({0, 37, 24, 11}), makeMessage({0, 37, 24, 15}),
                                                   makeMessage({0, 63, 24, 11}), makeMessage({0, 63, 24, 15})};
        QCOMPARE(requests, expected);
        // Asked rows are reset to NotReported, so values left in the table cannot pass for
        // answers.
        for (int r : {0, 5, 37, 63}) {
            QCOMPARE(t[r].MSMode, clockcheck::NotReported);
            QCOMPARE(t[r].ClockState, clockcheck::NotReported);
        }
        // The XIRE keeps what it had.
        QCOMPARE(t[6].MSMode, 1);
    }

    // The table has a WQ-P at row 1 and a WQ71 at rows 2 and 34. The counted column is what
    // storeAnswer returns.
    void storeAnswer_takesOnlyAnswersOfTheSweep_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("answer");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("clock");
        const int NR = clockcheck::NotReported;
        QTest::newRow("master") << reply(1, 11, 1) << true << 1 << 1 << NR;
        QTest::newRow("auto") << reply(1, 11, 0) << true << 1 << 0 << NR;
        // D3 = 107 = 64 + 32 + 11; with bits 6 and 5 dropped it is still parameter 11.
        QTest::newRow("permanent bit and bit 5 ignored") << reply(1, 64 + 32 + 11, 2) << true << 1 << 2 << NR;
        QTest::newRow("second half from D2") << reply(34, 11, 2) << true << 34 << 2 << NR;
        // Parameter 15 stores the clock value with no range check, unlike the mode.
        QTest::newRow("clock value stored as received") << reply(1, 15, 9) << true << 1 << NR << 9;
        // A mode above 2 is refused, and the row stays NotReported.
        QTest::newRow("mode above 2") << reply(1, 11, 3) << false << 1 << NR << NR;
        QTest::newRow("other parameter") << reply(1, 2, 1) << false << 1 << NR << NR;
        // Row 7 is empty and row 33 is the half of a WQ-P, so the sweep reset neither of them.
        // Both keep 0, and the answer does not count.
        QTest::newRow("row not asked") << reply(7, 11, 1) << false << 7 << 0 << 0;
        QTest::newRow("half of a WQ-P not asked") << reply(33, 11, 1) << false << 33 << 0 << 0;
    }
    void storeAnswer_takesOnlyAnswersOfTheSweep()
    {
        QFETCH(Queue::QuorelMessage, answer);
        QFETCH(bool, counted);
        QFETCH(int, row);
        QFETCH(int, mode);
        QFETCH(int, clock);
        WQTable t = tableOf({{1, 1, 0, 0}, {2, 2, 0, 0}, {34, 2, 0, 0}});
        clockcheck::startSweep(t);
        QCOMPARE(clockcheck::storeAnswer(t, answer), counted);
        QCOMPARE(int(t[row].MSMode), mode);
        QCOMPARE(int(t[row].ClockState), clock);
    }
};

QNC_TEST_MAIN(TestClockCheck)
#include "test_clock_check.moc"
