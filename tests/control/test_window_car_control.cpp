/*
 * Drives the car control window through its widgets on a main-window fixture and checks its
 * layout, its starting state, its focus order and the messages it puts on the main window's
 * transmit queue. Rig marks the application as connected and opens a window through the Control
 * page's decoder field and button, as a user would. It then reads the queue back as hex strings;
 * the tests call queued() to drop what earlier steps sent, so a comparison sees only the action
 * under test. Further tests cover the slider, the acceleration field, the stop buttons, the
 * step-mode switch, the function boxes, release, use while disconnected, one window per decoder,
 * closing, the main window's close order and a full run over the link to a simulated unit.
 */
#include "../pages/main_window_fixture.h"
#include "control/window_car_control.h"
#include "core/quorel_new_config.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "mainwindow/window_main.h"
#include "message_text.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/place.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

// The main window, connected as far as the windows can tell, with its Control page.
struct Rig : MainWindowFixture {

    // ConnectionStatus 2 is the value these tests use for connected, and 0 for not connected.
    Rig() { App().ConnectionStatus = 2; }
    ~Rig()
    {
        // The entries are guarded pointers, so windows already closed and deleted read as null and
        // their delete does nothing; windows still open are deleted here so that none outlives the
        // fixture.
        for (QPointer<QWidget> &entry : window.CarControlWindow)
            delete entry.data();
        // Resets the shared application state that the constructor set.
        App().ConnectionStatus = 0;
    }
    // Opens the car window for decoder n as the user does: the number, then "Open KVD Control".
    windowCarControl *open(qint64 n)
    {
        window.controlPage().textCar->setText(QString::number(n));
        window.controlPage().buttonOpenCarControl->click();
        // The window is registered under its decoder number; the cast yields null if the click put
        // no window there.
        return qobject_cast<windowCarControl *>(window.CarControlWindow[size_t(n)].data());
    }
    QStringList queued() { return drain(window.TXQ); }
};

} // namespace

class TestWindowCarControl : public QObject {
    Q_OBJECT
private slots:
    void layout_everyControlAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        auto row = [](const QString &name, int l, int t, int w, int h, const char *caption) {
            // qPrintable is used only for the row name; the name column keeps the object name that
            // findChild looks up.
            QTest::newRow(qPrintable(name)) << name << QRect(l, t, w, h) << QString::fromLatin1(caption);
        };
        row("buttonRemoveCar", 10, 10, 171, 20, "Remove Decoder Control");
        row("labelDecoder", 339, 10, 100, 20, "Decoder 42");
        row("labelAcceleration", 20, 44, 81, 20, "Acceleration");
        row("textAcceleration", 106, 42, 22, 22, "0");
        row("updownAcceleration", 130, 42, 13, 23, "");
        row("check30steps", 361, 44, 78, 20, "30 Steps");
        row("sliderKVDspeed", 20, 76, 419, 23, "");
        row("buttonStop(0)", 10, 111, 125, 20, "Stop");
        row("buttonStop(1)", 10, 135, 125, 20, "E-Stop");
        // The eight function boxes sit in two rows of four: index k takes column k % 4 and the top
        // row when k < 4, so k = 6 ("F3") lands at left 307, top 135.
        const char *functions[8] = {"Light", "Brake", "Left", "Right", "F1", "F2", "F3", "F4"};
        const int lefts[4] = {161, 234, 307, 378};
        for (int k = 0; k < 8; ++k)
            row(QStringLiteral("checkFunction(%1)").arg(k), lefts[k % 4], k < 4 ? 111 : 135, 61, 20, functions[k]);
    }
    void layout_everyControlAsDesigned()
    {
        QFETCH(QString, name);
        Rig rig;
        windowCarControl *car = rig.open(42);
        // Only direct children count, so a control nested inside another widget under the same
        // name would not be found.
        QWidget *c = car->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(c, "no such control on the window");
        QTEST(ui::contentRect(c), "rect");
        QVERIFY(c->isVisible());
        QVERIFY(c->isEnabled());
        // A QSlider matches none of these branches, so the slider row's empty caption is never
        // read.
        if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            QTEST(b->text(), "caption");
            // Each button, the check boxes included, is expected to start unchecked.
            QVERIFY(!b->isChecked());
        } else if (auto *l = qobject_cast<QLabel *>(c)) {
            QTEST(l->text(), "caption");
        } else if (auto *t = qobject_cast<QLineEdit *>(c)) {
            QTEST(t->text(), "caption");
            QCOMPARE(int(t->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));
        }
    }

    void newWindow_designedStateTitleAndNothingSent()
    {
        Rig rig;
        windowCarControl *car = rig.open(42);
        QVERIFY(car && car->isVisible());
        QCOMPARE(car->windowTitle(), QStringLiteral("QuorelNewConfig KVD Control 42"));
        QCOMPARE(car->Decoder, 42);
        QCOMPARE(car->size(), QSize(450, 175));
        // Equal minimum and maximum sizes fix the window at 450 by 175.
        QCOMPARE(car->minimumSize(), car->maximumSize()); // not resizable
        QVERIFY(!(car->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(car->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(car->sliderKVDspeed->minimum(), 0);
        QCOMPARE(car->sliderKVDspeed->maximum(), 15);
        QCOMPARE(car->sliderKVDspeed->value(), 0);
        QCOMPARE(car->sliderKVDspeed->orientation(), Qt::Horizontal);
        QCOMPARE(car->sliderKVDspeed->pageStep(), 1);
        // NoFocus on the arrows keeps them out of the tab chain, which the focus-order test relies
        // on.
        QCOMPARE(car->updownAcceleration->focusPolicy(), Qt::NoFocus);
        QCOMPARE(rig.window.TXQ.Contents, 0);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void keyboardOrder_runsAsDesigned()
    {
        Rig rig;
        windowCarControl *car = rig.open(1);
        // Expected tab order: slider, acceleration, Stop, the eight functions in index order,
        // E-Stop, 30 Steps, Remove.
        QList<QWidget *> expected{car->sliderKVDspeed, car->textAcceleration, car->buttonStop[0]};
        for (QCheckBox *c : car->checkFunction)
            expected << c;
        expected << car->buttonStop[1] << car->check30steps << car->buttonRemoveCar;
        QWidget *w = expected.first();
        for (int i = 1; i < expected.size(); ++i) {
            // Steps through the focus chain, skipping widgets that take no focus, hidden ones and
            // any whose parent is not the car window itself, so only the window's own controls are
            // compared.
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || w->parentWidget() != car);
            // Comparing object names gives a readable failure when the order differs.
            QCOMPARE(w->objectName(), expected[i]->objectName());
        }
    }

    // A drag reports its value once, when the thumb is released.
    void slider_dragReportsOnRelease()
    {
        Rig rig;
        windowCarControl *car = rig.open(300);
        car->textAcceleration->setText(QStringLiteral("3"));
        // While the slider is held down its position changes but nothing is queued; only the
        // release sends one speed, for the final position 5.
        car->sliderKVDspeed->setSliderDown(true);
        for (int v : {2, 4, 5})
            car->sliderKVDspeed->setSliderPosition(v);
        QCOMPARE(rig.window.TXQ.Contents, 0);
        car->sliderKVDspeed->setSliderDown(false);
        // Same bytes as the first row of the car message tests: decoder 300, code 0x15,
        // acceleration 3.
        QCOMPARE(rig.queued(), QStringList{"06 02 2C 15 03"});
    }

    void slider_keyboardStepsSendEachSpeed()
    {
        Rig rig;
        windowCarControl *car = rig.open(1);
        car->check30steps->setChecked(true);
        car->sliderKVDspeed->setFocus();
        // On 30 steps each key step sends its own speed: 1 is half step 0x01, 2 is full step 0x11,
        // and back to 1 is 0x01 again.
        QTest::keyClick(car->sliderKVDspeed, Qt::Key_Right);
        QTest::keyClick(car->sliderKVDspeed, Qt::Key_Right);
        QTest::keyClick(car->sliderKVDspeed, Qt::Key_Left);
        QCOMPARE(rig.queued(), (QStringList{"06 00 01 01 00", "06 00 01 11 00", "06 00 01 01 00"}));
    }

    void acceleration_isClampedAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The field corrects text as soon as it is set: above 7 it shows 7, unreadable, empty or
        // negative text shows 0, and "3.7" keeps its integer part.
        QTest::newRow("12") << "12"
                            << "7";
        QTest::newRow("letters") << "ab"
                                 << "0";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("3.7") << "3.7"
                             << "3";
        QTest::newRow("-2") << "-2"
                            << "0";
        QTest::newRow("5") << "5"
                           << "5";
        // A number too large to read becomes 0, not 7.
        QTest::newRow("huge") << "99999999999999999999999"
                              << "0";
    }
    void acceleration_isClampedAtOnce()
    {
        QFETCH(QString, typed);
        Rig rig;
        windowCarControl *car = rig.open(1);
        car->textAcceleration->setText(typed);
        QTEST(car->textAcceleration->text(), "shown");
        QCOMPARE(rig.window.TXQ.Contents, 0); // the acceleration goes out with the next speed
    }

    void acceleration_arrowsStayWithin0to7()
    {
        Rig rig;
        windowCarControl *car = rig.open(1);
        // Down at 0 stays at 0, nine ups stop at 7 and one down from there gives 6; none of these
        // clicks queues anything.
        car->updownAcceleration->downButton()->click();
        QCOMPARE(car->textAcceleration->text(), QStringLiteral("0"));
        for (int i = 0; i < 9; ++i)
            car->updownAcceleration->upButton()->click();
        QCOMPARE(car->textAcceleration->text(), QStringLiteral("7"));
        car->updownAcceleration->downButton()->click();
        QCOMPARE(car->textAcceleration->text(), QStringLiteral("6"));
        QCOMPARE(rig.window.TXQ.Contents, 0);
    }

    // "Stop" keeps the acceleration, "E-Stop" sends code 0 without it; both send exactly
    // one message, also when the slider already stands at 0.
    void stopButtons_sendOneStopMessage_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("bytes");
        // Decoder 7 gives 00 07; Stop sends standstill code 0x10 with acceleration 5, E-Stop sends
        // code 00 with acceleration 00.
        QTest::newRow("Stop at 12") << 0 << 12 << "06 00 07 10 05";
        QTest::newRow("E-Stop at 12") << 1 << 12 << "06 00 07 00 00";
        QTest::newRow("Stop at 0") << 0 << 0 << "06 00 07 10 05";
        QTest::newRow("E-Stop at 0") << 1 << 0 << "06 00 07 00 00";
    }
    void stopButtons_sendOneStopMessage()
    {
        QFETCH(int, button);
        QFETCH(int, slider);
        Rig rig;
        windowCarControl *car = rig.open(7);
        car->textAcceleration->setText(QStringLiteral("5"));
        car->sliderKVDspeed->setValue(slider);
        // Discards any speed message that setValue queued, so the comparison sees only the stop.
        rig.queued();
        car->buttonStop[size_t(button)]->click();
        // Both buttons set the slider back to 0.
        QCOMPARE(car->sliderKVDspeed->value(), 0);
        QFETCH(QString, bytes);
        QCOMPARE(rig.queued(), QStringList{bytes});
        // The next move of the slider is an ordinary speed again.
        car->sliderKVDspeed->setValue(1);
        // Slider 1 on 15 steps is code 0x11, sent with the acceleration 5 that the stop left in
        // place.
        QCOMPARE(rig.queued(), QStringList{"06 00 07 11 05"});
    }

    void thirtySteps_switchKeepsOrRoundsTheSpeed_data()
    {
        QTest::addColumn<bool>("startThirty");
        QTest::addColumn<int>("slider");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("sent");
        // Ticking at 7 doubles the value to 14 on the 30-step scale and sends nothing, because the
        // speed is the same.
        QTest::newRow("tick at 7") << false << 7 << 14 << 30 << QStringList{};
        QTest::newRow("untick at 14") << true << 14 << 7 << 15 << QStringList{};
        // 13 rounds up to 7, and the window sends 0x17, the 15-step code for 7, exactly once.
        QTest::newRow("untick at 13 sends the rounded speed once")
            << true << 13 << 7 << 15 << QStringList{"06 00 01 17 00"};
        // Lowering the scale first would clamp 17 to 15 and send full speed for a moment.
        QTest::newRow("untick at 17 sends only the rounded speed")
            << true << 17 << 9 << 15 << QStringList{"06 00 01 19 00"};
        QTest::newRow("untick at 29 sends full speed once") << true << 29 << 15 << 15 << QStringList{"06 00 01 1F 00"};
        // Half step 1 becomes full step 1, sent as 0x11.
        QTest::newRow("untick at 1") << true << 1 << 1 << 15 << QStringList{"06 00 01 11 00"};
    }
    void thirtySteps_switchKeepsOrRoundsTheSpeed()
    {
        QFETCH(bool, startThirty);
        QFETCH(int, slider);
        Rig rig;
        windowCarControl *car = rig.open(1);
        // The box is set to the start mode before the slider moves, so the slider value lies on
        // that scale; the click then toggles the mode.
        car->check30steps->setChecked(startThirty);
        car->sliderKVDspeed->setValue(slider);
        // Drops the messages from setting up, so only the sends caused by the switch are compared.
        rig.queued();
        car->check30steps->click();
        QTEST(car->sliderKVDspeed->value(), "after");
        QTEST(car->sliderKVDspeed->maximum(), "maximum");
        QTEST(rig.queued(), "sent");
    }

    void functions_sendAllEightOutputs()
    {
        Rig rig;
        windowCarControl *car = rig.open(1);
        // Each click sends the state of all eight outputs: Light on gives 01 00, adding F3 gives
        // 01 04, and Light off gives 00 04.
        car->checkFunction[0]->click();
        car->checkFunction[6]->click();
        car->checkFunction[0]->click();
        QCOMPARE(rig.queued(), (QStringList{"07 00 01 01 00", "07 00 01 01 04", "07 00 01 00 04"}));
    }

    void removeDecoderControl_releasesAndStaysOpen()
    {
        Rig rig;
        windowCarControl *car = rig.open(4095);
        car->sliderKVDspeed->setValue(3);
        rig.queued();
        // Remove sends only the release for 4095 and leaves the window open, with its slider and
        // its registration unchanged.
        car->buttonRemoveCar->click();
        QCOMPARE(rig.queued(), QStringList{"05 1F 7F"});
        QVERIFY(car->isVisible());
        QCOMPARE(car->sliderKVDspeed->value(), 3);
        QCOMPARE(rig.window.CarControlWindow[4095].data(), car);
    }

    void disconnected_everyAttemptTellsTheUserAndQueuesNothing()
    {
        Rig rig;
        windowCarControl *car = rig.open(5);
        // Drops the connection after the window is open, so every later action meets the
        // disconnected state.
        App().ConnectionStatus = 0;
        car->sliderKVDspeed->setValue(4);
        car->checkFunction[1]->click();
        car->buttonStop[1]->click();
        car->buttonRemoveCar->click();
        // The slider, the function box, E-Stop and Remove each give one notice, four in all, and
        // none of them reaches the queue.
        QCOMPARE(rig.dialogs.messages, QStringList(4, QStringLiteral("You are not connected to Quorel")));
        QCOMPARE(rig.window.TXQ.Contents, 0);
        // The box stays ticked even though its message was not sent.
        QVERIFY(car->checkFunction[1]->isChecked());
    }

    // Reopening shows the same window with all its state; other numbers get their own.
    void opener_oneWindowPerDecoder()
    {
        Rig rig;
        windowCarControl *first = rig.open(7);
        first->sliderKVDspeed->setValue(9);
        first->checkFunction[2]->click();
        rig.queued();
        // The second open returns the same object, with the slider and functions as they were
        // left.
        QCOMPARE(rig.open(7), first);
        QCOMPARE(first->sliderKVDspeed->value(), 9);
        QVERIFY(first->checkFunction[2]->isChecked());
        windowCarControl *other = rig.open(8);
        QVERIFY(other && other != first);
        QCOMPARE(other->Decoder, 8);
        QVERIFY(first->isVisible() && other->isVisible());
        // Decoders 0 and 4095, the ends of the range, each open a window.
        QCOMPARE(rig.open(0)->Decoder, 0);
        QCOMPARE(rig.open(4095)->labelDecoder->text(), QStringLiteral("Decoder 4095"));
        QCOMPARE(rig.window.TXQ.Contents, 0); // opening sends nothing
    }

    void close_releasesAndEmptiesTheEntry_data()
    {
        QTest::addColumn<int>("connection");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("messages");
        // Closing while connected queues the release of decoder 7; while disconnected it shows the
        // notice instead.
        QTest::newRow("connected") << 2 << QStringList{"05 00 07"} << QStringList{};
        QTest::newRow("disconnected") << 0 << QStringList{} << QStringList{"You are not connected to Quorel"};
    }
    void close_releasesAndEmptiesTheEntry()
    {
        QFETCH(int, connection);
        Rig rig;
        QPointer<windowCarControl> car = rig.open(7);
        car->sliderKVDspeed->setValue(9);
        rig.queued();
        App().ConnectionStatus = connection;
        // close returns true in both cases, so the window closes even when the release cannot be
        // sent.
        QVERIFY(car->close());
        QTEST(rig.queued(), "queued");
        QTEST(rig.dialogs.messages, "messages");
        // The registration is cleared at once, before the window object itself is gone.
        QVERIFY(rig.window.CarControlWindow[7].isNull());
        // The object is deleted only later, so the check retries while events are processed.
        QTRY_VERIFY(car.isNull()); // gone with its contents
        // Restores the connection before reopening decoder 7.
        App().ConnectionStatus = 2;
        windowCarControl *fresh = rig.open(7);
        // The new window starts at slider 0, not at the 9 of the closed one.
        QCOMPARE(fresh->sliderKVDspeed->value(), 0);
        QCOMPARE(fresh->Decoder, 7);
    }

    // Closing the main window closes the block windows by number, then per decoder its car
    // window and then its configurator window.
    void mainWindowClose_closesRegisteredWindowsInOrder()
    {
        Rig rig;
        QStringList closed;
        struct Recorder : QObject {
            QStringList *closed;
            // Records, in order, the object name of each window that receives a Close event.
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    *closed << o->objectName();
                // Returning false lets the close event go on to the window.
                return false;
            }
        } recorder;
        recorder.closed = &closed;
        auto standIn = [&](const char *name) {
            auto *w = new QWidget(nullptr, Qt::Window);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->setObjectName(QString::fromLatin1(name));
            w->installEventFilter(&recorder);
            return w;
        };
        // Block 200 is registered before block 3, yet 3 closes first, so the close order follows
        // the numbers, not the order of registration.
        rig.window.BlockControlWindow[200] = standIn("block 200");
        rig.window.BlockControlWindow[3] = standIn("block 3");
        rig.window.CarConfiguratorWindow[1] = standIn("configurator 1");
        rig.window.CarConfiguratorWindow[4095] = standIn("configurator 4095");
        // Car windows open in the order 4095, 1, 300 but close as 1, 300, 4095; decoder 300 has no
        // configurator, so only its car window appears.
        for (int n : {4095, 1, 300}) {
            windowCarControl *car = rig.open(n);
            car->setObjectName(QStringLiteral("car %1").arg(n));
            car->installEventFilter(&recorder);
        }
        rig.window.close();
        QCOMPARE(closed, (QStringList{"block 3", "block 200", "car 1", "configurator 1", "car 300", "car 4095",
                                      "configurator 4095"}));
        // Each car window released its decoder on the way.
        QCOMPARE(rig.queued(), (QStringList{"05 00 01", "05 02 2C", "05 1F 7F"}));
        // Every car entry is null after the close, not only the three that were opened.
        for (const QPointer<QWidget> &entry : rig.window.CarControlWindow)
            QVERIFY(entry.isNull());
    }

    // A car driven over the real link: the unit gets speed, functions, the emergency stop and
    // the release as the window sent them.
    void car_drivenOverTheLink()
    {
        // The unit's answers come from the SimulatedSystem, whose control log is compared below.
        LinkRig rig;
        SimulatedSystem system;
        rig.unit.respond = [&system](const Queue::QuorelMessage &r) { return system.respond(r); };
        // The window is opened only once the connection is up.
        QVERIFY(rig.connectAndWait());
        rig.w.controlPage().textCar->setText(QStringLiteral("300"));
        rig.w.controlPage().buttonOpenCarControl->click();
        QPointer<windowCarControl> car = qobject_cast<windowCarControl *>(rig.w.CarControlWindow[300].data());
        QVERIFY(car);
        car->textAcceleration->setText(QStringLiteral("3"));
        car->sliderKVDspeed->setValue(5);
        car->checkFunction[0]->click();
        car->checkFunction[6]->click();
        // The E-Stop is logged as speed code 0 with acceleration 0, and close then sends the
        // release.
        car->buttonStop[1]->click();
        car->close();
        // Speed code 21 is 0x15, slider 5 on 15 steps; each functions line lists the outputs
        // switched on after that click.
        const QStringList expected{
            "decoder 300 speed code 21 acceleration 3", "decoder 300 functions Light", "decoder 300 functions Light F3",
            "decoder 300 speed code 0 acceleration 0",  "decoder 300 released",
        };
        // Messages reach the unit asynchronously, so the test waits up to 5000 ms for enough lines
        // before comparing them all.
        QVERIFY(QTest::qWaitFor([&] { return system.control.decoders.size() >= expected.size(); }, 5000));
        QCOMPARE(system.control.decoders, expected);
        QVERIFY(rig.w.CarControlWindow[300].isNull());
        QVERIFY(rig.dialogs.messages.isEmpty());
    }
};

QNC_TEST_MAIN(TestWindowCarControl)
#include "test_window_car_control.moc"
