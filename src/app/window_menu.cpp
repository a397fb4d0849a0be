// The application's Window menu handlers: each shows its single-instance window, creating it
// when none is open. They live here, with the windows they create, while the application
// object and its flags sit below every window.
#include "core/quorel_new_config.h"
#include "feedback/window_fbmonitor.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_msreport.h"
#include "mainwindow/windows.h"
#include "status/window_status.h"
#include "ui/show_in_front.h"

bool QuorelNewConfig::_LogMessages_Action()
{
    LogMessages = true;
    ui::showInFront(Windows::log());
    return true;
}

bool QuorelNewConfig::_OCDlog_Action()
{
    ui::showInFront(Windows::ocdLog());
    return true;
}

bool QuorelNewConfig::_FBmonitor_Action()
{
    ui::showInFront(Windows::fbMonitor());
    return true;
}

bool QuorelNewConfig::_SystemStatus_Action()
{
    ui::showInFront(Windows::status());
    return true;
}

bool QuorelNewConfig::_MSreport_Action()
{
    ui::showInFront(Windows::msReport());
    return true;
}
