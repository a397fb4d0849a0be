#include "app/windows.h"

#include "log/window_log.h"
#include "mainwindow/window_main.h"

namespace {

QPointer<windowMain> mainWindow;
QPointer<windowLog> logWindow;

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

QWidget *ocdLog()
{
    return nullptr;
}

QWidget *fbMonitor()
{
    return nullptr;
}

QWidget *status()
{
    return nullptr;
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
}

} // namespace Windows
