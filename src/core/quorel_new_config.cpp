/*
 * Names the application; App() casts the global instance and is valid only while this object
 * exists.
 */
#include "core/quorel_new_config.h"

QuorelNewConfig::QuorelNewConfig(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("QuorelNewConfig"));
    setApplicationVersion(QStringLiteral("1.0.0"));
}

void QuorelNewConfig::Event_Open()
{
    setQuitOnLastWindowClosed(true);
}

QuorelNewConfig &App()
{
    return *static_cast<QuorelNewConfig *>(QCoreApplication::instance());
}
