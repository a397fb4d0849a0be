/*
 * Shows the window that startUp returns, then runs the event loop.
 */
#include "app/start_up.h"
#include "core/quorel_new_config.h"
#include "mainwindow/window_main.h"

int main(int argc, char **argv)
{
    QuorelNewConfig app(argc, argv);
    startUp(app)->show();
    return app.exec();
}
