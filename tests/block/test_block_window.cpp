/*
 * Drives a real windowBlockControl without a running link and checks what it puts on the main
 * window's transmit queue, what its fields and labels show, and how it is laid out. Connected
 * marks the connection as made, so senders queue their commands instead of refusing them. The
 * driving tests run the setup steps, drain the queue, run the actions and compare the drained hex
 * strings. Other slots check the number fields and arrows, the fixed layout and keyboard order,
 * and the main window's one-window-per-block registry and its closing order.
 */
#include "block_script.h"
#include "control/block_window.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "test_main.h"
#include "ui/place.h"
#include "ui/tab_panel.h"
#include "ui/up_down.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTabBar>
#include <memory>

using blockscript::run;

namespace {

// The main window with the connection taken as made, so that commands stay in the queue
// where the test reads them.
struct Connected : LinkRig {
    // ConnectionStatus 2 is the value these tests use for a made connection; notConnected sets 1
    // and gets the "not connected" message instead. Nothing here sends on the link, so commands
    // stay in TXQ for drain to read.
    Connected() { App().ConnectionStatus = 2; }
    std::unique_ptr<windowBlockControl> window()
    {
        // Delete-on-close is switched off so that closing the window does not delete it under the
        // unique_ptr that owns it.
        auto w = std::make_unique<windowBlockControl>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        return w;
    }
};

// Sends a focus-out straight to the field, as tabbing away would, so the field's on-leave handling
// runs without a shown window or real focus.
void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

QString nameOf(const QWidget *w)
{
    return w->objectName();
}

} // namespace

class TestBlockWindow : public QObject {
    Q_OBJECT
private slots:
    // Analogue driving: what the page sends and what the actual-speed label shows.
    void analogue_data()
    {
        // The Forward box starts ticked, so the script step "forward" switches to reverse.
        QTest::addColumn<QStringList>("setup"); // what is queued here is not looked at
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("label");
        // With acceleration the label keeps showing the last reported speed until the block
        // reports. Without acceleration (next row) the label takes the slider value at once.
        QTest::newRow("block 200, forward at 10 with acceleration 5: label keeps its text")
            << QStringList{"block 200", "accel 5"} << QStringList{"slider 10"} << QStringList{"23 48 4A 05"} << "0";
        QTest::newRow("block 5, forward at 63 without acceleration: label follows at once")
            << QStringList{"block 5"} << QStringList{"slider 63"} << QStringList{"22 05 7F 00"} << "63";
        // "report 20" is code 20, reverse at 20, so the label reads -20 before E-Stop. E-Stop
        // sends speed 0 with acceleration 00 and shows -0 at once, keeping the reverse direction.
        QTest::newRow("E-Stop while reversing at 20 with acceleration 30")
            << QStringList{"block 1", "forward", "accel 30", "slider 20", "report 20"} << QStringList{"estop"}
            << QStringList{"22 01 00 00"} << "-0";
        // Stop keeps acceleration 30 (1E) in the command, so the label still shows -20 and waits
        // for reports.
        QTest::newRow("Stop in the same state: label waits for the reports")
            << QStringList{"block 1", "forward", "accel 30", "slider 20", "report 20"} << QStringList{"stop"}
            << QStringList{"22 01 00 1E"} << "-20";
        // At standstill a direction change shows at once even with acceleration, because the speed
        // itself does not change. The sent byte 00 is reverse at 0; 40 is forward at 0.
        QTest::newRow("direction at standstill with acceleration shows at once")
            << QStringList{"block 1", "accel 10"} << QStringList{"forward"} << QStringList{"22 01 00 0A"} << "-0";
        QTest::newRow("and back to forward") << QStringList{"block 1", "accel 10", "forward"} << QStringList{"forward"}
                                             << QStringList{"22 01 40 0A"} << "0";
        // "report 0x5E" is forward at 30 (0x40 + 30). Reversing while moving with acceleration
        // sends 1E, reverse at 30, but the label stays on 30.
        QTest::newRow("direction while moving with acceleration: label waits")
            << QStringList{"block 1", "accel 10", "slider 30", "report 0x5E"} << QStringList{"forward"}
            << QStringList{"22 01 1E 0A"} << "30";
        // Each click on Light sends the new state, so two clicks send on (10) and then off (00).
        QTest::newRow("light on and off")
            << QStringList{"block 3"} << QStringList{"light", "light"} << QStringList{"20 03 10", "20 03 00"} << "0";
        QTest::newRow("kickstart 63 on block 128")
            << QStringList{"block 128", "kick 63"} << QStringList{"kickstart"} << QStringList{"3D 00 3F"} << "0";
        // The kickstart value is clamped to 63 before it is sent.
        QTest::newRow("kickstart typed 99 sends 63")
            << QStringList{"block 1", "kick 99"} << QStringList{"kickstart"} << QStringList{"3C 01 3F"} << "0";
        QTest::newRow("clear block 255") << QStringList{"block 255"} << QStringList{"clear"} << QStringList{"3F 7F 12"}
                                         << "0";
        // Typing in these fields only stores the values. They go out with the next speed or
        // kickstart command.
        QTest::newRow("typing acceleration or kickstart sends nothing")
            << QStringList{"block 1"} << QStringList{"accel 50", "kick 10"} << QStringList{} << "0";
        // Stop and E-Stop send even when the slider is already at 0, so a press always reaches the
        // block.
        QTest::newRow("Stop with the slider already at 0 still sends")
            << QStringList{"block 4", "accel 30"} << QStringList{"stop"} << QStringList{"22 04 40 1E"} << "0";
        QTest::newRow("E-Stop with the slider already at 0 still sends, without acceleration")
            << QStringList{"block 4", "accel 30", "report 0x4A"} << QStringList{"estop"} << QStringList{"22 04 40 00"}
            << "0";
        // A report with no action still writes the label; 0x45 is forward at 5.
        QTest::newRow("reports write the label")
            << QStringList{"block 1"} << QStringList{"report 0x45"} << QStringList{} << "5";
    }
    void analogue()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, sent);
        QFETCH(QString, label);
        Connected rig;
        auto w = rig.window();
        run(*w, setup);
        // Whatever the setup queued is drained and dropped, so the comparison below sees only what
        // the actions queued.
        drain(rig.w.TXQ);
        run(*w, actions);
        QCOMPARE(drain(rig.w.TXQ), sent);
        QCOMPARE(w->labelAspeed->text(), label);
        // The Estop member must be false after every row, including the rows that press E-Stop.
        QVERIFY(!w->Estop);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    // DCC driving: speeds, emergency stops, functions and the address forms.
    void dcc_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("sent");
        // A new window has address 3, 28 steps and forward, so a slider value of 14 alone gives
        // this command.
        QTest::newRow("block 10, address 3, 28 steps, forward at 14")
            << QStringList{"block 10"} << QStringList{"dslider 14"} << QStringList{"28 0A 6E 03"};
        QTest::newRow("E-Stop from there")
            << QStringList{"block 10", "dslider 14"} << QStringList{"destop"} << QStringList{"28 0A 7F 03"};
        QTest::newRow("E-Stop in reverse")
            << QStringList{"block 10", "dslider 14", "dforward"} << QStringList{"destop"} << QStringList{"28 0A 5F 03"};
        QTest::newRow("Stop") << QStringList{"block 10", "dslider 14"} << QStringList{"dstop"}
                              << QStringList{"28 0A 60 03"};
        // Clicking Forward while moving sends the speed again in reverse (00). E-Stop then sends
        // 7F with the same direction in the 126-step form.
        QTest::newRow("block 130, address 1000, 126 steps at 100, reversing, then E-Stop")
            << QStringList{"block 130", "address 1000", "126", "dslider 100"} << QStringList{"dforward", "destop"}
            << QStringList{"2D 02 00 64 68 07", "2D 02 00 7F 68 07"};
        QTest::newRow("Stop at 0 still sends")
            << QStringList{"block 10"} << QStringList{"dstop"} << QStringList{"28 0A 60 03"};
        QTest::newRow("E-Stop at 0 in 126 steps still sends")
            << QStringList{"block 10", "126"} << QStringList{"destop"} << QStringList{"2C 0A 01 7F 03"};
        // Switching the step count while moving converts the slider value (28 to 126, 125 to 27)
        // and sends one command at the converted step. At 0 nothing is sent.
        QTest::newRow("ticking 126 steps at 28 sends one command at 126")
            << QStringList{"block 10", "dslider 28"} << QStringList{"126"} << QStringList{"2C 0A 01 7E 03"};
        QTest::newRow("unticking 126 steps at 125 sends one command at 27")
            << QStringList{"block 10", "126", "dslider 125"} << QStringList{"126"} << QStringList{"28 0A 7B 03"};
        QTest::newRow("switching the steps at 0 sends nothing")
            << QStringList{"block 10"} << QStringList{"126", "126"} << QStringList{};
        // A function click sends its whole group, so F3 after F0 and F2 sends all three: 0x10 + 2
        // + 4 = 16.
        QTest::newRow("light, F2, then F3")
            << QStringList{"block 10", "f 0", "f 2"} << QStringList{"f 3"} << QStringList{"28 0A 16 03"};
        QTest::newRow("F9 and F12") << QStringList{"block 10", "f 9"} << QStringList{"f 12"}
                                    << QStringList{"28 0A 29 03"};
        QTest::newRow("F5 on and off") << QStringList{"block 10"} << QStringList{"f 5", "f 5"}
                                       << QStringList{"28 0A 31 03", "28 0A 30 03"};
        // The setup ticks "More functions" first, as a user must to reach F13 to F28.
        QTest::newRow("F13 and F20") << QStringList{"block 10", "more", "f 13"} << QStringList{"f 20"}
                                     << QStringList{"2C 0A 05 01 03"};
        QTest::newRow("only F28") << QStringList{"block 10", "more"} << QStringList{"f 28"}
                                  << QStringList{"2C 0A 07 00 03"};
        // The user ticked the long form at address 50, and the change to 100 keeps it, so the
        // address goes out as 64 00.
        QTest::newRow("a long form the user chose stays for a short address")
            << QStringList{"block 10", "address 50", "long", "address 100"} << QStringList{"f 1", "dslider 1"}
            << QStringList{"28 0A 01 64 00", "28 0A 61 64 00"};
        // The box ticked by 128 is unticked again at 127, so the next command uses the one-byte
        // form 7F.
        QTest::newRow("back to a short address: short form") << QStringList{"block 10", "address 128", "address 127"}
                                                             << QStringList{"f 1"} << QStringList{"28 0A 01 7F"};
        // Address, form, step count and "More functions" only change state; nothing goes out until
        // a speed or function is sent.
        QTest::newRow("address, long form and steps send nothing themselves")
            << QStringList{"block 10"} << QStringList{"address 300", "long", "126", "more"} << QStringList{};
        // Text with no number stores address 1, which then goes out with the next speed.
        QTest::newRow("address text that is no number drives address 1")
            << QStringList{"block 10"} << QStringList{"address abc", "dslider 2"} << QStringList{"28 0A 62 01"};
    }
    void dcc()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, sent);
        Connected rig;
        auto w = rig.window();
        run(*w, setup);
        drain(rig.w.TXQ);
        run(*w, actions);
        QCOMPARE(drain(rig.w.TXQ), sent);
        QVERIFY(!w->Estop);
    }

    // An arrow key moves a speed slider by one and sends; dragging sends once, on release.
    void sliders_sendOnKeyStepsAndOnRelease()
    {
        // The sliders do not track (newWindow_startsAsDesigned checks this). An arrow key moves a
        // slider one step and sends at once, while a drag sends only on release.
        Connected rig;
        auto w = rig.window();
        w->SetBlock(2);
        QTest::keyClick(w->sliderAnalogSpeed, Qt::Key_Right);
        QCOMPARE(w->sliderAnalogSpeed->value(), 1);
        QCOMPARE(drain(rig.w.TXQ), QStringList{"22 02 41 00"});

        // setSliderDown mimics a held drag, so the positions set while the slider is down send
        // nothing.
        w->sliderDCCspeed->setSliderDown(true);
        for (int position : {3, 8, 12})
            w->sliderDCCspeed->setSliderPosition(position);
        QVERIFY(drain(rig.w.TXQ).isEmpty());
        w->sliderDCCspeed->setSliderDown(false);
        // Only the last position, 12, goes out: forward 12 in 28 steps gives 6C, as 14 gives 6E.
        QCOMPARE(drain(rig.w.TXQ), QStringList{"28 02 6C 03"});
    }

    // Unticking at 125 converts the value to 27 on 28 steps. Ticking again converts 27 to 121, not
    // back to 125, so the round trip loses the difference.
    void unticking126_leavesTheSliderOnItsConvertedStep()
    {
        Connected rig;
        auto w = rig.window();
        run(*w, {"126", "dslider 125", "126"});
        QCOMPARE(w->sliderDCCspeed->maximum(), 28);
        QCOMPARE(w->sliderDCCspeed->value(), 27);
        run(*w, {"126"});
        QCOMPARE(w->sliderDCCspeed->maximum(), 126);
        QCOMPARE(w->sliderDCCspeed->value(), 121);
    }

    // The box follows the address in both directions, but a click the user makes counts only while
    // the address is 127 or below.
    void longAddressBox_followsTheAddress()
    {
        Connected rig;
        auto w = rig.window();
        QVERIFY(!w->checkLongDCCaddress->isChecked());
        run(*w, {"address 128"});
        QVERIFY(w->checkLongDCCaddress->isChecked());
        run(*w, {"address 127"});
        QVERIFY(!w->checkLongDCCaddress->isChecked());
        run(*w, {"address 200", "long"});
        QVERIFY(w->checkLongDCCaddress->isChecked()); // the click is undone
        run(*w, {"address 5", "long"});
        QVERIFY(w->checkLongDCCaddress->isChecked()); // ticked by the user
        run(*w, {"long"});
        QVERIFY(!w->checkLongDCCaddress->isChecked()); // and unticked again
    }

    // The number fields: what is stored from the text, what leaving the field shows, and the arrows.
    void numberFields_data()
    {
        // Each row types one text and checks the stored member at once, with the text left as
        // typed. Only leaving the field rewrites the text to the stored value. The acceleration
        // range is 0 to 127, kickstart 0 to 63 and address 1 to 10239. Text with no number and
        // empty text count as the lowest value, fractions are cut, and 1e9 is read as a number and
        // clamped.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::newRow("acceleration abc") << "accel"
                                          << "abc" << qint64(0) << "0";
        QTest::newRow("acceleration 200") << "accel"
                                          << "200" << qint64(127) << "127";
        QTest::newRow("acceleration 12.9") << "accel"
                                           << "12.9" << qint64(12) << "12";
        QTest::newRow("acceleration -5") << "accel"
                                         << "-5" << qint64(0) << "0";
        QTest::newRow("acceleration empty") << "accel"
                                            << "" << qint64(0) << "0";
        QTest::newRow("kickstart 99") << "kick"
                                      << "99" << qint64(63) << "63";
        QTest::newRow("kickstart 1e9") << "kick"
                                       << "1e9" << qint64(63) << "63";
        QTest::newRow("address abc") << "address"
                                     << "abc" << qint64(1) << "1";
        QTest::newRow("address 20000") << "address"
                                       << "20000" << qint64(10239) << "10239";
        QTest::newRow("address 0") << "address"
                                   << "0" << qint64(1) << "1";
        // A number beyond the 64-bit range counts as the smallest one, as in every number field.
        QTest::newRow("address 99999999999999999999999") << "address"
                                                         << "99999999999999999999999" << qint64(1) << "1";
    }
    void numberFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(qint64, stored);
        QFETCH(QString, shownAfterLeaving);
        Connected rig;
        auto w = rig.window();
        // The text goes in through the same script step as in the other tests, so the field's
        // change handling runs as it does there.
        blockscript::step(*w, field + QLatin1Char(' ') + text);
        QLineEdit *edit = field == QLatin1String("accel")  ? w->textAcceleration
                          : field == QLatin1String("kick") ? w->textKickstart
                                                           : w->textDCCdecoder;
        const qint64 value = field == QLatin1String("accel")  ? w->Acceleration
                             : field == QLatin1String("kick") ? w->Kickstart
                                                              : w->Decoder;
        QCOMPARE(value, stored);
        QCOMPARE(edit->text(), text); // the text stays as typed
        leave(edit);
        QCOMPARE(edit->text(), shownAfterLeaving);
        // Storing or rewriting a field's value queues nothing.
        QVERIFY(drain(rig.w.TXQ).isEmpty());
    }

    void arrows_data()
    {
        // An arrow works on the number in the text, with no number counting as 0: it adds or
        // subtracts one, then clamps to the range. Down on 200 gives 199 and then 127. Up on -5
        // gives -4 and then 0.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("result");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("acceleration up at 127") << "accel"
                                                << "127" << true << "127" << qint64(127);
        QTest::newRow("acceleration down at 0") << "accel"
                                                << "0" << false << "0" << qint64(0);
        QTest::newRow("acceleration up on abc") << "accel"
                                                << "abc" << true << "1" << qint64(1);
        QTest::newRow("acceleration down on abc") << "accel"
                                                  << "abc" << false << "0" << qint64(0);
        QTest::newRow("acceleration down on 200") << "accel"
                                                  << "200" << false << "127" << qint64(127);
        QTest::newRow("acceleration up on -5") << "accel"
                                               << "-5" << true << "0" << qint64(0);
        QTest::newRow("kickstart up at 63") << "kick"
                                            << "63" << true << "63" << qint64(63);
        QTest::newRow("kickstart up at 62") << "kick"
                                            << "62" << true << "63" << qint64(63);
        QTest::newRow("address up at 10239") << "address"
                                             << "10239" << true << "10239" << qint64(10239);
        QTest::newRow("address down at 1") << "address"
                                           << "1" << false << "1" << qint64(1);
        // Crossing 127 with an arrow ticks the long box, as typing does; the check at the end
        // covers every address row.
        QTest::newRow("address up at 127 goes long") << "address"
                                                     << "127" << true << "128" << qint64(128);
    }
    void arrows()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QString, result);
        QFETCH(qint64, stored);
        Connected rig;
        auto w = rig.window();
        blockscript::step(*w, field + QLatin1Char(' ') + text);
        // The field names in the rows select the matching text field, arrows and stored member.
        UpDown *arrows = field == QLatin1String("accel")  ? w->updownAcceleration
                         : field == QLatin1String("kick") ? w->updownKickstart
                                                          : w->updownDCCdecoder;
        QLineEdit *edit = field == QLatin1String("accel")  ? w->textAcceleration
                          : field == QLatin1String("kick") ? w->textKickstart
                                                           : w->textDCCdecoder;
        (up ? arrows->upButton() : arrows->downButton())->click();
        QCOMPARE(edit->text(), result);
        const qint64 value = field == QLatin1String("accel")  ? w->Acceleration
                             : field == QLatin1String("kick") ? w->Kickstart
                                                              : w->Decoder;
        QCOMPARE(value, stored);
        if (field == QLatin1String("address"))
            QCOMPARE(w->checkLongDCCaddress->isChecked(), stored > 127);
    }

    // Not connected: every sender tells the user once and queues nothing; the label stays.
    void notConnected_data()
    {
        // Every action that sends is listed, for analogue, DCC and the function groups.
        QTest::addColumn<QString>("action");
        for (const char *a : {"slider 10", "forward", "light", "stop", "estop", "kickstart", "clear", "dslider 5",
                              "dforward", "dstop", "destop", "f 0", "f 7", "f 12"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void notConnected()
    {
        QFETCH(QString, action);
        LinkRig rig;
        // ConnectionStatus 1 is taken as not connected here. Each row must raise exactly one
        // message and queue nothing.
        App().ConnectionStatus = 1;
        windowBlockControl w;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.SetBlock(9);
        // A report first sets the label to 10 (0x4A), so the last check shows that a refused
        // command leaves the label alone.
        w.SetAnalogSpeed(0x4A);
        blockscript::step(w, action);
        QCOMPARE(rig.dialogs.messages, QStringList{"You are not connected to Quorel"});
        QCOMPARE(rig.w.TXQ.Contents, 0);
        QCOMPARE(w.labelAspeed->text(), QStringLiteral("10"));
    }

    void newWindow_startsAsDesigned()
    {
        Connected rig;
        auto w = rig.window();
        // The window has 61 function boxes, F0 to F60. Only F0 to F12 start shown, and F13 and up
        // wait for "More functions".
        QCOMPARE(w->size(), QSize(450, 266));
        QCOMPARE(w->tabpanelBlockControl->height(), 222);
        QCOMPARE(w->tabpanelBlockControl->currentIndex(), 0);
        QCOMPARE(w->Decoder, 3);
        QCOMPARE(w->WasDecoder, 3);
        QCOMPARE(w->Acceleration, 0);
        QCOMPARE(w->Kickstart, 0);
        QVERIFY(!w->Estop);
        QCOMPARE(w->windowTitle(), QStringLiteral("QuorelNewConfig Block Control"));
        for (int n = 0; n <= 60; ++n)
            QCOMPARE(w->checkFunction[size_t(n)]->isHidden(), n >= 13);
        QCOMPARE(w->sliderAnalogSpeed->maximum(), 63);
        QCOMPARE(w->sliderDCCspeed->maximum(), 28);
        for (QSlider *s : {w->sliderAnalogSpeed, w->sliderDCCspeed}) {
            QCOMPARE(s->value(), 0);
            QCOMPARE(s->singleStep(), 1);
            QCOMPARE(s->pageStep(), 1);
            // Turning tracking off is what makes a drag send only on release.
            QVERIFY(!s->hasTracking());
        }
        QCOMPARE(w->sliderAnalogSpeed->tickPosition(), QSlider::TicksAbove);
        QCOMPARE(w->sliderDCCspeed->tickPosition(), QSlider::TicksBelow);
        // Close and minimise only, and the size is fixed.
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        // The equal minimum and maximum sizes fix the window's size.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // SetBlock changes only the title and the block label; it sends nothing.
        w->SetBlock(7);
        QCOMPARE(w->windowTitle(), QStringLiteral("QuorelNewConfig Block Control 7"));
        QCOMPARE(w->labelBlock->text(), QStringLiteral("Block 7"));
        QVERIFY(drain(rig.w.TXQ).isEmpty());
    }

    void moreFunctions_showsF13toF28AndResizes()
    {
        Connected rig;
        auto w = rig.window();
        // The DCC page is made current and the window shown, so isVisible reports what a user
        // would see.
        w->tabpanelBlockControl->setCurrentIndex(1);
        w->show();
        // F14 is ticked before the boxes are hidden, so the test can see the tick survive.
        w->checkFunction[14]->setChecked(true);
        w->checkMore->click();
        // Ticking "More functions" grows the window by 50 and the tab panel by 48 and shows F13 to
        // F28. F29 to F60 stay hidden.
        QCOMPARE(w->size(), QSize(450, 316));
        QCOMPARE(w->tabpanelBlockControl->height(), 270);
        for (int n = 0; n <= 60; ++n)
            QCOMPARE(w->checkFunction[size_t(n)]->isVisible(), n <= 28);
        // Every box shown lies wholly inside the window.
        for (int n = 13; n <= 28; ++n)
            QVERIFY(QRect(QPoint(0, 0), w->size()).contains(ui::contentRect(w->checkFunction[size_t(n)])));
        w->checkMore->click();
        QCOMPARE(w->size(), QSize(450, 266));
        QCOMPARE(w->tabpanelBlockControl->height(), 222);
        for (int n = 13; n <= 60; ++n)
            QVERIFY(!w->checkFunction[size_t(n)]->isVisible());
        QVERIFY(w->checkFunction[14]->isChecked()); // ticks are kept while hidden
        // Nothing moved.
        QCOMPARE(ui::contentRect(w->checkFunction[60]), QRect(369, 374, 46, 20));
        w->close();
    }

    // The designed controls, each with its kind, place, caption and start state.
    void layout_data()
    {
        // Each row names one control by objectName, with array members written as name(index). It
        // gives the control's class name, its page, its rectangle from ui::contentRect and its
        // caption.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("page"); // -1 on the window, 0 "Analog", 1 "DCC"
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const char *kind, int page, QRect rect, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << page << rect
                                << QString::fromLatin1(text);
        };
        row("buttonClearBlock", "QPushButton", -1, {10, 9, 103, 20}, "Clear Block");
        row("labelBlock", "QLabel", -1, {326, 9, 112, 20}, "Block");
        row("tabpanelBlockControl", "TabPanel", -1, {10, 35, 428, 222}, "");
        row("labelAcceleration", "QLabel", 0, {22, 75, 84, 20}, "Acceleration");
        row("textAcceleration", "QLineEdit", 0, {110, 75, 32, 22}, "0");
        row("updownAcceleration", "UpDown", 0, {145, 75, 13, 23}, "");
        row("labelActualSpeed", "QLabel", 0, {300, 77, 93, 20}, "Actual speed:");
        row("labelAspeed", "QLabel", 0, {398, 77, 25, 20}, "0");
        row("sliderAnalogSpeed", "QSlider", 0, {22, 110, 401, 30}, "");
        row("checkPositive", "QCheckBox", 0, {19, 145, 100, 20}, "Forward");
        row("buttonStop(0)", "QPushButton", 0, {163, 145, 125, 20}, "Stop");
        row("buttonStop(1)", "QPushButton", 0, {300, 145, 125, 20}, "E-Stop");
        row("checkLight", "QCheckBox", 0, {19, 180, 100, 20}, "Light");
        row("labelKickstart", "QLabel", 0, {22, 214, 78, 20}, "Kickstart");
        row("textKickstart", "QLineEdit", 0, {110, 212, 32, 22}, "0");
        row("updownKickstart", "UpDown", 0, {145, 212, 13, 23}, "");
        row("buttonKickstart", "QPushButton", 0, {170, 214, 125, 20}, "Set Kickstart");
        row("labelDCCdecoder", "QLabel", 1, {22, 75, 109, 20}, "Decoder Address");
        row("textDCCdecoder", "QLineEdit", 1, {142, 75, 49, 22}, "3");
        row("updownDCCdecoder", "UpDown", 1, {194, 75, 13, 23}, "");
        row("checkLongDCCaddress", "QCheckBox", 1, {227, 75, 114, 20}, "Long address");
        row("check126speedsteps", "QCheckBox", 1, {344, 75, 90, 20}, "126 Steps");
        row("sliderDCCspeed", "QSlider", 1, {22, 110, 402, 28}, "");
        row("checkForward", "QCheckBox", 1, {19, 145, 100, 20}, "Forward");
        row("buttonDCCstop(0)", "QPushButton", 1, {162, 145, 125, 20}, "Stop");
        row("buttonDCCstop(1)", "QPushButton", 1, {299, 145, 125, 20}, "E-Stop");
        row("checkMore", "QCheckBox", 1, {269, 230, 155, 20}, "More functions");
        row("checkFunction(0)", "QCheckBox", 1, {269, 180, 100, 20}, "Light");
        row("checkFunction(1)", "QCheckBox", 1, {19, 180, 46, 20}, "F1");
        row("checkFunction(4)", "QCheckBox", 1, {169, 180, 46, 20}, "F4");
        row("checkFunction(5)", "QCheckBox", 1, {19, 205, 46, 20}, "F5");
        row("checkFunction(12)", "QCheckBox", 1, {169, 230, 46, 20}, "F12");
        row("checkFunction(13)", "QCheckBox", 1, {19, 255, 46, 20}, "F13");
        row("checkFunction(20)", "QCheckBox", 1, {369, 255, 46, 20}, "F20");
        row("checkFunction(21)", "QCheckBox", 1, {19, 280, 46, 20}, "F21");
        row("checkFunction(28)", "QCheckBox", 1, {369, 280, 46, 20}, "F28");
        row("checkFunction(29)", "QCheckBox", 1, {19, 304, 46, 20}, "F29");
        row("checkFunction(40)", "QCheckBox", 1, {169, 327, 46, 20}, "F40");
        row("checkFunction(45)", "QCheckBox", 1, {19, 349, 46, 20}, "F45");
        row("checkFunction(53)", "QCheckBox", 1, {19, 374, 46, 20}, "F53");
        row("checkFunction(60)", "QCheckBox", 1, {369, 374, 46, 20}, "F60");
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, page);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        Connected rig;
        auto w = rig.window();
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), kind);
        // Controls on a page are children of that page widget, not of the tab panel, so the page
        // index selects the parent to compare.
        QCOMPARE(c->parentWidget(), page < 0 ? static_cast<QWidget *>(w.get()) : w->tabpanelBlockControl->page(page));
        QCOMPARE(ui::contentRect(c), rect);
        // Only buttons, labels and line edits have a caption to compare; the text column is
        // ignored for the other kinds.
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            QCOMPARE(b->text(), text);
        else if (auto *l = qobject_cast<QLabel *>(c))
            QCOMPARE(l->text(), text);
        else if (auto *e = qobject_cast<QLineEdit *>(c))
            QCOMPARE(e->text(), text);
        QVERIFY(c->isEnabled());
    }

    void layout_has88ControlsUnder26Names_noneOverlapping()
    {
        Connected rig;
        auto w = rig.window();
        QList<QWidget *> controls;
        QSet<QString> names;
        // The controls are those on the window and on the two pages; the tab panel's own
        // parts (its tab strip and scroll buttons) are not.
        const QList<QWidget *> containers{w.get(), w->tabpanelBlockControl->page(0), w->tabpanelBlockControl->page(1)};
        // Only named widgets whose parent is the window or one of the two pages count. This leaves
        // out the tab panel's own parts, which have other parents.
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!containers.contains(c->parentWidget()) || c->objectName().isEmpty())
                continue;
            controls << c;
            // Array members share one name once the "(index)" suffix is cut, so 88 controls reduce
            // to 26 names.
            names << c->objectName().section(QLatin1Char('('), 0, 0);
        }
        QCOMPARE(controls.size(), 88);
        QCOMPARE(names.size(), 26);
        for (int i = 0; i < controls.size(); ++i) {
            for (int k = i + 1; k < controls.size(); ++k) {
                // Only controls with the same parent are compared, because the two pages reuse the
                // same coordinates.
                if (controls[i]->parentWidget() != controls[k]->parentWidget())
                    continue;
                if (ui::contentRect(controls[i]).intersects(ui::contentRect(controls[k])))
                    QFAIL(qPrintable(nameOf(controls[i]) + QLatin1String(" overlaps ") + nameOf(controls[k])));
            }
        }
        // Alignment of the fields and labels that are not left-aligned.
        QVERIFY(w->textAcceleration->alignment() & Qt::AlignRight);
        QVERIFY(w->textKickstart->alignment() & Qt::AlignRight);
        // The address field is left-aligned, unlike the acceleration and kickstart fields.
        QVERIFY(w->textDCCdecoder->alignment() & Qt::AlignLeft);
        for (QLabel *l : {w->labelBlock, w->labelActualSpeed, w->labelAspeed})
            QVERIFY(l->alignment() & Qt::AlignRight);
        // Both Forward boxes start ticked and the light starts off. The script step "forward"
        // relies on this start state to mean a switch to reverse.
        QVERIFY(w->checkPositive->isChecked());
        QVERIFY(w->checkForward->isChecked());
        QVERIFY(!w->checkLight->isChecked());
    }

    // The keyboard moves through each page in its designed order; labels and arrows are skipped.
    void keyboardOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Analog") << 0 << QStringList{"sliderAnalogSpeed", "buttonStop(0)",  "checkPositive",
                                                    "textAcceleration",  "buttonStop(1)",  "checkLight",
                                                    "textKickstart",     "buttonKickstart"};
        // On the DCC page, F0 to F28 come between Stop and E-Stop, and F29 to F60 come after "More
        // functions".
        QStringList dcc{"sliderDCCspeed", "textDCCdecoder", "checkForward", "checkLongDCCaddress", "buttonDCCstop(0)"};
        for (int n = 0; n <= 28; ++n)
            dcc << QStringLiteral("checkFunction(%1)").arg(n);
        dcc << "buttonDCCstop(1)"
            << "check126speedsteps"
            << "checkMore";
        for (int n = 29; n <= 60; ++n)
            dcc << QStringLiteral("checkFunction(%1)").arg(n);
        QTest::newRow("DCC") << 1 << dcc;
    }
    void keyboardOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Connected rig;
        auto w = rig.window();
        QWidget *pageWidget = w->tabpanelBlockControl->page(page);
        QStringList chain;
        // The walk starts at the tab strip and follows nextInFocusChain once around the window. It
        // keeps only the page's widgets that take Tab focus, hidden ones included, since the chain
        // holds widgets whether they are shown or not.
        QWidget *start = w->tabpanelBlockControl->tabBar();
        for (QWidget *c = start->nextInFocusChain(); c != start; c = c->nextInFocusChain()) {
            if (c->parentWidget() == pageWidget && c->focusPolicy() & Qt::TabFocus)
                chain << c->objectName();
        }
        QCOMPARE(chain, order);
        // The arrows and their buttons take no focus, so Tab passes over them.
        QCOMPARE(w->updownDCCdecoder->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->updownDCCdecoder->upButton()->focusPolicy(), Qt::NoFocus);
    }

    // Arrays: each member calls the array's handler with its own index.
    void arrayMembers_sendForTheirOwnIndex()
    {
        Connected rig;
        auto w = rig.window();
        w->SetBlock(1);
        w->checkFunction[7]->click();  // F7: group F5 to F8, bit 2
        w->checkFunction[11]->click(); // F11: group F9 to F12, bit 2
        w->checkFunction[30]->click(); // beyond F28: nothing
        // F7 alone gives 34, the group's base 30 plus bit 2. F11 gives 24, base 20 plus 4, the
        // same base that F9 and F12 turn into 29. The click on F30 queues nothing.
        QCOMPARE(drain(rig.w.TXQ), (QStringList{"28 01 34 03", "28 01 24 03"}));
    }

    // The registry of the main window: one window per block, opened from the Control page.
    void openBlockControl_oneWindowPerBlock()
    {
        Connected rig;
        ControlPage &page = rig.w.controlPage();
        page.textBlock->setText(QStringLiteral("7"));
        page.buttonOpenBlockControl->click();
        auto *seven = qobject_cast<windowBlockControl *>(rig.w.BlockControlWindow[7].data());
        QVERIFY(seven);
        QVERIFY(seven->isVisible());
        // The block number comes from the Control page's text field.
        QCOMPARE(seven->Block, 7);
        QCOMPARE(seven->windowTitle(), QStringLiteral("QuorelNewConfig Block Control 7"));
        QCOMPARE(seven->labelBlock->text(), QStringLiteral("Block 7"));
        seven->textAcceleration->setText(QStringLiteral("40"));

        // Opening the same block again returns the stored window, and the acceleration typed into
        // it stays.
        page.buttonOpenBlockControl->click();
        QCOMPARE(rig.w.BlockControlWindow[7].data(), static_cast<QWidget *>(seven));
        QCOMPARE(seven->Acceleration, 40); // the same window, with its state

        page.textBlock->setText(QStringLiteral("8"));
        page.buttonOpenBlockControl->click();
        auto *eight = qobject_cast<windowBlockControl *>(rig.w.BlockControlWindow[8].data());
        QVERIFY(eight && eight != seven);
        QVERIFY(seven->isVisible() && eight->isVisible());

        // A QPointer becomes null once the widget is deleted, so it shows when the deferred delete
        // has run.
        QPointer<QWidget> gone = seven;
        // Closing clears the registry entry at once. The widget itself is deleted only when posted
        // DeferredDelete events are processed.
        seven->close();
        QVERIFY(!rig.w.BlockControlWindow[7]);
        QCOMPARE(rig.w.BlockControlWindow[8].data(), static_cast<QWidget *>(eight));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);

        // A new window for block 7 starts with its default values; no state is kept from the
        // closed one.
        page.textBlock->setText(QStringLiteral("7"));
        page.buttonOpenBlockControl->click();
        auto *again = qobject_cast<windowBlockControl *>(rig.w.BlockControlWindow[7].data());
        QVERIFY(again);
        QCOMPARE(again->Acceleration, 0);
        QCOMPARE(again->textAcceleration->text(), QStringLiteral("0"));

        // Opening and closing send nothing.
        QCOMPARE(rig.w.TXQ.Contents, 0);
        again->close();
        eight->close();
        QCOMPARE(rig.w.TXQ.Contents, 0);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void closingAWindowNotRegistered_leavesTheEntry()
    {
        Connected rig;
        rig.w.controlPage().buttonOpenBlockControl->click(); // block 0
        // Block 0 is opened because the Control page's block text is still empty.
        QPointer<QWidget> registered = rig.w.BlockControlWindow[0];
        // This window is never put in the registry but also has Block 0. The test requires that
        // closing it leaves the stored entry alone, which holds only if removal compares the
        // window itself and not just its block.
        auto *stray = new windowBlockControl; // never stored: its Block is 0 too
        stray->close();
        QCOMPARE(rig.w.BlockControlWindow[0], registered);
        registered->close();
    }

    void closingTheMainWindow_closesTheBlockWindowsFirst()
    {
        Connected rig;
        QStringList closed;
        // The windows are opened in the order 200 then 3, so ascending order on close cannot come
        // from the opening order.
        for (int block : {200, 3}) {
            rig.w.controlPage().textBlock->setText(QString::number(block));
            rig.w.controlPage().buttonOpenBlockControl->click();
            QObject::connect(rig.w.BlockControlWindow[size_t(block)], &QObject::destroyed,
                             [&closed, block] { closed << QStringLiteral("block %1").arg(block); });
        }
        for (int decoder : {4095, 1}) {
            // Plain QWidgets registered in CarControlWindow record when they are destroyed, so the
            // car windows' place in the closing order can be seen.
            auto *car = new QWidget;
            car->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(car, &QObject::destroyed,
                             [&closed, decoder] { closed << QStringLiteral("car %1").arg(decoder); });
            rig.w.CarControlWindow[size_t(decoder)] = car;
        }
        rig.w.close();
        // The destroyed signals fire only when the deferred deletes are processed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The expected order closes block windows before car windows, and each kind in ascending
        // index: 3 before 200, and 1 before 4095.
        QCOMPARE(closed, (QStringList{"block 3", "block 200", "car 1", "car 4095"}));
        QVERIFY(!rig.w.BlockControlWindow[3] && !rig.w.BlockControlWindow[200]);
        // Closing the main window with block windows open must queue nothing.
        QCOMPARE(rig.w.TXQ.Contents, 0);
    }
};

QNC_TEST_MAIN(TestBlockWindow)
#include "test_block_window.moc"
