/*
 * Drives the Check MS sweep through the main window. With "WQxx (ALL)" selected, the MS group's
 * second button queues two questions per WQ-P and WQ71 row. It also shows the report window with
 * "Aquiring data ..." and starts a single-shot timer. ProcessMessage counts
 * GetSubSystemClockCounter down for each accepted answer and restarts the timer. The report is
 * written when the count reaches zero or when the timer runs out. Later tests repeat this over a
 * simulated link and check the report window's geometry, its text handling and that only one
 * exists.
 */
#include "link_rig.h"
#include "mainwindow/window_msreport.h"
#include "mainwindow/wq_page.h"
#include "simulated_system.h"
#include "test_main.h"
#include "ui/mark_button.h"
#include "ui/place.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

// Returns an empty string when no report window exists, so it can be polled while the window is
// closed.
QString reportText()
{
    windowMSreport *w = Windows::existingMsReport();
    return w ? w->txtResult->toPlainText() : QString();
}

// Drains the transmit queue, so the test sees what the sweep queued and leaves the queue empty.
QList<Queue::QuorelMessage> queued(Queue &q)
{
    QList<Queue::QuorelMessage> out;
    while (q.Contents > 0)
        out << q.Get();
    return out;
}

// Same layout as a module's answer: D1 = 32 + r mod 32, and D2 = 10, or 26 for rows 32..63. Row 35
// gives 35, 26.
Queue::QuorelMessage answer(int r, int parameter, int value)
{
    return makeMessage({0, static_cast<uint8_t>(32 + r % 32), static_cast<uint8_t>((r / 32) * 16 + 10),
                        static_cast<uint8_t>(parameter), static_cast<uint8_t>(value)});
}

// A table with a WQ-P in row 0, a WQ71 in rows 3 and 35 and an XIRE in row 4; the WQ page
// has "WQxx (ALL)" selected, so the MS group's second button reads "Check MS".
void prepare(windowMain &w)
{
    w.WQtable[0].Kind = 1;
    w.WQtable[3].Kind = 2;
    w.WQtable[35].Kind = 2;
    w.WQtable[4].Kind = 3;
    w.wq().FormatWQtab(true, true, false, true);
}

struct System {
    // These codes follow SimulatedSystem and differ from the table's Kind values 1, 2 and 3.
    std::map<int, int> wq;    // module → kind code: 0 WQ-P, 1 WQ71, 2 XIRE
    // Keys are table rows, so a WQ71 second half is the module + 32.
    std::map<int, int> mode;  // row → master/slave answer
    std::map<int, int> clock; // row → clock answer
    QString report;
};

} // namespace

class TestMSCheck : public QObject {
    Q_OBJECT
private slots:
    // Deleting the window means each test starts without a report window.
    void cleanup() { delete Windows::existingMsReport(); }

    // Rows 0, 3 and 35 are asked and the XIRE at row 4 is not, so six requests are queued and the
    // counter starts at 6. Row 35 had mode 1 and is reset to 255 before any answer arrives.
    void checkMS_asksEveryWQModule_andShowsAquiring()
    {
        LinkRig rig;
        prepare(rig.w);
        rig.w.WQtable[35].MSMode = 1;
        rig.w.wq().btnMS[1]->click();
        QCOMPARE(reportText(), QStringLiteral("Aquiring data ..."));
        QVERIFY(Windows::existingMsReport()->isVisible());
        QCOMPARE(queued(rig.w.TXQ),
                 (QList{makeMessage({0, 32, 8, 11}), makeMessage({0, 32, 8, 15}), makeMessage({0, 35, 8, 11}),
                        makeMessage({0, 35, 8, 15}), makeMessage({0, 35, 24, 11}), makeMessage({0, 35, 24, 15})}));
        QCOMPARE(rig.w.GetSubSystemClockCounter, 6);
        QCOMPARE(rig.w.WQtable[35].MSMode, 255);
        QVERIFY(rig.w.tmrClockCheck.isActive());
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    // With a single WQ-P selected, neither MS button starts a sweep: there is no counter, no
    // report window and no timer, and row 0 is untouched.
    void msButtons_otherwise_neverStartTheSweep()
    {
        LinkRig rig;
        prepare(rig.w);
        rig.w.wq().FormatWQtab(true, false, false, false); // a single WQ-P: "Get MS Mode"
        rig.w.wq().btnMS[1]->click();
        rig.w.wq().btnMS[0]->click();
        QCOMPARE(rig.w.GetSubSystemClockCounter, 0);
        QVERIFY(!Windows::existingMsReport());
        QVERIFY(!rig.w.tmrClockCheck.isActive());
        QCOMPARE(rig.w.WQtable[0].MSMode, 0);
    }

    // Five of the first eight answers count. Row 3's clock comes with D3 79 = 64 + 15 and still
    // counts. Row 35's clock 9 counts too and later reads "No valid Clock-Data received". Mode 3,
    // the XIRE at row 4 and parameter 2 are dropped, which leaves 6 − 5 = 1.
    void lastAnswer_writesTheReportAtOnce_andLaterRepliesChangeNothing()
    {
        LinkRig rig;
        prepare(rig.w);
        rig.w.wq().btnMS[1]->click();
        // The clock of row 3 comes as a permanent value, that of row 35 with no meaning.
        const QList<Queue::QuorelMessage> answers{answer(0, 11, 2), answer(0, 15, 0),  answer(3, 11, 1),
                                                  answer(3, 79, 4), answer(35, 15, 9), answer(3, 11, 3),
                                                  answer(4, 11, 1), answer(3, 2, 1)};
        for (const Queue::QuorelMessage &a : answers)
            rig.w.ProcessMessage(a);
        // Value 3, the XIRE and parameter 2 were not counted: one answer is still missing.
        QCOMPARE(rig.w.GetSubSystemClockCounter, 1);
        QCOMPARE(reportText(), QStringLiteral("Aquiring data ..."));
        QCOMPARE(rig.w.WQtable[4].MSMode, 0);

        // The last counted answer brings the counter to 0, stops the timer and writes the report
        // without waiting.
        rig.w.ProcessMessage(answer(35, 11, 2));
        QCOMPARE(rig.w.GetSubSystemClockCounter, 0);
        QVERIFY(!rig.w.tmrClockCheck.isActive());
        const QString report = QStringLiteral("Your Master/Slave settings are OK\n"
                                              "\nWQ-P  0   is Slave  - Clock = OK"
                                              "\nWQ71  3.0 is Master - Degraded Clock"
                                              "\nWQ71  3.1 is Slave  - No valid Clock-Data received");
        QCOMPARE(reportText(), report);

        // Once the count is done, answers are no longer stored, so row 0 keeps mode 2.
        rig.w.ProcessMessage(answer(0, 11, 1));
        QCOMPARE(rig.w.WQtable[0].MSMode, 2);
        QCOMPARE(reportText(), report);
    }

    // The timer is stopped before each message so that only that message can start it again. Two
    // counted answers leave 6 − 2 = 4.
    void countedAnswers_restartTheCountdown_othersDoNot()
    {
        LinkRig rig;
        prepare(rig.w);
        rig.w.wq().btnMS[1]->click();
        for (const Queue::QuorelMessage &ignored : {answer(0, 11, 3), answer(0, 2, 1), answer(4, 15, 0)}) {
            rig.w.tmrClockCheck.stop();
            rig.w.ProcessMessage(ignored);
            QVERIFY(!rig.w.tmrClockCheck.isActive());
        }
        for (const Queue::QuorelMessage &counted : {answer(0, 11, 0), answer(35, 15, 2)}) {
            rig.w.tmrClockCheck.stop();
            rig.w.ProcessMessage(counted);
            QVERIFY(rig.w.tmrClockCheck.isActive());
            QVERIFY(rig.w.tmrClockCheck.isSingleShot());
        }
        QCOMPARE(rig.w.GetSubSystemClockCounter, 4);
    }

    // A second click while answers are arriving resets the counter to 6, row 0 to 255 and the
    // report text. The "x" written in between is dropped.
    void newSweep_whileCollecting_startsOver()
    {
        LinkRig rig;
        prepare(rig.w);
        rig.w.wq().btnMS[1]->click();
        rig.w.ProcessMessage(answer(0, 11, 1));
        rig.w.ProcessMessage(answer(0, 15, 0));
        Windows::existingMsReport()->AddText(QStringLiteral("x"));
        rig.w.wq().btnMS[1]->click();
        QCOMPARE(rig.w.GetSubSystemClockCounter, 6);
        QCOMPARE(rig.w.WQtable[0].MSMode, 255);
        QCOMPARE(reportText(), QStringLiteral("Aquiring data ..."));
    }

    // Row 35 never gets its mode, so the timer expires with the counter at 3. The report window
    // then comes back, visible, with the incomplete text, and the counter is cleared.
    void timerRunsOut_withAModeMissing_reportsIncompleteData()
    {
        LinkRig rig;
        prepare(rig.w);
        rig.w.wq().btnMS[1]->click();
        rig.w.ProcessMessage(answer(0, 11, 1));
        rig.w.ProcessMessage(answer(3, 11, 2));
        rig.w.ProcessMessage(answer(35, 15, 0));
        // The user closes the report window before the analysis: it comes back with the report.
        Windows::existingMsReport()->close();
        QVERIFY(QTest::qWaitFor([] { return !Windows::existingMsReport(); }, 2000));
        QCOMPARE(rig.w.GetSubSystemClockCounter, 3);
        QVERIFY(QTest::qWaitFor([] { return Windows::existingMsReport() != nullptr; }, 5000));
        QCOMPARE(reportText(), QStringLiteral("Incomplete Data Received"));
        QVERIFY(Windows::existingMsReport()->isVisible());
        QCOMPARE(rig.w.GetSubSystemClockCounter, 0);
    }

    // Nothing is queued for an empty table, and the sweep ends with the no-master text once the
    // timer runs out.
    void noModuleListed_reportsNoMasterWhenTheTimerRunsOut()
    {
        LinkRig rig;
        rig.w.wq().FormatWQtab(true, true, false, true);
        rig.w.wq().btnMS[1]->click();
        QCOMPARE(rig.w.TXQ.Contents, 0);
        QVERIFY(QTest::qWaitFor([] { return reportText() != QStringLiteral("Aquiring data ..."); }, 5000));
        QCOMPARE(reportText(), QStringLiteral("Your System has no Master !!\n"));
    }

    // Over the link: a status discovery registers the modules, "WQxx (ALL)" is selected,
    // Check MS asks them all, and the report window shows the outcome.
    void checkMS_overTheLink_data()
    {
        QTest::addColumn<System>("system");
        // Module 11 is an XIRE. Row 34 is the second half of WQ71 2 with mode 0, so its line has
        // no "is" phrase. Clock 4 of row 10 reads Degraded Clock.
        QTest::newRow("one master, several slaves") << System{{{0, 0}, {1, 0}, {2, 1}, {10, 0}, {11, 2}},
                                                              {{0, 2}, {1, 1}, {2, 2}, {34, 0}, {10, 2}},
                                                              {{0, 0}, {1, 0}, {2, 1}, {34, 2}, {10, 4}},
                                                              QStringLiteral("Your Master/Slave settings are OK\n"
                                                                             "\nWQ-P  0   is Slave  - Clock = OK"
                                                                             "\nWQ-P  1   is Master - Clock = OK"
                                                                             "\nWQ71  2.0 is Slave  - No Clock"
                                                                             "\nWQ71  2.1 - Bad Clock"
                                                                             "\nWQ-P 10   is Slave  - Degraded Clock")};
        QTest::newRow("two masters") << System{{{5, 0}, {20, 1}},
                                               {{5, 1}, {20, 2}, {52, 1}},
                                               {{5, 0}, {20, 0}, {52, 0}},
                                               QStringLiteral("Your System has multiple Masters !!\n"
                                                              "\nWQ-P  5   is Master"
                                                              "\nWQ71 20.0 is Slave "
                                                              "\nWQ71 20.1 is Master")};
        // Module 1 has no mode entry, so the simulator stays silent for it and the timer ends the
        // sweep with incomplete data.
        QTest::newRow("a silent module") << System{
            {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {2, 2}}, {{0, 0}, {2, 0}}, QStringLiteral("Incomplete Data Received")};
    }
    void checkMS_overTheLink()
    {
        QFETCH(System, system);
        LinkRig rig;
        SimulatedSystem sim;
        // Each module is registered with its kind, and a WQ71 also gets its second half.
        for (const auto &[n, kind] : system.wq) {
            sim.wq[n] = {1, kind, 1000};
            if (kind == 1)
                sim.wqSecond[n] = {1, 0, 1001};
        }
        for (const auto &[row, mode] : system.mode)
            sim.wqSettings.setValue(row, 11, false, mode);
        for (const auto &[row, clock] : system.clock)
            sim.wqSettings.setValue(row, 15, false, clock);
        // A module row with no mode to tell stays silent.
        for (const auto &[n, kind] : system.wq) {
            // The second row is silenced only for a WQ71, since a WQ-P or an XIRE has no second
            // half to ask.
            for (int row : {n, n + 32})
                if ((row == n || kind == 1) && !system.mode.count(row))
                    sim.wqSettings.silence(row);
        }
        // Discovery has to succeed first, so the table holds the modules before the sweep starts.
        QVERIFY(rig.discoverWith(sim));

        QComboBox *pum = rig.w.wq().pumWQ;
        // Selecting "WQxx (ALL)" is what turns the second MS button into Check MS.
        pum->setCurrentIndex(pum->findText(QStringLiteral("WQxx (ALL)")));
        QCOMPARE(rig.w.wq().btnMS[1]->text(), QStringLiteral("Check MS"));
        rig.w.wq().btnMS[1]->click();
        QCOMPARE(reportText(), QStringLiteral("Aquiring data ..."));
        QVERIFY(QTest::qWaitFor([] { return reportText() != QStringLiteral("Aquiring data ..."); }, 5000));
        rig.w.btnConnect->click();
        QCOMPARE(reportText(), system.report);
        // Every WQ-P and WQ71 row was asked both questions, once each; the XIRE was not asked.
        // A frame repeated after a late reply (same toggle as the one before) counts once.
        const auto asked = [&rig](int d1, int d2, int d3) {
            int count = 0;
            for (qsizetype i = 0; i < rig.unit.requests.size(); ++i) {
                const Queue::QuorelMessage &r = rig.unit.requests[i];
                // A frame equal to the one before it and sent with the same toggle is a repeat,
                // and it is not counted again.
                const bool repeat =
                    i > 0 && r == rig.unit.requests[i - 1] && rig.unit.toggles[i] == rig.unit.toggles[i - 1];
                // Only four-byte requests whose D1..D3 match are counted. D1 is 32 + the module,
                // and D2 is 8 for the first half or 24 for the second.
                if (!repeat && r.Length == 4 && r.Data(0) == 0 && r.Data(1) == d1 && r.Data(2) == d2 && r.Data(3) == d3)
                    ++count;
            }
            return count;
        };
        for (const auto &[n, kind] : system.wq) {
            // The XIRE (kind 2) is never asked. WQ-P and WQ71 modules are asked each question once
            // for the first half, and only a WQ71 is asked for the second half.
            QCOMPARE(asked(32 + n, 8, 11), kind == 2 ? 0 : 1);
            QCOMPARE(asked(32 + n, 8, 15), kind == 2 ? 0 : 1);
            QCOMPARE(asked(32 + n, 24, 11), kind == 1 ? 1 : 0);
            QCOMPARE(asked(32 + n, 24, 15), kind == 1 ? 1 : 0);
        }
    }

    void reportWindow_designedGeometry_andTheResizeRule()
    {
        LinkRig rig;
        windowMSreport *w = Windows::msReport();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("QuorelNewConfig Master/Slave Report"));
        // The window opens at 420×450 with its text at (10, 10), 400×430, a minimum of 200×200 and
        // no maximize button.
        QCOMPARE(w->size(), QSize(420, 450));
        QCOMPARE(ui::contentRect(w->txtResult), QRect(10, 10, 400, 430));
        QCOMPARE(w->minimumSize(), QSize(200, 200));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);

        // After a resize the text area takes the width − 20 and the height − 25, so 300×300 →
        // 280×275. A 100×100 request is held at 200×200, which gives 180×175, and the top-left
        // stays at (10, 10).
        w->resize(300, 300);
        QVERIFY(QTest::qWaitFor([&] { return w->txtResult->size() == QSize(280, 275); }, 2000));
        w->resize(100, 100); // held at the minimum size
        QVERIFY(QTest::qWaitFor([&] { return w->txtResult->size() == QSize(180, 175); }, 2000));
        QCOMPARE(ui::contentRect(w->txtResult).topLeft(), QPoint(10, 10));
    }

    void reportWindow_appendsOnOneLine_readOnlyButSelectable()
    {
        LinkRig rig;
        windowMSreport *w = Windows::msReport();
        // AddText appends with no separator, so "a" then "b" reads "ab". Typing is ignored, but
        // the text can still be selected, and Clear empties it.
        w->AddText(QStringLiteral("a"));
        w->AddText(QStringLiteral("b"));
        QCOMPARE(w->txtResult->toPlainText(), QStringLiteral("ab"));
        w->txtResult->setFocus();
        QTest::keyClicks(w->txtResult, QStringLiteral("typed"));
        QCOMPARE(w->txtResult->toPlainText(), QStringLiteral("ab"));
        w->txtResult->selectAll();
        QCOMPARE(w->txtResult->textCursor().selectedText(), QStringLiteral("ab"));
        w->Clear();
        QCOMPARE(w->txtResult->toPlainText(), QString());
    }

    void reportWindow_isSingle_fromTheMenu_andClosesWithTheMain()
    {
        LinkRig rig;
        rig.w.show();
        // The Window menu's "Master/Slave Report".
        App()._MSreport_Action();
        windowMSreport *first = Windows::existingMsReport();
        QVERIFY(first && first->isVisible());
        first->AddText(QStringLiteral("kept"));
        App()._MSreport_Action();
        QCOMPARE(Windows::existingMsReport(), first);
        QCOMPARE(first->txtResult->toPlainText(), QStringLiteral("kept"));
        // Placed beside the main window.
        QCOMPARE(first->geometry().topLeft(), QPoint(rig.w.geometry().right() + 1 + 5, rig.w.geometry().top()));

        first->close();
        QVERIFY(QTest::qWaitFor([] { return !Windows::existingMsReport(); }, 2000));
        Windows::msReport()->AddText(QStringLiteral("new"));
        QCOMPARE(reportText(), QStringLiteral("new"));

        rig.w.close();
        QVERIFY(QTest::qWaitFor([] { return !Windows::existingMsReport(); }, 2000));
    }
};

QNC_TEST_MAIN(TestMSCheck)
#include "test_ms_check.moc"
