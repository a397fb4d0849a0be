/*
 * Keeps one guarded pointer per secondary window and hands the window out on demand. The plain
 * accessors create a missing window; the shown variants also show one they have just created; the
 * existing* accessors only read the pointer. WA_DeleteOnClose deletes a closed window and its
 * QPointer then reads null, so the next accessor builds a fresh one.
 */
#include "mainwindow/windows.h"

#include "feedback/window_fbmonitor.h"
#include "log/window_log.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_msreport.h"
#include "status/window_status.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<windowLog> logWindow;
QPointer<windowStatus> statusWindow;
QPointer<windowOCDlog> ocdLogWindow;
QPointer<windowMSreport> msReportWindow;
QPointer<windowFBmonitor> fbMonitorWindow;

template <class T> T *instance(QPointer<T> &held)
{
    if (!held) {
        held = new T;
        held->setAttribute(Qt::WA_DeleteOnClose);
    }
    return held;
}

// A window that is shown as soon as it is created.
template <class T> T *shownInstance(QPointer<T> &held)
{
    // Read before instance() fills held, since afterwards a new window could not be told from an
    // existing one. An existing window keeps whatever shown or hidden state it has.
    const bool created = !held;
    T *w = instance(held);
    if (created)
        w->show();
    return w;
}

void closeIfOpen(QWidget *w)
{
    if (w)
        w->close();
}

} // namespace

namespace Windows {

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
    return shownInstance(fbMonitorWindow);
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
    return shownInstance(ocdLogWindow);
}

windowOCDlog *existingOcdLog()
{
    return ocdLogWindow;
}

windowMSreport *msReport()
{
    return shownInstance(msReportWindow);
}

windowMSreport *existingMsReport()
{
    return msReportWindow;
}

// Each closed window deletes itself and its pointer empties.
void closeSingleInstances()
{
    closeIfOpen(existingLog());
    closeIfOpen(existingStatus());
    closeIfOpen(existingMsReport());
    closeIfOpen(existingFbMonitor());
    closeIfOpen(existingOcdLog());
}

} // namespace Windows
