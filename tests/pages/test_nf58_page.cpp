/*
 * Exercises the NF58 page of the main window in two settings: against a MainWindowFixture, whose
 * transmit queue TXQ is read back as hex frames, and over a LinkRig, whose simulated unit answers
 * through SimulatedSystem. The fixture tests fill the module pop-up with registerModules, set the
 * page's fields, press a button and then compare the queued frames, the dialog messages and the
 * read-out text. init gives each test function and data row a fresh fixture, so no TXQ contents,
 * field values or dialog records carry over. The end-to-end tests connect or discover, send
 * settings and call readSettings, which waits until the read-out's last reply has been handled
 * before the text is compared with readOut's layout.
 */
#include "link_rig.h"
#include "main_window_fixture.h"
#include "mainwindow/nf58_page.h"
#include "message_text.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QMap>
#include <QRadioButton>
#include <memory>

namespace {

// Sends a focus-out event straight to the field, so the handler that runs when the user leaves it
// runs without showing the window or really moving focus. The field rows show this handler
// rewriting clamped text.
void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}

// The whole read-out of one module: the header, the default-time line and one line per device;
// a device not named holds the defaults.
QString readOut(const QString &header, const QString &defaultTime, const QMap<int, QString> &devices)
{
    // The default-time line is the second line of the text. Every device line after it also ends
    // in a newline, so the expected text always ends with one.
    QString text = header + defaultTime + QLatin1Char('\n');
    // Devices 0 to 63 each get one line. A device missing from the map gets the default wording,
    // so a test lists only the devices whose settings differ from the defaults.
    for (int d = 0; d < 64; ++d)
        text += devices.value(d, QStringLiteral("Device: %1 Time = Default Power = Normal").arg(d)) + QLatin1Char('\n');
    return text;
}

// Presses Get Settings and runs the link until every reply of the read-out is in: the frame
// after the last request, the power read of device 63, is sent only once its reply has been
// handled. Commands queued before the press go out first.
bool readSettings(LinkRig &rig)
{
    // Only requests made after this index count, so frames from earlier commands or an earlier
    // read-out cannot end the wait.
    const qsizetype before = rig.unit.requests.size();
    rig.w.nf58().buttonNFgetsettings->click();
    // Gives up after 10 seconds and returns false, which each caller turns into a failed QVERIFY.
    return QTest::qWaitFor(
        [&] {
            // Stops one short of the end, so a match must be followed by at least one more
            // request. By the rule above, that means the matched request's reply has already been
            // handled.
            for (qsizetype i = before; i + 1 < rig.unit.requests.size(); ++i) {
                const Queue::QuorelMessage &r = rig.unit.requests[i];
                // The mask 0xBF clears bit 0x40, so both 0x39 and 0x79 match (0x79 & 0xBF = 0x39).
                // The getSettings rows show 39 ending the temporary sweep and 79 ending the
                // permanent one, each with device 3F, which is 63.
                if (r.Length == 4 && r.Data(0) == 0 && (r.Data(2) & 0xBF) == 0x39 && r.Data(3) == 63)
                    return true;
            }
            return false;
        },
        10000);
}

} // namespace

class TestNF58Page : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    // These accessors go through the current fixture, so they are valid only between init and
    // cleanup.
    NF58Page &page() const { return f->window.nf58(); }
    // Visibility checks use isVisibleTo against this widget, which answers whether a control would
    // show with the page, without the top-level window being shown.
    QWidget *pageWidget() const { return f->page(windowMain::PageNF58); }
    // Fills the pop-up as the status discovery does for the present modules and selects row.
    void registerModules(const QList<int> &present, const QString &row)
    {
        QStringList rows;
        // The ALL row leads the list and is added only when at least one module is present.
        if (!present.isEmpty())
            rows << QStringLiteral("NF58 (ALL)");
        for (int i : present) {
            f->window.NFtable[size_t(i)].Status = 1;
            rows << QStringLiteral("NF58 (%1)").arg(i);
        }
        page().pumNF->addItems(rows);
        // findText returns -1 for an empty or unknown row, and setCurrentIndex(-1) leaves nothing
        // selected. The "no row selected" reply row relies on this by passing an empty QString.
        page().pumNF->setCurrentIndex(page().pumNF->findText(row));
    }

private slots:
    // QtTest calls init before each test function and before each data row, so each case starts
    // from a newly built window.
    void init() { f = std::make_unique<MainWindowFixture>(); }
    void cleanup() { f.reset(); }

    void atStart_commandsUseTheValuesTheFieldsShow()
    {
        // The stored time and device start at the values the fields show, 9 and 0. Time 9 gives
        // the 150 ms label, since 9 × 1000 / 60 = 150.
        QCOMPARE(int(f->window.NFtime), 9);
        QCOMPARE(f->window.NFdevice, 0);
        QCOMPARE(page().labelNFms->text(), QStringLiteral("150 ms"));
        registerModules({3}, QStringLiteral("NF58 (3)"));
        page().buttonNFdefaulttime->click();
        // With no edits, the default-time frame carries 09, the unedited time.
        QCOMPARE(drain(f->window.TXQ), QStringList{"00 43 21 09"});
    }

    // Each row sets up the modules, the Permanent box, both fields and a power radio, then presses
    // one button by object name. The sent column lists the frames TXQ must hold afterwards, in
    // order.
    void button_queuesItsCommandsForEveryAddressedModule_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("power");
        QTest::addColumn<QStringList>("sent");

        const QList<int> one{5};
        const QList<int> two{2, 12};
        const QString five = QStringLiteral("NF58 (5)");
        const QString all = QStringLiteral("NF58 (ALL)");
        // The temporary and permanent rows differ only in the third byte, 22 against 62. The other
        // pairs differ by the same 0x40 bit: 21/61, 2A/6A and 30/70.
        QTest::newRow("device time, temporary")
            << "buttonNFdevicetime" << one << five << false << "9" << "5" << 0 << QStringList{"00 45 22 05 09"};
        QTest::newRow("device time, permanent")
            << "buttonNFdevicetime" << one << five << true << "9" << "5" << 0 << QStringList{"00 45 62 05 09"};
        // Out-of-range field text is clamped when the command is built. Time 200 goes out as 7F
        // (127) and device 99 as 3F (63), the same tops the field rows enforce.
        QTest::newRow("device time, typed above range")
            << "buttonNFdevicetime" << one << five << false << "200" << "99" << 0 << QStringList{"00 45 22 3F 7F"};
        QTest::newRow("default time, module 9")
            << "buttonNFdefaulttime" << QList<int>{9} << "NF58 (9)" << false << "9" << "0" << 0
            << QStringList{"00 51 21 09"};
        QTest::newRow("default time, permanent")
            << "buttonNFdefaulttime" << one << five << true << "9" << "0" << 0 << QStringList{"00 45 61 09"};
        QTest::newRow("device power, unlimited")
            << "buttonNFdevicepower" << one << five << false << "9" << "5" << 3 << QStringList{"00 45 2A 05 03"};
        QTest::newRow("device power, low, permanent")
            << "buttonNFdevicepower" << one << five << true << "9" << "63" << 1 << QStringList{"00 45 6A 3F 01"};
        // Clear Device sends two frames for the device, a time and a power, each with value 00.
        // The checked power radio (here 2) has no effect on them.
        QTest::newRow("clear device, permanent")
            << "butttonNFcleardevice" << one << five << true << "9" << "5" << 2
            << QStringList{"00 45 62 05 00", "00 45 6A 05 00"};
        QTest::newRow("factory reset")
            << "buttonNFerase" << one << five << true << "9" << "5" << 0 << QStringList{"00 45 40"};
        // With ALL selected, each present module gets the command in list order: module 2 then
        // module 12, whose frames carry 42 and 54.
        QTest::newRow("all: default time")
            << "buttonNFdefaulttime" << two << all << false << "9" << "0" << 0
            << QStringList{"00 42 21 09", "00 54 21 09"};
        // With two commands, every module gets the first command before any gets the second, so
        // all time frames come before all power frames.
        QTest::newRow("all: clear device, each command to every module")
            << "butttonNFcleardevice" << two << all << false << "12" << "7" << 0
            << QStringList{"00 42 22 07 00", "00 54 22 07 00", "00 42 2A 07 00", "00 54 2A 07 00"};
        QTest::newRow("all: device power")
            << "buttonNFdevicepower" << two << all << true << "9" << "1" << 2
            << QStringList{"00 42 6A 01 02", "00 54 6A 01 02"};
        // Factory reset is a three-byte frame with no device or time, one per module.
        QTest::newRow("all: factory reset")
            << "buttonNFerase" << two << all << true << "9" << "0" << 0 << QStringList{"00 42 40", "00 54 40"};
    }
    void button_queuesItsCommandsForEveryAddressedModule()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, present);
        QFETCH(QString, row);
        QFETCH(bool, permanent);
        QFETCH(QString, time);
        QFETCH(QString, device);
        QFETCH(int, power);
        QFETCH(QStringList, sent);

        registerModules(present, row);
        page().chkNFpermanent->setChecked(permanent);
        page().textNFtime->setText(time);
        page().textNFdevice->setText(device);
        // radioNFpower is indexed by the power value, so 3 checks the radio captioned Unlimited in
        // the designed table.
        page().radioNFpower[size_t(power)]->setChecked(true);
        auto *b = f->control<QPushButton>(windowMain::PageNF58, button);
        // QAbstractButton::click does nothing on a disabled button. This check therefore turns a
        // hidden or disabled control into a clear failure instead of an unexplained empty queue.
        QVERIFY(b->isVisibleTo(pageWidget()) && b->isEnabled());
        b->click();
        QCOMPARE(drain(f->window.TXQ), sent);
        // An empty message list shows the command was not refused.
        QCOMPARE(f->dialogs.messages, QStringList());
    }

    void field_keepsItsValueWithinBounds_data()
    {
        // start is the field's text before the action. value is the stored number afterwards, text
        // is what the field then shows, and ms is the label beside the time field.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ms");

        // Typing alone clamps the stored value at once (200 → 127) and updates the label. The text
        // stays as typed until the field is left.
        QTest::newRow("time typed above range") << "time" << "200" << "type" << 127 << "200" << "2117 ms";
        QTest::newRow("time typed above range, left") << "time" << "200" << "leave" << 127 << "127" << "2117 ms";
        QTest::newRow("time not a number, left") << "time" << "abc" << "leave" << 0 << "0" << "0 ms";
        // A fraction is truncated, not rounded: 7.9 becomes 7. The label shows 7 × 1000 / 60 =
        // 116.7, rounded to 117 ms.
        QTest::newRow("time fraction") << "time" << "7.9" << "leave" << 7 << "7" << "117 ms";
        QTest::newRow("time negative") << "time" << "-5" << "leave" << 0 << "0" << "0 ms";
        // 10 × 1000 / 60 = 166.7 is shown as 167 ms. At the top, 127 gives 2116.7, shown as 2117
        // ms.
        QTest::newRow("time up") << "time" << "9" << "up" << 10 << "10" << "167 ms";
        QTest::newRow("time up at top") << "time" << "127" << "up" << 127 << "127" << "2117 ms";
        QTest::newRow("time down at 0") << "time" << "0" << "down" << 0 << "0" << "0 ms";
        // An arrow on out-of-range text clamps and does not step further: 500 pressed down gives
        // 127, not 126, and device 300 pressed up gives 63.
        QTest::newRow("time down above range") << "time" << "500" << "down" << 127 << "127" << "2117 ms";
        // The device field has its own top of 63 and never touches the ms label, which keeps the
        // 150 ms of the unchanged time 9.
        QTest::newRow("device typed above range") << "device" << "100" << "type" << 63 << "100" << "150 ms";
        QTest::newRow("device typed above range, left") << "device" << "100" << "leave" << 63 << "63" << "150 ms";
        QTest::newRow("device empty, left") << "device" << "" << "leave" << 0 << "0" << "150 ms";
        QTest::newRow("device up") << "device" << "5" << "up" << 6 << "6" << "150 ms";
        QTest::newRow("device up at top") << "device" << "63" << "up" << 63 << "63" << "150 ms";
        QTest::newRow("device down at 0") << "device" << "0" << "down" << 0 << "0" << "150 ms";
        QTest::newRow("device up above range") << "device" << "300" << "up" << 63 << "63" << "150 ms";
        QTest::newRow("device down on text") << "device" << "x" << "down" << 0 << "0" << "150 ms";
    }
    void field_keepsItsValueWithinBounds()
    {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(QString, ms);

        const bool isTime = field == QLatin1String("time");
        QLineEdit *edit = isTime ? page().textNFtime : page().textNFdevice;
        UpDown *arrows = isTime ? page().updownNFtime : page().updownNFdevice;
        edit->setText(start);
        // The "type" action needs no branch, because setText above is the whole action.
        if (action == QLatin1String("leave"))
            leave(edit);
        else if (action == QLatin1String("up"))
            emit arrows->Up();
        else if (action == QLatin1String("down"))
            emit arrows->Down();
        QCOMPARE(edit->text(), text);
        // Both sides are brought to int64_t, because QCOMPARE needs one type on both sides and the
        // stored time and device fields are compared through one expression.
        QCOMPARE(isTime ? int64_t(f->window.NFtime) : f->window.NFdevice, int64_t(value));
        QCOMPARE(page().labelNFms->text(), ms);
    }

    void selectingRows_showsTheWorkingControlsAndGetSettingsOnlyForOneModule()
    {
        registerModules({2, 12}, QStringLiteral("NF58 (12)"));
        // Only direct children of the page are checked. Every one except the read-out becomes
        // visible once a single module is selected, although the designed table starts them
        // hidden.
        for (QWidget *w : pageWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w != page().textNFsettings)
                QVERIFY2(w->isVisibleTo(pageWidget()), qPrintable(w->objectName()));
        }
        page().pumNF->setCurrentIndex(page().pumNF->findText(QStringLiteral("NF58 (ALL)")));
        // ALL hides Get Settings, which reads one module. Commands that can go to every module,
        // such as Clear Device, stay shown.
        QVERIFY(!page().buttonNFgetsettings->isVisibleTo(pageWidget()));
        QVERIFY(page().butttonNFcleardevice->isVisibleTo(pageWidget()));
        page().pumNF->setCurrentIndex(page().pumNF->findText(QStringLiteral("NF58 (2)")));
        // Selecting a single module again brings Get Settings back.
        QVERIFY(page().buttonNFgetsettings->isVisibleTo(pageWidget()));
        // A rebuilt pop-up with no selection leaves the controls shown.
        page().pumNF->setCurrentIndex(-1);
        QVERIFY(page().buttonNFdevicetime->isVisibleTo(pageWidget()));
    }

    void getSettings_writesItsHeaderAndQueuesTheSweep_data()
    {
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Module 9's sweep starts with 30 and ends with 39 3F, device 63. The permanent row uses
        // 70 and 79, the same 0x40 difference the commands show.
        QTest::newRow("temporary") << false << "NF58 module 9 Temporary Settings:\n" << "00 51 30" << "00 51 39 3F";
        QTest::newRow("permanent") << true << "NF58 module 9 Permanent Settings:\n" << "00 51 70" << "00 51 79 3F";
    }
    void getSettings_writesItsHeaderAndQueuesTheSweep()
    {
        QFETCH(bool, permanent);
        QFETCH(QString, header);
        QFETCH(QString, first);
        QFETCH(QString, last);
        registerModules({2, 9}, QStringLiteral("NF58 (9)"));
        page().chkNFpermanent->setChecked(permanent);
        page().buttonNFgetsettings->click();
        // The header is written at the press, before any reply arrives, and the read-out is made
        // visible.
        QCOMPARE(page().textNFsettings->toPlainText(), header);
        QVERIFY(page().textNFsettings->isVisibleTo(pageWidget()));
        const QStringList sent = drain(f->window.TXQ);
        // 129 frames fits one default-time read plus a time read and a power read for each of the
        // 64 devices that the read-out lists.
        QCOMPARE(sent.size(), 129);
        QCOMPARE(sent.first(), first);
        QCOMPARE(sent.last(), last);
        QCOMPARE(f->dialogs.messages, QStringList());

        // Changing "Permanent" empties and hides the read-out; so does selecting a row.
        page().chkNFpermanent->setChecked(!permanent);
        QVERIFY(!page().textNFsettings->isVisibleTo(pageWidget()));
        QCOMPARE(page().textNFsettings->toPlainText(), QString());
        // Pressing again rewrites the header, so the row change that follows is what empties the
        // read-out the second time.
        page().buttonNFgetsettings->click();
        page().pumNF->setCurrentIndex(page().pumNF->findText(QStringLiteral("NF58 (2)")));
        QVERIFY(!page().textNFsettings->isVisibleTo(pageWidget()));
        QCOMPARE(page().textNFsettings->toPlainText(), QString());
    }

    void commands_withoutModule_areRefusedAndNothingIsQueued_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("messages");
        const QString noStatus = QStringLiteral("Please request Status first to register modules");
        const QString noModule = QStringLiteral("Please select module first");
        // With no rows in the pop-up, the refusal asks for a status request. With rows present but
        // none selected, it asks for a module.
        QTest::newRow("no status, default time") << false << "buttonNFdefaulttime" << QStringList{noStatus};
        QTest::newRow("no status, get settings") << false << "buttonNFgetsettings" << QStringList{noStatus};
        QTest::newRow("no row, device time") << true << "buttonNFdevicetime" << QStringList{noModule};
        // These buttons queue several frames when allowed, so the "once" rows check that the
        // refusal appears a single time, not once per frame.
        QTest::newRow("no status, clear device: once") << false << "butttonNFcleardevice" << QStringList{noStatus};
        QTest::newRow("no row, clear device: once") << true << "butttonNFcleardevice" << QStringList{noModule};
        QTest::newRow("no row, get settings: once") << true << "buttonNFgetsettings" << QStringList{noModule};
    }
    void commands_withoutModule_areRefusedAndNothingIsQueued()
    {
        QFETCH(bool, registered);
        QFETCH(QString, button);
        QFETCH(QStringList, messages);
        // The controls show after a first selection; then the pop-up is rebuilt with no row.
        registerModules({4}, QStringLiteral("NF58 (4)"));
        // Clearing drops the rows, but NFtable still marks module 4 as present from
        // registerModules. The no-status message therefore follows the empty pop-up, not the
        // table.
        page().pumNF->clear();
        if (registered)
            page().pumNF->addItems({QStringLiteral("NF58 (ALL)"), QStringLiteral("NF58 (4)")});
        // With index -1 the controls stay shown from the first selection, so every button can
        // still be clicked.
        page().pumNF->setCurrentIndex(-1);
        f->control<QPushButton>(windowMain::PageNF58, button)->click();
        QCOMPARE(f->dialogs.messages, messages);
        // A count of 0 shows nothing reached the transmit queue.
        QCOMPARE(f->window.TXQ.Contents, 0);
        // A refused Get Settings must not reveal the read-out either.
        QVERIFY(!page().textNFsettings->isVisibleTo(pageWidget()));
    }

    void factoryReset_onlyWhilePermanentAndAfterConfirmation()
    {
        registerModules({5}, QStringLiteral("NF58 (5)"));
        // Factory Reset starts disabled, as in the designed table, and becomes enabled only while
        // Permanent is ticked.
        QVERIFY(!page().buttonNFerase->isEnabled());
        page().chkNFpermanent->setChecked(true);
        QVERIFY(page().buttonNFerase->isEnabled());
        // The fixture answers the coming confirmation with false, so the press must end in the
        // cancellation message with nothing queued.
        f->dialogs.confirmAnswers = {false};
        page().buttonNFerase->click();
        QCOMPARE(f->dialogs.confirmations,
                 QStringList{"This will permanently erase all settings of all selected NF58-units !! "});
        QCOMPARE(f->dialogs.messages, QStringList{"Operation Cancelled"});
        QCOMPARE(f->window.TXQ.Contents, 0);
        page().chkNFpermanent->setChecked(false);
        QVERIFY(!page().buttonNFerase->isEnabled());
    }

    // Over the real link: the unit's NF58 module takes the settings, and reads them back.
    void endToEnd_deviceTimeAndPowerReachTheModule()
    {
        LinkRig rig;
        SimulatedSystem system;
        system.nf[9] = {1, 0, 1200};
        // settings[1] is the permanent slot, as the references below name it. Device 5 starts
        // there with time 44, so the test can show that temporary commands leave the slot alone.
        system.nfSettings.modules[9].settings[1].time[5] = 44;
        // Each request the simulated unit receives is answered by SimulatedSystem, whose stored
        // settings the checks below read.
        rig.unit.respond = [&system](const Queue::QuorelMessage &r) { return system.respond(r); };
        QVERIFY(rig.connectAndWait());
        rig.w.btnStatus->click();
        NF58Page &nf = rig.w.nf58();
        // After Status, the pop-up holds the ALL row plus NF58 (9), two rows in all.
        QVERIFY(QTest::qWaitFor([&] { return nf.pumNF->count() == 2; }, 5000));
        nf.pumNF->setCurrentIndex(nf.pumNF->findText(QStringLiteral("NF58 (9)")));
        nf.textNFdevice->setText(QStringLiteral("5"));
        nf.textNFtime->setText(QStringLiteral("20"));
        nf.buttonNFdevicetime->click();
        nf.radioNFpower[3]->setChecked(true);
        nf.buttonNFdevicepower->click();

        const SimulatedNF58::Settings &temporary = system.nfSettings.modules[9].settings[0];
        const SimulatedNF58::Settings &permanent = system.nfSettings.modules[9].settings[1];
        // The power command was queued after the time command, so once power 3 has arrived, the
        // time is compared without waiting again.
        QVERIFY(QTest::qWaitFor([&] { return temporary.power[5] == 3; }, 5000));
        QCOMPARE(temporary.time[5], 20);
        // The permanent slot keeps time 44 and power 0, because Permanent was not ticked for
        // either command.
        QCOMPARE(permanent.time[5], 44);
        QCOMPARE(permanent.power[5], 0);

        // The read-out's replies come back over the link and are written under the header.
        const qsizetype before = rig.unit.requests.size();
        QVERIFY(readSettings(rig));
        int sweep = 0;
        for (qsizetype i = before; i < rig.unit.requests.size(); ++i) {
            const Queue::QuorelMessage &r = rig.unit.requests[i];
            // Counts the requests for module 9 (second byte 0x51) sent after the press. Frames for
            // other modules, or sent before the press, are not counted.
            sweep += (r.Length >= 3 && r.Data(0) == 0 && r.Data(1) == 0x51) ? 1 : 0;
        }
        QCOMPARE(sweep, 129);
        // Only device 5 differs from the defaults. Time 20 shows as 20 × 1000 / 60 = 333.3,
        // written 333 ms, and power 3 shows as Unlimited.
        QCOMPARE(nf.textNFsettings->toPlainText(),
                 readOut(QStringLiteral("NF58 module 9 Temporary Settings:\n"),
                         QStringLiteral("Default Time = Default"),
                         {{5, QStringLiteral("Device: 5 Time = 20 (333 ms) Power = Unlimited")}}));
        rig.w.btnConnect->click();
    }

    // Permanent settings written over the link are read back, each in its place; the module's
    // temporary settings and another module's settings do not show.
    void endToEnd_permanentReadOut_showsWhatWasSet()
    {
        LinkRig rig;
        SimulatedSystem system;
        system.nf[2] = {1, 0, 1200};
        system.nf[9] = {1, 0, 1200};
        // Module 2's permanent time and module 9's temporary default time and power are preset
        // here. They must not show in module 9's permanent read-out.
        system.nfSettings.modules[2].settings[1].time[7] = 50;
        system.nfSettings.modules[9].settings[0].defaultTime = 30;
        system.nfSettings.modules[9].settings[0].power[1] = 2;
        system.nfSettings.modules[9].settings[1].time[5] = 44;
        QVERIFY(rig.discoverWith(system));
        NF58Page &nf = rig.w.nf58();
        nf.pumNF->setCurrentIndex(nf.pumNF->findText(QStringLiteral("NF58 (9)")));
        nf.chkNFpermanent->setChecked(true);
        nf.textNFtime->setText(QStringLiteral("1"));
        nf.buttonNFdefaulttime->click();
        nf.textNFtime->setText(QStringLiteral("127"));
        nf.buttonNFdevicetime->click(); // device 0
        nf.radioNFpower[2]->setChecked(true);
        nf.buttonNFdevicepower->click();
        // Device 63 gets power Low only, so its line keeps Time = Default.
        nf.textNFdevice->setText(QStringLiteral("63"));
        nf.radioNFpower[1]->setChecked(true);
        nf.buttonNFdevicepower->click();
        nf.textNFdevice->setText(QStringLiteral("5"));
        nf.radioNFpower[3]->setChecked(true);
        // Clear Device resets device 5, wiping its preset permanent time 44, so its line falls
        // back to the default wording. The checked Unlimited radio does not go out, since Clear
        // Device sends power 00.
        nf.butttonNFcleardevice->click();

        QVERIFY(readSettings(rig));
        // The default time 1 shows as 1 × 1000 / 60 = 16.7, written 17 ms. Device 0's time 127
        // shows as 2117 ms, and radio 2 reads as High.
        QCOMPARE(nf.textNFsettings->toPlainText(),
                 readOut(QStringLiteral("NF58 module 9 Permanent Settings:\n"),
                         QStringLiteral("Default Time = 1 (17 ms)"),
                         {{0, QStringLiteral("Device: 0 Time = 127 (2117 ms) Power = High")},
                          {63, QStringLiteral("Device: 63 Time = Default Power = Low")}}));
        // Device 63's time read is the last time reply of the sweep, and LastNFdevice keeps its
        // device number.
        QCOMPARE(rig.w.LastNFdevice, uint8_t(63));
        QCOMPARE(rig.dialogs.messages, QStringList());
        rig.w.btnConnect->click();
    }

    // The window shows the replies of the one module selected, read as the "Permanent" box says
    // when they arrive; the device of the last device-time reply decides where a power goes.
    void settingReplies_areShownForTheSelectedModuleOnly_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("permanent");
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<QString>("appended");
        QTest::addColumn<int>("lastDevice"); // LastNFdevice starts at 0

        const QString nine = QStringLiteral("NF58 (9)");
        // Time 9 in a default-time reply reads as 150 ms. In the permanent row, the value 00 reads
        // as Default.
        QTest::newRow("default time") << nine << false << QStringList{"00 51 21 09"}
                                      << "Default Time = 9 (150 ms)\n" << 0;
        QTest::newRow("permanent default time") << nine << true << QStringList{"00 51 61 00"}
                                                << "Default Time = Default\n" << 0;
        // A power reply for the device of the last time reply completes that device's line: device
        // 3 gets time 10 (167 ms), then power Low, and LastNFdevice becomes 3.
        QTest::newRow("a device's time and power")
            << nine << false << QStringList{"00 51 32 03 0A", "00 51 3A 03 01"}
            << "Device: 3 Time = 10 (167 ms) Power = Low\n" << 3;
        // A power reply for device 4 after device 3's time gets a line of its own, with a colon
        // after the number, and LastNFdevice stays 3.
        QTest::newRow("a power after another device's time starts its own line")
            << nine << true << QStringList{"00 51 72 03 00", "00 51 7A 04 02"}
            << "Device: 3 Time = Default\nDevice: 4: Power = High\n" << 3;
        QTest::newRow("another module's reply") << nine << false << QStringList{"00 42 32 06 09"} << "" << 0;
        QTest::newRow("module 1's address") << nine << false << QStringList{"00 41 21 09"} << "" << 0;
        // The temporary form of a reply (32) is dropped while Permanent is ticked.
        QTest::newRow("temporary reply while Permanent is ticked")
            << nine << true << QStringList{"00 51 32 06 09"} << "" << 0;
        // With ALL selected, neither module's reply is written.
        QTest::newRow("NF58 (ALL) reads no module")
            << QStringLiteral("NF58 (ALL)") << false << QStringList{"00 51 32 06 09", "00 42 21 09"} << "" << 0;
        QTest::newRow("no row selected") << QString() << false << QStringList{"00 51 32 06 09"} << "" << 0;
    }
    void settingReplies_areShownForTheSelectedModuleOnly()
    {
        QFETCH(QString, row);
        QFETCH(bool, permanent);
        QFETCH(QStringList, replies);
        QFETCH(QString, appended);
        QFETCH(int, lastDevice);
        registerModules({1, 2, 9}, row);
        page().chkNFpermanent->setChecked(permanent);
        const QString header = QStringLiteral("NF58 module 9 Temporary Settings:\n");
        // The header is placed by hand, so the test needs no Get Settings press or sweep frames.
        // Replies go straight to AnalyseNFpar.
        page().textNFsettings->setPlainText(header);
        for (const QString &reply : replies)
            f->window.AnalyseNFpar(messageOf(reply));
        QCOMPARE(page().textNFsettings->toPlainText(), header + appended);
        QCOMPARE(int(f->window.LastNFdevice), lastDevice);
    }

    // A second discovery rebuilds the pop-up with no row selected while the buttons stay shown.
    void afterSecondDiscovery_clearDeviceIsRefusedOnce()
    {
        LinkRig rig;
        SimulatedSystem system;
        system.nf[4] = {1, 0, 1200};
        QVERIFY(rig.discoverWith(system));
        NF58Page &nf = rig.w.nf58();
        nf.pumNF->setCurrentIndex(nf.pumNF->findText(QStringLiteral("NF58 (4)")));
        // Status is pressed a second time while module 4 is selected, so the rebuild has a
        // selection to drop.
        rig.w.btnStatus->click();
        // The first discovery already logged one "Status Complete", so waiting for two means the
        // second status round has rebuilt the pop-up.
        QVERIFY(QTest::qWaitFor([&] { return rig.logText().count(QStringLiteral("Status Complete")) == 2; }, 5000));
        QCOMPARE(nf.pumNF->currentIndex(), -1);
        QVERIFY(nf.butttonNFcleardevice->isVisibleTo(rig.w.page(windowMain::PageNF58)));

        // Clear Device normally queues two frames. Here it must be refused with one message and
        // queue nothing.
        nf.butttonNFcleardevice->click();
        QCOMPARE(rig.dialogs.messages, QStringList{"Please select module first"});
        QCOMPARE(rig.w.TXQ.Contents, 0);
        rig.w.btnConnect->click();
    }
};

QNC_TEST_MAIN(TestNF58Page)
#include "test_nf58_page.moc"
