/*
 * Checks the ZKx page: eight option boxes packed into one byte, a Permanent box that controls
 * which boxes are enabled, Set and Get buttons, and the transparent-mode buttons. Most tests build
 * a LinkRig, press widgets directly and then inspect the transmit queue, the recorded dialogs and
 * App().ConnectionStatus. Two tests run over the rig's link instead, against a responding unit,
 * and wait for its answers. The status is global, and each test sets the value it needs; 2 is the
 * value the buttons accept.
 */
#include "link_rig.h"
#include "mainwindow/zkx_page.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/mark_button.h"

#include <QCheckBox>

namespace {

// Bit i stands for box i, so ticking only box 7 gives 0x80.
int ticksOf(const ZKxPage &page)
{
    int bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= page.chkZKxConfig[i]->isChecked() ? 1 << i : 0;
    return bits;
}

// Puts a green mark on the Get button, the state that a mouse press on Permanent or on a box is
// expected to remove.
void markGet(ZKxPage &page)
{
    MarkButton *get = page.btnZKxConfig[1];
    get->setMark(GetGreenBackground(get->width(), get->height()));
}

QList<Queue::QuorelMessage> queued(Queue &q)
{
    QList<Queue::QuorelMessage> out;
    while (q.Contents > 0)
        out << q.Get();
    return out;
}

} // namespace

class TestZKxPage : public QObject {
    Q_OBJECT
private slots:
    // With Permanent unticked, only boxes 3 to 6 stay enabled. Disabling keeps the ticks, so box 7
    // still reads 0x80.
    void permanent_enablesTheFourPermanentBoxes_andKeepsTheirTicks()
    {
        LinkRig rig;
        ZKxPage &page = rig.w.zkx();
        page.chkZKxConfig[7]->setChecked(true);
        page.chkZKxPermanent->setChecked(true);
        for (int i = 0; i < 8; ++i)
            QVERIFY(page.chkZKxConfig[i]->isEnabled());
        page.chkZKxPermanent->setChecked(false);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(page.chkZKxConfig[i]->isEnabled(), i >= 3 && i <= 6);
        QCOMPARE(ticksOf(page), 0x80);
    }

    void mousePress_onPermanentOrAnyBox_removesTheGetMark_data()
    {
        QTest::addColumn<int>("box"); // -1: Permanent
        QTest::newRow("Permanent") << -1;
        for (int i = 0; i < 8; ++i)
            QTest::newRow(qPrintable(QStringLiteral("box %1").arg(i))) << i;
    }
    void mousePress_onPermanentOrAnyBox_removesTheGetMark()
    {
        QFETCH(int, box);
        LinkRig rig;
        ZKxPage &page = rig.w.zkx();
        page.chkZKxPermanent->setChecked(true);
        rig.w.show();
        QCheckBox *pressed = box < 0 ? page.chkZKxPermanent : page.chkZKxConfig[box];
        const bool before = pressed->isChecked();
        markGet(page);
        // A press without a release: the mark goes, the tick stays as it was.
        QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(!page.btnZKxConfig[1]->hasMark());
        QCOMPARE(pressed->isChecked(), before);
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(pressed->isChecked(), !before);
        // Pressing Set or Get leaves the mark alone.
        markGet(page);
        // Status 2 lets Set and Get through; neither click may remove the mark.
        App().ConnectionStatus = 2;
        page.btnZKxConfig[0]->click();
        page.btnZKxConfig[1]->click();
        QVERIFY(page.btnZKxConfig[1]->hasMark());
        rig.w.hide();
    }

    void setAndGet_queueTheTicksOfEveryBox_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QList<Queue::QuorelMessage>>("messages"); // Set, then Get
        // Set is {1, 6, low nibble, high nibble} and Get is {1, 14, low nibble, high nibble}, and
        // Permanent raises the codes to 7 and 15. 0x87 splits into 7 and 8, and that includes
        // ticks on boxes that are disabled.
        QTest::newRow("disabled boxes count too")
            << 0x87 << false << QList{makeMessage({1, 6, 7, 8}), makeMessage({1, 14, 7, 8})};
        QTest::newRow("all ticked, permanent")
            << 0xFF << true << QList{makeMessage({1, 7, 15, 15}), makeMessage({1, 15, 15, 15})};
        QTest::newRow("none ticked") << 0x00 << false << QList{makeMessage({1, 6, 0, 0}), makeMessage({1, 14, 0, 0})};
    }
    void setAndGet_queueTheTicksOfEveryBox()
    {
        QFETCH(int, ticks);
        QFETCH(bool, permanent);
        QFETCH(QList<Queue::QuorelMessage>, messages);
        LinkRig rig;
        ZKxPage &page = rig.w.zkx();
        for (int i = 0; i < 8; ++i)
            page.chkZKxConfig[i]->setChecked(((ticks >> i) & 1) != 0);
        page.chkZKxPermanent->setChecked(permanent);
        App().ConnectionStatus = 2;
        page.btnZKxConfig[0]->click();
        page.btnZKxConfig[1]->click();
        QCOMPARE(queued(rig.w.TXQ), messages);
        // Pressing Set and Get leaves the ticks as they were.
        QCOMPARE(ticksOf(page), ticks);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void everyButton_refusesUnlessConnected_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("disconnected") << 0;
        QTest::newRow("connecting") << 1;
        QTest::newRow("transparent mode requested") << 3;
    }
    void everyButton_refusesUnlessConnected()
    {
        QFETCH(int, status);
        LinkRig rig;
        rig.openLog();
        App().ConnectionStatus = status;
        ZKxPage &page = rig.w.zkx();
        // The two config buttons plus every btnTM button each refuse once, which gives the five
        // expected notices. Nothing is queued, the status stays put and nothing is logged.
        QList<QPushButton *> buttons{page.btnZKxConfig[0], page.btnZKxConfig[1]};
        for (QPushButton *b : page.btnTM)
            buttons << b;
        for (QPushButton *b : buttons)
            b->click();
        QCOMPARE(rig.dialogs.messages, QStringList(5, QStringLiteral("You are not connected to Quorel")));
        QCOMPARE(rig.w.TXQ.Contents, 0);
        QCOMPARE(App().ConnectionStatus, status);
        QVERIFY(rig.logText().isEmpty());
    }

    void transparentMode_withoutTheLog_queuesTheRequestAndMovesToState3_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::newRow("channel 1") << 0 << 0x10;
        QTest::newRow("channel 0") << 1 << 0x20;
        QTest::newRow("bootloader") << 2 << 0x30;
    }
    void transparentMode_withoutTheLog_queuesTheRequestAndMovesToState3()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        LinkRig rig;
        App().ConnectionStatus = 2;
        // btnTM index 0, 1 and 2 sends mode 0x10, 0x20 or 0x30 in {1, 5, mode} and moves the
        // status from 2 to 3. No log exists afterwards when none was opened.
        rig.w.zkx().btnTM[index]->click();
        QCOMPARE(App().ConnectionStatus, 3);
        QCOMPARE(queued(rig.w.TXQ), QList{makeMessage({1, 5, static_cast<uint8_t>(mode)})});
        QVERIFY(!Windows::existingLog());
    }

    void receivedOptions_tickTheBoxesEvenWhileDisabled()
    {
        LinkRig rig;
        ZKxPage &page = rig.w.zkx();
        for (QCheckBox *box : page.chkZKxConfig)
            box->setChecked(true);
        // A code 14 reply sets the boxes from low nibble 0x05 and high nibble 0x0A, giving 0xA5
        // and replacing every earlier tick. It marks Get, and box 0 stays disabled because
        // Permanent is unticked.
        rig.w.ProcessMessage(makeMessage({1, 14, 0x05, 0x0A}));
        QCOMPARE(ticksOf(page), 0xA5);
        QVERIFY(page.btnZKxConfig[1]->hasMark());
        QVERIFY(!page.chkZKxConfig[0]->isEnabled());
    }

    // Over the link: Get reads the unit's option byte into the boxes; a permanent Set
    // changes only the permanent byte, which a permanent Get then reads back.
    void optionByte_roundTripOverTheLink()
    {
        LinkRig rig;
        SimulatedSystem system;
        system.configuration = 0xA5;
        system.permanentConfiguration = 0x11;
        // The unit answers through SimulatedSystem, which starts with 0xA5 as its current byte and
        // 0x11 as its permanent one.
        rig.unit.respond = [&system](const Queue::QuorelMessage &r) { return system.respond(r); };
        QVERIFY(rig.connectAndWait());
        ZKxPage &page = rig.w.zkx();
        MarkButton *get = page.btnZKxConfig[1];

        get->click();
        QVERIFY(QTest::qWaitFor([&] { return get->hasMark(); }, 2000));
        QCOMPARE(ticksOf(page), 0xA5);

        // A mouse click on Permanent removes the Get mark, as a plain press does.
        QTest::mouseClick(page.chkZKxPermanent, Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(page.chkZKxPermanent->isChecked());
        QVERIFY(!get->hasMark());
        // Box 0 off and box 6 on turn 0xA5 into 0xE4.
        page.chkZKxConfig[0]->setChecked(false);
        page.chkZKxConfig[6]->setChecked(true);
        page.btnZKxConfig[0]->click();
        // The permanent Set changes only permanentConfiguration; configuration stays 0xA5.
        QVERIFY(QTest::qWaitFor([&] { return system.permanentConfiguration != 0x11; }, 2000));
        QCOMPARE(system.permanentConfiguration, 0xE4);
        QCOMPARE(system.configuration, 0xA5);

        // Clearing the boxes first shows that the next Get really refills them.
        for (QCheckBox *box : page.chkZKxConfig)
            box->setChecked(false);
        get->click();
        QVERIFY(QTest::qWaitFor([&] { return get->hasMark(); }, 2000));
        QCOMPARE(ticksOf(page), 0xE4);
        rig.w.btnConnect->click();
    }

    // Over the link: the request goes out, the unit falls silent, and the first missing reply
    // ends the connection with the transparent-mode notice instead of a retry.
    void transparentMode_overTheLink_endsTheConnectionAtTheNextMissingReply()
    {
        LinkRig rig;
        // The log is opened so that the transparent-mode entry can be read back.
        rig.openLog();
        QVERIFY(rig.connectAndWait());
        rig.w.zkx().btnTM[2]->click();
        QCOMPARE(App().ConnectionStatus, 3);
        QVERIFY(rig.logText().endsWith(QStringLiteral("Requesting Transparent Mode\n")));

        // While the request waits, every guarded command refuses.
        rig.w.zkx().btnTM[2]->click();
        // While the status is 3, the Reset Fault button is refused as well.
        rig.w.btnResetFault->click();
        QCOMPARE(rig.dialogs.messages, QStringList(2, QStringLiteral("You are not connected to Quorel")));

        const Queue::QuorelMessage request = makeMessage({1, 5, 0x30});
        QVERIFY(QTest::qWaitFor([&] { return rig.unit.requests.contains(request); }, 2000));
        // From here on the unit gives no reply.
        rig.unit.standing = {ReplyFault::Silent, 0};
        QVERIFY(QTest::qWaitFor([] { return App().ConnectionStatus == 0; }, 3000));
        QCOMPARE(rig.dialogs.messages.last(), QStringLiteral("Your ZK-E/ZK-L is put in Transparent Mode\n"
                                                             "Reboot your ZK-E/ZK-L to restart normal operation"));
        QVERIFY(!rig.logText().contains(QStringLiteral("Timeout, retry")));
        QVERIFY(!rig.port.isOpen());
        QCOMPARE(rig.w.btnConnect->text(), QStringLiteral("Connect"));
        // The request reached the unit exactly once: the missing reply ended the connection with
        // no retry.
        QCOMPARE(rig.unit.requests.count(request), 1);
    }
};

QNC_TEST_MAIN(TestZKxPage)
#include "test_zkx_page.moc"
