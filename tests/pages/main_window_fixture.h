#pragma once

#include "mainwindow/window_main.h"
#include "memory_serial_port.h"
#include "scripted_dialogs.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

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

// The caption or text a control shows.
inline QString captionOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    return QString();
}
