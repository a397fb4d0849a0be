#include "mainwindow/clock_check.h"
#include "mainwindow/window_main.h"
#include "mainwindow/window_msreport.h"
#include "mainwindow/windows.h"
#include "mainwindow/wq_page.h"
#include "ui/mark_button.h"
#include "ui/show_in_front.h"

// Check MS: asks every WQ-P and WQ71 module for its master/slave mode and its clock state and
// reports whether the system has exactly one clock master.

void windowMain::CheckMS()
{
    // A sweep that is still collecting starts over.
    GetSubSystemClockCounter = 0;
    windowMSreport *report = Windows::msReport();
    report->Clear();
    ui::showInFront(report);
    report->AddText(QStringLiteral("Aquiring data ..."));
    // The requests travel whenever the link is up: no connection check.
    for (const Queue::QuorelMessage &request : clockcheck::startSweep(WQtable)) {
        TXQ.Put(request);
        ++GetSubSystemClockCounter;
    }
    tmrClockCheck.setSingleShot(true);
    tmrClockCheck.start();
}

void windowMain::AnalyseWQsweepReply(const Queue::QuorelMessage &msg)
{
    if (GetSubSystemClockCounter <= 0 || !clockcheck::storeAnswer(WQtable, msg))
        return;
    // Every answer gives the others a full second again.
    tmrClockCheck.start();
    if (--GetSubSystemClockCounter == 0)
        AnalyseWQclockData();
}

void windowMain::AnalyseWQclockData()
{
    // Later replies are no longer sweep answers.
    tmrClockCheck.stop();
    GetSubSystemClockCounter = 0;
    windowMSreport *report = Windows::msReport();
    report->Clear();
    report->AddText(clockcheck::report(WQtable));
}

void windowMain::tmrClockCheck_Action()
{
    AnalyseWQclockData();
}
