#pragma once

#include "core/quorel_new_config.h"
#include "link/quorel_link.h"
#include "link/serial_connection.h"
#include "log/window_log.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "memory_serial_port.h"
#include "scripted_dialogs.h"
#include "simulated_unit.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The main window on an in-memory line with a simulated unit behind it, and scripted dialogs.
// Resets the application flags, so that every test starts as the program does.
struct LinkRig {
    LinkRig()
    {
        App().LogMessages = false;
        App().ConnectionStatus = 0;
        App().ControlStatus = 0;
        App().FBmonitor = false;
        unit.attach(port);
    }
    ~LinkRig()
    {
        if (windowLog *log = Windows::existingLog())
            delete log;
        App().LogMessages = false;
        App().ConnectionStatus = 0;
    }

    // Selects the first port and presses Connect.
    void connect()
    {
        w.pumDevices->setCurrentIndex(0);
        w.btnConnect->click();
    }
    // Connects and waits for the first reply to complete the connection.
    bool connectAndWait()
    {
        connect();
        return QTest::qWaitFor([] { return App().ConnectionStatus == 2; }, 2000);
    }
    // Opens the frame log as the Window menu does.
    windowLog *openLog()
    {
        App()._LogMessages_Action();
        return Windows::existingLog();
    }
    // Puts system (a simulated system or anything that responds as one) behind the unit, opens
    // the frame log, connects and runs a status discovery to its end.
    template <class System> bool discoverWith(System &system)
    {
        unit.respond = [&system](const Queue::QuorelMessage &r) { return system.respond(r); };
        openLog();
        if (!connectAndWait())
            return false;
        w.btnStatus->click();
        return QTest::qWaitFor([this] { return logText().contains(QStringLiteral("Status Complete")); }, 5000);
    }
    QString logText() const
    {
        windowLog *log = Windows::existingLog();
        if (!log)
            return QString();
        log->flush(); // lines written in this pass of the event loop are shown at its end
        return log->textLog->toPlainText();
    }
    // Bytes as hex pairs separated by blanks, upper case: "28 D8".
    static QString hex(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex(' ').toUpper()); }

    ScriptedDialogs dialogs;
    MemorySerialPort port;
    SimulatedUnit unit;
    windowMain w{&port};
};
