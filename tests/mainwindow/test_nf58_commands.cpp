/*
 * Checks the NF58 page functions that need no window. moduleAddress maps a module to its bus
 * address, and modulesOf and moduleText read the module from a row text. milliseconds converts a
 * time setting, and commandsOf builds the Get Settings sweep. settingsText turns each reply into a
 * piece of the read-out, and message turns a Command into a frame for one module address.
 * settingsText passes the device of the last device-time reply through a byte held by reference,
 * so replies have to be fed in the order the sweep asks for them.
 */
#include "mainwindow/nf58_commands.h"
#include "message_text.h"
#include "test_main.h"

#include <QTest>

// The pure side of the NF58 page: module addresses, the module a row names, milliseconds, the
// Get Settings sweep and the read-out its replies give.
class TestNF58Commands : public QObject {
    Q_OBJECT

private slots:
    // Modules 0..7 map to 0x40..0x47 and modules 8..15 to 0x50..0x57, that is 0x40 + 16·(m / 8) +
    // m mod 8; module 12 gives 0x40 + 16 + 4 = 0x54.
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

    // present lists the table rows with Status 1. A numbered row names its module whether or not
    // it is present, clamped to 0..15. ALL names only present modules, in ascending order, and
    // never row 16.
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
        // 99 is clamped to 15 and −3 to 0. A text with no number, a short text and an empty text
        // also give module 0.
        QTest::newRow("number above the table") << "NF58 (99)" << QList<int>{} << QList<int>{15};
        QTest::newRow("negative number") << "NF58 (-3)" << QList<int>{} << QList<int>{0};
        QTest::newRow("no number") << "NF58 (x)" << QList<int>{} << QList<int>{0};
        QTest::newRow("short text") << "NF" << QList<int>{} << QList<int>{0};
        QTest::newRow("empty text") << "" << QList<int>{} << QList<int>{0};
        // A value beyond the 64-bit range is read as 0 and is not clamped to 15.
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

    // moduleText returns the characters between "(" and ")", and an empty string when the row ends
    // right after the "(".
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

    // The time unit is 50/3 ms, rounded to the nearest millisecond: 1 → 16.67 → 17, 10 → 166.67 →
    // 167 and 127 → 2116.67 → 2117.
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

    // Permanent moves every code up by 0x40.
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
        // device 17 and time 100 do not shape the sweep, which covers devices 0..63 regardless.
        const std::vector<nf58::Command> sweep = nf58::commandsOf(nf58::Button::GetSettings, v);
        // One default-time read plus 64 devices × 2 reads gives 129 commands.
        QCOMPARE(int(sweep.size()), 129);
        // Command holds the count, the code and two data bytes. The default time is read with
        // count 1 and no device.
        QCOMPARE(sweep[0], (nf58::Command{1, uint8_t(0x30 + offset), 0, 0}));
        for (int d = 0; d < 64; ++d) {
            // Each device is asked its time (0x31) and then its power (0x39), so the power reply
            // follows the time reply that opens that device's line.
            QCOMPARE(sweep[size_t(1 + 2 * d)], (nf58::Command{2, uint8_t(0x31 + offset), uint8_t(d), 0}));
            QCOMPARE(sweep[size_t(2 + 2 * d)], (nf58::Command{2, uint8_t(0x39 + offset), uint8_t(d), 0}));
        }
    }

    // Each setting reply as a piece of the read-out: the code must be the reply code of the
    // settings read (temporary or permanent); the device of the last device-time reply decides
    // whether a power continues that device's line.
    void settingsText_ofEachReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<int>("lastBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lastAfter");

        // Replies are hex bytes with D1 the module address and D2 the reply code. The codes are
        // 0x21 for default time, 0x32 for device time and 0x3A for power, each 0x40 higher when
        // permanent.
        QTest::newRow("default time") << "00 51 21 09" << false << 7 << "Default Time = 9 (150 ms)\n" << 7;
        QTest::newRow("default time 0 is the default") << "00 51 21 00" << false << 7 << "Default Time = Default\n"
                                                       << 7;
        QTest::newRow("default time, permanent") << "00 51 61 7F" << true << 7 << "Default Time = 127 (2117 ms)\n" << 7;
        // A device-time reply (D3 device, D4 time) writes no newline and sets the last device to
        // D3, so the next power reply can finish that line.
        QTest::newRow("device time opens the device's line")
            << "00 51 32 05 01" << false << 0 << "Device: 5 Time = 1 (17 ms)" << 5;
        QTest::newRow("device time 0, permanent") << "00 51 72 3F 00" << true << 5 << "Device: 63 Time = Default" << 63;
        QTest::newRow("power of that device: normal") << "00 51 3A 05 00" << false << 5 << " Power = Normal\n" << 5;
        QTest::newRow("power of that device: low") << "00 51 3A 05 01" << false << 5 << " Power = Low\n" << 5;
        QTest::newRow("power of that device: high") << "00 51 3A 05 02" << false << 5 << " Power = High\n" << 5;
        QTest::newRow("power of that device: unlimited, permanent")
            << "00 51 7A 05 03" << true << 5 << " Power = Unlimited\n" << 5;
        // A power reply for a device other than the last one opens its own line and leaves the
        // last device unchanged.
        QTest::newRow("power of another device opens its line")
            << "00 51 3A 06 02" << false << 5 << "\nDevice: 6: Power = High\n" << 5;
        QTest::newRow("power 0 of device 0 before any time") << "00 51 3A 00 00" << false << 0 << " Power = Normal\n"
                                                             << 0;
        // Power values above 3 give no power text: nothing at all for the last device, and only
        // the line start for another device.
        QTest::newRow("unknown power of that device") << "00 51 3A 05 04" << false << 5 << "" << 5;
        QTest::newRow("unknown power of another device") << "00 51 3A 06 04" << false << 5 << "\nDevice: 6:" << 5;
        // A reply code from the other mode, temporary or permanent, is dropped and leaves the last
        // device alone.
        QTest::newRow("temporary default time while permanent") << "00 51 21 09" << true << 7 << "" << 7;
        QTest::newRow("permanent device time while temporary") << "00 51 72 05 09" << false << 7 << "" << 7;
        QTest::newRow("temporary power while permanent") << "00 51 3A 06 02" << true << 5 << "" << 5;
        // 0x31 and 0x22 are the codes of read and set commands, not of replies, so they give no
        // text.
        QTest::newRow("a read command's code") << "00 51 31 05" << false << 7 << "" << 7;
        QTest::newRow("a set command's code") << "00 51 22 05 09" << false << 7 << "" << 7;
    }
    void settingsText_ofEachReply()
    {
        QFETCH(QString, reply);
        QFETCH(bool, permanent);
        QFETCH(int, lastBefore);
        QFETCH(QString, text);
        QFETCH(int, lastAfter);
        auto last = uint8_t(lastBefore);
        QCOMPARE(nf58::settingsText(messageOf(reply), permanent, last), text);
        QCOMPARE(int(last), lastAfter);
    }

    // The replies to a read-out, in the order they are asked for, give one default-time line
    // and one line per device.
    void settingsText_ofAReadOut_givesOneLinePerDevice()
    {
        // The default-time reply does not reset the last device, but the device-time reply for
        // device 0 does, so 40 never shows in the text.
        uint8_t last = 40; // left over from an earlier read-out
        QString text;
        // These replies come from address 0x43 rather than 0x51, and the text is the same as it
        // would be for any D1.
        for (const char *reply :
             {"00 43 61 03", "00 43 72 00 00", "00 43 7A 00 01", "00 43 72 01 09", "00 43 7A 01 03"})
            text += nf58::settingsText(messageOf(QString::fromLatin1(reply)), true, last);
        QCOMPARE(text, QStringLiteral("Default Time = 3 (50 ms)\n"
                                      "Device: 0 Time = Default Power = Low\n"
                                      "Device: 1 Time = 9 (150 ms) Power = Unlimited\n"));
    }

    void message_carriesOnlyCountDataBytes()
    {
        // The frame is D0 = 0, D1 = the module address, then the code and the data, with Length =
        // count + 2, here 4.
        const Queue::QuorelMessage m = nf58::message({2, 0x21, 9, 77}, 0x51);
        QCOMPARE(int(m.Length), 4);
        QCOMPARE(int(m.Data(0)), 0);
        QCOMPARE(int(m.Data(1)), 0x51);
        QCOMPARE(int(m.Data(2)), 0x21);
        QCOMPARE(int(m.Data(3)), 9);
        // Written but not sent: Length stops before it.
        QCOMPARE(int(m.Data(4)), 77);
        // Bytes beyond the command stay 0.
        QCOMPARE(int(m.Data(5)), 0);
    }
};

QNC_TEST_MAIN(TestNF58Commands)
#include "test_nf58_commands.moc"
