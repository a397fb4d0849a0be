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

// Shows a window and brings it to the front, leaving the keyboard focus where it is: what the
// user types in another window stays there. A window shown for the first time takes no focus
// when it has Qt::WA_ShowWithoutActivating. nullptr is ignored.
inline void showWithoutFocus(QWidget *w)
{
    if (!w)
        return;
    w->show();
    w->raise();
}

} // namespace ui
