#include "app/windows.h"

#include "feedback/window_fbmonitor.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_main.h"
#include "status/window_status.h"

namespace {

QPointer<windowMain> mainWindow;
QPointer<windowLog> logWindow;
QPointer<windowStatus> statusWindow;
QPointer<windowOCDlog> ocdLogWindow;
QPointer<windowFBmonitor> fbMonitorWindow;

template <class T> T *instance(QPointer<T> &held)
{
    if (!held) {
        held = new T;
        held->setAttribute(Qt::WA_DeleteOnClose);
    }
    return held;
}

void closeIfOpen(QWidget *w)
{
    if (w)
        w->close();
}

} // namespace

namespace Windows {

windowMain *main()
{
    return mainWindow;
}

QWidget *mainWidget()
{
    return mainWindow.data();
}

void setMain(windowMain *w)
{
    mainWindow = w;
}

windowLog *log()
{
    return instance(logWindow);
}

windowLog *existingLog()
{
    return logWindow;
}

windowFBmonitor *fbMonitor()
{
    const bool created = !fbMonitorWindow;
    windowFBmonitor *w = instance(fbMonitorWindow);
    if (created)
        w->show();
    return w;
}

windowFBmonitor *existingFbMonitor()
{
    return fbMonitorWindow;
}

windowStatus *status()
{
    return instance(statusWindow);
}

windowStatus *existingStatus()
{
    return statusWindow;
}

windowOCDlog *ocdLog()
{
    const bool created = !ocdLogWindow;
    windowOCDlog *w = instance(ocdLogWindow);
    if (created)
        w->show();
    return w;
}

windowOCDlog *existingOcdLog()
{
    return ocdLogWindow;
}

QWidget *msReport()
{
    return nullptr;
}

void show(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

void closeSingleInstances()
{
    closeIfOpen(existingLog());
    closeIfOpen(existingStatus());
    // The master/slave report closes here, between status and feedback monitor.
    closeIfOpen(existingFbMonitor());
    closeIfOpen(existingOcdLog());
}

} // namespace Windows
