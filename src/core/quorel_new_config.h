#pragma once

#include <QApplication>
#include <cstdint>

// The application object, reached everywhere as App(). It holds the four flags that the
// link, the main window and the secondary windows share, and answers the Window menu.
class QuorelNewConfig : public QApplication {
    Q_OBJECT
public:
    QuorelNewConfig(int &argc, char **argv);

    // True while the frame log window is open; every writer of a log line tests it first.
    bool LogMessages = false;
    // 0 disconnected, 1 connecting, 2 connected, 3 transparent mode requested.
    int64_t ConnectionStatus = 0;
    // True while the feedback monitor exists.
    bool FBmonitor = false;
    // 0 not yet reported or disconnected, 1 Fault, 2 Stop, 3 Run.
    int64_t ControlStatus = 0;

    // Sets the rule by which the program ends: when its last window has closed.
    void Event_Open();

    // Window menu handlers; each shows its window and reports the command handled. They are
    // defined with the windows they create (app/window_menu.cpp).
    bool _LogMessages_Action();
    bool _OCDlog_Action();
    bool _FBmonitor_Action();
    bool _SystemStatus_Action();
    bool _MSreport_Action();
};

// The single application object.
QuorelNewConfig &App();
