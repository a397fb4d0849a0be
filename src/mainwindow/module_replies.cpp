#include "mainwindow/window_main.h"
#include "mainwindow/wq_page.h"

// The WQ and NF58 pages read their modules' settings from these replies.

void windowMain::AnalyseWQpar(const Queue::QuorelMessage &msg)
{
    // While a Check MS sweep collects answers, every WQ parameter reply is one of them.
    if (GetSubSystemClockCounter > 0) {
        MSsweepReply(msg);
        return;
    }
    m_wq->showParameterReply(msg);
}

// The Check MS sweep is not part of this program yet: nothing starts one, so the counter stays
// at 0 and no reply comes here. The sweep stores its answers in the WQ table from here.
void windowMain::MSsweepReply(const Queue::QuorelMessage &)
{
}

// Nothing on the NF58 page asks for settings yet: its replies change nothing.
void windowMain::AnalyseNFpar(const Queue::QuorelMessage &)
{
}
