#include "mainwindow/window_main.h"

// The WQ and NF58 pages read their modules' settings from these replies. Until the pages'
// setting commands exist, nothing asks for settings, and a reply changes nothing.
void windowMain::AnalyseWQpar(const Queue::QuorelMessage &)
{
}

void windowMain::AnalyseNFpar(const Queue::QuorelMessage &)
{
}
