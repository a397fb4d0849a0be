/*
 * Converts between designed content coordinates and Qt's parent-relative ones. The content root is
 * tagged with a dynamic property. originOf adds up positions from a widget upwards until it
 * reaches the tagged root or a window. place and setTop subtract the parent's origin, and
 * contentRect adds the widget's own. If no root is marked, the walk runs up to the window.
 */
#include "ui/place.h"

#include "platform/dialogs.h"

#include <QWidget>

namespace ui {

namespace {
const char *const rootProperty = "qnc_content_root";

// Offset of w's own origin from the content root.
QPoint originOf(const QWidget *w)
{
    QPoint offset(0, 0);
    // The root's own pos is not added, because offsets count from its top-left corner. A null
    // widget gives (0,0).
    for (const QWidget *p = w; p && !p->property(rootProperty).toBool(); p = p->parentWidget()) {
        // A window's pos is in screen coordinates, so the walk stops there without adding it.
        if (p->isWindow())
            break;
        offset += p->pos();
    }
    return offset;
}
} // namespace

void markContentRoot(QWidget *root)
{
    root->setProperty(rootProperty, true);
}

QWidget *contentRoot(QWidget *window)
{
    if (window->property(rootProperty).toBool())
        return window;
    // findChildren searches all descendants, so a root nested deep in the window is found; the
    // first marked widget found wins.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->property(rootProperty).toBool())
            return w;
    }
    return window;
}

void place(QWidget *w, int left, int top, int width, int height)
{
    const QPoint parentOrigin = originOf(w->parentWidget());
    w->setGeometry(left - parentOrigin.x(), top - parentOrigin.y(), width, height);
    // The fixed size keeps layouts from changing the designed size.
    w->setFixedSize(width, height);
}

void setTop(QWidget *w, int top)
{
    const QPoint parentOrigin = originOf(w->parentWidget());
    w->move(w->x(), top - parentOrigin.y());
}

QRect contentRect(const QWidget *w)
{
    return QRect(originOf(w), w->size());
}

void placeBesideMain(QWidget *window, const QWidget *main)
{
    if (!main)
        return;
    const QRect m = main->geometry();
    // Example: a main window at x 100 with width 550 has its right edge at 650. With screen width
    // 701 the window moves to x 655. With 700 it stays put, because 650 < 650 is false.
    if (m.x() + m.width() < dialogs().firstScreenWidth() - 50)
        window->setGeometry(QRect(QPoint(m.x() + m.width() + 5, m.y()), window->size()));
}

} // namespace ui
