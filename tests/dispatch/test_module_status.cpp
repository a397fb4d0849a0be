/*
 * Tests the module-status helpers, starting with the order and content of discovery requests and
 * how one status byte is stored into a SubSystemTable row. It also covers which rows a discovery
 * pass clears, the popup lines built from the WQ and NF58 tables, and the channel-0 presence
 * check. Each test starts from zero-initialised tables, sets only the rows it needs, and compares
 * whole rows or lists.
 */
#include "dispatch/module_status.h"
#include "test_main.h"

using namespace modulestatus;

class TestModuleStatus : public QObject {
    Q_OBJECT
private slots:
    void moduleRequests_askEveryAddressInOrder()
    {
        // Without GYX the 80 requests are 32 WQ addresses (32–63), then 16 NF58 addresses in two
        // runs of eight (64–71, 80–87), then 32 GY58 addresses (96–127).
        const QList<Queue::QuorelMessage> gy = moduleRequests(false);
        QCOMPARE(gy.size(), 80);
        QCOMPARE(gy[0], makeMessage({1, 11, 32}));
        QCOMPARE(gy[31], makeMessage({1, 11, 63}));
        QList<int> nfAddresses;
        for (int i = 32; i < 48; ++i)
            nfAddresses << gy[i].Data(2);
        QCOMPARE(nfAddresses, (QList<int>{64, 65, 66, 67, 68, 69, 70, 71, 80, 81, 82, 83, 84, 85, 86, 87}));
        QCOMPARE(gy[48], makeMessage({1, 11, 96}));
        QCOMPARE(gy[79], makeMessage({1, 11, 127}));

        // With GYX the 32 GY58 requests give way to 96 four-byte requests 1, 11, 96, i for i from
        // 0 to 95, so the count is 48 + 96 = 144.
        const QList<Queue::QuorelMessage> gyx = moduleRequests(true);
        QCOMPARE(gyx.size(), 144);
        QCOMPARE(gyx[48], makeMessage({1, 11, 96, 0}));
        QCOMPARE(gyx[143], makeMessage({1, 11, 96, 95}));
    }

    void store_keepsOddCodesAndClearsEvenOnes_data()
    {
        // The expected codes equal (s >> 3) & 7. For example, 0x19 is 25 and 25 >> 3 is 3, which
        // is kept, while 0x10 gives the even code 2, which clears Status and Version.
        QTest::addColumn<int>("s");
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("version");
        QTest::newRow("present, code 1") << 0x08 << 1 << qint64(3210);
        QTest::newRow("present, code 3") << 0x19 << 3 << qint64(3210);
        QTest::newRow("present, code 7") << 0x3F << 7 << qint64(3210);
        QTest::newRow("absent, code 0") << 0x01 << 0 << qint64(0);
        QTest::newRow("absent, code 2") << 0x10 << 0 << qint64(0);
    }
    void store_keepsOddCodesAndClearsEvenOnes()
    {
        QFETCH(int, s);
        // The five fields, in order, are the kind, Status, Version, MSMode and ClockState; store
        // must leave MSMode and ClockState as they were.
        SubSystemTable row{2, 1, 999, 1, 2};
        store(row, s, 26, 8);
        QTEST(int(row.Status), "status");
        QTEST(qint64(row.Version), "version");
        // The kind is checked only when the code is even, where it must be cleared to 0 along with
        // Status.
        if (row.Status == 0)
            QCOMPARE(row.Kind, 0);
        QCOMPARE(row.MSMode, 1);
        QCOMPARE(row.ClockState, 2);
    }

    void clearForDiscovery_keepsClockStateAndTheSpareRows()
    {
        WQTable wq{};
        GYTable gy{};
        GYXTable gyx{};
        NFTable nf{};
        // Row 64 of the WQ table and row 16 of the NF58 table lie past the addresses discovery
        // asks for and must come through untouched. WQ row 5 loses its kind, Status and Version
        // but keeps MSMode and ClockState, and GYX row 95 is emptied.
        wq[5] = {2, 1, 1234, 1, 4};
        wq[64] = {1, 1, 1, 0, 0};
        gyx[95] = {0, 1, 55, 0, 0};
        nf[16] = {0, 1, 1, 0, 0};
        clearForDiscovery(wq, gy, gyx, nf);
        QCOMPARE(wq[5], (SubSystemTable{0, 0, 0, 1, 4}));
        QCOMPARE(wq[64], (SubSystemTable{1, 1, 1, 0, 0}));
        QCOMPARE(gyx[95], SubSystemTable{});
        QCOMPARE(nf[16], (SubSystemTable{0, 1, 1, 0, 0}));
    }

    void popupRows_followTheTables()
    {
        WQTable wq{};
        NFTable nf{};
        wq[0] = {3, 1, 1000, 0, 0};
        wq[3] = {1, 1, 1000, 0, 0};
        wq[5] = {2, 1, 1000, 0, 0};
        wq[5 + 32] = {2, 1, 1000, 0, 0};
        wq[7] = {5, 1, 1000, 0, 0}; // a kind without a name: no row
        nf[2].Status = 1;
        nf[9].Status = 3;
        // Summary lines come first, then one line per row in index order. Row 5 + 32 is shown as
        // the second half of address 5, "(5.1)", and the kind-5 row gives no line.
        QCOMPARE(wqPopupRows(wq), (QStringList{"WQxx (ALL)", "WQ71 (ALL)", "WQ-P (ALL)", "XIRE (ALL)", "XIRE (0)",
                                               "WQ-P (3)", "WQ71 (5.0)", "WQ71 (5.1)"}));
        QCOMPARE(nfPopupRows(nf), (QStringList{"NF58 (ALL)", "NF58 (2)", "NF58 (9)"}));

        WQTable onlyXire{};
        onlyXire[0] = {3, 1, 1000, 0, 0};
        // With only a kind-3 row, the other summary lines are left out, and empty tables give no
        // lines at all.
        QCOMPARE(wqPopupRows(onlyXire), (QStringList{"XIRE (ALL)", "XIRE (0)"}));
        QCOMPARE(wqPopupRows(WQTable{}), QStringList());
        QCOMPARE(nfPopupRows(NFTable{}), QStringList());
    }

    void channel0_isAnyPresentModuleOfTheUpperHalves_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("channel0");
        // The rows mark where presence turns channel 0 on: WQ from 16, though the second half at
        // 48 does not count, then GY58 at 31, NF58 from 8, and GYX from 48.
        QTest::newRow("WQ 15") << "wq" << 15 << false;
        QTest::newRow("WQ 16") << "wq" << 16 << true;
        QTest::newRow("WQ second half 48") << "wq" << 48 << false;
        QTest::newRow("GY58 31") << "gy" << 31 << true;
        QTest::newRow("NF58 7") << "nf" << 7 << false;
        QTest::newRow("NF58 8") << "nf" << 8 << true;
        QTest::newRow("GYX 47") << "gyx" << 47 << false;
        QTest::newRow("GYX 48") << "gyx" << 48 << true;
    }
    void channel0_isAnyPresentModuleOfTheUpperHalves()
    {
        QFETCH(QString, family);
        QFETCH(int, index);
        WQTable wq{};
        GYTable gy{};
        GYXTable gyx{};
        NFTable nf{};
        if (family == "wq")
            wq[index].Status = 1;
        if (family == "gy")
            gy[index].Status = 5;
        if (family == "nf")
            nf[index].Status = 1;
        if (family == "gyx")
            gyx[index].Status = 1;
        // channel0Present takes nf before gyx, while clearForDiscovery takes gyx before nf.
        QTEST(channel0Present(wq, gy, nf, gyx), "channel0");
    }
};

QNC_TEST_MAIN(TestModuleStatus)
#include "test_module_status.moc"
