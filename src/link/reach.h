#pragma once

class QWidget;
class Queue;
struct WindowRegistries;

// What every other window reaches of the main window, set by the main window for its lifetime:
// the window itself (others open beside it), its transmit queue and its registries of
// per-number windows. Each is nullptr while there is no main window.
namespace reach {

void setMain(QWidget *main, Queue *txq, WindowRegistries *registries);
// Called by the main window as it goes; nothing changes when another window is registered.
void forgetMain(const QWidget *main);

QWidget *mainWidget();
Queue *transmitQueue();
WindowRegistries *registries();

} // namespace reach
