#include "core/quorel_new_config.h"
#include "log/window_log.h"
#include "scripted_dialogs.h"
#include "test_main.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

class TestWindowLog : public QObject {
    Q_OBJECT
    // Plays a script on the log, steps separated by blanks: "F" and "R" press Freeze/Resume,
    // "C" Clear, "X" closes the window, "." ends the pass of the event loop, "/" writes a line
    // end alone, "w~" writes w without a line end, any other word w writes the line w.
    static void play(windowLog &log, const QString &script)
    {
        for (const QString &step : script.split(QLatin1Char(' '))) {
            if (step == QLatin1String("F") || step == QLatin1String("R"))
                log.btnFreeze->click();
            else if (step == QLatin1String("C"))
                log.btnClearLog->click();
            else if (step == QLatin1String("X"))
                log.close();
            else if (step == QLatin1String("."))
                QCoreApplication::processEvents();
            else if (step == QLatin1String("/"))
                log.AddText(QStringLiteral("\n"));
            else if (step.endsWith(QLatin1Char('~')))
                log.AddText(step.chopped(1));
            else
                log.AddText(step + QLatin1Char('\n'));
        }
    }

private slots:
    void addText_appendsWithoutALineEndOfItsOwn()
    {
        windowLog log;
        log.AddText("TX:");
        log.AddText(" 02");
        log.AddText("\n");
        log.AddText("RX:");
        log.flush();
        QCOMPARE(log.textLog->toPlainText(), QStringLiteral("TX: 02\nRX:"));
    }

    // Lines coming in a burst are each in the text at once; the view, painted at a human rate
    // while they come, is never left behind: once the burst is over it shows the newest line.
    void burstOfLines_eachInTheTextAtOnce_andTheViewCatchesUp()
    {
        windowLog log;
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        QString expected;
        for (int i = 0; i < 300; ++i) {
            const QString line = QStringLiteral("RX: 04 01 02 %1\n").arg(i);
            log.AddText(line);
            expected += line;
            log.flush();
            QCOMPARE(log.textLog->document()->lastBlock().previous().text() + QLatin1Char('\n'), line);
            QCoreApplication::processEvents();
        }
        QCOMPARE(log.textLog->toPlainText(), expected);
        QVERIFY(QTest::qWaitFor([&] { return log.textLog->updatesEnabled(); }, 2000));
        const QTextBlock bottom = log.textLog->cursorForPosition(QPoint(2, log.textLog->viewport()->height() - 2)).block();
        const QTextBlock last = log.textLog->document()->lastBlock(); // empty, after the last line end
        QVERIFY(bottom == last || bottom.next() == last);
        QCOMPARE(log.textLog->verticalScrollBar()->value(), log.textLog->verticalScrollBar()->maximum());
    }

    // The lines of one pass of the event loop are in the text once the pass is over, whole and
    // in order, though a writer ends its line in a second piece, and the view follows the end.
    void linesOfOnePass_areInTheTextWholeAndInOrderAfterThePass()
    {
        windowLog log;
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        log.AddText("Connected ...\n");
        QCoreApplication::processEvents();
        QString expected = QStringLiteral("Connected ...\n");
        for (int i = 0; i < 60; ++i) {
            const QString head = QStringLiteral("RX: 04 01 %1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
            log.AddText(head);
            log.AddText(QStringLiteral(" 1A\n"));
            expected += head + QStringLiteral(" 1A\n");
        }
        QCoreApplication::processEvents();
        QCOMPARE(log.textLog->toPlainText(), expected);
        const QTextDocument *doc = log.textLog->document();
        QCOMPARE(doc->blockCount(), 62); // one block per line and the empty one after the last
        QCOMPARE(doc->findBlockByNumber(1).text(), QStringLiteral("RX: 04 01 00 1A"));
        QCOMPARE(doc->findBlockByNumber(60).text(), QStringLiteral("RX: 04 01 3B 1A"));
        QCOMPARE(log.textLog->verticalScrollBar()->value(), log.textLog->verticalScrollBar()->maximum());
    }

    // The buttons and closing act on the text as written up to the press, whether or not the
    // pass that wrote the last lines is over. The script: a word is a line written, F presses
    // Freeze (or Resume), C presses Clear, X closes the window, "." ends a pass of the event loop.
    void buttonsAroundLinesOfTheSamePass_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("atOnce");    // read at once, before the pass is over
        QTest::addColumn<QString>("afterPass"); // read after the pass
        QTest::newRow("freeze shows what came before") << "a b F c" << "a\nb\n" << "a\nb\n";
        QTest::newRow("resume puts the held after them") << "a F b R" << "a\nb\n" << "a\nb\n";
        QTest::newRow("after resume lines come again") << "a F b R c" << "a\nb\n" << "a\nb\nc\n";
        QTest::newRow("clear drops lines of the pass") << "a . b C" << "" << "";
        QTest::newRow("lines after clear") << "a C b" << "" << "b\n";
        QTest::newRow("clear while frozen") << "a F b C R c" << "" << "c\n";
        QTest::newRow("closing shows what came before") << "a b X" << "a\nb\n" << "a\nb\n";
    }
    void buttonsAroundLinesOfTheSamePass()
    {
        QFETCH(QString, script);
        windowLog log;
        log.show();
        play(log, script);
        QTEST(log.textLog->toPlainText(), "atOnce");
        QCoreApplication::processEvents();
        QTEST(log.textLog->toPlainText(), "afterPass");
        App().LogMessages = false;
    }

    // A log kept to three lines. The script as above; "w~" writes w without a line end, "/"
    // writes a line end alone.
    void keepsTheNewestLines_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("shown");
        QTest::newRow("more lines than kept, one pass") << "a b c d e ." << "c\nd\ne\n";
        QTest::newRow("more lines than kept, a pass each") << "a . b . c . d . e ." << "c\nd\ne\n";
        QTest::newRow("the line being written stays") << "a b c d e~ ." << "b\nc\nd\ne";
        QTest::newRow("and ends the oldest once ended") << "a b c d e~ . / ." << "c\nd\ne\n";
        QTest::newRow("few held: resume drops the oldest shown") << "a b c F d R ." << "b\nc\nd\n";
        QTest::newRow("many held: the newest come on resume") << "a b F c d e f g h i j k R ." << "i\nj\nk\n";
        QTest::newRow("lines after resume") << "a F b c d e f g h R i ." << "g\nh\ni\n";
        QTest::newRow("clear, then more than kept") << "a b c d . C e f g h ." << "f\ng\nh\n";
        QTest::newRow("clear while frozen with many held") << "a F b c d e f g h C R i ." << "i\n";
        QTest::newRow("frozen lines only after clear") << "a b c d . C F e f g h i j k R ." << "i\nj\nk\n";
    }
    void keepsTheNewestLines()
    {
        QFETCH(QString, script);
        windowLog log(nullptr, 3);
        log.show();
        play(log, script);
        QTEST(log.textLog->toPlainText(), "shown");
    }

    // While frozen for long on a noisy line, the held text keeps no more than twice the lines
    // the log keeps, the newest of them.
    void heldText_staysBounded()
    {
        windowLog log(nullptr, 3);
        log.btnFreeze->click();
        for (int i = 0; i < 1000; ++i)
            log.AddText(QStringLiteral("RX: %1\n").arg(i));
        QVERIFY(log.textBuffer.count(QLatin1Char('\n')) <= 6);
        QVERIFY(log.textBuffer.endsWith(QStringLiteral("RX: 997\nRX: 998\nRX: 999\n")));
        log.btnFreeze->click();
        QCOMPARE(log.textLog->toPlainText(), QStringLiteral("RX: 997\nRX: 998\nRX: 999\n"));
    }

    // Lines dropped above a view the user scrolled back leave it on the lines it shows.
    void droppingTheOldest_leavesAScrolledBackViewOnItsLines()
    {
        windowLog log(nullptr, 50);
        log.show();
        QVERIFY(QTest::qWaitForWindowExposed(&log));
        for (int i = 0; i < 60; ++i)
            log.AddText(QStringLiteral("RX: %1\n").arg(i));
        QCoreApplication::processEvents();
        const auto topLine = [&] { return log.textLog->cursorForPosition(QPoint(2, 2)).block().text(); };
        log.textLog->verticalScrollBar()->setValue(5);
        QCOMPARE(topLine(), QStringLiteral("RX: 15"));
        for (int i = 60; i < 64; ++i)
            log.AddText(QStringLiteral("RX: %1\n").arg(i));
        QCoreApplication::processEvents();
        QCOMPARE(log.textLog->document()->firstBlock().text(), QStringLiteral("RX: 14"));
        QCOMPARE(topLine(), QStringLiteral("RX: 15"));
    }

    // A longer log drops its oldest lines a hundredth of those it keeps at a time, and never
    // shows fewer than it keeps: kept 200, up to 202 show.
    void longerLog_dropsTheOldestLinesInBatches()
    {
        windowLog log(nullptr, 200);
        const QTextDocument *doc = log.textLog->document();
        for (int i = 0; i < 202; ++i)
            log.AddText(QStringLiteral("RX: %1\n").arg(i));
        log.flush();
        QCOMPARE(doc->blockCount(), 203);
        QCOMPARE(doc->firstBlock().text(), QStringLiteral("RX: 0"));
        log.AddText(QStringLiteral("RX: 202\n"));
        log.flush();
        QCOMPARE(doc->blockCount(), 201);
        QCOMPARE(doc->firstBlock().text(), QStringLiteral("RX: 3"));
        QCOMPARE(doc->lastBlock().previous().text(), QStringLiteral("RX: 202"));
    }

    // The window as the program opens it keeps the newest 100,000 lines.
    void programsLog_keepsAHundredThousandLines()
    {
        windowLog log;
        QString lines;
        for (int i = 0; i < 101001; ++i)
            lines += QStringLiteral("RX: %1\n").arg(i);
        log.AddText(lines);
        log.flush();
        const QTextDocument *doc = log.textLog->document();
        QCOMPARE(doc->blockCount(), 100001);
        QCOMPARE(doc->firstBlock().text(), QStringLiteral("RX: 1001"));
        QCOMPARE(doc->lastBlock().previous().text(), QStringLiteral("RX: 101000"));
    }

    void freezeThenResume_showsTheHeldTextInOrderInOneStep()
    {
        windowLog log;
        log.AddText("before\n");
        log.btnFreeze->click();
        QCOMPARE(log.btnFreeze->text(), QStringLiteral("Resume"));
        for (const char *t : {"one\n", "two\n", "three\n"})
            log.AddText(t);
        log.flush();
        QCOMPARE(log.textLog->toPlainText(), QStringLiteral("before\n"));
        log.btnFreeze->click();
        QCOMPARE(log.btnFreeze->text(), QStringLiteral("Freeze"));
        QCOMPARE(log.textLog->toPlainText(), QStringLiteral("before\none\ntwo\nthree\n"));
        QVERIFY(log.textBuffer.isEmpty());
        QVERIFY(!log.Freeze);
    }

    void clearWhileFrozen_dropsTheHeldTextAndKeepsTheState()
    {
        windowLog log;
        log.AddText("shown\n");
        log.btnFreeze->click();
        log.AddText("held\n");
        log.btnClearLog->click();
        QCOMPARE(log.textLog->toPlainText(), QString());
        QCOMPARE(log.btnFreeze->text(), QStringLiteral("Resume"));
        log.btnFreeze->click();
        QCOMPARE(log.textLog->toPlainText(), QString());
        log.AddText("next\n");
        log.flush();
        QCOMPARE(log.textLog->toPlainText(), QStringLiteral("next\n"));
    }

    void closing_clearsTheLogFlag()
    {
        App().LogMessages = true;
        auto *log = new windowLog;
        log->btnFreeze->click();
        log->close();
        QVERIFY(!App().LogMessages);
        delete log;
    }

    void window_hasItsDesignedFrameAndControls()
    {
        windowLog log;
        QCOMPARE(log.windowTitle(), QStringLiteral("QuorelNewConfig Logfile"));
        QCOMPARE(log.size(), QSize(358, 450));
        QCOMPARE(log.minimumSize(), QSize(200, 200));
        log.show(); // showing is no resize: the text area keeps its designed width
        QCOMPARE(log.textLog->geometry(), QRect(10, 10, 340, 400));
        QCOMPARE(log.btnFreeze->geometry(), QRect(10, 415, 80, 22));
        QCOMPARE(log.btnClearLog->geometry(), QRect(270, 415, 80, 22));
        QVERIFY(log.textLog->isReadOnly());
        // The frame lines are read in columns: narrow and wide characters of the log's font take
        // the same room. (Whether the font calls itself fixed-pitch depends on the machine's font
        // configuration, not on what the user sees.)
        const QFontMetricsF metrics(log.textLog->font());
        for (const QChar c : QStringLiteral("il.:1 0MW@m"))
            QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('M')));
        QVERIFY(!(log.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void resizing_followsTheWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QRect>("freeze");
        QTest::addColumn<QRect>("clear");
        QTest::newRow("minimum") << QSize(200, 200) << QRect(10, 10, 180, 150) << QRect(10, 165, 80, 22)
                                 << QRect(112, 165, 80, 22);
        QTest::newRow("designed size after a resize") << QSize(358, 450) << QRect(10, 10, 338, 400)
                                                      << QRect(10, 415, 80, 22) << QRect(270, 415, 80, 22);
        QTest::newRow("large") << QSize(800, 600) << QRect(10, 10, 780, 550) << QRect(10, 565, 80, 22)
                               << QRect(712, 565, 80, 22);
    }
    void resizing_followsTheWindowSize()
    {
        QFETCH(QSize, size);
        windowLog log;
        log.show();
        log.resize(300, 300); // a first resize by the user
        log.resize(size);
        QTEST(log.textLog->geometry(), "text");
        QTEST(log.btnFreeze->geometry(), "freeze");
        QTEST(log.btnClearLog->geometry(), "clear");
    }
};

QNC_TEST_MAIN(TestWindowLog)
#include "test_window_log.moc"
