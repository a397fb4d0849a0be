#include "app/main_menu_bar.h"
#include "app/quorel_new_config.h"
#include "app/start_up.h"
#include "mainwindow/window_main.h"

int main(int argc, char **argv)
{
    QuorelNewConfig app(argc, argv);
    app.Event_Open();
    bindWindowMenu(mainMenuBar(), app);

    auto *main = new windowMain;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    return app.exec();
}
