#pragma once

#include <QPointer>
#include <QWidget>

class windowMain;
class windowFBmonitor;
class windowLog;
class windowMSreport;
class windowOCDlog;
class windowStatus;

// The program's windows: the one main window, and the single-instance secondary windows,
// each created on first use through its accessor and gone with its contents once closed.
namespace Windows {

windowMain *main();
// The main window as a plain widget, for code that only shows or closes it.
QWidget *mainWidget();
void setMain(windowMain *w);

// Creates the window when none exists.
windowLog *log();
// The open window, or nullptr; never creates one.
windowLog *existingLog();

// The status window is designed hidden: creating it shows nothing.
windowStatus *status();
windowStatus *existingStatus();

// The overcurrent log is shown as soon as it is created; being shown takes no keyboard focus.
windowOCDlog *ocdLog();
windowOCDlog *existingOcdLog();

// The master/slave report is shown as soon as it is created.
windowMSreport *msReport();
windowMSreport *existingMsReport();

// The feedback monitor is shown as soon as it is created.
windowFBmonitor *fbMonitor();
windowFBmonitor *existingFbMonitor();

// Shows a window and brings it to the front; nullptr is ignored.
void show(QWidget *w);
// Shows a window and brings it to the front, leaving the keyboard focus where it is: what the
// user types in another window stays there. A window shown for the first time takes no focus
// when it has Qt::WA_ShowWithoutActivating. nullptr is ignored.
void showWithoutFocus(QWidget *w);

// Closes the single-instance windows in the order the main window's closing uses:
// frame log, status, master/slave report, feedback monitor, overcurrent log.
void closeSingleInstances();

} // namespace Windows
