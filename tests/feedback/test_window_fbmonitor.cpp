/*
 * Drives the feedback monitor window through the main window's openers and checks its layout,
 * fixed look, single instance and reset on close. It also checks how reports recolour the cell
 * showing their address, how the grouping buttons and arrows move the base, and what Get Status
 * queues. init builds a fresh LinkRig and cleanup closes the monitor before dropping it, so every
 * test opens a new monitor on a new main window. App().FBmonitor records whether a monitor is
 * open, and Windows::existingFbMonitor returns it. The last test runs a SimulatedSystem over the
 * rig's link.
 */
#include "feedback/feedback_cells.h"
#include "feedback/window_fbmonitor.h"
#include "link_rig.h"
#include "mainwindow/control_page.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/place.h"
#include "ui/rounded_rect.h"
#include "ui/up_down.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>

namespace {

// Closes the monitor, if open, and lets its deletion happen as the event loop would.
void closeMonitor()
{
    if (windowFBmonitor *m = Windows::existingFbMonitor())
        m->close();
    // Flushing DeferredDelete events runs any deleteLater the close scheduled, since no event loop
    // runs between test steps, so the following checks see the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QRgb fillOf(const windowFBmonitor *m, int cell)
{
    // Masks off the alpha byte so the fill compares directly with the feedback colour constants.
    return m->rrFeedback[size_t(cell)]->fill().rgb() & 0xFFFFFF;
}

QString baseOf(const windowFBmonitor *m)
{
    return m->textBaseAddress->text();
}

} // namespace

class TestWindowFBmonitor : public QObject {
    Q_OBJECT

    // A main window for the monitor to queue into; dialogs answered from a script.
    std::unique_ptr<LinkRig> rig;

    windowFBmonitor *open()
    {
        // Every open, first or repeated, goes through the same action, which must reuse a monitor
        // that is already open.
        App()._FBmonitor_Action();
        return Windows::existingFbMonitor();
    }

private slots:
    // Each test gets its own main window, queue and scripted dialogs.
    void init() { rig = std::make_unique<LinkRig>(); }
    // Closes the monitor first, then drops the rig, so the next test starts with neither.
    void cleanup()
    {
        closeMonitor();
        rig.reset();
    }

    void controls_standAtTheirDesignedPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        // Rectangles are content coordinates from ui::contentRect, and names like "radioMod(0)"
        // are object names that findChild matches as written.
        QTest::newRow("base field") << "textBaseAddress" << QRect(110, 217, 46, 22) << "";
        QTest::newRow("128/128") << "radioMod(0)" << QRect(290, 217, 76, 20) << "128/128";
        QTest::newRow("base label") << "labelBase" << QRect(11, 217, 87, 20) << "Base Address";
        QTest::newRow("16/32") << "radioMod(1)" << QRect(370, 217, 65, 20) << "16/32";
        QTest::newRow("16/64") << "radioMod(2)" << QRect(440, 217, 66, 20) << "16/64";
        QTest::newRow("16/128") << "radioMod(3)" << QRect(510, 217, 69, 20) << "16/128";
        QTest::newRow("arrows") << "updownBaseAddress" << QRect(160, 216, 13, 23) << "";
        QTest::newRow("Get Status") << "buttonGetStatus" << QRect(682, 217, 123, 20) << "Get Status";
        QTest::newRow("32/128") << "radioMod(4)" << QRect(580, 217, 76, 20) << "32/128";
        QTest::newRow("grouping label") << "labelGrouping" << QRect(200, 217, 70, 20) << "Grouping:";
        QTest::newRow("legend inactive") << "labelFeedbackSample(0)" << QRect(468, 253, 65, 20) << "= Inactive";
        QTest::newRow("legend active") << "labelFeedbackSample(1)" << QRect(610, 251, 65, 20) << "= Active";
        QTest::newRow("legend no data") << "labelFeedbackSample(2)" << QRect(740, 249, 65, 20) << "= No Data";
        QTest::newRow("first cell") << "rrFeedback(0)" << QRect(11, 8, 46, 22) << "";
        QTest::newRow("cell 17") << "rrFeedback(17)" << QRect(60, 33, 46, 22) << "";
        QTest::newRow("cell 38, column 6") << "rrFeedback(38)" << QRect(309, 58, 46, 22) << "";
        QTest::newRow("last cell") << "rrFeedback(127)" << QRect(759, 183, 46, 22) << "";
        QTest::newRow("label over cell 17") << "labelFeedback(17)" << QRect(60, 33, 46, 20) << "17";
        QTest::newRow("label over last cell") << "labelFeedback(127)" << QRect(759, 183, 46, 20) << "127";
        QTest::newRow("sample inactive") << "rrFeedbackSample(0)" << QRect(410, 251, 46, 22) << "";
        QTest::newRow("sample active") << "rrFeedbackSample(1)" << QRect(559, 251, 46, 22) << "";
        QTest::newRow("sample no data") << "rrFeedbackSample(2)" << QRect(687, 251, 46, 22) << "";
    }
    void controls_standAtTheirDesignedPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        windowFBmonitor *m = open();
        QWidget *w = m->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(ui::contentRect(w), rect);
        // Buttons and labels also have their caption checked; other widgets are checked for place
        // only.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(b->text(), caption);
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), caption);
    }

    void window_isFixedWithItsTitleAndLegendColours()
    {
        windowFBmonitor *m = open();
        QCOMPARE(m->windowTitle(), QStringLiteral("QuorelNewConfig Feedback Monitor"));
        // Equal minimum and maximum sizes fix the window at 814 × 284, and the flags allow
        // minimising but not maximising.
        QCOMPARE(m->minimumSize(), QSize(814, 284));
        QCOMPARE(m->maximumSize(), QSize(814, 284));
        QVERIFY(!(m->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(m->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(m->isVisible());
        // The three legend samples show the fills used for inactive, active and no data, in that
        // order.
        QCOMPARE(m->rrFeedbackSample[0]->fill(), QColor(QRgb(0xFFFFFF)));
        QCOMPARE(m->rrFeedbackSample[1]->fill(), QColor(QRgb(0xFF8000)));
        QCOMPARE(m->rrFeedbackSample[2]->fill(), QColor(QRgb(0xC0C0C0)));
        QCOMPARE(m->rrFeedback[5]->border(), QColor(QRgb(0x808080)));
        // The base field is read-only, so the base changes only through the arrows and the
        // grouping buttons.
        QVERIFY(m->textBaseAddress->isReadOnly());
    }

    void firstOpening_showsZeroTo127AllWithoutData()
    {
        // The flag must be clear before the first open and set by it.
        QVERIFY(!App().FBmonitor);
        windowFBmonitor *m = open();
        QVERIFY(App().FBmonitor);
        QCOMPARE(baseOf(m), QStringLiteral("0"));
        QVERIFY(m->radioMod[0]->isChecked());
        for (int i = 0; i < 128; ++i) {
            QCOMPARE(m->labelFeedback[size_t(i)]->text(), QString::number(i));
            QCOMPARE(fillOf(m, i), feedback::NoData);
        }
    }

    void openers_createOneMonitorAndRaiseIt()
    {
        windowFBmonitor *m = open();
        // Marking cell 7 active before opening again shows that the second open returns the same
        // window with its state intact.
        m->UpdateFeedback(7, 1);
        QCOMPARE(open(), m);
        // The control page's Feedback Monitor button must also find that window rather than make
        // another.
        rig->w.controlPage().buttonFeedbackMonitor->click();
        QCOMPARE(Windows::existingFbMonitor(), m);
        QCOMPARE(fillOf(m, 7), feedback::Active);
        // Exactly one top-level widget may be a monitor.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget *w) { return qobject_cast<windowFBmonitor *>(w) != nullptr; }),
                 1);
    }

    void closing_clearsTheFlagAndForgetsEverything()
    {
        // State, grouping and base are all changed before closing, so reopening can show that each
        // was reset.
        windowFBmonitor *m = open();
        m->UpdateFeedback(3, 1);
        m->radioMod[3]->click();
        m->updownBaseAddress_Up();
        closeMonitor();
        QVERIFY(!App().FBmonitor);
        QVERIFY(!Windows::existingFbMonitor());

        // Reports while closed go nowhere and create nothing.
        rig->w.ProcessMessage(SimulatedFeedback::report(3, 0));
        QVERIFY(!Windows::existingFbMonitor());

        rig->w.controlPage().buttonFeedbackMonitor->click();
        m = Windows::existingFbMonitor();
        QVERIFY(m && App().FBmonitor);
        // The new monitor starts at grouping 0, base 0 and no data, so nothing from the closed one
        // survives.
        QVERIFY(m->radioMod[0]->isChecked());
        QCOMPARE(baseOf(m), QStringLiteral("0"));
        QCOMPARE(fillOf(m, 3), feedback::NoData);
    }

    void closingTheMainWindow_closesTheMonitor()
    {
        open();
        // Closing the main window must take the monitor with it and clear the flag.
        rig->w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Windows::existingFbMonitor());
        QVERIFY(!App().FBmonitor);
    }

    void report_recoloursTheCellShowingItsAddress_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<int>("ups");
        QTest::addColumn<QList<QPoint>>("reports"); // (address, state)
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("fill");

        // ups is the number of up-arrow presses after the grouping is chosen, each moving the base
        // one page of 128.
        QTest::newRow("active") << 0 << 0 << QList<QPoint>{{5, 1}} << 5 << "5" << uint(feedback::Active);
        QTest::newRow("active then inactive")
            << 0 << 0 << QList<QPoint>{{5, 1}, {5, 0}} << 5 << "5" << uint(feedback::Inactive);
        QTest::newRow("other address leaves the cell")
            << 0 << 0 << QList<QPoint>{{300, 1}} << 44 << "44" << uint(feedback::NoData);
        // 300 is stored while off screen; two presses bring the base to 256, where cell 44 shows
        // 300 and must already be active.
        QTest::newRow("not shown, then paged to")
            << 0 << 2 << QList<QPoint>{{300, 1}} << 44 << "300" << uint(feedback::Active);
        // Eight presses at 16/128 reach 1024, its highest base, and cell 3 shows 1024 + 3 = 1027.
        QTest::newRow("16/128 at 1024") << 3 << 8 << QList<QPoint>{{1027, 1}} << 3 << "1027" << uint(feedback::Active);
        QTest::newRow("32/128 second row") << 4 << 0 << QList<QPoint>{{16, 0}} << 16 << "16" << uint(feedback::Inactive);
        // Twenty presses stop at 1920, so cell 127 shows 2047, while a report one past the end
        // must change nothing.
        QTest::newRow("last address") << 0 << 20 << QList<QPoint>{{2047, 1}} << 127 << "2047" << uint(feedback::Active);
        QTest::newRow("address past the end") << 0 << 20 << QList<QPoint>{{2048, 1}} << 127 << "2047"
                                              << uint(feedback::NoData);
        QTest::newRow("negative address") << 0 << 0 << QList<QPoint>{{-1, 1}} << 0 << "0" << uint(feedback::NoData);
        // An out-of-range state leaves the colour from the earlier valid report in place.
        QTest::newRow("state 2") << 0 << 0 << QList<QPoint>{{5, 1}, {5, 2}} << 5 << "5" << uint(feedback::Active);
        QTest::newRow("state -1") << 0 << 0 << QList<QPoint>{{5, 0}, {5, -1}} << 5 << "5" << uint(feedback::Inactive);
    }
    void report_recoloursTheCellShowingItsAddress()
    {
        QFETCH(int, grouping);
        QFETCH(int, ups);
        QFETCH(QList<QPoint>, reports);
        QFETCH(int, cell);
        QFETCH(QString, label);
        QFETCH(uint, fill);
        windowFBmonitor *m = open();
        // A copy of the whole status array, kept to show afterwards that only reported addresses
        // changed.
        const auto before = m->FeedbackStatus;
        // Reports arrive through the dispatch, as the unit sends them.
        for (const QPoint &r : reports) {
            // Valid reports travel through ProcessMessage as a unit message, while invalid ones go
            // straight to UpdateFeedback, so the window's own range check is what meets them.
            if (feedback::validReport(r.x(), r.y()))
                rig->w.ProcessMessage(SimulatedFeedback::report(r.x(), r.y()));
            else
                m->UpdateFeedback(r.x(), r.y());
        }
        m->radioMod[size_t(grouping)]->click();
        for (int i = 0; i < ups; ++i)
            emit m->updownBaseAddress->Up();
        QCOMPARE(m->labelFeedback[size_t(cell)]->text(), label);
        QCOMPARE(fillOf(m, cell), QRgb(fill));
        // Nothing but the reported addresses changed.
        for (int a = 0; a < 2048; ++a) {
            bool reported = false;
            for (const QPoint &r : reports)
                reported = reported || (r.x() == a && feedback::validReport(r.x(), r.y()));
            if (!reported)
                QCOMPARE(m->FeedbackStatus[size_t(a)], before[size_t(a)]);
        }
    }

    void grouping_clampsAndRoundsTheBase_data()
    {
        QTest::addColumn<QList<int>>("steps"); // grouping index, or 10 + n for n up-arrow presses, -1 for down
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("firstLabel");
        // 15 presses take 128/128 to 1920, switching to 16/32 pulls the base to 1792, and
        // switching back leaves it at 1792.
        QTest::newRow("16/32 at 1920") << QList<int>{10 + 15, 1} << "1792" << "1792";
        QTest::newRow("16/32 at 1920, back to 128/128") << QList<int>{10 + 15, 1, 0} << "1792" << "1792";
        QTest::newRow("16/128 at 1920") << QList<int>{10 + 15, 3} << "1024" << "1024";
        QTest::newRow("up stops at the highest") << QList<int>{10 + 20} << "1920" << "1920";
        QTest::newRow("16/64 up stops at 1536") << QList<int>{2, 10 + 20} << "1536" << "1536";
        // Pressing down at base 0 stays at 0.
        QTest::newRow("down stops at 0") << QList<int>{-1, -1} << "0" << "0";
        QTest::newRow("down one page") << QList<int>{10 + 3, -1} << "256" << "256";
        // 640 is a page multiple below the 32/128 highest of 1536, so switching keeps it.
        QTest::newRow("32/128 at 640") << QList<int>{10 + 5, 4} << "640" << "640";
    }
    void grouping_clampsAndRoundsTheBase()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QString, base);
        QFETCH(QString, firstLabel);
        windowFBmonitor *m = open();
        for (int s : steps) {
            if (s == -1)
                emit m->updownBaseAddress->Down();
            else if (s >= 10)
                for (int i = 0; i < s - 10; ++i)
                    emit m->updownBaseAddress->Up();
            else
                m->radioMod[size_t(s)]->click();
        }
        QCOMPARE(baseOf(m), base);
        QCOMPARE(m->labelFeedback[0]->text(), firstLabel);
        // Every label must equal cellAddress for the window's current grouping and base, tying the
        // display to the arithmetic tested in test_feedback_cells.
        for (int i = 0; i < 128; ++i)
            QCOMPARE(m->labelFeedback[size_t(i)]->text(),
                     QString::number(feedback::cellAddress(m->grouping(), base.toInt(), i)));
    }

    void getStatus_whenDisconnected_refusesAndQueuesNothing()
    {
        windowFBmonitor *m = open();
        // With the rig's initial connection status, Get Status must answer with a message and
        // leave TXQ empty.
        m->buttonGetStatus->click();
        QCOMPARE(rig->dialogs.messages, QStringList{"You are not connected to Quorel"});
        QCOMPARE(rig->w.TXQ.Contents, 0);
    }

    void getStatus_whenConnected_queuesOneRequestPerCellInCellOrder()
    {
        // Setting ConnectionStatus to 2 is what lets this test pass Get Status's connection check.
        App().ConnectionStatus = 2;
        windowFBmonitor *m = open();
        m->radioMod[3]->click();
        // Eight presses at 16/128 reach base 1024.
        for (int i = 0; i < 8; ++i)
            emit m->updownBaseAddress->Up();
        QCOMPARE(baseOf(m), QStringLiteral("1024"));
        m->buttonGetStatus->click();
        QCOMPARE(rig->w.TXQ.Contents, 128);
        // Requests leave in cell order: row r covers 1024 + 128 × r, so its first byte is 0x68 + r
        // and its second is the column.
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 16; ++column) {
                const Queue::QuorelMessage r = rig->w.TXQ.Get();
                QCOMPARE(int(r.Length), 2);
                QCOMPARE(int(r.Data(0)), 0x68 + row);
                QCOMPARE(int(r.Data(1)), column);
            }
        }
        // Queuing requests does not recolour any cell; cells change only when replies arrive.
        for (int i = 0; i < 128; ++i)
            QCOMPARE(fillOf(m, i), feedback::NoData);
        QCOMPARE(rig->dialogs.messages, QStringList());
    }

    // Over the real link: the unit's reports, unasked and answering Get Status, recolour cells.
    void endToEnd_reportsFromTheUnitRecolourTheirCells()
    {
        SimulatedSystem system;
        // Inputs 20 and 21 give one active and one inactive answer to Get Status.
        system.feedback.state[20] = 1;
        system.feedback.state[21] = 0;
        // The simulated unit answers each request arriving over the link with the system's reply.
        rig->unit.respond = [&system](const Queue::QuorelMessage &r) { return system.respond(r); };
        QVERIFY(rig->connectAndWait());
        windowFBmonitor *m = open();
        rig->unit.report(SimulatedFeedback::report(5, 1));
        rig->unit.report(SimulatedFeedback::report(300, 1));
        // Reports arrive over the link asynchronously, hence the waits; address 300 is not on
        // screen at base 0, but its status must still be stored.
        QVERIFY(QTest::qWaitFor([&] { return fillOf(m, 5) == feedback::Active; }, 3000));
        QVERIFY(QTest::qWaitFor([&] { return m->FeedbackStatus[300] == 1; }, 3000));

        m->buttonGetStatus->click();
        // Cell 127's request is queued last, so the test waits for that cell to gain a colour
        // before reading the others.
        QVERIFY(QTest::qWaitFor([&] { return fillOf(m, 127) != feedback::NoData; }, 10000));
        QCOMPARE(fillOf(m, 20), feedback::Active);
        QCOMPARE(fillOf(m, 21), feedback::Inactive);
        QCOMPARE(fillOf(m, 5), feedback::Inactive); // the unit now says input 5 is inactive
        // Two presses show base 256, where cell 44 shows 300, still active from the unasked report
        // because Get Status asked only addresses 0–127.
        emit m->updownBaseAddress->Up();
        emit m->updownBaseAddress->Up();
        QCOMPARE(fillOf(m, 44), feedback::Active);
        rig->w.btnConnect->click();
    }
};

QNC_TEST_MAIN(TestWindowFBmonitor)
#include "test_window_fbmonitor.moc"
