// Opens the application's windows in a chosen state, for screenshots of layouts:
//   qnc_showcase [tab N] [log] ...
// Each argument names something to show; the main window is always shown.
#include "app/main_menu_bar.h"
#include "app/quorel_new_config.h"
#include "app/start_up.h"
#include "app/windows.h"
#include "log/window_log.h"
#include "mainwindow/window_main.h"
#include "ui/tab_panel.h"

int main(int argc, char **argv)
{
    QuorelNewConfig app(argc, argv);
    app.Event_Open();
    bindWindowMenu(mainMenuBar(), app);
    auto *main = new windowMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->move(0, 0);
    main->show();

    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("tab") && i + 1 < args.size())
            main->tabMain->setCurrentIndex(args[++i].toInt());
        else if (args[i] == QLatin1String("log")) {
            app._LogMessages_Action();
            Windows::existingLog()->AddText(QStringLiteral("TX: 02 01 02\nRX: 04 01 02 1A 04\n"));
        }
    }
    return app.exec();
}
