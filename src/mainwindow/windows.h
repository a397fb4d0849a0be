#pragma once

class windowFBmonitor;
class windowLog;
class windowMSreport;
class windowOCDlog;
class windowStatus;

// The program's single-instance secondary windows, each created on first use through its
// accessor and gone with its contents once closed.
namespace Windows {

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

// Closes the single-instance windows in the order the main window's closing uses:
// frame log, status, master/slave report, feedback monitor, overcurrent log.
void closeSingleInstances();

} // namespace Windows
