/*
 * Checks what the Control page's send buttons and addressing boxes do to the main window's
 * transmit queue and number fields. The connection state is set by hand through
 * App().ConnectionStatus. Page wraps the window, apply() fills fields and ticks boxes from a short
 * setup string, and queued() reads back what the buttons put on TXQ. Each test compares that with
 * an expected byte list. The last test instead connects the window through a LinkRig to a
 * SimulatedSystem and checks the commands as the system reports them.
 */
#include "../pages/main_window_fixture.h"
#include "core/quorel_new_config.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/zkx_page.h"
#include "message_text.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The main window with its Control page, not on the line: the connection state is set by hand.
struct Page : MainWindowFixture {

    // The status is application-wide, so it is reset both on entry and on exit and no test
    // inherits or leaves behind another's connection state.
    Page() { App().ConnectionStatus = 0; }
    ~Page() { App().ConnectionStatus = 0; }
    ControlPage &p() { return window.controlPage(); }
    template <class T = QWidget> T *control(const QString &name)
    {
        // Unlike the helper in the page test, this search is recursive, so controls nested
        // anywhere under the page are found.
        return window.page(windowMain::PageControl)->findChild<T *>(name);
    }
    // setText changes the field in code, not by keystrokes, so these tests need no active window
    // or focus.
    void set(const QString &field, const QString &text) { control<QLineEdit>(field)->setText(text); }
    QString text(const QString &field) { return control<QLineEdit>(field)->text(); }
    // The queued messages as strings in the form of the expected byte lists, e.g. "01 01 0F".
    QStringList queued() { return drain(window.TXQ); }
};

// Field texts "name=value" separated by blanks; a name alone ticks that box.
void apply(Page &pg, const QString &setup)
{
    // Splitting on blanks skips empty items, so extra spaces are harmless; e.g.
    // "checkClearUnlinked textDestinationBlock=5" ticks that box and sets the field to "5".
    for (const QString &item : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only the first '=' splits an item, so the text may itself contain '='.
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            pg.control<QCheckBox>(item)->setChecked(true);
        else
            pg.set(item.left(eq), item.mid(eq + 1));
    }
}

} // namespace

class TestControlPageCommands : public QObject {
    Q_OBJECT
private slots:
    // Each button reads its own fields and boxes; the fields' values as typed (clamped) go out.
    void sendButton_queuesItsMessage_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("bytes");
        auto row = [](const char *name, const char *setup, const char *button, const char *bytes) {
            QTest::newRow(name) << QString::fromLatin1(setup) << QString::fromLatin1(button)
                                << QString::fromLatin1(bytes);
        };
        row("HFI level 15", "textHFIlevel=15", "buttonHFIlevel", "01 01 0F");
        // Text over the bound goes out clamped: 99 in the HFI level field gives the same bytes as
        // 15.
        row("HFI level typed 99 is 15", "textHFIlevel=99", "buttonHFIlevel", "01 01 0F");
        row("Link Blocks", "textSourceBlock=200 textDestinationBlock=130", "buttonLink(0)", "3B 02 03 48");
        row("Link Inverted", "textSourceBlock=200 textDestinationBlock=130", "buttonLink(1)", "3B 02 07 48");
        row("Unlink Down, source ignored", "textSourceBlock=9 textDestinationBlock=255", "buttonUnlink(0)",
            "39 7F 00 00");
        row("Unlink Up clearing", "checkClearUnlinked textDestinationBlock=5", "buttonUnlink(1)", "38 05 06 00");
        row("JT58 direct", "textJToutput=300 textJTinstruction=5 textJTparameter=9", "buttonJT58send", "1A 2C 05 09");
        // Parameter 100 goes out whole, because typing may exceed the parameter's arrow bound of
        // 63.
        row("JT58 parameter typed 100", "textJToutput=1 textJTparameter=100", "buttonJT58send", "18 01 00 64");
        row("JT58 module select",
            "checkJTmoduleselect textJTmodule=3 textJToutput=17 textJTinstruction=5 textJTparameter=9",
            "buttonJT58send", "00 63 05 11 09");
        row("NF58 direct straight", "textNFoutput=200", "buttonNF58send(0)", "11 48");
        row("NF58 direct thrown", "textNFoutput=200", "buttonNF58send(1)", "15 48");
        row("NF58 module straight", "checkNFmoduleselect textNFmodule=11 textNFoutput=5", "buttonNF58send(0)",
            "00 53 11 05");
        row("NF58 module thrown", "checkNFmoduleselect textNFmodule=11 textNFoutput=5", "buttonNF58send(1)",
            "00 53 19 05");
        row("GY58 normal", "textGYmodule=5 textGYpin=12 textGYaspect=3", "buttonGY58send", "00 65 63 01 0C 03");
        // Module 90, typed with the box unticked, goes out clamped to the normal bound 31.
        row("GY58 normal, module typed 90", "textGYmodule=90 textGYpin=1 textGYaspect=2", "buttonGY58send",
            "00 7F 63 01 01 02");
        row("GY58 extended", "checkGYextendedaddress textGYmodule=50 textGYpin=12 textGYaspect=3", "buttonGY58send",
            "00 70 73 01 02 0C 03");
    }
    void sendButton_queuesItsMessage()
    {
        QFETCH(QString, setup);
        QFETCH(QString, button);
        Page pg;
        apply(pg, setup);
        // Status 2 is the state in which these rows expect a send; the next test shows that 0, 1
        // and 3 are refused.
        App().ConnectionStatus = 2;
        pg.control<QPushButton>(button)->click();
        QFETCH(QString, bytes);
        // Exactly one message is queued and no dialog appears.
        QCOMPARE(pg.queued(), QStringList{bytes});
        QVERIFY(pg.dialogs.messages.isEmpty());
    }

    void sendButton_disconnected_tellsTheUserAndQueuesNothing_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"buttonHFIlevel", "buttonLink(0)", "buttonLink(1)", "buttonUnlink(0)", "buttonUnlink(1)",
                              "buttonJT58send", "buttonNF58send(0)", "buttonNF58send(1)", "buttonGY58send"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void sendButton_disconnected_tellsTheUserAndQueuesNothing()
    {
        QFETCH(QString, button);
        Page pg;
        // Each refused state gives its own dialog, so three clicks yield three identical messages
        // and an empty queue.
        for (int connection : {0, 1, 3}) {
            App().ConnectionStatus = connection;
            pg.control<QPushButton>(button)->click();
        }
        QCOMPARE(pg.dialogs.messages, QStringList(3, QStringLiteral("You are not connected to Quorel")));
        QCOMPARE(pg.window.TXQ.Contents, 0);
    }

    // Ticking and unticking a box: the texts shown and the properties after each step.
    void addressingBox_splitsAndMerges_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("steps");    // box names, each toggled in turn, with field texts set between
        QTest::addColumn<QString>("expected"); // after each step: the texts of the group's two number fields
        // The expected values fit running number = module × 32 + output: 70 splits into module 2
        // and output 6, and unticking merges back to 70 with the module reset to 0.
        QTest::newRow("JT58 70 -> module 2 output 6 -> 70") << "textJToutput=70"
                                                            << "checkJTmoduleselect checkJTmoduleselect"
                                                            << "2/6 0/70";
        // The expected 133 fits (20 mod 16) × 32 + 5.
        QTest::newRow("JT58 module 20 output 5 merges to 133")
            << ""
            << "checkJTmoduleselect textJTmodule=20 textJToutput=5 checkJTmoduleselect"
            << "0/0 0/133";
        // The typed 600 is held as 511, which splits into 15 × 32 + 31.
        QTest::newRow("JT58 running 600 typed is 511 -> 15/31") << "textJToutput=600"
                                                                << "checkJTmoduleselect checkJTmoduleselect"
                                                                << "15/31 0/511";
        // With 64 devices per module, 300 splits into 4 × 64 + 44.
        QTest::newRow("NF58 64 per module: 300 -> 4/44 -> 300") << "chk64 textNFoutput=300"
                                                                << "checkNFmoduleselect checkNFmoduleselect"
                                                                << "4/44 0/300";
        // The expected 266 fits (12 mod 8) × 64 + 10.
        QTest::newRow("NF58 64 per module: module 12 device 10 merges to 266")
            << "chk64"
            << "checkNFmoduleselect textNFmodule=12 textNFoutput=10 checkNFmoduleselect"
            << "0/0 0/266";
        // With 32 devices per module, 300 = 9 × 32 + 12, and module 15 device 31 merges to 15 × 32
        // + 31 = 511.
        QTest::newRow("NF58 32 per module: 300 -> 9/12 -> 300") << "textNFoutput=300"
                                                                << "checkNFmoduleselect checkNFmoduleselect"
                                                                << "9/12 0/300";
        QTest::newRow("NF58 32 per module: module 15 device 31 merges to 511")
            << ""
            << "checkNFmoduleselect textNFmodule=15 textNFoutput=31 checkNFmoduleselect"
            << "0/0 0/511";
        // GY58 does no split: unticking clamps 60 to 31, and ticking again does not bring back 60.
        QTest::newRow("GY58 extended 60 unticked falls to 31; ticking again keeps 31")
            << "checkGYextendedaddress textGYmodule=60"
            << "checkGYextendedaddress checkGYextendedaddress"
            << "31 31";
    }
    void addressingBox_splitsAndMerges()
    {
        QFETCH(QString, setup);
        QFETCH(QString, steps);
        QFETCH(QString, expected);
        Page pg;
        // chk64 is handled here because apply() would take the bare word for a check box name; it
        // ticks ZKx config box 5, which these rows treat as 64 devices per module.
        if (setup.contains(QLatin1String("chk64"))) {
            pg.window.zkx().chkZKxConfig[5]->setChecked(true);
            setup.remove(QLatin1String("chk64"));
        }
        apply(pg, setup);
        ControlPage &p = pg.p();
        QStringList seen;
        // Items with '=' set field texts between toggles; every other item toggles that box and
        // records the texts shown after it.
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step.contains(QLatin1Char('='))) {
                apply(pg, step);
                continue;
            }
            auto *box = pg.control<QCheckBox>(step);
            box->setChecked(!box->isChecked());
            if (step == QLatin1String("checkJTmoduleselect")) {
                // After each toggle the shown texts must match the stored properties, so a split
                // or merge updates both together.
                QCOMPARE(pg.text("textJTmodule"), QString::number(pg.window.JTmodule));
                QCOMPARE(pg.text("textJToutput"), QString::number(pg.window.JToutput));
                // The module label, field and arrows are shown exactly while the box is ticked.
                for (QWidget *c : std::initializer_list<QWidget *>{p.LabelJTmodule, p.textJTmodule, p.updownJTmodule})
                    QCOMPARE(!c->isHidden(), box->isChecked());
                seen << pg.text("textJTmodule") + "/" + pg.text("textJToutput");
            } else if (step == QLatin1String("checkNFmoduleselect")) {
                QCOMPARE(pg.text("textNFmodule"), QString::number(pg.window.NFmodule));
                QCOMPARE(pg.text("textNFoutput"), QString::number(pg.window.NFoutput));
                for (QWidget *c : std::initializer_list<QWidget *>{p.LabelNFmodule, p.textNFmodule, p.updownNFmodule})
                    QCOMPARE(!c->isHidden(), box->isChecked());
                seen << pg.text("textNFmodule") + "/" + pg.text("textNFoutput");
            } else {
                QCOMPARE(pg.text("textGYmodule"), QString::number(pg.window.GYmodule));
                // GY58 has only the module to record.
                seen << pg.text("textGYmodule");
            }
        }
        QCOMPARE(seen.join(QLatin1Char(' ')), expected);
    }

    // The NF58 split and merge use the option as it is at each switch: a split by 32 merged
    // by 64 gives another running number, but never one beyond the field's bound.
    void nfModuleSelect_optionChangedBetween_usesEachMomentsDivisor()
    {
        Page pg;
        pg.set("textNFoutput", "511");
        pg.control<QCheckBox>("checkNFmoduleselect")->setChecked(true);
        QCOMPARE(pg.text("textNFmodule"), QStringLiteral("15"));
        QCOMPARE(pg.text("textNFoutput"), QStringLiteral("31"));
        // The divisor is switched between split and merge, so each uses the option in force at its
        // own moment.
        pg.window.zkx().chkZKxConfig[5]->setChecked(true);
        pg.control<QCheckBox>("checkNFmoduleselect")->setChecked(false);
        QCOMPARE(pg.text("textNFoutput"), QStringLiteral("479")); // 31 + (15 mod 8) x 64
        QCOMPARE(pg.window.NFoutput, 479);
        // The merge also resets the module property to 0.
        QCOMPARE(pg.window.NFmodule, 0);
    }

    // After unticking "eXtended Address" the short command carries the module the field shows.
    void gyExtendedUnticked_sendsTheModuleShown()
    {
        Page pg;
        apply(pg, "checkGYextendedaddress textGYmodule=95 textGYpin=4 textGYaspect=1");
        // Unticking clamps the module from 95 to 31 before the send.
        pg.control<QCheckBox>("checkGYextendedaddress")->setChecked(false);
        App().ConnectionStatus = 2;
        pg.control<QPushButton>("buttonGY58send")->click();
        QCOMPARE(pg.text("textGYmodule"), QStringLiteral("31"));
        QCOMPARE(pg.queued(), QStringList{QStringLiteral("00 7F 63 01 04 01")});
    }

    // One command of every kind over the real link: the system receives each as sent.
    void everyCommand_overTheLink_reachesTheSystem()
    {
        LinkRig rig;
        SimulatedSystem system;
        // Every message the unit receives is answered by the simulated system, whose
        // control.outputs the test reads at the end.
        rig.unit.respond = [&system](const Queue::QuorelMessage &r) { return system.respond(r); };
        // No ConnectionStatus is set by hand here; the rig's connection must let the sends
        // through, which the empty dialog list at the end confirms.
        QVERIFY(rig.connectAndWait());
        QWidget *page = rig.w.page(windowMain::PageControl);
        auto set = [page](const char *field, const char *text) {
            page->findChild<QLineEdit *>(QString::fromLatin1(field))->setText(QString::fromLatin1(text));
        };
        auto click = [page](const char *button) {
            page->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
        };
        set("textHFIlevel", "12");
        click("buttonHFIlevel");
        set("textSourceBlock", "200");
        set("textDestinationBlock", "130");
        click("buttonLink(1)");
        // Clicking toggles a box, so each box stays ticked for the sends after it.
        click("checkClearUnlinked");
        click("buttonUnlink(1)");
        set("textJToutput", "300");
        set("textJTinstruction", "5");
        set("textJTparameter", "9");
        click("buttonJT58send");
        // Ticking splits the 300 already in the output field into module 9 and output 12 (300 = 9
        // × 32 + 12), as the fifth expected line shows.
        click("checkJTmoduleselect");
        click("buttonJT58send");
        set("textNFoutput", "200");
        click("buttonNF58send(1)");
        // Likewise, device 200 splits into module 6 and device 8 (200 = 6 × 32 + 8).
        click("checkNFmoduleselect");
        click("buttonNF58send(0)");
        set("textGYmodule", "5");
        set("textGYpin", "12");
        set("textGYaspect", "3");
        click("buttonGY58send");
        click("checkGYextendedaddress");
        set("textGYmodule", "50");
        // The module was set to 50 after eXtended Address was ticked, so it stays under the
        // extended bound instead of being clamped to 31.
        click("buttonGY58send");
        const QStringList expected{
            "HFI level 12",
            "link block 200 to block 130 inverted",
            "unlink block 130 up, clearing",
            "JT58 output 300 instruction 5 parameter 9",
            "JT58 module 9 output 12 instruction 5 parameter 9",
            "NF58 device 200 thrown",
            "NF58 module 6 device 8 straight",
            "GY58 module 5 pin 12 aspect 3",
            "GYX module 50 pin 12 aspect 3",
        };
        // Waits up to 5000 ms for as many outputs as expected before comparing, since they arrive
        // over the link after the clicks return.
        QVERIFY(QTest::qWaitFor([&] { return system.control.outputs.size() >= expected.size(); }, 5000));
        QCOMPARE(system.control.outputs, expected);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }
};

QNC_TEST_MAIN(TestControlPageCommands)
#include "test_control_page_commands.moc"
