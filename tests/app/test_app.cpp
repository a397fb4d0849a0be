/*
 * Tests the application level: the menu bar's items and how the Edit commands treat the focused
 * field, the Log Messages item and its flag, menu shortcuts pressed in secondary windows, the
 * connection check, the main window's starting state, the order in which windows close, and where
 * secondary windows are placed. Most tests build a LinkRig, whose w is the main window and whose
 * dialogs supply the screen width. Each _data function fills the rows for the test of the same
 * name.
 */
#include "app/start_up.h"
#include "core/confirm_connection.h"
#include "link_rig.h"
#include "mainwindow/main_menu_bar.h"
#include "test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QVBoxLayout>

#include "log/window_ocdlog.h"
#include "status/window_status.h"
#include "ui/place.h"
#include "ui/tab_panel.h"

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void menuBar_hasEveryMenuAndItemInOrder()
    {
        MainMenuBar bar;
        QStringList seen;
        // Every top-level action of the bar carries one menu. Its items are listed as
        // objectName=text|shortcut, indented two spaces, so order, captions and shortcuts are all
        // checked in one comparison.
        for (QAction *menuAction : bar.actions()) {
            QMenu *menu = menuAction->menu();
            seen << menu->objectName() + "=" + menu->title();
            for (QAction *a : menu->actions())
                seen << "  " + a->objectName() + "=" + a->text() + "|" +
                            a->shortcut().toString();
        }
        // Separators show as text '-' with no shortcut; their place in the list fixes where they
        // stand in the menu.
        const QStringList expected = {
            "FileMenu=&File",
            "  FileQuit=&Quit|Ctrl+Q",
            "EditMenu=&Edit",
            "  EditUndo=&Undo|Ctrl+Z",
            "  EditSeparator1=-|",
            "  EditCut=Cu&t|Ctrl+X",
            "  EditCopy=&Copy|Ctrl+C",
            "  EditPaste=&Paste|Ctrl+V",
            "  EditClear=&Delete|",
            "  EditSeparator2=-|",
            "  EditSelectAll=Select &All|Ctrl+A",
            "WindowMenu=&Window",
            "  LogMessages=&Log Messages|",
            "  OCDlog=&OCD Log|",
            "  FBmonitor=&Feedback Monitor|",
            "  SystemStatus=&System Status|",
            "  MSreport=&Master/Slave Report|",
        };
        QCOMPARE(seen, expected);
        // Checks that the '-' item is a real separator action, not a plain item with that text.
        QVERIFY(bar.item("EditSeparator1")->isSeparator());
    }

    // The Edit commands on the focused field: only as the field allows, and the open menu offers
    // just those (every item is enabled again when it closes, so that shortcuts reach them).
    void editCommands_actOnTheFocusedFieldAsItAllows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("area"); // a text area instead of a one-line field
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selected"); // the whole text selected, else the cursor at its start
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        // The arguments follow the column order: item, area, readOnly, selected, offered, then the
        // field text and clipboard text expected after the command.
        auto row = [](const char *name, const char *item, bool area, bool readOnly, bool selected, bool offered,
                      const char *text, const char *clipboard) {
            QTest::newRow(name) << QString::fromLatin1(item) << area << readOnly << selected << offered
                                << QString::fromLatin1(text) << QString::fromLatin1(clipboard);
        };
        // Example: cutting the selected 'hello' leaves the field empty and puts 'hello' on the
        // clipboard in place of the preset 'clip'.
        row("cut", "EditCut", false, false, true, true, "", "hello");
        row("cut, read-only", "EditCut", false, true, true, false, "hello", "clip");
        row("cut, nothing selected", "EditCut", false, false, false, false, "hello", "clip");
        row("copy, read-only", "EditCopy", false, true, true, true, "hello", "hello");
        row("paste over the selection", "EditPaste", false, false, true, true, "clip", "clip");
        row("paste, read-only", "EditPaste", false, true, true, false, "hello", "clip");
        row("delete the selection", "EditClear", false, false, true, true, "", "clip");
        row("delete, nothing selected", "EditClear", false, false, false, false, "hello", "clip");
        row("delete, read-only", "EditClear", false, true, true, false, "hello", "clip");
        row("undo, nothing to undo", "EditUndo", false, false, true, false, "hello", "clip");
        // Select All is triggered with the cursor at the start. The test then triggers Delete, so
        // an empty field proves that everything was selected.
        row("select all, then delete", "EditSelectAll", false, false, false, true, "", "clip");
        row("text area: delete the selection", "EditClear", true, false, true, true, "", "clip");
        row("read-only text area: cut", "EditCut", true, true, true, false, "hello", "clip");
    }
    void editCommands_actOnTheFocusedFieldAsItAllows()
    {
        QFETCH(QString, item);
        QFETCH(bool, area);
        QFETCH(bool, readOnly);
        QFETCH(bool, selected);
        QMainWindow window;
        auto *bar = new MainMenuBar;
        window.setMenuBar(bar);
        auto *line = new QLineEdit(QStringLiteral("hello"));
        auto *text = new QPlainTextEdit(QStringLiteral("hello"));
        auto *fields = new QWidget;
        auto *layout = new QVBoxLayout(fields);
        layout->addWidget(line);
        layout->addWidget(text);
        window.setCentralWidget(fields);
        line->setReadOnly(readOnly);
        text->setReadOnly(readOnly);
        window.show();
        window.activateWindow();
        // The focus checks need an active window; without one, setFocus may not make the field the
        // focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *field = area ? static_cast<QWidget *>(text) : line;
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);
        // Both fields get the same selection, so only the focused field decides the result.
        if (selected) {
            line->selectAll();
            text->selectAll();
        } else {
            line->setCursorPosition(0);
            text->moveCursor(QTextCursor::Start);
        }
        // The clipboard is preset to 'clip' so that any change made by the command shows in the
        // clipboard column.
        QApplication::clipboard()->setText(QStringLiteral("clip"));

        QMenu *edit = bar->findChild<QMenu *>(QStringLiteral("EditMenu"));
        // The signals are emitted by hand instead of opening the menu. aboutToShow must set the
        // item's enabled state from the field, and aboutToHide must enable it again.
        emit edit->aboutToShow();
        QTEST(bar->item(item)->isEnabled(), "offered");
        emit edit->aboutToHide();
        QVERIFY(bar->item(item)->isEnabled());

        // The item is triggered after the menu has closed, when it is enabled again, so the
        // command itself must refuse whatever the field does not allow.
        bar->item(item)->trigger();
        if (item == QLatin1String("EditSelectAll"))
            bar->item(QStringLiteral("EditClear"))->trigger();
        QTEST(area ? text->toPlainText() : line->text(), "text");
        QTEST(QApplication::clipboard()->text(), "clipboard");
    }

    void logMessagesItem_setsTheFlagAndOpensTheLog_andClosingClearsIt()
    {
        LinkRig rig;
        bindWindowMenu(mainMenuBar(), App());
        QVERIFY(!App().LogMessages);
        mainMenuBar().item("LogMessages")->trigger();
        QVERIFY(App().LogMessages);
        windowLog *log = Windows::existingLog();
        QVERIFY(log && log->isVisible());
        log->AddText("kept");
        // The second trigger must reuse the open log, so the text added before it is still there
        // after flush.
        mainMenuBar().item("LogMessages")->trigger(); // again while open: the same window
        QCOMPARE(Windows::existingLog(), log);
        log->flush();
        QCOMPARE(log->textLog->toPlainText(), QStringLiteral("kept"));

        log->close();
        // Closing deletes the log later. Sending the deferred deletes now makes that happen before
        // the flag and existingLog are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!App().LogMessages);
        QVERIFY(!Windows::existingLog());
        // After the close, the item creates a new log with empty text and a freeze button that
        // reads 'Freeze' again.
        mainMenuBar().item("LogMessages")->trigger(); // a fresh, empty log
        QCOMPARE(Windows::existingLog()->textLog->toPlainText(), QString());
        QCOMPARE(Windows::existingLog()->btnFreeze->text(), QStringLiteral("Freeze"));
    }

    // The menu serves the whole program: its shortcuts act whichever window is active, though
    // only the main window carries the menu bar.
    void menuShortcuts_actFromEverySecondaryWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frame log") << "log";
        QTest::newRow("status window") << "status";
        QTest::newRow("overcurrent log") << "ocd";
    }
    void menuShortcuts_actFromEverySecondaryWindow()
    {
        QFETCH(QString, window);
        LinkRig rig;
        bindWindowMenu(mainMenuBar(), App());
        rig.w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.w));
        // The data row picks the window: the frame log opened through the rig, the status window,
        // or the overcurrent log.
        QWidget *secondary = window == "log" ? static_cast<QWidget *>(rig.openLog())
                             : window == "status" ? static_cast<QWidget *>(Windows::status())
                                                  : static_cast<QWidget *>(Windows::ocdLog());
        secondary->show();
        secondary->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(secondary));

        // A text field in the active window still selects all of its own text.
        if (auto *field = secondary->findChild<QPlainTextEdit *>()) {
            field->setPlainText(QStringLiteral("TX: 02 01 02"));
            field->setFocus();
            QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }, 1000));
            // Ctrl+A is also the Select All shortcut, yet the field must still receive it and
            // select its own text.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(field->textCursor().selectedText(), QStringLiteral("TX: 02 01 02"));
        }

        // The spy counts triggers of the Quit item. The Ctrl+Q pressed in the secondary window
        // must give exactly one trigger and hide the main window.
        QSignalSpy quit(mainMenuBar().item("FileQuit"), &QAction::triggered);
        QTest::keyClick(secondary, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quit.count(), 1);
        QVERIFY(!rig.w.isVisible());
    }

    void confirmConnection_onlyConnectedCounts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("disconnected") << 0 << false;
        QTest::newRow("connecting") << 1 << false;
        QTest::newRow("connected") << 2 << true;
        // Only status 2 confirms; every other value, including 3, shows the one refusal message.
        QTest::newRow("transparent mode requested") << 3 << false;
    }
    void confirmConnection_onlyConnectedCounts()
    {
        QFETCH(int, status);
        QFETCH(bool, confirmed);
        ScriptedDialogs dialogs;
        App().ConnectionStatus = status;
        QCOMPARE(ConfirmConnectionStatus(), confirmed);
        QCOMPARE(dialogs.messages, confirmed ? QStringList() : QStringList{"You are not connected to Quorel"});
        // ConnectionStatus is application-wide state, so it is set back to 0 for the tests that
        // follow.
        App().ConnectionStatus = 0;
    }

    void mainWindow_startsAsDesigned()
    {
        LinkRig rig;
        windowMain &w = rig.w;
        QCOMPARE(w.windowTitle(), QStringLiteral("QuorelNewConfig 1.0 Build 04"));
        QCOMPARE(w.centralWidget()->size(), QSize(550, 520));
        QVERIFY(!w.btnConnect->isEnabled());
        QCOMPARE(w.btnConnect->text(), QStringLiteral("Connect"));
        QVERIFY(w.chkStop->isChecked());
        QVERIFY(w.btnResetFault->isEnabled());
        QVERIFY(w.btnStatus->isEnabled());
        QCOMPARE(w.pumDevices->currentIndex(), -1);
        // contentRect gives positions in content coordinates, so these values hold even for
        // controls whose parent is not the content root.
        QCOMPARE(ui::contentRect(w.pumDevices), QRect(88, 9, 106, 22));
        QCOMPARE(ui::contentRect(w.chkStop), QRect(300, 11, 58, 20));
        QCOMPARE(ui::contentRect(w.tabMain), QRect(13, 43, 525, 468));
        QCOMPARE(ui::contentRect(w.labelControlStatus), QRect(331, 78, 193, 20));
        QCOMPARE(w.labelControlStatus->text(), QStringLiteral("System Status = Disconnected"));
        QStringList tabs;
        for (int i = 0; i < w.tabMain->tabBar()->count(); ++i)
            tabs << w.tabMain->tabBar()->tabText(i);
        QCOMPARE(tabs, (QStringList{"ZK-x", "WQxx/XIRE-s", "NF58", "Control"}));
        QCOMPARE(w.tabMain->currentIndex(), 0);

        QCOMPARE(w.TXQ.Contents, 0);
        QCOMPARE(w.link().Toggle, 1);
        QCOMPARE(w.Car, 1);
        QCOMPARE(w.ControlOffset, 7);
        // Each subsystem table row is compared with a default-constructed one, so any field set at
        // start-up fails the test.
        QVERIFY(std::all_of(w.WQtable.begin(), w.WQtable.end(), [](auto &r) { return r == SubSystemTable{}; }));
        QVERIFY(std::all_of(w.GYXtable.begin(), w.GYXtable.end(), [](auto &r) { return r == SubSystemTable{}; }));
        // Every car control window pointer starts empty.
        QVERIFY(std::none_of(w.CarControlWindow.begin(), w.CarControlWindow.end(), [](auto &p) { return bool(p); }));
        // The device list timer runs from the start every 500 ms, while the receive timeout and
        // clock check timers are not running yet.
        QVERIFY(w.connection().tmrDeviceListUpdater.isActive());
        QCOMPARE(w.connection().tmrDeviceListUpdater.interval(), 500);
        QVERIFY(!w.link().tmrReceiveTimeout.isActive());
        QVERIFY(!w.tmrClockCheck.isActive());
    }

    void mainWindow_withoutPorts_hasAnEmptyPopUp()
    {
        ScriptedDialogs dialogs;
        MemorySerialPort port;
        // With no serial ports listed, the device pop-up stays empty with nothing selected, and
        // Connect stays disabled.
        port.ports.clear();
        windowMain w(&port);
        QCOMPARE(w.pumDevices->count(), 0);
        QCOMPARE(w.pumDevices->currentIndex(), -1);
        QVERIFY(!w.btnConnect->isEnabled());
    }

    void closingTheMainWindow_closesTheOthersInOrder()
    {
        LinkRig rig;
        QStringList closed;
        // Each watched window deletes itself on close and records its name when it is destroyed.
        auto watched = [&closed](const QString &name) {
            auto *w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(w, &QObject::destroyed, [&closed, name] { closed << name; });
            return w;
        };
        // The overcurrent log first, so that creation order cannot pass for closing order.
        QObject::connect(Windows::ocdLog(), &QObject::destroyed, [&closed] { closed << "overcurrent log"; });
        QObject::connect(Windows::status(), &QObject::destroyed, [&closed] { closed << "status"; });
        rig.openLog();
        QObject::connect(Windows::existingLog(), &QObject::destroyed, [&closed] { closed << "log"; });
        // The windows are stored out of index order, so the expected list proves that closing goes
        // by index, with the car window before the configurator for the same index.
        rig.w.BlockControlWindow[3] = watched("block 3");
        rig.w.CarConfiguratorWindow[4095] = watched("configurator 4095");
        rig.w.CarControlWindow[4095] = watched("car 4095");
        rig.w.CarConfiguratorWindow[0] = watched("configurator 0");
        rig.w.CarControlWindow[0] = watched("car 0");

        // Deletion on close is deferred; the order of closing is the order of the queue.
        rig.w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The expected order is the log, status and overcurrent log, then the block window, then
        // the car and configurator windows index by index.
        QCOMPARE(closed, (QStringList{"log", "status", "overcurrent log", "block 3", "car 0", "configurator 0",
                                      "car 4095", "configurator 4095"}));
        QVERIFY(!App().LogMessages);
        QVERIFY(!Windows::existingStatus()); // the hidden status window is gone too
    }

    void placement_besideTheMainWindowOnlyWhenThereIsRoom_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("beside");
        // The main window stands at x 100 with its 550 pixels: its right edge is 650.
        QTest::newRow("room to spare") << 1920 << true;
        // At screen width 701 the margin lies at 651, so the right edge 650 is inside it. At 700
        // the margin is 650, and the strict comparison fails.
        QTest::newRow("right edge one pixel inside the margin") << 701 << true;
        QTest::newRow("right edge exactly at the margin") << 700 << false;
    }
    void placement_besideTheMainWindowOnlyWhenThereIsRoom()
    {
        QFETCH(int, screenWidth);
        QFETCH(bool, beside);
        LinkRig rig;
        rig.dialogs.screenWidth = screenWidth;
        // The main window is placed at x 100 with width 550, so main.right() + 1 is 650.
        rig.w.setGeometry(100, 60, 550, rig.w.height());
        const QRect main = rig.w.geometry();
        windowLog *log = rig.openLog();
        // Beside means the log's top-left is 5 pixels right of the main window's edge, at x 655,
        // level with the main window's top.
        if (beside)
            QCOMPARE(log->geometry().topLeft(), QPoint(main.right() + 1 + 5, main.top()));
        else
            QVERIFY(log->geometry().left() != main.right() + 1 + 5);
    }
};

QNC_TEST_MAIN(TestApp)
#include "test_app.moc"
