/*
 * Sets up the application's name and version and turns on quitting when the last window closes,
 * but only once Event_Open runs. The Window handlers show their single-instance window through
 * Windows, creating it first when none is open.
 */
#include "app/quorel_new_config.h"

#include "app/windows.h"
#include "feedback/window_fbmonitor.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_msreport.h"
#include "status/window_status.h"

QuorelNewConfig::QuorelNewConfig(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("QuorelNewConfig"));
    setApplicationVersion(QStringLiteral("1.0.0"));
}

void QuorelNewConfig::Event_Open()
{
    setQuitOnLastWindowClosed(true);
}

bool QuorelNewConfig::_LogMessages_Action()
{
    LogMessages = true;
    Windows::show(Windows::log());
    return true;
}

bool QuorelNewConfig::_OCDlog_Action()
{
    Windows::show(Windows::ocdLog());
    return true;
}

bool QuorelNewConfig::_FBmonitor_Action()
{
    Windows::show(Windows::fbMonitor());
    return true;
}

bool QuorelNewConfig::_SystemStatus_Action()
{
    Windows::show(Windows::status());
    return true;
}

bool QuorelNewConfig::_MSreport_Action()
{
    Windows::show(Windows::msReport());
    return true;
}

QuorelNewConfig &App()
{
    // The cast is unchecked, so the running application object must be a QuorelNewConfig.
    return *static_cast<QuorelNewConfig *>(QCoreApplication::instance());
}
