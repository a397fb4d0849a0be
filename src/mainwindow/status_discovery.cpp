/*
 * Runs status discovery as a small state machine kept in GetSystemStatusState. In state 0 it
 * clears the status window, the system values and the module tables, then sends the {1, 2}
 * request. In state 1 it branches on ProtocolVersion. The state chosen there drops straight into
 * the sends at the end in the same call: states 2 and 10 send {1, 10} and {1, 3, 31}, and state 2
 * also sends the module requests and moves to 3.
 */
#include "core/quorel_new_config.h"
#include "dispatch/module_status.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "platform/dialogs.h"
#include "status/window_status.h"
#include "ui/show_in_front.h"

void windowMain::btnStatus_Action()
{
    // ConnectionStatus 2 restarts discovery from state 0; any other value only shows the status
    // window with SetStatus(-1).
    if (App().ConnectionStatus == 2) {
        GetSystemStatusState = 0;
        GetSystemStatus();
        return;
    }
    windowStatus *status = Windows::status();
    status->SetStatus(-1);
    ui::showInFront(status);
}

void windowMain::GetSystemStatus()
{
    if (GetSystemStatusState == 0) {
        Windows::status()->ResetWindow();
        ProtocolVersion = 0;
        SystemType = 0;
        SystemVersion = 0;
        SystemLicense = 0;
        modulestatus::clearForDiscovery(WQtable, GYtable, GYXtable, NFtable);
        TXQ.Put(makeMessage({1, 2}));
        GetSystemStatusState = 1;
    } else if (GetSystemStatusState == 1) {
        const int64_t pv = ProtocolVersion;
        if (pv > 3210)
            dialogs().messageBox(QStringLiteral("Your system may support functions not covered by this software"));
        // 3201 and up asks for the configuration byte and stays in state 1. 3200 gives state 2
        // with GYX off (counter 80), 3100 gives state 10, and 0 resets to state 0 without a
        // message.
        if (pv > 3200) {
            // The configuration byte tells whether the output controllers use extended addressing.
            TXQ.Put(makeMessage({1, 14, 0, 0}));
        } else if (pv == 3200) {
            GYXenabled = 0;
            GetSystemStatusState = 2;
        } else if (pv == 3100) {
            GetSystemStatusState = 10;
            GetSubSystemStatusCounter = 0;
        } else {
            if (pv > 0)
                dialogs().messageBox(QStringLiteral("Your system (firmware) is not supported by this software"));
            GetSystemStatusState = 0;
        }
    }

    if (GetSystemStatusState == 2 || GetSystemStatusState == 10) {
        TXQ.Put(makeMessage({1, 10}));
        TXQ.Put(makeMessage({1, 3, 31}));
    }
    if (GetSystemStatusState == 2) {
        for (const Queue::QuorelMessage &request : modulestatus::moduleRequests(GYXenabled != 0))
            TXQ.Put(request);
        GetSubSystemStatusCounter = GYXenabled == 0 ? 80 : 144;
        GetSystemStatusState = 3;
    }
}
