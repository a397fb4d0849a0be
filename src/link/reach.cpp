/*
 * Keeps one process-wide record of the main window, its queue and its registries; setMain replaces
 * it whole and forgetMain empties it.
 */
#include "link/reach.h"

#include <QPointer>
#include <QWidget>

namespace {
struct Main {
    QPointer<QWidget> widget;
    Queue *txq = nullptr;
    WindowRegistries *registries = nullptr;
};

Main &current()
{
    static Main m;
    return m;
}
} // namespace

namespace reach {

void setMain(QWidget *main, Queue *txq, WindowRegistries *registries)
{
    current() = Main{main, txq, registries};
}

void forgetMain(const QWidget *main)
{
    if (current().widget == main)
        current() = Main{};
}

QWidget *mainWidget()
{
    return current().widget;
}

Queue *transmitQueue()
{
    // The QPointer turns null when the widget is destroyed, so the queue and the registries read
    // as nullptr even if forgetMain was never called.
    return current().widget ? current().txq : nullptr;
}

WindowRegistries *registries()
{
    return current().widget ? current().registries : nullptr;
}

} // namespace reach
