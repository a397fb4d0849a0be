#pragma once

#include <QWidget>

namespace ui {

// Shows a window and brings it to the front with the keyboard; nullptr is ignored.
inline void showInFront(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace ui
