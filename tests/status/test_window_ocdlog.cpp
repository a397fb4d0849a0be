/*
 * Tests the overcurrent log window: the text of one log line for a block and state, how AddLog
 * appends to a field the user can also edit, and a scroll bar that follows new lines only from the
 * bottom. It also checks the fixed geometry and tab order, the single window that Windows hands
 * out and rebuilds after closing, and that a report raising the log leaves the keyboard in the
 * window the user is typing in. FocusingManager is installed as an event filter on the log to act
 * like a window manager that activates the windows it restores.
 */
#include "link_rig.h"
#include "log/window_ocdlog.h"
#include "mainwindow/windows.h"
#include "test_main.h"
#include "ui/place.h"
#include "ui/show_in_front.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QWindowStateChangeEvent>

// The state the log window is put in before the report arrives.
enum class LogBefore { Closed, Open, Minimised };
Q_DECLARE_METATYPE(LogBefore)

// Stands for a window manager that gives the keyboard focus to every window it restores from
// the minimised state, as it maps it again: some do, from the task bar.
class FocusingManager : public QObject {
public:
    // Set once the filter has seen its window leave the minimised state; compared with whether the
    // row installs the filter at all.
    bool restoredAndFocused = false;

protected:
    // Only ever installed on the log window, so the cast holds. The activation is queued, so it
    // runs after the state change has been delivered; returning false lets the window handle the
    // event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange &&
            (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) &&
            !window->isMinimized()) {
            restoredAndFocused = true;
            QMetaObject::invokeMethod(window, [window] { window->activateWindow(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

class TestWindowOCDlog : public QObject {
    Q_OBJECT
private slots:
    void ocdLogLine_namesBlockAndState_data()
    {
        QTest::addColumn<qint64>("block");
        QTest::addColumn<qint64>("state");
        QTest::addColumn<QString>("line");
        // Only state 1 reads Detected; 0, 2 and -1 all read Released. The block number is printed
        // as given, negative included.
        QTest::newRow("detected") << qint64(12) << qint64(1) << "Block 12 Overcurrent Detected\n";
        QTest::newRow("released") << qint64(12) << qint64(0) << "Block 12 Overcurrent Released\n";
        QTest::newRow("state 2 releases") << qint64(12) << qint64(2) << "Block 12 Overcurrent Released\n";
        QTest::newRow("state -1 releases") << qint64(0) << qint64(-1) << "Block 0 Overcurrent Released\n";
        QTest::newRow("block 255") << qint64(255) << qint64(1) << "Block 255 Overcurrent Detected\n";
        QTest::newRow("negative block") << qint64(-3) << qint64(1) << "Block -3 Overcurrent Detected\n";
    }
    void ocdLogLine_namesBlockAndState()
    {
        QFETCH(qint64, block);
        QFETCH(qint64, state);
        QFETCH(QString, line);
        QCOMPARE(ocdLogLine(block, state), line);
    }

    void addLog_appendsLinesInArrivalOrderAfterTheUsersText()
    {
        // The field stays editable, so the user can type notes between the logged lines.
        windowOCDlog w;
        QVERIFY(!w.textOCDlog->isReadOnly());
        w.AddLog(12, 1);
        w.AddLog(12, 0);
        QCOMPARE(w.textOCDlog->toPlainText(),
                 QStringLiteral("Block 12 Overcurrent Detected\nBlock 12 Overcurrent Released\n"));
        // With the cursor moved to the start, the next line still goes to the end, directly after
        // the user's text and with no newline added before it.
        w.textOCDlog->setPlainText(QStringLiteral("my note"));
        w.textOCDlog->moveCursor(QTextCursor::Start);
        w.AddLog(7, 1);
        QCOMPARE(w.textOCDlog->toPlainText(), QStringLiteral("my noteBlock 7 Overcurrent Detected\n"));
        // The Clear button empties the whole field, the user's text included.
        QTest::mouseClick(w.buttonClearLog, Qt::LeftButton);
        QVERIFY(w.textOCDlog->toPlainText().isEmpty());
    }

    void addLog_keepsTheNewestLineInSight_unlessTheUserScrolledBack()
    {
        windowOCDlog w;
        // Shown so that the field gets a real height and the scroll bar a real range.
        w.show();
        QScrollBar *bar = w.textOCDlog->verticalScrollBar();
        // A hundred lines overflow the field, so the bar's maximum is above 0 and, having followed
        // each line, the bar stands at it.
        for (int block = 0; block < 100; ++block)
            w.AddLog(block, 1);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        // Once the user has scrolled back to the top, a new line is still appended, but the bar
        // stays at 0.
        bar->setValue(0);
        w.AddLog(100, 0);
        QCOMPARE(bar->value(), 0);
        QVERIFY(w.textOCDlog->toPlainText().endsWith(QStringLiteral("Block 100 Overcurrent Released\n")));
    }

    void window_keepsItsControlsWhereDesigned()
    {
        windowOCDlog w;
        QCOMPARE(w.windowTitle(), QStringLiteral("QuorelNewConfig OCD Log"));
        QCOMPARE(w.size(), QSize(300, 450));
        QCOMPARE(w.buttonClearLog->text(), QStringLiteral("Clear"));
        // Walks the whole focus chain and keeps only these two controls, so other widgets in the
        // chain do not affect the order that is compared.
        QList<QWidget *> tabOrder;
        for (QWidget *c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain())
            if (c == w.textOCDlog || c == w.buttonClearLog)
                tabOrder << c;
        QCOMPARE(tabOrder, (QList<QWidget *>{w.textOCDlog, w.buttonClearLog}));
        w.show();
        // The geometry is fixed: growing or shrinking the window leaves both controls where they
        // were designed.
        w.resize(600, 700);
        QCOMPARE(ui::contentRect(w.textOCDlog), QRect(10, 10, 280, 400));
        QCOMPARE(ui::contentRect(w.buttonClearLog), QRect(210, 418, 80, 20));
        w.resize(100, 100);
        QCOMPARE(ui::contentRect(w.buttonClearLog), QRect(210, 418, 80, 20));
    }

    // An overcurrent report brings the log up, whether it opens it, finds it open or finds it
    // minimised, while the user types in another window: the keyboard stays with that window's
    // field, also where the window manager hands a window it restores the keyboard.
    void overcurrentReport_leavesTheKeyboardWhereItIs_data()
    {
        QTest::addColumn<LogBefore>("before");
        QTest::addColumn<bool>("managerFocusesRestored");
        QTest::newRow("the report opens the log") << LogBefore::Closed << false;
        QTest::newRow("the log is open") << LogBefore::Open << false;
        QTest::newRow("the log is minimised") << LogBefore::Minimised << false;
        QTest::newRow("minimised, the manager focuses what it restores") << LogBefore::Minimised << true;
    }
    void overcurrentReport_leavesTheKeyboardWhereItIs()
    {
        QFETCH(LogBefore, before);
        QFETCH(bool, managerFocusesRestored);
        LinkRig rig;
        // Runs on every exit from the test, failed checks included, so each row starts with no log
        // window. The deletion completes only when the posted DeferredDelete events are sent.
        const auto closeLog = qScopeGuard([] {
            Windows::closeSingleInstances();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        FocusingManager manager;
        if (before != LogBefore::Closed) {
            ui::showInFront(Windows::ocdLog());
            QVERIFY(QTest::qWaitForWindowActive(Windows::ocdLog()));
        }
        if (before == LogBefore::Minimised) {
            // The log is raised and activated first, so that it exists and is mapped before it is
            // minimised.
            Windows::ocdLog()->showMinimized();
            QVERIFY(QTest::qWaitFor([] { return Windows::ocdLog()->isMinimized(); }));
            // Installed only after the window is minimised, so only the restore that the report
            // causes can set restoredAndFocused.
            if (managerFocusesRestored)
                Windows::ocdLog()->installEventFilter(&manager);
        }
        QWidget other;
        auto *field = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        field->setFocus();
        QCOMPARE(QApplication::focusWidget(), field);
        // The field holds "12" before the report; typing "34" afterwards must give "1234" if the
        // keyboard never left it.
        QTest::keyClicks(field, QStringLiteral("12"));

        // This message is expected below to add the detected line for block 200 and to bring the
        // log up.
        rig.w.ProcessMessage(makeMessage({0x33, 72}));
        QTest::qWait(200); // time for the window system to activate a window

        windowOCDlog *ocd = Windows::existingOcdLog();
        QVERIFY(ocd && ocd->isVisible());
        // A report restores even a minimised log.
        QVERIFY(!ocd->isMinimized());
        QCOMPARE(ocd->textOCDlog->toPlainText(), QStringLiteral("Block 200 Overcurrent Detected\n"));
        // The filter fires only in the row where the report restores a minimised log that carries
        // the filter.
        QCOMPARE(manager.restoredAndFocused, managerFocusesRestored);
        // The offscreen platform activates every window it shows for the first time, whatever
        // the window asks; there, a new log can only be seen to ask to be shown without focus.
        if (before == LogBefore::Closed && QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QVERIFY(ocd->testAttribute(Qt::WA_ShowWithoutActivating));
            return;
        }
        // Everywhere else, the window the user was typing in stays active and its field keeps the
        // focus.
        QCOMPARE(QApplication::activeWindow(), &other);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("34"));
        QCOMPARE(field->text(), QStringLiteral("1234"));
    }

    void reportAfterClosing_opensANewWindowWithOnlyTheNewLine()
    {
        // ocdLog() builds the window on first use and shows it, as the visibility check confirms.
        Windows::ocdLog()->AddLog(1, 1);
        windowOCDlog *first = Windows::ocdLog();
        QVERIFY(first->isVisible());
        QCOMPARE(Windows::existingOcdLog(), first);
        // Closing leads to the window's deferred deletion. Only once that has run does
        // existingOcdLog return null, and the next ocdLog() builds a new, empty window.
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Windows::existingOcdLog());

        Windows::ocdLog()->AddLog(2, 0);
        QCOMPARE(Windows::existingOcdLog()->textOCDlog->toPlainText(),
                 QStringLiteral("Block 2 Overcurrent Released\n"));
        QVERIFY(Windows::existingOcdLog()->isVisible());
        Windows::closeSingleInstances();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Windows::existingOcdLog());
    }
};

QNC_TEST_MAIN(TestWindowOCDlog)
#include "test_window_ocdlog.moc"
