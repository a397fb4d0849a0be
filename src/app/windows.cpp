/*
 * Keeps one QPointer per window. Each window is made with Qt::WA_DeleteOnClose, so closing it
 * deletes it and its pointer becomes null. The next call to a creating accessor then builds a
 * fresh window, with nothing kept from the last one. The existing... accessors only read the
 * pointer and never create. closeSingleInstances closes the secondary windows in a fixed order.
 */
#include "app/windows.h"

#include "feedback/window_fbmonitor.h"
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
QPointer<windowFBmonitor> fbMonitorWindow;

// Creates the window with no parent, so it is a top-level window of its own.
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
    // The check is made before instance() fills the pointer. Only a new window is shown, and an
    // existing hidden one is returned still hidden.
    const bool created = !held;
    T *w = instance(held);
    if (created)
        w->show();
    return w;
}

void closeIfOpen(QWidget *w)
{
    // A null pointer, meaning the window was never created or is already closed, is skipped.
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
    // Returns nullptr once the main window has been deleted.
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

void show(QWidget *w)
{
    if (!w)
        return;
    w->show();
    // Show, raise, then activate, so that a window that is already open but lies behind others
    // comes to the front and takes the keyboard focus.
    w->raise();
    w->activateWindow();
}

void showWithoutFocus(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
}

void closeSingleInstances()
{
    closeIfOpen(existingLog());
    closeIfOpen(existingStatus());
    closeIfOpen(existingMsReport());
    closeIfOpen(existingFbMonitor());
    closeIfOpen(existingOcdLog());
}

} // namespace Windows
