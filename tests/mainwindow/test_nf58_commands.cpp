#include "mainwindow/nf58_commands.h"
#include "test_main.h"

#include <QTest>

// The pure side of the NF58 page: module addresses, the module a row names, milliseconds and
// the Get Settings sweep.
class TestNF58Commands : public QObject {
    Q_OBJECT

private slots:
    void moduleAddress_followsTheTwoBanks_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("address");
        QTest::newRow("first") << 0 << 0x40;
        QTest::newRow("end of first bank") << 7 << 0x47;
        QTest::newRow("start of second bank") << 8 << 0x50;
        QTest::newRow("module 9") << 9 << 0x51;
        QTest::newRow("module 12") << 12 << 0x54;
        QTest::newRow("last") << 15 << 0x57;
    }
    void moduleAddress_followsTheTwoBanks()
    {
        QFETCH(int, module);
        QFETCH(int, address);
        QCOMPARE(int(nf58::moduleAddress(module)), address);
    }

    void modulesOf_rowText_namesModulesWithinTheTable_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<QList<int>>("modules");
        QTest::newRow("single") << "NF58 (9)" << QList<int>{9} << QList<int>{9};
        QTest::newRow("single, two digits") << "NF58 (15)" << QList<int>{} << QList<int>{15};
        QTest::newRow("all, ascending, only present") << "NF58 (ALL)" << QList<int>{12, 2} << QList<int>{2, 12};
        QTest::newRow("all, none present") << "NF58 (ALL)" << QList<int>{} << QList<int>{};
        QTest::newRow("all, spare row 16 never addressed") << "NF58 (ALL)" << QList<int>{16} << QList<int>{};
        QTest::newRow("number above the table") << "NF58 (99)" << QList<int>{} << QList<int>{15};
        QTest::newRow("negative number") << "NF58 (-3)" << QList<int>{} << QList<int>{0};
        QTest::newRow("no number") << "NF58 (x)" << QList<int>{} << QList<int>{0};
        QTest::newRow("short text") << "NF" << QList<int>{} << QList<int>{0};
        QTest::newRow("empty text") << "" << QList<int>{} << QList<int>{0};
        QTest::newRow("beyond the 64-bit range counts as 0") << "NF58 (1e300)" << QList<int>{} << QList<int>{0};
    }
    void modulesOf_rowText_namesModulesWithinTheTable()
    {
        QFETCH(QString, row);
        QFETCH(QList<int>, present);
        QFETCH(QList<int>, modules);
        NFTable table{};
        for (int i : present)
            table[size_t(i)].Status = 1;
        const std::vector<int> got = nf58::modulesOf(row, table);
        QCOMPARE(QList<int>(got.begin(), got.end()), modules);
    }

    void moduleText_isBetweenTheParentheses_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("one digit") << "NF58 (3)" << "3";
        QTest::newRow("two digits") << "NF58 (14)" << "14";
        QTest::newRow("too short") << "NF58 (" << "";
    }
    void moduleText_isBetweenTheParentheses()
    {
        QFETCH(QString, row);
        QFETCH(QString, text);
        QCOMPARE(nf58::moduleText(row), text);
    }

    void milliseconds_roundHalfUp_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("ms");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 17;
        QTest::newRow("3, exact") << 3 << 50;
        QTest::newRow("9, designed") << 9 << 150;
        QTest::newRow("10") << 10 << 167;
        QTest::newRow("127, highest") << 127 << 2117;
    }
    void milliseconds_roundHalfUp()
    {
        QFETCH(int, time);
        QFETCH(int, ms);
        QCOMPARE(nf58::milliseconds(time), ms);
    }

    void getSettings_readsDefaultTimeThenTimeAndPowerOfEveryDevice_data()
    {
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<int>("offset");
        QTest::newRow("temporary") << false << 0;
        QTest::newRow("permanent") << true << 0x40;
    }
    void getSettings_readsDefaultTimeThenTimeAndPowerOfEveryDevice()
    {
        QFETCH(bool, permanent);
        QFETCH(int, offset);
        nf58::PageValues v;
        v.permanent = permanent;
        v.device = 17;
        v.time = 100;
        const std::vector<nf58::Command> sweep = nf58::commandsOf(nf58::Button::GetSettings, v);
        QCOMPARE(int(sweep.size()), 129);
        QCOMPARE(sweep[0], (nf58::Command{1, uint8_t(0x30 + offset), 0, 0}));
        for (int d = 0; d < 64; ++d) {
            QCOMPARE(sweep[size_t(1 + 2 * d)], (nf58::Command{2, uint8_t(0x31 + offset), uint8_t(d), 0}));
            QCOMPARE(sweep[size_t(2 + 2 * d)], (nf58::Command{2, uint8_t(0x39 + offset), uint8_t(d), 0}));
        }
    }

    void message_carriesOnlyCountDataBytes()
    {
        const Queue::QuorelMessage m = nf58::message({2, 0x21, 9, 77}, 0x51);
        QCOMPARE(int(m.Length), 4);
        QCOMPARE(int(m.Data(0)), 0);
        QCOMPARE(int(m.Data(1)), 0x51);
        QCOMPARE(int(m.Data(2)), 0x21);
        QCOMPARE(int(m.Data(3)), 9);
        // Written but not sent: Length stops before it.
        QCOMPARE(int(m.Data(4)), 77);
        QCOMPARE(int(m.Data(5)), 0);
    }
};

QNC_TEST_MAIN(TestNF58Commands)
#include "test_nf58_commands.moc"
