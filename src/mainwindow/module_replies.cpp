#include "mainwindow/nf58_page.h"
#include "mainwindow/window_main.h"
#include "mainwindow/wq_page.h"

// The WQ and NF58 pages read their modules' settings from these replies.

void windowMain::AnalyseWQpar(const Queue::QuorelMessage &msg)
{
    // While Check MS collects, every WQ parameter reply is a sweep answer and the page stays as it is.
    if (GetSubSystemClockCounter > 0) {
        AnalyseWQsweepReply(msg);
        return;
    }
    m_wq->showParameterReply(msg);
}

void windowMain::AnalyseNFpar(const Queue::QuorelMessage &msg)
{
    m_nf58->showSettingReply(msg);
}
