#pragma once

#include "core/quorel_new_config.h"

#include <QTest>

// Runs a QtTest object inside the program's own application object, headless.
#define QNC_TEST_MAIN(TestObject)                                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QuorelNewConfig app(argc, argv);                                                           \
        app.setQuitOnLastWindowClosed(false);                                                      \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
