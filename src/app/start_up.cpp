/*
 * Connects the Window menu's items to the application's handlers by item name, then starts the
 * program. It sets the quit rule, binds the shared menu bar and creates the main window, which
 * deletes itself when closed.
 */
#include "app/start_up.h"

#include "core/quorel_new_config.h"
#include "mainwindow/main_menu_bar.h"
#include "mainwindow/window_main.h"

#include <QAction>

void bindWindowMenu(MainMenuBar &bar, QuorelNewConfig &app)
{
    struct Binding {
        const char *item;
        bool (QuorelNewConfig::*handler)();
    };
    static constexpr Binding bindings[] = {
        {"LogMessages", &QuorelNewConfig::_LogMessages_Action},
        {"SystemStatus", &QuorelNewConfig::_SystemStatus_Action},
        {"MSreport", &QuorelNewConfig::_MSreport_Action},
        {"FBmonitor", &QuorelNewConfig::_FBmonitor_Action},
        {"OCDlog", &QuorelNewConfig::_OCDlog_Action},
    };
    for (const Binding &b : bindings) {
        // A name missing from the bar is skipped without any message.
        if (QAction *a = bar.item(QString::fromLatin1(b.item)))
            QObject::connect(a, &QAction::triggered, &app, [&app, h = b.handler] { (app.*h)(); });
    }
}

windowMain *startUp(QuorelNewConfig &app)
{
    app.Event_Open();
    bindWindowMenu(mainMenuBar(), app);
    // The window is not shown here; the caller shows it.
    auto *main = new windowMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    return main;
}
