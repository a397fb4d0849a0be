/*
 * Drives the serial link end to end through LinkRig, which pairs the main window with a simulated
 * port and a simulated unit that answers the frames it hears. Some tests push bytes into the port
 * by hand and fire the reply timer's handler directly. Others let the unit answer on real timers
 * and wait with qWaitFor. State is shared through App().ConnectionStatus, the window's TXQ queue
 * and the link's Toggle, Retries and reply timer. In that status, 0 follows a disconnect or giving
 * up, 1 means connected but with no reply accepted yet, and 2 follows a good reply, while 3 is set
 * by hand for transparent mode. Connecting sends an empty probe, each good reply sends the next
 * frame at once, and each timeout repeats the same frame until the fifth gives up.
 */
#include "link/frame.h"
#include "link_rig.h"
#include "test_main.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>

namespace {
// Same spaced-hex helper as in the frame tests: spaces are dropped before decoding.
QByteArray bytes(const char *hexText)
{
    return QByteArray::fromHex(QByteArray(hexText).replace(' ', ""));
}

// A reply the program accepts for the frame last sent, from the unit's side.
QByteArray goodReply(LinkRig &rig, const Queue::QuorelMessage &msg = {})
{
    // The link's Toggle is read at call time, so a reply built before the link sends again carries
    // the toggle of the frame already out. By default the message is empty, giving an empty reply.
    return rig.unit.encodeReply(msg, static_cast<int>(rig.w.link().Toggle));
}
} // namespace

class TestLink : public QObject {
    Q_OBJECT
private slots:
    // Frames the program receives, fed straight into the port while it waits for a reply.
    void received_isJudgedAndLogged_data()
    {
        // dispatched says whether the arriving bytes were accepted. Acceptance shows as status 2
        // and as a second write, the next frame.
        QTest::addColumn<QByteArray>("arriving");
        QTest::addColumn<bool>("dispatched");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("hold");
        QTest::addColumn<QString>("log");
        // The probe goes out with toggle 0.
        QTest::newRow("empty reply with fault") << bytes("28 D8") << true << 1 << 0 << "Connected ...\n";
        QTest::newRow("wrong toggle") << bytes("48 B8") << false << 0 << 0 << "RX Error:  00\n";
        QTest::newRow("bad check byte") << bytes("0A 81 82 F2") << false << 0 << 0
                                        << "RX Checksum Error:  02 01 02\n";
        // A byte that cannot start a frame is flushed and logged by itself, one at a time, until a
        // header turns up. If only noise arrives, nothing is left to judge.
        QTest::newRow("noise before a header") << bytes("D8 28 D8") << true << 1 << 0
                                               << "RX Flushing:  D8\nConnected ...\n";
        QTest::newRow("only noise") << bytes("81 82") << false << 0 << 0 << "RX Flushing:  81\nRX Flushing:  82\n";
        QTest::newRow("hold reply with data") << bytes("1A C1 85 A0") << true << 0 << 1
                                              << "Connected ...\nRX: 02 41 05\n";
    }
    void received_isJudgedAndLogged()
    {
        QFETCH(QByteArray, arriving);
        QFETCH(bool, dispatched);
        LinkRig rig;
        // A silent unit never answers, so only the bytes delivered by hand are judged.
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.openLog();
        rig.connect();
        // connect writes exactly the probe, the same bytes as the "probe after start" row of the
        // frame tests.
        QCOMPARE(LinkRig::hex(rig.port.written), QStringLiteral("28 D8"));

        rig.port.deliver(arriving);

        // QTEST compares against the named data column without a separate QFETCH.
        QTEST(rig.logText(), "log");
        QCOMPARE(App().ConnectionStatus, dispatched ? 2 : 1);
        // A good reply stops the reply timer and sends the next frame at once; a bad one waits.
        QCOMPARE(rig.port.writes.size(), dispatched ? 2 : 1);
        // The timer is running either way. After a good reply it runs for the frame just sent, and
        // after a bad one it still runs toward a repeat.
        QCOMPARE(rig.w.link().tmrReceiveTimeout.isActive(), true);
        if (dispatched) {
            QTEST(int(rig.w.link().SystemFault), "fault");
            QTEST(int(rig.w.link().SystemHold), "hold");
        }
    }

    void splitReply_isDecodedWhenItsLastByteArrives()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.connect();
        const QByteArray reply = goodReply(rig, makeMessage({1, 2, 26, 4}));
        // Every byte but the last is delivered alone, and each stays in the port. The link takes
        // nothing until the whole frame, whose length follows from its header, has arrived.
        for (int i = 0; i < reply.size() - 1; ++i) {
            rig.port.deliver(reply.mid(i, 1));
            QCOMPARE(rig.port.bytesWaiting(), i + 1); // nothing taken yet
            QCOMPARE(App().ConnectionStatus, 1);
        }
        rig.port.deliver(reply.right(1));
        // Only the last byte completes the frame, and then it is accepted and the next frame is
        // written.
        QCOMPARE(App().ConnectionStatus, 2);
        QCOMPARE(rig.port.writes.size(), 2);
    }

    void twoFramesTogether_decodeTheFirstOnly_andTheNextFrameDiscardsTheSecond()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.openLog();
        rig.connect();
        const QByteArray first = goodReply(rig, makeMessage({5}));
        const QByteArray second = goodReply(rig, makeMessage({6}));
        // Both replies carry the same toggle because both were built before any further send. Only
        // the first is judged and logged.
        rig.port.deliver(first + second);
        QCOMPARE(rig.logText(), QStringLiteral("Connected ...\nRX: 01 05\n"));
        QCOMPARE(rig.port.bytesWaiting(), 0); // the frame sent next discarded the second
        QCOMPARE(rig.port.writes.size(), 2);
    }

    void emptyQueue_everyReplyIsFollowedByAnEmptyFrameWithANewToggle()
    {
        LinkRig rig;
        rig.openLog();
        // Here the unit answers normally, so the link keeps looping. The unit's requests and
        // toggles lists record, in step, every frame it received.
        QVERIFY(rig.connectAndWait());
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.size() >= 6; }, 2000));
        rig.w.btnConnect->click(); // Disconnect
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(rig.unit.requests[i].Length, 0);
            // Toggles alternate from 0, a new one for each frame after a good reply. Empty frames
            // never produce a TX log line.
            QCOMPARE(rig.unit.toggles[i], i % 2 == 0 ? 0 : 1);
        }
        QVERIFY(!rig.logText().contains(QStringLiteral("TX:")));
    }

    void stopBox_isCarriedByTheNextFrame_repeatsIncluded()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.connect();
        const qsizetype before = rig.port.writes.size();
        rig.w.chkStop->setChecked(false);
        QCOMPARE(rig.port.writes.size(), before); // nothing is sent because of the change itself
        // Stopping the timer and calling its handler by hand makes the repeat happen at once
        // rather than after 250 ms. The repeat keeps the probe's toggle but already carries the
        // cleared Stop box, matching the "empty, stop clear" frame row.
        rig.w.link().tmrReceiveTimeout.stop();
        rig.w.connection().tmrReceiveTimeout_Action();
        QCOMPARE(LinkRig::hex(rig.port.writes.last()), QStringLiteral("08 F8")); // same toggle, Stop clear
    }

    void badReplies_areRepeatedWithTheSameFrame_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("flipped toggle") << int(ReplyFault::FlipToggle);
        QTest::newRow("bad check byte") << int(ReplyFault::BadCheck);
    }
    void badReplies_areRepeatedWithTheSameFrame()
    {
        QFETCH(int, fault);
        LinkRig rig;
        QVERIFY(rig.connectAndWait());
        rig.unit.standing = {ReplyFault::Silent, 0};
        // With the unit silent, this waits until a frame is outstanding and nothing is pending in
        // the port, so the message is queued while the link waits out the reply timer.
        QVERIFY(QTest::qWaitFor([&] { return rig.w.link().tmrReceiveTimeout.isActive() && rig.port.bytesWaiting() == 0; }));
        // Queue a message; the unit answers it badly once, then well.
        rig.w.TXQ.Put(makeMessage({1, 2}));
        rig.unit.standing = {};
        rig.unit.plan({{ReplyFault::Kind(fault), 0}});
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.size() >= 2 &&
                                             rig.unit.requests.last() == makeMessage({1, 2}); }, 2000));
        // asked is the index of the first request carrying the message, and toggles is indexed in
        // step with requests.
        const qsizetype asked = rig.unit.requests.size() - 1;
        const int toggle = rig.unit.toggles[asked];
        // 250 ms later the same frame goes out again, with the same toggle, and is answered well.
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.size() > asked + 1; }, 1000));
        QCOMPARE(rig.unit.requests[asked + 1], makeMessage({1, 2}));
        QCOMPARE(rig.unit.toggles[asked + 1], toggle);
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.size() > asked + 3; }, 1000));
        // Once the repeat is answered well, the next frame is empty. So the message went out
        // exactly twice and then left the queue.
        QCOMPARE(rig.unit.requests[asked + 2].Length, 0);
        rig.w.btnConnect->click();
    }

    // With a real timer: each repeat leaves 250 ms or more after the frame before it, never
    // earlier, so a reply the unit sends at 240 ms is never preceded by a repeat.
    void repeats_neverLeaveBeforeTheReplyTimeOut()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        QElapsedTimer clock;
        clock.start();
        QList<qint64> sentAt;
        // The existing write hook feeds the unit. It is wrapped to time-stamp each write and put
        // back at the end, because the wrapper captures this test's locals.
        const auto unitHears = rig.port.onWrite;
        rig.port.onWrite = [&](const QByteArray &bytes) {
            sentAt << clock.nsecsElapsed();
            unitHears(bytes);
        };
        rig.connect();
        // Five writes are the probe and four repeats, which gives four gaps to check.
        QVERIFY(QTest::qWaitFor([&] { return sentAt.size() >= 5; }, 3000));
        for (qsizetype i = 1; i < 5; ++i) {
            const qint64 gap = sentAt[i] - sentAt[i - 1];
            // Gaps are in nanoseconds, so 250'000'000 ns is 250 ms. The failure text prints
            // microseconds.
            QVERIFY2(gap >= 250'000'000, qPrintable(QStringLiteral("repeat %1 after %2 us").arg(i).arg(gap / 1000)));
        }
        rig.port.onWrite = unitHears;
    }

    void silentUnit_fourRepeatsThenGivingUp_data()
    {
        QTest::addColumn<bool>("logOpen");
        QTest::newRow("log closed: message box") << false;
        QTest::newRow("log open: log line") << true;
    }
    void silentUnit_fourRepeatsThenGivingUp()
    {
        QFETCH(bool, logOpen);
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        // With the log open, the retry lines and the give-up notice go to the log. With it closed,
        // only a message box shows the notice.
        if (logOpen)
            rig.openLog();
        // The message is queued before connecting, yet every write is the probe, because no reply
        // is ever accepted. Giving up then drops the message.
        rig.w.TXQ.Put(makeMessage({1, 0}));
        rig.connect();
        rig.w.link().tmrReceiveTimeout.stop();
        // Four timeouts forced by hand give four repeats, five identical probes in all, while the
        // status stays 1 and no box appears.
        for (int i = 0; i < 4; ++i)
            rig.w.connection().tmrReceiveTimeout_Action();
        QCOMPARE(LinkRig::hex(rig.port.written), QStringLiteral("28 D8 28 D8 28 D8 28 D8 28 D8"));
        QCOMPARE(App().ConnectionStatus, 1);
        QVERIFY(rig.dialogs.messages.isEmpty());

        rig.w.link().tmrReceiveTimeout.stop();
        // The fifth timeout comes after four repeats and gives up instead of repeating.
        rig.w.connection().tmrReceiveTimeout_Action();
        const QString giveUp = QStringLiteral("No response received, Disconnecting ...");
        if (logOpen) {
            QCOMPARE(rig.logText(), QStringLiteral("Timeout, retry 1\nTimeout, retry 2\nTimeout, retry 3\n"
                                                   "Timeout, retry 4\n") + giveUp + "\n");
            QVERIFY(rig.dialogs.messages.isEmpty());
        } else {
            QCOMPARE(rig.dialogs.messages, QStringList{giveUp});
        }
        QCOMPARE(App().ConnectionStatus, 0);
        // Giving up restores the disconnected UI: the port is closed, the button reads Connect,
        // and the device list is enabled with its refresh timer running again.
        QVERIFY(!rig.port.isOpen());
        QCOMPARE(rig.w.btnConnect->text(), QStringLiteral("Connect"));
        QVERIFY(rig.w.pumDevices->isEnabled());
        QVERIFY(rig.w.connection().tmrDeviceListUpdater.isActive());
        QCOMPARE(rig.w.TXQ.Contents, 0); // giving up drops what was queued
        QCOMPARE(rig.port.written.size(), 10); // nothing more was sent
    }

    void silentUnit_givesUpAfterFiveRealTimeouts()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.connect();
        // On real timers the unit hears five frames before the link gives up, about 5 × 250 ms,
        // which is inside the 3 s wait.
        QVERIFY(QTest::qWaitFor([&] { return App().ConnectionStatus == 0; }, 3000));
        QCOMPARE(rig.unit.requests.size(), 5);
        QCOMPARE(rig.dialogs.messages, QStringList{QStringLiteral("No response received, Disconnecting ...")});
    }

    void givingUp_keepsTheShownSystemState()
    {
        LinkRig rig;
        rig.w.chkStop->setChecked(false);
        QVERIFY(rig.connectAndWait());
        // The label and ControlStatus keep the state last shown after giving up. A Disconnect by
        // the user instead sets the label to Disconnected, as checked further on.
        QCOMPARE(rig.w.labelControlStatus->text(), QStringLiteral("System Status = Run"));
        rig.unit.standing = {ReplyFault::Silent, 0};
        QVERIFY(QTest::qWaitFor([&] { return App().ConnectionStatus == 0; }, 3000));
        QCOMPARE(rig.w.labelControlStatus->text(), QStringLiteral("System Status = Run"));
        QCOMPARE(App().ControlStatus, 3);
    }

    void transparentModeRequested_firstTimeoutGivesUpWithTheNotice()
    {
        LinkRig rig;
        rig.openLog();
        QVERIFY(rig.connectAndWait());
        rig.unit.standing = {ReplyFault::Silent, 0};
        // With status 3, the first timeout gives up at once with the transparent-mode notice. No
        // retry lines are logged, the port closes, and the queue is emptied.
        App().ConnectionStatus = 3;
        rig.w.TXQ.Put(makeMessage({1, 0}));
        QVERIFY(QTest::qWaitFor([&] { return App().ConnectionStatus == 0; }, 2000));
        QCOMPARE(rig.dialogs.messages,
                 QStringList{QStringLiteral("Your ZK-E/ZK-L is put in Transparent Mode\n"
                                            "Reboot your ZK-E/ZK-L to restart normal operation")});
        QVERIFY(!rig.logText().contains(QStringLiteral("Timeout, retry")));
        QVERIFY(!rig.port.isOpen());
        QCOMPARE(rig.w.TXQ.Contents, 0);
    }

    void whileTheGiveUpBoxIsOpen_noSerialDataReachesTheLink()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.connect();
        rig.w.link().tmrReceiveTimeout.stop();
        // The four timeouts forced by hand leave the link one timeout away from giving up.
        for (int i = 0; i < 4; ++i)
            rig.w.connection().tmrReceiveTimeout_Action();
        const qsizetype sent = rig.port.writes.size();
        // A late reply arrives while the user reads the box.
        rig.dialogs.onMessage = [&](const QString &) {
            rig.port.deliver(goodReply(rig));
            QCoreApplication::processEvents();
        };
        rig.w.link().tmrReceiveTimeout.stop();
        rig.w.connection().tmrReceiveTimeout_Action();
        QCOMPARE(rig.port.writes.size(), sent);
        QCOMPARE(App().ConnectionStatus, 0);
        QVERIFY(!rig.port.isOpen());
    }

    void disconnect_keepsTheQueue_andReconnectContinuesTheToggle()
    {
        LinkRig rig;
        rig.openLog();
        QVERIFY(rig.connectAndWait());
        rig.unit.standing = {ReplyFault::Silent, 0};
        // This waits for an unanswered frame to be outstanding, and then 20 ms more, before the
        // message is queued.
        QVERIFY(QTest::qWaitFor([&] { return rig.port.bytesWaiting() == 0 && rig.w.link().tmrReceiveTimeout.isActive(); }));
        QTest::qWait(20);
        rig.w.TXQ.Put(makeMessage({1, 0}));
        // This is the last toggle the unit saw. After reconnecting, the probe must carry the other
        // one, so disconnecting does not reset the toggle to 0.
        const int lastToggle = rig.unit.toggles.last();
        rig.w.btnConnect->click();

        QCOMPARE(App().ConnectionStatus, 0);
        QCOMPARE(rig.w.labelControlStatus->text(), QStringLiteral("System Status = Disconnected"));
        QVERIFY(rig.logText().endsWith(QStringLiteral("Disconnected\n")));
        // A Disconnect by the user keeps the queued message, unlike giving up.
        QCOMPARE(rig.w.TXQ.Contents, 1);
        QVERIFY(!rig.w.link().tmrReceiveTimeout.isActive());
        QVERIFY(rig.w.connection().tmrDeviceListUpdater.isActive());

        rig.unit.standing = {};
        const qsizetype before = rig.unit.requests.size();
        QVERIFY(rig.connectAndWait());
        QCOMPARE(rig.unit.toggles[before], 1 - lastToggle);
        QCOMPARE(rig.unit.requests[before].Length, 0); // the probe first
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.size() > before + 1; }));
        // The message queued before the disconnect is the first frame after the new probe.
        QCOMPARE(rig.unit.requests[before + 1], makeMessage({1, 0}));
        rig.w.btnConnect->click();
    }

    void connectWhileConnectingOrTransparent_doesNothing()
    {
        LinkRig rig;
        rig.unit.standing = {ReplyFault::Silent, 0};
        rig.connect();
        // Status 1 and status 3 are each set by hand. In either, the button does nothing: the port
        // stays open, and the label still reads Connect because no reply was ever accepted.
        for (int status : {1, 3}) {
            App().ConnectionStatus = status;
            rig.w.btnConnect->click();
            QCOMPARE(App().ConnectionStatus, status);
            QVERIFY(rig.port.isOpen());
            QCOMPARE(rig.w.btnConnect->text(), QStringLiteral("Connect"));
        }
    }

    void portThatCannotOpen_beepsAndStaysDisconnected()
    {
        LinkRig rig;
        // Opening ttyUSB0 fails here. The result is one beep and one box, no bytes written, and
        // the device list left usable with its timer running.
        rig.port.refusing << QStringLiteral("ttyUSB0");
        rig.connect();
        QCOMPARE(rig.dialogs.beeps, 1);
        QCOMPARE(rig.dialogs.messages, QStringList{QStringLiteral("The selected serial device could not be opened.")});
        QCOMPARE(App().ConnectionStatus, 0);
        QVERIFY(rig.w.pumDevices->isEnabled());
        QVERIFY(rig.w.connection().tmrDeviceListUpdater.isActive());
        QVERIFY(rig.port.written.isEmpty());
    }

    void connect_opensThePortNamedInTheSelectedRow()
    {
        LinkRig rig;
        rig.port.ports = {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
        // A manual refresh fills the list with both names before a row is chosen.
        rig.w.connection().tmrDeviceListUpdater_Action();
        rig.w.pumDevices->setCurrentIndex(1);
        // The machine's list changes before Connect is pressed: the chosen name still counts.
        rig.port.ports = {QStringLiteral("ttyUSB0")};
        rig.w.btnConnect->click();
        QCOMPARE(rig.port.openedName, QStringLiteral("ttyUSB0"));
    }

    void portList_refreshesOnlyOnACountChange_andLeavesNoRowSelected()
    {
        LinkRig rig;
        // The rig starts with one port listed and no row selected. Connect stays disabled until a
        // row is chosen.
        QCOMPARE(rig.w.pumDevices->count(), 1);
        QCOMPARE(rig.w.pumDevices->currentIndex(), -1);
        QVERIFY(!rig.w.btnConnect->isEnabled());
        rig.w.pumDevices->setCurrentIndex(0);
        QVERIFY(rig.w.btnConnect->isEnabled());

        rig.port.ports = {QStringLiteral("ttyACM0")}; // replaced, same count: no refresh
        rig.w.connection().tmrDeviceListUpdater_Action();
        QCOMPARE(rig.w.pumDevices->itemText(0), QStringLiteral("ttyUSB0"));
        QCOMPARE(rig.w.pumDevices->currentIndex(), 0);

        // A change in count rebuilds the list and clears the selection, which disables Connect
        // again.
        rig.port.ports = {QStringLiteral("ttyACM0"), QStringLiteral("ttyUSB1")};
        rig.w.connection().tmrDeviceListUpdater_Action();
        QCOMPARE(rig.w.pumDevices->count(), 2);
        QCOMPARE(rig.w.pumDevices->itemText(1), QStringLiteral("ttyUSB1"));
        QCOMPARE(rig.w.pumDevices->currentIndex(), -1);
        QVERIFY(!rig.w.btnConnect->isEnabled());
    }

    void portList_isNotRefreshedWhileConnected()
    {
        LinkRig rig;
        QVERIFY(rig.connectAndWait());
        // While connected, the refresh timer is stopped, the list is disabled, and the button
        // offers Disconnect.
        QVERIFY(!rig.w.connection().tmrDeviceListUpdater.isActive());
        QVERIFY(!rig.w.pumDevices->isEnabled());
        QCOMPARE(rig.w.btnConnect->text(), QStringLiteral("Disconnect"));
        rig.w.btnConnect->click();
    }

    void resetFault_needsAConnection_andQueuesTheResetAfterItsLogLine()
    {
        LinkRig rig;
        rig.openLog();
        // Without a connection, the button only shows a box: nothing is queued and nothing is
        // logged.
        rig.w.btnResetFault->click();
        QCOMPARE(rig.dialogs.messages, QStringList{QStringLiteral("You are not connected to Quorel")});
        QCOMPARE(rig.w.TXQ.Contents, 0);
        QCOMPARE(rig.logText(), QString());

        QVERIFY(rig.connectAndWait());
        rig.unit.standing = {ReplyFault::Silent, 0};
        QVERIFY(QTest::qWaitFor([&] { return rig.w.link().tmrReceiveTimeout.isActive() && rig.port.bytesWaiting() == 0; }));
        QTest::qWait(20);
        // Stop is cleared, so the reset frame matches the stop-clear "fault reset" rows of the
        // frame tests.
        rig.w.chkStop->setChecked(false);
        rig.w.btnResetFault->click();
        QCOMPARE(rig.w.TXQ.Contents, 1);
        QVERIFY(rig.logText().endsWith(QStringLiteral("Resetting Fault State\n")));
        rig.unit.standing = {};
        // A good reply makes the link send the queued reset. Toggle is read after that send, so
        // the expected bytes are chosen by the current toggle.
        rig.port.deliver(goodReply(rig));
        const int toggle = int(rig.w.link().Toggle);
        QCOMPARE(LinkRig::hex(rig.port.writes.last()), toggle ? QStringLiteral("4A 81 80 B5") : QStringLiteral("0A 81 80 F5"));
        // The notice is logged when the reset is queued, and its TX line is logged when it is
        // sent, so the two appear in that order.
        QVERIFY(rig.logText().endsWith(QStringLiteral("Resetting Fault State\nTX: 02 01 00\n")));
        rig.w.btnConnect->click();
    }

    void vanishedPort_endsTheConnectionLikeASilentUnit()
    {
        LinkRig rig;
        QVERIFY(rig.connectAndWait());
        rig.unit.vanish();
        // A vanished port acts like silence: frames go nowhere, the timeouts run out, and the same
        // give-up notice appears.
        QVERIFY(QTest::qWaitFor([&] { return App().ConnectionStatus == 0; }, 3000));
        QCOMPARE(rig.dialogs.messages, QStringList{QStringLiteral("No response received, Disconnecting ...")});
        QCOMPARE(rig.w.link().Retries, 4); // the frame was repeated into the dead port, then given up
    }
};

QNC_TEST_MAIN(TestLink)
#include "test_link.moc"
