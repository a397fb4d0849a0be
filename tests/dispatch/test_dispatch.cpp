/*
 * Exercises the main window's message handling over a simulated serial link. LinkRig supplies the
 * window, its link, a fake port and a simulated unit, and each test feeds replies either straight
 * into ProcessMessage or through the port. Results are read from the window's tables and state
 * counters, from the requests left in its transmit queue, and from the status, overcurrent-log and
 * page widgets it creates. In the discovery tests, a protocol version reply picks the next
 * requests, a configuration reply chooses how many module addresses are asked, and module replies
 * count down until the status window is shown.
 */
#include "dispatch/receivers.h"
#include "link_rig.h"
#include "log/window_ocdlog.h"
#include "mainwindow/nf58_page.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "ui/mark_button.h"
#include "simulated_system.h"
#include "status/window_status.h"
#include "test_main.h"
#include "ui/text_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// What a handling put into the queue: the frame it sent last took the first of it.
QList<Queue::QuorelMessage> drain(LinkRig &rig)
{
    QList<Queue::QuorelMessage> out;
    if (rig.w.link().OutMessageBuffer.Length > 0)
        out << rig.w.link().OutMessageBuffer;
    // Get removes each message, so a second drain on the same rig returns only what was queued
    // since the first.
    while (rig.w.TXQ.Contents > 0)
        out << rig.w.TXQ.Get();
    return out;
}

// Lists a combo box's item texts in order, so that a whole list can be compared in one check.
QStringList comboRows(const QComboBox *box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

// Stands in for a block control window and records every speed code it receives, so a test can
// check which block got which report.
class SpeedWindow : public QWidget, public BlockSpeedReceiver {
public:
    void SetAnalogSpeed(int code) override { codes << code; }
    QList<int> codes;
};

} // namespace

class TestDispatch : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so that no status window left by an earlier test can satisfy a check
    // that a handling creates one.
    void init() { delete Windows::existingStatus(); }

    void everyMessage_isFollowedByExactlyOneFrame_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("message");
        QTest::newRow("empty") << Queue::QuorelMessage{};
        QTest::newRow("protocol version") << makeMessage({1, 2, 26, 0});
        QTest::newRow("system type") << makeMessage({1, 10, 1, 9, 34});
        QTest::newRow("licence code") << makeMessage({1, 3, 31, 5});
        QTest::newRow("WQ71 status") << makeMessage({1, 11, 37, 9, 9, 34});
        QTest::newRow("second half") << makeMessage({1, 11, 5, 8, 9, 34});
        QTest::newRow("NF58 status") << makeMessage({1, 11, 0x51, 8, 9, 34});
        QTest::newRow("NF58 gap") << makeMessage({1, 11, 0x48, 8, 9, 34});
        QTest::newRow("GY58 status") << makeMessage({1, 11, 0x70, 8, 9, 34});
        QTest::newRow("GYX status") << makeMessage({1, 11, 96, 50, 8, 9, 34});
        QTest::newRow("block speed") << makeMessage({0x23, 72, 70});
        QTest::newRow("feedback") << makeMessage({0x5A, 5});
        QTest::newRow("overcurrent") << makeMessage({0x33, 72});
        QTest::newRow("WQ parameter") << makeMessage({0, 40, 1, 2, 3});
        QTest::newRow("NF58 parameter") << makeMessage({0, 70, 1, 2});
        QTest::newRow("unit configuration") << makeMessage({1, 15, 3, 8});
        QTest::newRow("unknown") << makeMessage({9, 9, 9});
    }
    void everyMessage_isFollowedByExactlyOneFrame()
    {
        QFETCH(Queue::QuorelMessage, message);
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        QVERIFY(rig.port.open(QStringLiteral("ttyUSB0")));
        // The value 2 is the one the connected tests reach. With it set and the port open, each
        // handled message must lead to exactly one written frame, even for the empty and unknown
        // rows.
        App().ConnectionStatus = 2;
        rig.w.ProcessMessage(message);
        QCOMPARE(rig.port.writes.size(), 1);
        // The overcurrent row opens the overcurrent log, and closing it keeps that window out of
        // the next row.
        if (auto *ocd = Windows::existingOcdLog())
            ocd->close();
    }

    void systemState_followsFaultBitAndStopBox_setOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("reply"); // toggle 0 replies
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("controlStatus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<QString>("status");
        // The test reads the fault bit as bit 5 and the hold bit as bit 4 of the first reply byte.
        // 0x28 has the fault bit set, so Fault wins even with the stop box ticked, while 0x18 sets
        // only hold.
        QTest::newRow("fault beats stop") << QByteArray::fromHex("28D8") << true << 1
                                          << "System Status = Fault" << 0xFF0000u << "Fault";
        QTest::newRow("stop") << QByteArray::fromHex("08F8") << true << 2 << "System Status = Stop" << 0x0000FFu
                              << "OK";
        QTest::newRow("run") << QByteArray::fromHex("08F8") << false << 3 << "System Status = Run" << 0x00A000u
                             << "OK";
        QTest::newRow("hold shows in the status window only") << QByteArray::fromHex("18E8") << false << 3
                                                               << "System Status = Run" << 0x00A000u << "Hold";
    }
    void systemState_followsFaultBitAndStopBox_setOnlyOnChange()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, stop);
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.w.chkStop->setChecked(stop);
        rig.connect();
        rig.port.deliver(reply);
        QCOMPARE(App().ConnectionStatus, 2);
        QTEST(int(App().ControlStatus), "controlStatus");
        QTEST(rig.w.labelControlStatus->text(), "text");
        QTEST(uint(ui::textColour(rig.w.labelControlStatus)), "colour");
        QTEST(Windows::existingStatus()->txtSysStat->text(), "status");
        QVERIFY(Windows::existingStatus()->isHidden()); // created by the first reply, unseen

        // The same state again does not write the label.
        rig.unit.fault = (reply[0] >> 5) & 1;
        rig.unit.hold = (reply[0] >> 4) & 1;
        // A marker text shows whether the second reply rewrites the label, which it must not do,
        // since the state has not changed.
        rig.w.labelControlStatus->setText(QStringLiteral("marker"));
        rig.port.deliver(rig.unit.encodeReply({}, int(rig.w.link().Toggle)));
        QCOMPARE(rig.w.labelControlStatus->text(), QStringLiteral("marker"));
    }

    void statusWindowClosedWhileConnected_isCreatedAgainHiddenByTheNextReply()
    {
        LinkRig rig;
        QVERIFY(rig.connectAndWait());
        QVERIFY(Windows::existingStatus());
        Windows::existingStatus()->close();
        // Processing deferred deletions lets the closed window's deletion take effect, so
        // existingStatus() reports no window before the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Windows::existingStatus());
        // While connected, a later reply must recreate the window within two seconds and keep it
        // hidden.
        QVERIFY(QTest::qWaitFor([] { return Windows::existingStatus() != nullptr; }, 2000));
        QVERIFY(Windows::existingStatus()->isHidden());
        rig.w.btnConnect->click();
    }

    void statusButton_whileConnected_startsAFreshDiscovery()
    {
        LinkRig rig;
        // Every field below is set to a nonzero value, so the checks after the click show which
        // ones the status button clears and which it leaves.
        App().ConnectionStatus = 2;
        rig.w.GetSystemStatusState = 3; // a discovery still waiting for modules
        rig.w.GetSubSystemStatusCounter = 5;
        rig.w.ProtocolVersion = 3210;
        rig.w.SystemType = 2;
        rig.w.SystemVersion = 3123;
        rig.w.SystemLicense = 17;
        rig.w.WQtable[5] = {2, 1, 1234, 1, 4};
        rig.w.GYXtable[95] = {0, 1, 55, 2, 1};
        rig.w.NFtable[16] = {0, 1, 7, 0, 0}; // the spare row is no module's
        rig.w.btnStatus->click();
        QCOMPARE(rig.w.GetSystemStatusState, 1);
        // Only the protocol version request is queued, and the rest of the discovery follows from
        // its reply.
        QCOMPARE(drain(rig), QList<Queue::QuorelMessage>{makeMessage({1, 2})});
        QCOMPARE(rig.w.ProtocolVersion + rig.w.SystemType + rig.w.SystemVersion + rig.w.SystemLicense, 0);
        QCOMPARE(rig.w.WQtable[5], (SubSystemTable{0, 0, 0, 1, 4})); // the clock check's fields stay
        // The extended table loses the same three leading fields.
        QCOMPARE(rig.w.GYXtable[95], (SubSystemTable{0, 0, 0, 2, 1}));
        // The spare NF58 row keeps all five values.
        QCOMPARE(rig.w.NFtable[16], (SubSystemTable{0, 1, 7, 0, 0}));
        QCOMPARE(rig.w.GetSubSystemStatusCounter, 5); // set anew only when modules are asked
        // The discovery restarts without raising any message box.
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void protocolVersionReply_outsideADiscovery_isOnlyShown()
    {
        LinkRig rig;
        // With GetSystemStatusState at 0, no discovery is running, so the version is stored and
        // shown but nothing is queued.
        rig.w.ProcessMessage(makeMessage({1, 2, 26, 4}));
        QCOMPARE(rig.w.ProtocolVersion, 3204);
        QCOMPARE(Windows::existingStatus()->txtProtVer->text(), QStringLiteral("3.20D"));
        QCOMPARE(rig.w.GetSystemStatusState, 0);
        QVERIFY(drain(rig).isEmpty());
    }

    void discovery_byProtocolVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("queued");
        QTest::addColumn<int>("counter");
        // These are the two texts a version outside the supported set must raise, compared against
        // the boxes the rig's dialogs record.
        const QString newer = QStringLiteral("Your system may support functions not covered by this software");
        const QString older = QStringLiteral("Your system (firmware) is not supported by this software");
        // Version 0 ends the discovery with no box, and 3000 and 3150 end it with the
        // unsupported-firmware box. 3100 goes to state 10 with two requests, and 3200 goes to
        // state 3 with 80 module requests plus two system ones. 3201 and later stay in state 1
        // with one configuration request, and 3211 adds the newer-system box.
        QTest::newRow("0") << 0 << QStringList() << 0 << 0 << 7;
        QTest::newRow("3000") << 3000 << QStringList{older} << 0 << 0 << 7;
        QTest::newRow("3100") << 3100 << QStringList() << 10 << 2 << 0;
        QTest::newRow("3150") << 3150 << QStringList{older} << 0 << 0 << 7;
        QTest::newRow("3200") << 3200 << QStringList() << 3 << 82 << 80;
        QTest::newRow("3201") << 3201 << QStringList() << 1 << 1 << 7;
        QTest::newRow("3210") << 3210 << QStringList() << 1 << 1 << 7;
        QTest::newRow("3211") << 3211 << QStringList{newer} << 1 << 1 << 7;
    }
    void discovery_byProtocolVersion()
    {
        QFETCH(int, version);
        LinkRig rig;
        // The counter starts at 7, so rows that do not count modules can be seen to leave it
        // alone. GYXenabled starts at 1, so the 3200 row can show it cleared.
        rig.w.GetSystemStatusState = 1;
        rig.w.GetSubSystemStatusCounter = 7;
        rig.w.GYXenabled = 1;
        rig.w.ProcessMessage(makeMessage({1, 2, SimulatedSystem::versionHigh(version),
                                          SimulatedSystem::versionLow(version)}));
        QCOMPARE(rig.w.ProtocolVersion, version);
        QTEST(rig.dialogs.messages, "boxes");
        QTEST(int(rig.w.GetSystemStatusState), "state");
        QTEST(int(rig.w.GetSubSystemStatusCounter), "counter");
        const QList<Queue::QuorelMessage> queued = drain(rig);
        QTEST(int(queued.size()), "queued");
        if (version == 3200) {
            QCOMPARE(rig.w.GYXenabled, 0);
            QCOMPARE(queued[0], makeMessage({1, 10}));
            QCOMPARE(queued[1], makeMessage({1, 3, 31}));
            QCOMPARE(queued[2], makeMessage({1, 11, 32}));
            // The 82 requests are system type, licence, then 80 module requests, the first at
            // address 32 and the last at 127.
            QCOMPARE(queued[81], makeMessage({1, 11, 127}));
        } else if (version == 3100) {
            QCOMPARE(queued, (QList<Queue::QuorelMessage>{makeMessage({1, 10}), makeMessage({1, 3, 31})}));
        } else if (queued.size() == 1) {
            // For the remaining versions, the single request must be the configuration request.
            QCOMPARE(queued[0], makeMessage({1, 14, 0, 0}));
        }
    }

    void configurationReply_choosesExtendedAddressing_data()
    {
        QTest::addColumn<Queue::QuorelMessage>("reply");
        QTest::addColumn<int>("gyx");
        QTest::addColumn<int>("queued");
        QTest::addColumn<int>("counter");
        QTest::newRow("bit 7 set: 96 GYX") << makeMessage({1, 14, 15, 8}) << 1 << 146 << 144;
        QTest::newRow("bit 7 clear: 32 GY58") << makeMessage({1, 14, 15, 7}) << 0 << 82 << 80;
    }
    void configurationReply_choosesExtendedAddressing()
    {
        QFETCH(Queue::QuorelMessage, reply);
        LinkRig rig;
        // From state 1, either reply moves the discovery to state 3, and in both rows two more
        // requests are queued than the counter holds.
        rig.w.GetSystemStatusState = 1;
        rig.w.ProcessMessage(reply);
        QTEST(int(rig.w.GYXenabled), "gyx");
        QCOMPARE(rig.w.GetSystemStatusState, 3);
        QTEST(int(rig.w.GetSubSystemStatusCounter), "counter");
        const QList<Queue::QuorelMessage> queued = drain(rig);
        QTEST(int(queued.size()), "queued");
        if (queued.size() == 146)
            QCOMPARE(queued[145], makeMessage({1, 11, 96, 95}));
    }

    void wq71_asksForItsSecondHalf_andTheDiscoveryWaitsForIt()
    {
        LinkRig rig;
        rig.w.GetSystemStatusState = 3;
        // With the counter at 1, this reply would end the discovery if it counted, but a WQ71 must
        // wait for its second half. Row 37 is filled beforehand to show that the reply clears the
        // second-half row.
        rig.w.GetSubSystemStatusCounter = 1;
        rig.w.WQtable[37] = {2, 1, 999, 0, 0};
        rig.w.ProcessMessage(makeMessage({1, 11, 32 + 5, 0x09, 26, 8})); // present, kind code 1: WQ71
        // The reply from address 37 lands in row 5, and the second half will fill row 37, 32 above
        // it.
        QCOMPARE(rig.w.WQtable[5], (SubSystemTable{2, 1, 3210, 0, 0}));
        QCOMPARE(rig.w.WQtable[37], SubSystemTable{});
        QCOMPARE(rig.w.GetSubSystemStatusCounter, 1);
        QCOMPARE(rig.w.GetSystemStatusState, 3);
        QCOMPARE(drain(rig), QList<Queue::QuorelMessage>{makeMessage({1, 11, 5})});
        windowStatus *status = Windows::existingStatus();
        QCOMPARE(status->txtWQtype[5]->text(), QStringLiteral("WQ71"));

        // The second-half reply, requested from address 5, fills row 37 and only then counts down,
        // so the discovery completes within this same call.
        rig.w.ProcessMessage(makeMessage({1, 11, 5, 0x08, 26, 9}));
        QCOMPARE(rig.w.WQtable[37], (SubSystemTable{2, 1, 3211, 0, 0}));
        QCOMPARE(rig.w.GetSubSystemStatusCounter, 0);
        QCOMPARE(rig.w.GetSystemStatusState, 0); // completed in the same handling
        QVERIFY(status->isVisible());
        QCOMPARE(status->txtWQversion[37]->text(), QStringLiteral("3.21A"));
    }

    void completion_happensOnce_andTicksChannel0ForExtendedModules()
    {
        LinkRig rig;
        // Opening the log lets the test count how often completion is written.
        rig.openLog();
        rig.w.GetSystemStatusState = 3;
        rig.w.GetSubSystemStatusCounter = 1;
        rig.w.ProcessMessage(makeMessage({1, 11, 96, 60, 0x08, 8, 0})); // GYX 60: channel 0
        QCOMPARE(rig.w.GYXtable[60].Status, 1);
        QVERIFY(Windows::existingStatus()->chkShowChannel0->isChecked());
        // An empty message after completion must not complete the discovery again, so "Status
        // Complete" appears once.
        rig.w.ProcessMessage(Queue::QuorelMessage{});
        QCOMPARE(rig.logText().count(QStringLiteral("Status Complete\n")), 1);
        QCOMPARE(rig.w.GetSubSystemStatusCounter, 0);
    }

    void xireUnderProtocol3100_isModule0_andItsLicenceCompletesTheDiscovery()
    {
        LinkRig rig;
        rig.w.GetSystemStatusState = 1;
        // This version reply puts the discovery in state 10, the path that queues only the system
        // type and licence requests.
        rig.w.ProcessMessage(makeMessage({1, 2, 25, 0}));
        QCOMPARE(rig.w.GetSystemStatusState, 10);
        // The system type reply records the XIRE unit as module 0 without ending the discovery,
        // and the licence reply that follows ends it.
        rig.w.ProcessMessage(makeMessage({1, 10, 10, 10, 28}));
        QCOMPARE(rig.w.WQtable[0], (SubSystemTable{3, 1, 1234, 0, 0}));
        QCOMPARE(rig.w.GetSystemStatusState, 10);
        rig.w.ProcessMessage(makeMessage({1, 3, 31, 42}));
        QCOMPARE(rig.w.GetSystemStatusState, 0);
        QCOMPARE(rig.w.SystemLicense, 42);
        QVERIFY(Windows::existingStatus()->isVisible());
        QCOMPARE(Windows::existingStatus()->txtWQtype[0]->text(), QStringLiteral("XIRE"));
    }

    void reports_reachTheirOwners()
    {
        LinkRig rig;
        SpeedWindow block200;
        // The window is stored at index 200. The 0x23 report carrying 72 must reach it, and only
        // that report's code may arrive there.
        rig.w.BlockControlWindow[200] = &block200;
        rig.w.ProcessMessage(makeMessage({0x23, 72, 70}));
        rig.w.ProcessMessage(makeMessage({0x22, 72, 5})); // block 72: no window
        QCOMPARE(block200.codes, QList<int>{70});

        // Each overcurrent report opens the log if needed and appends one line, in arrival order.
        rig.w.ProcessMessage(makeMessage({0x33, 72}));
        rig.w.ProcessMessage(makeMessage({0x30, 5}));
        windowOCDlog *ocd = Windows::existingOcdLog();
        QVERIFY(ocd && ocd->isVisible());
        QCOMPARE(ocd->textOCDlog->toPlainText(),
                 QStringLiteral("Block 200 Overcurrent Detected\nBlock 5 Overcurrent Released\n"));
        ocd->close();
    }

    void unitConfiguration_outsideTheDiscovery_showsTheOptions_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<Queue::QuorelMessage>("reply");
        QTest::addColumn<int>("ticks"); // bit i: box i ticked; -1: nothing shown
        // 0x8F ticks boxes 0 to 3 and 7, and 0x12 ticks boxes 1 and 4.
        QTest::newRow("temporary read, no discovery") << 0 << makeMessage({1, 14, 15, 8}) << 0x8F;
        QTest::newRow("permanent read during the discovery") << 1 << makeMessage({1, 15, 2, 1}) << 0x12;
        QTest::newRow("answer to the discovery's request") << 1 << makeMessage({1, 14, 15, 8}) << -1;
        QTest::newRow("high bits set: no configuration reply") << 0 << makeMessage({1, 14, 0x10, 0}) << -1;
    }
    void unitConfiguration_outsideTheDiscovery_showsTheOptions()
    {
        QFETCH(int, state);
        QFETCH(Queue::QuorelMessage, reply);
        QFETCH(int, ticks);
        LinkRig rig;
        // Every box starts ticked, so a reply that shows the options unticks some, while one that
        // does not show them leaves all ticked.
        for (QCheckBox *box : rig.w.zkx().chkZKxConfig)
            box->setChecked(true);
        rig.w.GetSystemStatusState = state;
        rig.w.ProcessMessage(reply);
        const bool shown = ticks >= 0;
        // The mark on the second configuration button appears exactly when the options are shown.
        QCOMPARE(rig.w.zkx().btnZKxConfig[1]->hasMark(), shown);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(rig.w.zkx().chkZKxConfig[i]->isChecked(), shown ? ((ticks >> i) & 1) != 0 : true);
        // The discovery's own configuration answer is not shown as options, but it still sets the
        // extended addressing flag.
        if (state == 1 && !shown && reply.Data(2) == 15)
            QCOMPARE(rig.w.GYXenabled, 1);
    }

    void firstReply_clearsTheConfigurationMark()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        MarkButton *get = rig.w.zkx().btnZKxConfig[1];
        // A mark is set first, so the test can see the first reply remove it.
        get->setMark(GetGreenBackground(get->width(), get->height()));
        rig.connect();
        rig.port.deliver(QByteArray::fromHex("08F8"));
        QCOMPARE(App().ConnectionStatus, 2);
        QVERIFY(!get->hasMark());
    }

    void unsolicitedOvercurrentReport_fromTheUnit_reachesTheOvercurrentLog()
    {
        LinkRig rig;
        QVERIFY(rig.connectAndWait());
        // The unit sends this report without a request, and its handling must open the overcurrent
        // log within two seconds.
        rig.unit.report(makeMessage({0x33, 72}));
        QVERIFY(QTest::qWaitFor([] { return Windows::existingOcdLog() != nullptr; }, 2000));
        rig.w.btnConnect->click();
        QCOMPARE(Windows::existingOcdLog()->textOCDlog->toPlainText(), QStringLiteral("Block 200 Overcurrent Detected\n"));
        QVERIFY(Windows::existingOcdLog()->isVisible());
        Windows::existingOcdLog()->close();
    }

    void statusButton_whileDisconnected_showsTheWindowWithDisconn()
    {
        LinkRig rig;
        rig.w.btnStatus->click();
        QVERIFY(Windows::existingStatus()->isVisible());
        QCOMPARE(Windows::existingStatus()->txtSysStat->text(), QStringLiteral("Disconn."));
        QCOMPARE(rig.w.TXQ.Contents, 0);
    }

    void discovery_endToEnd_showsEveryModule()
    {
        LinkRig rig;
        SimulatedSystem system;
        // The simulated system answers every request with one WQ-P at 0, a WQ71 at 20 with a
        // second half, an NF58 at 9 and a GYX module at 50.
        system.protocolVersion = 3210;
        system.systemType = 2;
        system.firmware = 3123;
        system.licence = 17;
        system.configuration = 0x80;
        system.wq[0] = {1, 0, 1000};             // WQ-P
        system.wq[20] = {1, 1, 2100};            // WQ71 on channel 0
        system.wqSecond[20] = {1, 0, 2101};
        system.nf[9] = {3, 0, 1200};
        system.gyx[50] = {1, 0, 1300};
        QVERIFY(rig.discoverWith(system));
        rig.w.btnConnect->click();

        windowStatus *status = Windows::existingStatus();
        QVERIFY(status->isVisible());
        QCOMPARE(status->txtProtVer->text(), QStringLiteral("3.21"));
        QCOMPARE(status->txtSysVer->text(), QStringLiteral("3.12C"));
        QCOMPARE(status->txtLicense->text(), QStringLiteral("17"));
        QCOMPARE(status->txtWQtype[0]->text(), QStringLiteral("WQ-P"));
        QCOMPARE(status->txtWQtype[20]->text(), QStringLiteral("WQ71"));
        // The WQ71's second half appears in row 52, 32 above its address 20.
        QCOMPARE(status->txtWQversion[52]->text(), QStringLiteral("2.10A"));
        QCOMPARE(status->txtGYXversion[50]->text(), QStringLiteral("1.30"));
        QVERIFY(status->chkShowChannel0->isChecked());
        QCOMPARE(rig.w.GYXenabled, 1);
        QCOMPARE(rig.w.zkx().lblZKtype->text(), QStringLiteral("ZK-E"));
        // The WQ list is rebuilt from the modules found, with group entries first and then each
        // module, the WQ71 listed once per half. Nothing is selected afterwards.
        QCOMPARE(comboRows(rig.w.wq().pumWQ), (QStringList{"WQxx (ALL)", "WQ71 (ALL)", "WQ-P (ALL)", "WQ-P (0)",
                                                           "WQ71 (20.0)", "WQ71 (20.1)"}));
        QCOMPARE(rig.w.wq().pumWQ->currentIndex(), -1);
        QCOMPARE(comboRows(rig.w.nf58().pumNF), (QStringList{"NF58 (ALL)", "NF58 (9)"}));
        QCOMPARE(rig.w.nf58().pumNF->currentIndex(), -1);
        QCOMPARE(rig.w.NFtable[9].Status, 3);
        // One request per module address and half, plus the system requests.
        int moduleRequests = 0;
        for (const Queue::QuorelMessage &r : rig.unit.requests)
            moduleRequests += (r.Length >= 3 && r.Data(0) == 1 && r.Data(1) == 11) ? 1 : 0;
        // Only module status requests are counted here, and the added 1 is the WQ71's second-half
        // request.
        QCOMPARE(moduleRequests, 32 + 1 + 16 + 96);
    }
};

QNC_TEST_MAIN(TestDispatch)
#include "test_dispatch.moc"
