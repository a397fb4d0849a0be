#pragma once

#include "caption_of.h"
#include "mainwindow/window_main.h"
#include "memory_serial_port.h"
#include "scripted_dialogs.h"

// A main window on an in-memory serial line, with dialogs answered from a script.
struct MainWindowFixture {
    ScriptedDialogs dialogs;
    MemorySerialPort port;
    windowMain window{&port};

    QWidget *page(windowMain::Page p) const { return window.page(p); }

    // The control of that designed name on the page; nullptr when there is none.
    template <class T = QWidget> T *control(windowMain::Page p, const QString &name) const
    {
        return page(p)->findChild<T *>(name);
    }
};
