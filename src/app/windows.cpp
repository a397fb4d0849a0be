#include "app/windows.h"

#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_main.h"
#include "mainwindow/window_msreport.h"
#include "status/window_status.h"

namespace {

QPointer<windowMain> mainWindow;
QPointer<windowLog> logWindow;
QPointer<windowStatus> statusWindow;
QPointer<windowOCDlog> ocdLogWindow;
QPointer<windowMSreport> msReportWindow;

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

QWidget *fbMonitor()
{
    return nullptr;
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

windowMSreport *msReport()
{
    const bool created = !msReportWindow;
    windowMSreport *w = instance(msReportWindow);
    if (created)
        w->show();
    return w;
}

windowMSreport *existingMsReport()
{
    return msReportWindow;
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
    closeIfOpen(existingMsReport());
    // The feedback monitor closes here, between the master/slave report and the OCD log.
    closeIfOpen(existingOcdLog());
}

} // namespace Windows
