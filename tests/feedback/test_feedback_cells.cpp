/*
 * Tests the feedback arithmetic, starting with which address from 0 to 2047 each of the 128 cells
 * shows for a grouping and base. It also covers how a wanted base is fitted and stepped, how a
 * status request encodes an address, and which reports are in range. groupingNames turns a
 * grouping index into its label for row names and failure messages.
 */
#include "feedback/feedback_cells.h"
#include "test_main.h"

#include <QSet>
#include <QTest>

namespace {

// Indexed by grouping number 0–4, the same order as the window's radioMod buttons.
const char *const groupingNames[feedback::Groupings] = {"128/128", "16/32", "16/64", "16/128", "32/128"};

} // namespace

// Which address each cell shows, how the base moves, and what a status request carries.
class TestFeedbackCells : public QObject {
    Q_OBJECT

private slots:
    void cellAddress_followsGroupingAndBase_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("address");

        // The first address of rows 0..7 for each grouping at base 0 and at its highest base.
        struct Case {
            int grouping;
            int base;
            int firsts[8];
        };
        // A cell index is 16 × row + column. For groupings 0–3 each row starts 16, 32, 64 or 128
        // after the one before; in 32/128 rows come in pairs 16 apart, each pair 128 after the
        // last, so row 3 starts at 128 + 16 = 144. Each high base is the largest multiple of 128
        // that keeps cell 127 at or below 2047: at 16/64 cell 127 lies 463 past the base, and 2047
        // − 463 = 1584 rounds down to 1536.
        static constexpr Case cases[] = {
            {0, 0, {0, 16, 32, 48, 64, 80, 96, 112}},
            {0, 1920, {1920, 1936, 1952, 1968, 1984, 2000, 2016, 2032}},
            {1, 0, {0, 32, 64, 96, 128, 160, 192, 224}},
            {1, 1792, {1792, 1824, 1856, 1888, 1920, 1952, 1984, 2016}},
            {2, 0, {0, 64, 128, 192, 256, 320, 384, 448}},
            {2, 1536, {1536, 1600, 1664, 1728, 1792, 1856, 1920, 1984}},
            {3, 0, {0, 128, 256, 384, 512, 640, 768, 896}},
            {3, 1024, {1024, 1152, 1280, 1408, 1536, 1664, 1792, 1920}},
            {4, 0, {0, 16, 128, 144, 256, 272, 384, 400}},
            {4, 1536, {1536, 1552, 1664, 1680, 1792, 1808, 1920, 1936}},
        };
        for (const Case &c : cases) {
            for (int r = 0; r < 8; ++r) {
                const QByteArray name = QByteArray(groupingNames[c.grouping]) + " base " + QByteArray::number(c.base) +
                                        " row " + QByteArray::number(r);
                // Each row is checked at column 0 and column 15, the last expected 15 past the
                // first.
                QTest::newRow(name + " first") << c.grouping << c.base << r << 0 << c.firsts[r];
                QTest::newRow(name + " last") << c.grouping << c.base << r << 15 << c.firsts[r] + 15;
            }
        }
        QTest::newRow("32/128 base 256 row 3 column 7") << 4 << 256 << 3 << 7 << 256 + 128 + 16 + 7;
        // Cell 44 is row 2, column 12, which at 128/128 with base 256 is 256 + 32 + 12 = 300.
        QTest::newRow("128/128 base 256 cell 44 shows 300") << 0 << 256 << 2 << 12 << 300;
    }
    void cellAddress_followsGroupingAndBase()
    {
        QFETCH(int, grouping);
        QFETCH(int, base);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, address);
        QCOMPARE(feedback::cellAddress(grouping, base, 16 * row + column), address);
    }

    // At each grouping's highest base every cell must land in range and no two cells may share an
    // address, which the set reaching 128 entries proves.
    void cellAddress_atHighestBase_showsEveryAddressOnceWithinRange()
    {
        for (int g = 0; g < feedback::Groupings; ++g) {
            QSet<int> seen;
            for (int i = 0; i < feedback::Cells; ++i) {
                const int a = feedback::cellAddress(g, feedback::highestBase(g), i);
                QVERIFY2(a >= 0 && a < feedback::Addresses, groupingNames[g]);
                seen.insert(a);
            }
            QCOMPARE(seen.size(), feedback::Cells);
        }
    }

    void fitBase_clampsToHighestAndRoundsToAPage_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<qint64>("wanted");
        QTest::addColumn<qint64>("base");
        QTest::newRow("128/128 keeps its highest") << 0 << qint64(1920) << qint64(1920);
        // A base that suits 128/128 is pulled down to the grouping's own highest, so 1920 becomes
        // 1792 at 16/32.
        QTest::newRow("16/32 at 1920 comes to 1792") << 1 << qint64(1920) << qint64(1792);
        QTest::newRow("128/128 keeps 1792") << 0 << qint64(1792) << qint64(1792);
        QTest::newRow("16/64 at 1920 comes to 1536") << 2 << qint64(1920) << qint64(1536);
        QTest::newRow("16/128 at 1920 comes to 1024") << 3 << qint64(1920) << qint64(1024);
        QTest::newRow("32/128 at 1920 comes to 1536") << 4 << qint64(1920) << qint64(1536);
        // Bases are whole pages of 128, so 300 rounds down to 256, and values beyond either end
        // are clamped to 0 or to the highest base.
        QTest::newRow("rounded down") << 0 << qint64(300) << qint64(256);
        QTest::newRow("above the addresses") << 0 << qint64(5000) << qint64(1920);
        QTest::newRow("below 0") << 0 << qint64(-5) << qint64(0);
    }
    void fitBase_clampsToHighestAndRoundsToAPage()
    {
        QFETCH(int, grouping);
        QFETCH(qint64, wanted);
        QFETCH(qint64, base);
        QCOMPARE(feedback::fitBase(grouping, wanted), base);
    }

    void arrows_stepAPageAndStopAtBothEnds_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<qint64>("up");
        QTest::addColumn<qint64>("down");
        QTest::newRow("128/128 at 0") << 0 << qint64(0) << qint64(128) << qint64(0);
        QTest::newRow("128/128 at 128") << 0 << qint64(128) << qint64(256) << qint64(0);
        // baseUp stops at the grouping's highest base, while baseDown takes no grouping and stops
        // only at 0.
        QTest::newRow("128/128 at highest") << 0 << qint64(1920) << qint64(1920) << qint64(1792);
        QTest::newRow("16/128 at highest") << 3 << qint64(1024) << qint64(1024) << qint64(896);
        // 1664 + 128 = 1792 is exactly the 16/32 highest, so the step up is allowed.
        QTest::newRow("16/32 below highest") << 1 << qint64(1664) << qint64(1792) << qint64(1536);
    }
    void arrows_stepAPageAndStopAtBothEnds()
    {
        QFETCH(int, grouping);
        QFETCH(qint64, base);
        QFETCH(qint64, up);
        QFETCH(qint64, down);
        QCOMPARE(feedback::baseUp(grouping, base), up);
        QCOMPARE(feedback::baseDown(base), down);
    }

    void statusRequest_carriesTheAddressInTwoBytes_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("d0");
        QTest::addColumn<int>("d1");
        // The first byte is 0x60 plus address / 128 and the second is address % 128. For example,
        // 1027 is 8 × 128 + 3, giving 0x68 and 3.
        QTest::newRow("0") << 0 << 0x60 << 0;
        QTest::newRow("127") << 127 << 0x60 << 127;
        QTest::newRow("128") << 128 << 0x61 << 0;
        QTest::newRow("1027") << 1027 << 0x68 << 3;
        QTest::newRow("2047") << 2047 << 0x6F << 127;
    }
    void statusRequest_carriesTheAddressInTwoBytes()
    {
        QFETCH(int, address);
        QFETCH(int, d0);
        QFETCH(int, d1);
        const Queue::QuorelMessage m = feedback::statusRequest(address);
        QCOMPARE(int(m.Length), 2);
        QCOMPARE(int(m.Data(0)), d0);
        QCOMPARE(int(m.Data(1)), d1);
        // The request is two bytes long, and the byte after them must read 0.
        QCOMPARE(int(m.Data(2)), 0);
    }

    void validReport_onlyAddressesAndStatesTheTableHolds_data()
    {
        QTest::addColumn<qint64>("address");
        QTest::addColumn<qint64>("state");
        QTest::addColumn<bool>("valid");
        // Only addresses 0 to 2047 with states 0 or 1 are accepted; each row steps one past an
        // edge.
        QTest::newRow("first, inactive") << qint64(0) << qint64(0) << true;
        QTest::newRow("last, active") << qint64(2047) << qint64(1) << true;
        QTest::newRow("past the last") << qint64(2048) << qint64(1) << false;
        QTest::newRow("negative") << qint64(-1) << qint64(1) << false;
        QTest::newRow("state 2") << qint64(5) << qint64(2) << false;
        QTest::newRow("state -1") << qint64(5) << qint64(-1) << false;
    }
    void validReport_onlyAddressesAndStatesTheTableHolds()
    {
        QFETCH(qint64, address);
        QFETCH(qint64, state);
        QFETCH(bool, valid);
        QCOMPARE(feedback::validReport(address, state), valid);
    }
};

QNC_TEST_MAIN(TestFeedbackCells)
#include "test_feedback_cells.moc"
