#include "app/confirm_connection.h"
#include "app/main_menu_bar.h"
#include "app/start_up.h"
#include "link_rig.h"
#include "test_main.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include "ui/place.h"
#include "ui/tab_panel.h"

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void menuBar_hasEveryMenuAndItemInOrder()
    {
        MainMenuBar bar;
        QStringList seen;
        for (QAction *menuAction : bar.actions()) {
            QMenu *menu = menuAction->menu();
            seen << menu->objectName() + "=" + menu->title();
            for (QAction *a : menu->actions())
                seen << "  " + a->objectName() + "=" + (a->isSeparator() ? a->text() : a->text()) + "|" +
                            a->shortcut().toString();
        }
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
        QVERIFY(bar.item("EditSeparator1")->isSeparator());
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
        mainMenuBar().item("LogMessages")->trigger(); // again while open: the same window
        QCOMPARE(Windows::existingLog(), log);
        QCOMPARE(log->textLog->toPlainText(), QStringLiteral("kept"));

        log->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!App().LogMessages);
        QVERIFY(!Windows::existingLog());
        mainMenuBar().item("LogMessages")->trigger(); // a fresh, empty log
        QCOMPARE(Windows::existingLog()->textLog->toPlainText(), QString());
        QCOMPARE(Windows::existingLog()->btnFreeze->text(), QStringLiteral("Freeze"));
    }

    void confirmConnection_onlyConnectedCounts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("disconnected") << 0 << false;
        QTest::newRow("connecting") << 1 << false;
        QTest::newRow("connected") << 2 << true;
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
        QVERIFY(std::all_of(w.WQtable.begin(), w.WQtable.end(), [](auto &r) { return r == SubSystemTable{}; }));
        QVERIFY(std::all_of(w.GYXtable.begin(), w.GYXtable.end(), [](auto &r) { return r == SubSystemTable{}; }));
        QVERIFY(std::none_of(w.CarControlWindow.begin(), w.CarControlWindow.end(), [](auto &p) { return bool(p); }));
        QVERIFY(w.connection().tmrDeviceListUpdater.isActive());
        QCOMPARE(w.connection().tmrDeviceListUpdater.interval(), 500);
        QVERIFY(!w.link().tmrReceiveTimeout.isActive());
        QVERIFY(!w.tmrClockCheck.isActive());
    }

    void mainWindow_withoutPorts_hasAnEmptyPopUp()
    {
        ScriptedDialogs dialogs;
        MemorySerialPort port;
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
        auto watched = [&closed](const QString &name) {
            auto *w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            QObject::connect(w, &QObject::destroyed, [&closed, name] { closed << name; });
            return w;
        };
        rig.openLog();
        QObject::connect(Windows::existingLog(), &QObject::destroyed, [&closed] { closed << "log"; });
        rig.w.BlockControlWindow[3] = watched("block 3");
        rig.w.CarConfiguratorWindow[4095] = watched("configurator 4095");
        rig.w.CarControlWindow[4095] = watched("car 4095");
        rig.w.CarConfiguratorWindow[0] = watched("configurator 0");
        rig.w.CarControlWindow[0] = watched("car 0");

        // Deletion on close is deferred; the order of closing is the order of the queue.
        rig.w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(closed, (QStringList{"log", "block 3", "car 0", "configurator 0", "car 4095", "configurator 4095"}));
        QVERIFY(!App().LogMessages);
    }

    void placement_besideTheMainWindowOnlyWhenThereIsRoom_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<bool>("beside");
        // The main window stands at x 100 with its 550 pixels: its right edge is 650.
        QTest::newRow("room to spare") << 1920 << true;
        QTest::newRow("right edge one pixel inside the margin") << 701 << true;
        QTest::newRow("right edge exactly at the margin") << 700 << false;
    }
    void placement_besideTheMainWindowOnlyWhenThereIsRoom()
    {
        QFETCH(int, screenWidth);
        QFETCH(bool, beside);
        LinkRig rig;
        rig.dialogs.screenWidth = screenWidth;
        rig.w.setGeometry(100, 60, 550, rig.w.height());
        const QRect main = rig.w.geometry();
        windowLog *log = rig.openLog();
        if (beside)
            QCOMPARE(log->geometry().topLeft(), QPoint(main.right() + 1 + 5, main.top()));
        else
            QVERIFY(log->geometry().left() != main.right() + 1 + 5);
    }
};

QNC_TEST_MAIN(TestApp)
#include "test_app.moc"
