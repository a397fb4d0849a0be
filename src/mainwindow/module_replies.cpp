#include "mainwindow/window_main.h"

// The WQ and NF58 pages read their modules' settings from these replies. Until the pages'
// setting commands exist, nothing asks for settings, and outside Check MS a reply changes nothing.
void windowMain::AnalyseWQpar(const Queue::QuorelMessage &msg)
{
    // While Check MS collects, every reply is a sweep answer and the page stays as it is.
    if (GetSubSystemClockCounter > 0) {
        AnalyseWQsweepReply(msg);
        return;
    }
}

void windowMain::AnalyseNFpar(const Queue::QuorelMessage &)
{
}
