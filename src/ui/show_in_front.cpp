#include "ui/show_in_front.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

// Watches a window just restored from the minimised state for a short while. Restoring maps the
// window again, and some window managers give every window they map from the task bar the
// keyboard focus; when that happens, the keyboard goes back to the window the user was typing in.
// The watch ends at that activation, or once the window manager has long had time to make it, so
// a later click on the restored window keeps the keyboard there.
class KeyboardReturn : public QObject {
public:
    static constexpr int WatchMs = 1000;

    KeyboardReturn(QWidget *restored, QWidget *typing) : QObject(restored), m_typing(typing)
    {
        restored->installEventFilter(this);
        QTimer::singleShot(WatchMs, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            if (m_typing && m_typing->isVisible())
                m_typing->activateWindow();
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_typing;
};

} // namespace

void showWithoutFocus(QWidget *w)
{
    if (!w)
        return;
    if (w->isMinimized()) {
        QWidget *typing = QApplication::activeWindow();
        if (typing && typing != w)
            new KeyboardReturn(w, typing);
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }
    w->show();
    w->raise();
}

} // namespace ui
