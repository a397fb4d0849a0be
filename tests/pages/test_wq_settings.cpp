/*
 * Drives the WQ settings page through a fresh main-window fixture for each test and checks its
 * traffic in both directions. For outgoing traffic, a test picks a module row in the pumWQ pop-up,
 * fills fields or ticks buttons and presses a Set, Get or Factory Reset button. It then drains the
 * transmit queue into decimal strings and compares them and any recorded dialog text. For incoming
 * traffic, a test builds a reply from bytes, hands it to AnalyseWQpar and compares two snapshots
 * of field texts, green backgrounds, radio selections and Get button marks, one taken before and
 * one after. init marks the link as connected and fills the module table and pop-up, so each test
 * starts with no row selected; cleanup destroys the fixture and sets the link status back to 0.
 */
#include "core/quorel_new_config.h"
#include "main_window_fixture.h"
#include "mainwindow/wq_page.h"
#include "message_text.h"
#include "test_main.h"
#include "ui/background.h"
#include "ui/mark_button.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <map>
#include <memory>

namespace {

// The pop-up as a discovery of WQ-P 0, 3 and 12, WQ71 5 and 6 (both halves) and XIRE 2 fills it.
const QStringList moduleRows{"WQxx (ALL)", "WQ71 (ALL)", "WQ-P (ALL)", "XIRE (ALL)", "WQ-P (0)",   "WQ-P (3)",
                             "WQ-P (12)",  "WQ71 (5.0)", "WQ71 (5.1)", "WQ71 (6.0)", "WQ71 (6.1)", "XIRE (2)"};

// Builds a message whose Length is the number of bytes given and whose data are those bytes in
// order, each cut to 8 bits; for example {0, 44, 10, 1, 9} gives Length 5 with data 0, 44, 10, 1,
// 9.
Queue::QuorelMessage reply(const QList<int> &bytes)
{
    Queue::QuorelMessage m;
    m.Length = uint8_t(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        m.Data(i, uint8_t(bytes[i]));
    return m;
}

// A field counts as marked only when its background is exactly 0x00FF00, the colour markEverything
// paints; any other shade reads as unmarked.
bool green(const QLineEdit *field)
{
    return ui::background(field) == QColor(QRgb(0x00FF00));
}

} // namespace

// Each slot runs against its own MainWindowFixture, created in init and destroyed in cleanup, so
// widget state, the transmit queue and recorded dialogs never carry over from one test to the
// next.
class TestWQSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;

    WQPage &wq() const { return f->window.wq(); }
    // Looks up a named widget of the WQ page and aborts the whole run when the name is missing, so
    // a renamed control fails at once instead of giving a null pointer later.
    QWidget *control(const QString &name) const
    {
        QWidget *w = f->control(windowMain::PageWQ, name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit *field(const QString &name) const { return qobject_cast<QLineEdit *>(control(name)); }
    // An empty row clears the selection with index -1; a row that is not in the pop-up also gives
    // -1 from findText and so clears it too.
    void select(const QString &row) { wq().pumWQ->setCurrentIndex(row.isEmpty() ? -1 : wq().pumWQ->findText(row)); }
    void press(const QString &button) { qobject_cast<QAbstractButton *>(control(button))->click(); }
    // Entries "txtXX=text" set a field's text; any other entry names a box or radio button to tick.
    void apply(const QStringList &setup)
    {
        for (const QString &entry : setup) {
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            // An '=' at position 0, or no '=' at all, makes the entry a button name; so "txtLC=80"
            // sets txtLC to "80", while "optLC(1)" ticks that radio button.
            if (eq > 0)
                field(entry.left(eq))->setText(entry.mid(eq + 1));
            else
                qobject_cast<QAbstractButton *>(control(entry))->setChecked(true);
        }
    }
    // Empties the transmit queue and turns each message into its decimal text; in the expected
    // strings, the number before the colon equals the count of bytes after it, as in "5: 0 35 8 2
    // 15".
    QStringList queued() const
    {
        QStringList out;
        while (f->window.TXQ.Contents > 0)
            out << decimalOf(f->window.TXQ.Get());
        return out;
    }
    // Puts a green mark on the Get button of every Set/Get pair and paints every number field
    // green, giving the start state for the tests that check which marks an action removes.
    void markEverything()
    {
        for (const WQPage::SetGet &pair : wq().setGetPairs())
            pair[1]->setMark(GetGreenBackground(pair[1]->width(), pair[1]->height()));
        for (QLineEdit *fld : wq().numberFields())
            ui::setBackground(fld, QColor(QRgb(0x00FF00)));
    }
    // Counts marked Get buttons plus green number fields; after markEverything the tests expect 11
    // + 10, the number of Set/Get pairs and number fields on the page as set up.
    int marks() const
    {
        int n = 0;
        for (const WQPage::SetGet &pair : wq().setGetPairs())
            n += pair[1]->hasMark();
        for (QLineEdit *fld : wq().numberFields())
            n += green(fld);
        return n;
    }
    // What a reply can change: field texts and marks, radio selections, Get button marks.
    std::map<QString, QString> pageState() const
    {
        std::map<QString, QString> s;
        for (QLineEdit *fld : wq().numberFields())
            s[fld->objectName()] = fld->text() + (green(fld) ? QStringLiteral(" green") : QString());
        // Radio buttons are gathered from the parent of grpHFI, so each radio button below that
        // parent enters the snapshot; this includes the PWM, OCD, MS, PWR CTL, decay mode and loop
        // options that the reply tests name.
        for (QRadioButton *r : control("grpHFI")->parentWidget()->findChildren<QRadioButton *>())
            s[r->objectName()] = r->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        for (const WQPage::SetGet &pair : wq().setGetPairs())
            s[pair[1]->objectName()] = pair[1]->hasMark() ? QStringLiteral("marked") : QString();
        return s;
    }
    // Lists "name=value" for each entry whose value differs, in sorted order. before.at throws for
    // a name that the earlier snapshot lacks, so both snapshots must come from the same page with
    // the same widgets.
    static QStringList changes(const std::map<QString, QString> &before, const std::map<QString, QString> &after)
    {
        QStringList out;
        for (const auto &[name, value] : after) {
            if (before.at(name) != value)
                out << name + QLatin1Char('=') + value;
        }
        out.sort();
        return out;
    }

private slots:
    void init()
    {
        f = std::make_unique<MainWindowFixture>();
        // 2 is the status the guarded buttons accept; the tests that need a refusal lower it
        // themselves.
        App().ConnectionStatus = 2;
        // Fills the module table to match moduleRows: WQ-P 0, 3 and 12 are Kind 1; WQ71 5 and 6
        // are Kind 2, with rows 37 and 38 (n + 32) holding their second halves; row 2 is the XIRE
        // and is Kind 3.
        WQTable &t = f->window.WQtable;
        for (int n : {0, 3, 12})
            t[n].Kind = 1;
        for (int n : {5, 6, 37, 38})
            t[n].Kind = 2;
        t[2].Kind = 3;
        wq().pumWQ->addItems(moduleRows);
        // Every test starts with no module selected, so the refusal tests see "none selected"
        // unless they pick a row.
        select(QString());
    }
    void cleanup()
    {
        // Destroying the fixture before resetting the status leaves App() disconnected for the
        // next test's init.
        f.reset();
        App().ConnectionStatus = 0;
    }

    void setAndGet_queueTheGroupsMessages_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("fieldsAfter"); // "txtXX=text"

        // The second byte is 32 plus the table row modulo 32. The third byte is 8 for rows below
        // 32 and 24 for rows 32 and above. So WQ-P 3 gives "35 8", and the second half of WQ71 5
        // (table row 37) gives "37 24". Set uses the leading 5 with a value byte, and Get uses 4
        // without one.
        QTest::newRow("Set Alarm Delays, designed texts")
            << "WQ-P (3)" << QStringList{} << "btnAL(0)" << QStringList{"5: 0 35 8 2 15", "5: 0 35 8 3 7"}
            << QStringList{};
        // Ticking Permanent adds 64 to each parameter byte, so alarm-delay parameters 2 and 3 go
        // out as 66 and 67.
        QTest::newRow("Get Alarm Delays, permanent") << "WQ-P (3)" << QStringList{"chkWQPermanent"} << "btnAL(1)"
                                                     << QStringList{"4: 0 35 8 66", "4: 0 35 8 67"} << QStringList{};
        QTest::newRow("Set Alarm Delays, second half of WQ71 5")
            << "WQ71 (5.1)" << QStringList{} << "btnAL(0)" << QStringList{"5: 0 37 24 2 15", "5: 0 37 24 3 7"}
            << QStringList{};
        // Values outside 0..127 are clamped to the nearer bound, written back into the field and
        // sent clamped: 200 becomes 127, and -4 becomes 0.
        QTest::newRow("alarm delays clamped before sending")
            << "WQ-P (3)" << QStringList{"txtAL(0)=200", "txtAL(1)=-4"} << "btnAL(0)"
            << QStringList{"5: 0 35 8 2 127", "5: 0 35 8 3 0"} << QStringList{"txtAL(0)=127", "txtAL(1)=0"};
        // A WQ71 sends only parameters 4 and 6, its Bank0, and its switch delay 9 is clamped to 7.
        // txtSW(2) keeps its initial text, which goes out as 1.
        QTest::newRow("Set Switch Delays, WQ71: Bank0 only, all clamped")
            << "WQ71 (5.0)" << QStringList{"txtSW(0)=3", "txtSW(1)=9"} << "btnSW(0)"
            << QStringList{"5: 0 37 8 4 3", "5: 0 37 8 6 1"} << QStringList{"txtSW(1)=7"};
        // A WQ-P reads both banks, parameters 4 to 7, in one press.
        QTest::newRow("Get Switch Delays, WQ-P: both banks")
            << "WQ-P (0)" << QStringList{} << "btnSW(1)"
            << QStringList{"4: 0 32 8 4", "4: 0 32 8 5", "4: 0 32 8 6", "4: 0 32 8 7"} << QStringList{};
        // Loop B is parameter 14 and Loop A is 13. 80 lies above the loop-current range, so it is
        // sent and shown as 70.
        QTest::newRow("Set Loop Current, Loop B, 80") << "XIRE (2)" << QStringList{"optLC(1)", "txtLC=80"} << "btnLC(0)"
                                                      << QStringList{"5: 0 34 8 14 70"} << QStringList{"txtLC=70"};
        // With Permanent ticked, the Loop B parameter becomes 14 + 64 = 78.
        QTest::newRow("Set Loop Current, Loop B, permanent")
            << "XIRE (2)" << QStringList{"optLC(1)", "txtLC=80", "chkWQPermanent"} << "btnLC(0)"
            << QStringList{"5: 0 34 8 78 70"} << QStringList{"txtLC=70"};
        // Text that is not a number goes out as 20, and the field is reset to 20. Since no loop
        // radio is ticked, it goes to Loop A, parameter 13.
        QTest::newRow("loop current that is no number") << "XIRE (2)" << QStringList{"txtLC=abc"} << "btnLC(0)"
                                                        << QStringList{"5: 0 34 8 13 20"} << QStringList{"txtLC=20"};
        QTest::newRow("Get Loop Current asks the selected loop only")
            << "XIRE (2)" << QStringList{"optLC(1)"} << "btnLC(1)" << QStringList{"4: 0 34 8 14"} << QStringList{};
        // 3.9 is cut to 3, not rounded up to 4.
        QTest::newRow("DCS level with a fraction") << "WQ-P (0)" << QStringList{"txtDCS=3.9"} << "btnDCS(0)"
                                                   << QStringList{"5: 0 32 8 8 3"} << QStringList{"txtDCS=3"};
        // The HFI range ends at 15, so 16 is clamped to 15.
        QTest::newRow("Set HFI-Level above its range") << "WQ-P (12)" << QStringList{"txtHFI=16"} << "btnHFI(0)"
                                                       << QStringList{"5: 0 44 8 1 15"} << QStringList{"txtHFI=15"};
        QTest::newRow("Get HFI-Level, second half of WQ71 6")
            << "WQ71 (6.1)" << QStringList{} << "btnHFI(1)" << QStringList{"4: 0 38 24 1"} << QStringList{};
        // The PWM multiplier is parameter 9, and with Permanent it goes out as 9 + 64 = 73.
        QTest::newRow("Set PWM-Mult. 16, permanent") << "WQ-P (0)" << QStringList{"optPWMM(16)", "chkWQPermanent"}
                                                     << "btnPWMM(0)" << QStringList{"5: 0 32 8 73 16"} << QStringList{};
        QTest::newRow("Set OCD Mode Slow")
            << "WQ-P (0)" << QStringList{"optOCD(2)"} << "btnOCD(0)" << QStringList{"5: 0 32 8 10 2"} << QStringList{};
        QTest::newRow("Set Decay Mode Slow")
            << "WQ71 (5.0)" << QStringList{"optDM(1)"} << "btnDM(0)" << QStringList{"5: 0 37 8 16 1"} << QStringList{};
        QTest::newRow("Set PWR CTL Double")
            << "WQ-P (0)" << QStringList{"optPC(1)"} << "btnPC(0)" << QStringList{"5: 0 32 8 12 1"} << QStringList{};
        QTest::newRow("Set MS Mode Master")
            << "WQ-P (0)" << QStringList{"optMS(1)"} << "btnMS(0)" << QStringList{"5: 0 32 8 11 1"} << QStringList{};
        QTest::newRow("Get MS Mode") << "WQ-P (0)" << QStringList{} << "btnMS(1)" << QStringList{"4: 0 32 8 11"}
                                     << QStringList{};
        // With the "WQxx (ALL)" row, Get MS asks for parameters 11 and 15. It asks rows 32, 35,
        // 37, 38 and 44 with code 8, then second halves 37 and 38 with code 24. The XIRE, 34, is
        // left out.
        QTest::newRow("Check MS asks every WQ-P and WQ71 for mode and clock, not the MS group")
            << "WQxx (ALL)" << QStringList{} << "btnMS(1)"
            << QStringList{"4: 0 32 8 11",  "4: 0 32 8 15",  "4: 0 35 8 11",  "4: 0 35 8 15",  "4: 0 37 8 11",
                           "4: 0 37 8 15",  "4: 0 38 8 11",  "4: 0 38 8 15",  "4: 0 44 8 11",  "4: 0 44 8 15",
                           "4: 0 37 24 11", "4: 0 37 24 15", "4: 0 38 24 11", "4: 0 38 24 15"}
            << QStringList{};
        QTest::newRow("Set Address") << "XIRE (2)" << QStringList{"txtAD=7"} << "btnAD(0)"
                                     << QStringList{"5: 0 34 8 15 7"} << QStringList{};
        // An (ALL) row sends one parameter at a time: all four WQ71 halves get parameter 2 before
        // any of them gets parameter 3.
        QTest::newRow("(ALL): every module gets the first value before any gets the second")
            << "WQ71 (ALL)" << QStringList{} << "btnAL(0)"
            << QStringList{"5: 0 37 8 2 15", "5: 0 38 8 2 15", "5: 0 37 24 2 15", "5: 0 38 24 2 15",
                           "5: 0 37 8 3 7",  "5: 0 38 8 3 7",  "5: 0 37 24 3 7",  "5: 0 38 24 3 7"}
            << QStringList{};
        // The same order holds for WQ-P: 32, 35 and 44 each get parameter 4, then each gets 5,
        // then 6, then 7.
        QTest::newRow("(ALL) WQ-P: two banks to every WQ-P")
            << "WQ-P (ALL)" << QStringList{} << "btnSW(0)"
            << QStringList{"5: 0 32 8 4 7", "5: 0 35 8 4 7", "5: 0 44 8 4 7", "5: 0 32 8 5 7",
                           "5: 0 35 8 5 7", "5: 0 44 8 5 7", "5: 0 32 8 6 1", "5: 0 35 8 6 1",
                           "5: 0 44 8 6 1", "5: 0 32 8 7 1", "5: 0 35 8 7 1", "5: 0 44 8 7 1"}
            << QStringList{};
        // Only table row 2 is an XIRE, so the (ALL) row sends to 34 alone, with Loop A's initial
        // value 50.
        QTest::newRow("(ALL) XIRE") << "XIRE (ALL)" << QStringList{} << "btnLC(0)" << QStringList{"5: 0 34 8 13 50"}
                                    << QStringList{};
    }
    // No row expects a dialog. fieldsAfter lists only the fields whose text the press rewrote,
    // such as clamped values.
    void setAndGet_queueTheGroupsMessages()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, setup);
        QFETCH(QString, button);
        QFETCH(QStringList, fieldsAfter);
        select(row);
        apply(setup);

        press(button);

        QTEST(queued(), "messages");
        QVERIFY(f->dialogs.messages.isEmpty());
        for (const QString &entry : fieldsAfter) {
            const qsizetype eq = entry.indexOf(QLatin1Char('='));
            QCOMPARE(field(entry.left(eq))->text(), entry.mid(eq + 1));
        }
    }

    // Five buttons, the last of them Factory Reset, are each pressed in two cases. With an empty
    // pop-up, modules count as not yet registered by a Status request. With rows present but none
    // selected, the module notice is expected.
    void withoutModule_refusedOncePerPress_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        const QString noStatus = QStringLiteral("Please request Status first to register modules");
        const QString noModule = QStringLiteral("Please select module first");
        for (const char *button : {"btnAL(0)", "btnSW(1)", "btnHFI(1)", "btnPWMM(0)", "btnWQ_Erase"}) {
            QTest::addRow("no status, %s", button) << false << button << noStatus;
            QTest::addRow("none selected, %s", button) << true << button << noModule;
        }
    }
    void withoutModule_refusedOncePerPress()
    {
        QFETCH(bool, registered);
        QFETCH(QString, button);
        QFETCH(QString, message);
        if (!registered)
            wq().pumWQ->clear();
        wq().chkWQPermanent->setChecked(true); // Factory Reset can be pressed only so

        press(button);

        // Each refused press gives exactly one notice and queues nothing.
        QCOMPARE(f->dialogs.messages, QStringList{message});
        QCOMPARE(f->window.TXQ.Contents, 0);
    }

    void hfiWhileDisconnected_refusedAndFieldUntouched_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Set") << "btnHFI(0)";
        QTest::newRow("Get") << "btnHFI(1)";
    }
    // Only the HFI group checks the link status. Its refusal leaves txtHFI at 99 instead of
    // clamping it to 15.
    void hfiWhileDisconnected_refusedAndFieldUntouched()
    {
        QFETCH(QString, button);
        App().ConnectionStatus = 0;
        select("WQ-P (0)");
        wq().txtHFI->setText("99");

        press(button);

        QCOMPARE(f->dialogs.messages, QStringList{"You are not connected to Quorel"});
        QCOMPARE(f->window.TXQ.Contents, 0);
        QCOMPARE(wq().txtHFI->text(), QStringLiteral("99"));

        // The other groups queue whatever the link does.
        press("btnDCS(0)");
        // txtDCS at its initial text goes out as value 0, even while the link status is 0.
        QCOMPARE(queued(), QStringList{"5: 0 32 8 8 0"});
    }

    void factoryReset_confirmedResetsTheSelectionAndClearsTheMarks_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("messages");
        // A factory reset is a Get-style message with parameter 64, sent to the selected half or
        // to every module of the (ALL) row.
        QTest::newRow("second half of WQ71 5") << "WQ71 (5.1)" << QStringList{"4: 0 37 24 64"};
        QTest::newRow("every WQ-P") << "WQ-P (ALL)" << QStringList{"4: 0 32 8 64", "4: 0 35 8 64", "4: 0 44 8 64"};
        QTest::newRow("every XIRE") << "XIRE (ALL)" << QStringList{"4: 0 34 8 64"};
    }
    void factoryReset_confirmedResetsTheSelectionAndClearsTheMarks()
    {
        QFETCH(QString, row);
        // No confirmation answer is queued here, and each row expects the erase to go through.
        select(row);
        wq().chkWQPermanent->setChecked(true);
        markEverything();

        press("btnWQ_Erase");

        QCOMPARE(f->dialogs.confirmations,
                 QStringList{"This will permanently erase all settings of all selected WQ-units !! "});
        QTEST(queued(), "messages");
        // After a confirmed reset, no Get mark or green field remains.
        QCOMPARE(marks(), 0);
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    // A queued false answer cancels the reset: one notice, nothing queued, and all 21 marks kept.
    void factoryReset_cancelled_queuesNothingAndKeepsTheMarks()
    {
        select("WQ-P (0)");
        wq().chkWQPermanent->setChecked(true);
        markEverything();
        f->dialogs.confirmAnswers << false;

        press("btnWQ_Erase");

        QCOMPARE(f->dialogs.messages, QStringList{"Operation Cancelled"});
        QCOMPARE(f->window.TXQ.Contents, 0);
        QCOMPARE(marks(), 11 + 10);
    }

    // Toggling Permanent either way clears every mark. Only the ticked state enables Factory
    // Reset.
    void permanent_enablesFactoryResetAndClearsTheMarks()
    {
        select("WQ-P (0)");
        markEverything();
        wq().chkWQPermanent->setChecked(true);
        QVERIFY(wq().btnWQ_Erase->isEnabled());
        QCOMPARE(marks(), 0);

        markEverything();
        wq().chkWQPermanent->setChecked(false);
        QVERIFY(!wq().btnWQ_Erase->isEnabled());
        QCOMPARE(marks(), 0);
    }

    void arrows_stepWithinTheGroupsBounds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("result");
        // A value outside the range is first moved to its bound: 200 gives 127 whether up or down
        // is pressed. A loop current that is not a number gives 20 either way. At a bound, the
        // step is dropped: HFI stays at 15 and the switch delay stays at 0. 7.8 stepping down
        // gives 6.
        QTest::newRow("alarm delay above range, down") << "txtAL(0)"
                                                       << "200" << false << "127";
        QTest::newRow("alarm delay above range, up") << "txtAL(1)"
                                                     << "200" << true << "127";
        QTest::newRow("loop current no number, up") << "txtLC"
                                                    << "abc" << true << "20";
        QTest::newRow("loop current no number, down") << "txtLC"
                                                      << "abc" << false << "20";
        QTest::newRow("HFI at its top") << "txtHFI"
                                        << "15" << true << "15";
        QTest::newRow("switch delay at its bottom") << "txtSW(3)"
                                                    << "0" << false << "0";
        QTest::newRow("switch delay Bank1 off") << "txtSW(1)"
                                                << "5" << true << "6";
        QTest::newRow("DCS level") << "txtDCS"
                                   << "3" << true << "4";
        QTest::newRow("address with a fraction") << "txtAD"
                                                 << "7.8" << false << "6";
    }
    void arrows_stepWithinTheGroupsBounds()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, up);
        select("WQ-P (0)");
        this->field(field)->setText(text);
        // The arrow widget's name is the field's name with "txt" replaced by "updown", so
        // "txtAL(0)" uses "updownAL(0)".
        auto *arrows = qobject_cast<UpDown *>(control(QString(field).replace("txt", "updown")));

        (up ? arrows->upButton() : arrows->downButton())->click();

        QTEST(this->field(field)->text(), "result");
        // An arrow only edits the field; nothing is queued.
        QCOMPARE(f->window.TXQ.Contents, 0);
    }

    void typingInAField_removesItsMarkAndItsGroupsOnly()
    {
        select("WQ-P (0)");
        markEverything();

        // Typing in txtAL(1) clears its own green and the alarm-delay Get mark only, which leaves
        // 21 - 2 marks.
        QTest::keyClicks(wq().txtAL[1], "3");

        QVERIFY(!green(wq().txtAL[1]));
        QVERIFY(!wq().btnAL[1]->hasMark());
        QVERIFY(green(wq().txtAL[0]));
        QVERIFY(wq().btnSW[1]->hasMark());
        QCOMPARE(marks(), 11 + 10 - 2);

        // An arrow changes the text too.
        wq().updownDCS->upButton()->click();
        QVERIFY(!green(wq().txtDCS));
        QVERIFY(!wq().btnDCS[1]->hasMark());
    }

    void choosingAMultiplier_removesThePwmMarkOnly()
    {
        select("WQ-P (0)");
        markEverything();

        // Choosing a PWM multiplier clears the PWM Get mark, but clicking an OCD option keeps the
        // OCD mark, so only one mark goes in all.
        wq().optPWMM[8]->click();
        QVERIFY(!wq().btnPWMM[1]->hasMark());

        wq().optOCD[1]->click();
        QVERIFY(wq().btnOCD[1]->hasMark());
        QCOMPARE(marks(), 11 + 10 - 1);
    }

    void reply_isShownOnlyWhenItAnswersTheSelection_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QList<int>>("bytes");
        QTest::addColumn<QStringList>("changes");

        // A reply is ignored under an (ALL) row or with no row selected. The third byte of a reply
        // is the send code plus 2: 10 for first halves and 26 for second halves.
        QTest::newRow("(ALL) row") << "WQ71 (ALL)" << QStringList{} << QList<int>{0, 37, 10, 2, 20} << QStringList{};
        QTest::newRow("no row selected") << "" << QStringList{} << QList<int>{0, 32, 10, 2, 20} << QStringList{};
        // WQ71 6.1 is table row 38, so its reply carries 38 and 26. A reply carrying 10 belongs to
        // the first half and changes nothing.
        QTest::newRow("second half of WQ71 6")
            << "WQ71 (6.1)" << QStringList{} << QList<int>{0, 38, 26, 2, 20} << QStringList{"txtAL(0)=20 green"};
        QTest::newRow("first half while the second is selected")
            << "WQ71 (6.1)" << QStringList{} << QList<int>{0, 38, 10, 2, 20} << QStringList{};
        QTest::newRow("WQ-P 12") << "WQ-P (12)" << QStringList{} << QList<int>{0, 44, 10, 1, 9}
                                 << QStringList{"btnHFI(1)=marked", "txtHFI=9 green"};
        QTest::newRow("another module") << "WQ-P (12)" << QStringList{} << QList<int>{0, 45, 10, 1, 9} << QStringList{};
        // Code 8 is the send code, not a reply code, so the reply is dropped.
        QTest::newRow("not the reply code")
            << "WQ-P (12)" << QStringList{} << QList<int>{0, 44, 8, 1, 9} << QStringList{};
        // With Permanent ticked, only parameters carrying +64 are shown, such as 66 for parameter
        // 2. Without Permanent, only parameters without it are shown.
        QTest::newRow("temporary value while Permanent is ticked")
            << "WQ-P (3)" << QStringList{"chkWQPermanent"} << QList<int>{0, 35, 10, 2, 20} << QStringList{};
        QTest::newRow("permanent value while Permanent is ticked")
            << "WQ-P (3)" << QStringList{"chkWQPermanent"} << QList<int>{0, 35, 10, 66, 20}
            << QStringList{"txtAL(0)=20 green"};
        QTest::newRow("permanent value while Permanent is not ticked")
            << "WQ-P (3)" << QStringList{} << QList<int>{0, 35, 10, 66, 20} << QStringList{};
        // 34 is 2 + 32; adding 32 does not keep the reply from being shown as parameter 2.
        QTest::newRow("bit 5 ignored") << "WQ-P (3)" << QStringList{} << QList<int>{0, 35, 10, 34, 20}
                                       << QStringList{"txtAL(0)=20 green"};
        // Parameters 0, 17 and 31 change nothing on the page.
        QTest::newRow("parameter 0") << "WQ-P (3)" << QStringList{} << QList<int>{0, 35, 10, 0, 1} << QStringList{};
        QTest::newRow("parameter 17") << "WQ-P (3)" << QStringList{} << QList<int>{0, 35, 10, 17, 1} << QStringList{};
        QTest::newRow("parameter 31") << "WQ-P (3)" << QStringList{} << QList<int>{0, 35, 10, 31, 1} << QStringList{};
        // Number fields show the received value unclamped, as 127 for HFI.
        QTest::newRow("HFI above its range shown as received")
            << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 1, 127}
            << QStringList{"btnHFI(1)=marked", "txtHFI=127 green"};
        QTest::newRow("DCS level") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 8, 5}
                                   << QStringList{"btnDCS(1)=marked", "txtDCS=5 green"};
        QTest::newRow("one switch delay of a WQ-P")
            << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 5, 3} << QStringList{"txtSW(1)=3 green"};
        // A value that matches a radio option ticks that option and unticks the previous one.
        // Values with no matching option, such as PWM 3, OCD 3, MS 127 and PWR CTL 2, change
        // nothing.
        QTest::newRow("PWM multiplier 16") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 9, 16}
                                           << QStringList{"btnPWMM(1)=marked", "optPWMM(16)=on", "optPWMM(2)=off"};
        QTest::newRow("PWM multiplier 3")
            << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 9, 3} << QStringList{};
        QTest::newRow("OCD Slow") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 10, 2}
                                  << QStringList{"btnOCD(1)=marked", "optOCD(0)=off", "optOCD(2)=on"};
        QTest::newRow("OCD 3") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 10, 3} << QStringList{};
        QTest::newRow("MS Master") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 11, 1}
                                   << QStringList{"btnMS(1)=marked", "optMS(0)=off", "optMS(1)=on"};
        QTest::newRow("MS 127") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 11, 127} << QStringList{};
        QTest::newRow("PWR CTL Double") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 12, 1}
                                        << QStringList{"btnPC(1)=marked", "optPC(0)=off", "optPC(1)=on"};
        QTest::newRow("PWR CTL 2") << "WQ-P (0)" << QStringList{} << QList<int>{0, 32, 10, 12, 2} << QStringList{};
        QTest::newRow("Decay Mode Slow") << "WQ71 (5.0)" << QStringList{} << QList<int>{0, 37, 10, 16, 1}
                                         << QStringList{"btnDM(1)=marked", "optDM(0)=off", "optDM(1)=on"};
        // A loop-current reply is shown only when its loop, 13 for A or 14 for B, is the selected
        // one.
        QTest::newRow("Loop B current while Loop A is selected")
            << "XIRE (2)" << QStringList{} << QList<int>{0, 34, 10, 14, 60} << QStringList{};
        QTest::newRow("Loop B current while Loop B is selected")
            << "XIRE (2)" << QStringList{"optLC(1)"} << QList<int>{0, 34, 10, 14, 60}
            << QStringList{"btnLC(1)=marked", "txtLC=60 green"};
        QTest::newRow("Loop A current while Loop B is selected")
            << "XIRE (2)" << QStringList{"optLC(1)"} << QList<int>{0, 34, 10, 13, 60} << QStringList{};
        QTest::newRow("address") << "XIRE (2)" << QStringList{} << QList<int>{0, 34, 10, 15, 9}
                                 << QStringList{"btnAD(1)=marked", "txtAD=9 green"};
    }
    void reply_isShownOnlyWhenItAnswersTheSelection()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, setup);
        QFETCH(QList<int>, bytes);
        select(row);
        apply(setup);
        // The snapshot is taken after select and apply, so only the reply's own effects count as
        // changes.
        const auto before = pageState();

        f->window.AnalyseWQpar(reply(bytes));

        QTEST(changes(before, pageState()), "changes");
    }

    void replyDuringASweep_changesNothingOnThePage()
    {
        select("WQ-P (0)");
        const auto before = pageState();
        // With GetSubSystemClockCounter at 2, both an MS reply and an alarm-delay reply for the
        // selected module leave the page unchanged.
        f->window.GetSubSystemClockCounter = 2;

        f->window.AnalyseWQpar(reply({0, 32, 10, 11, 1}));
        f->window.AnalyseWQpar(reply({0, 32, 10, 2, 50}));

        QCOMPARE(changes(before, pageState()), QStringList{});
    }

    void alarmDelays_markedWhenBothHaveArrived()
    {
        select("WQ-P (0)");
        // The parameter 3 reply greens txtAL(1) alone. The Get mark waits until parameter 2 has
        // also arrived.
        f->window.AnalyseWQpar(reply({0, 32, 10, 3, 4}));
        QVERIFY(green(wq().txtAL[1]));
        QVERIFY(!green(wq().txtAL[0]));
        QVERIFY(!wq().btnAL[1]->hasMark());

        f->window.AnalyseWQpar(reply({0, 32, 10, 2, 5}));
        QVERIFY(green(wq().txtAL[0]));
        QVERIFY(green(wq().txtAL[1]));
        QVERIFY(wq().btnAL[1]->hasMark());
        // The mark's icon is also checked to render at 120x22 pixels.
        QCOMPARE(wq().btnAL[1]->icon().pixmap(120, 22).size(), QSize(120, 22));
    }

    void switchDelays_markedWhenTheModulesBanksHaveArrived_data()
    {
        QTest::addColumn<QString>("row");
        // The reply bytes follow from the table row: row 37 gives 32 + 37 % 32 = 37 and (37 / 32)
        // * 16 + 10 = 26. The field index is the parameter minus 4.
        QTest::addColumn<int>("module"); // its row of the module table
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<bool>("marked");
        // A WQ71 is marked once parameters 4 and 6 arrive. A WQ-P or the XIRE needs all four, in
        // any order.
        QTest::newRow("WQ71: Bank0 is all") << "WQ71 (5.1)" << 37 << QList<int>{4, 6} << true;
        QTest::newRow("WQ71: Off-Bank0 alone") << "WQ71 (6.0)" << 6 << QList<int>{4} << false;
        QTest::newRow("WQ-P: Bank0 is not all") << "WQ-P (3)" << 3 << QList<int>{4, 6} << false;
        QTest::newRow("WQ-P: three of four") << "WQ-P (3)" << 3 << QList<int>{7, 4, 6} << false;
        QTest::newRow("WQ-P: all four") << "WQ-P (3)" << 3 << QList<int>{7, 4, 5, 6} << true;
        QTest::newRow("XIRE: all four") << "XIRE (2)" << 2 << QList<int>{4, 5, 6, 7} << true;
    }
    void switchDelays_markedWhenTheModulesBanksHaveArrived()
    {
        QFETCH(QString, row);
        QFETCH(int, module);
        QFETCH(QList<int>, parameters);
        select(row);
        for (int p : parameters)
            f->window.AnalyseWQpar(reply({0, 32 + module % 32, (module / 32) * 16 + 10, p, 1}));
        for (int p : parameters)
            QVERIFY(green(wq().txtSW[p - 4]));
        QTEST(wq().btnSW[1]->hasMark(), "marked");
    }

    void rowBeyondTheModuleTable_countsAsATwoBankModule()
    {
        // A row naming a module that the module table has no row for: its switch-delay replies
        // are shown, and the group needs both banks, as for a module that is no WQ71.
        wq().pumWQ->addItem("WQ-P (200)");
        // Row 200 maps to second byte 32 + 200 % 32 = 40 and third byte 6 * 16 + 10 = 106. After
        // parameters 4 and 6, txtSW(0) is green but the Get mark stays off.
        select("WQ-P (200)");
        for (int p : {4, 6})
            f->window.AnalyseWQpar(reply({0, 32 + 200 % 32, (200 / 32) * 16 + 10, p, 2}));
        QVERIFY(green(wq().txtSW[0]));
        QVERIFY(!wq().btnSW[1]->hasMark());
    }
};

QNC_TEST_MAIN(TestWQSettings)
#include "test_wq_settings.moc"
