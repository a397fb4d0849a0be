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
// user types in another window of the program stays there. A window shown for the first time
// takes no focus when it has Qt::WA_ShowWithoutActivating; a minimised window is restored, and
// should the window manager hand it the keyboard for that, the keyboard goes back to the window
// that had it. nullptr is ignored.
void showWithoutFocus(QWidget *w);

} // namespace ui
