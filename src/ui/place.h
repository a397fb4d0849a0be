#pragma once

#include <QRect>

class QWidget;

// Designed positions count from the top-left corner of a window's content area, also for
// controls inside group boxes and on tab pages. The content area is the widget marked as
// root; place() converts to the parent's own coordinates by walking up to it.
namespace ui {

void markContentRoot(QWidget *root);
// The content area of window: the window itself or the widget inside it marked as root.
QWidget *contentRoot(QWidget *window);

// Gives w its designed geometry in content coordinates (fixed size).
void place(QWidget *w, int left, int top, int width, int height);
// Moves w to a designed Top, keeping its Left and size.
void setTop(QWidget *w, int top);

// w's geometry in content coordinates, as designed.
QRect contentRect(const QWidget *w);

// Placement of a secondary window beside the main window: when the main window's right edge
// lies more than 50 pixels inside the first screen, 5 pixels right of it at its top. Without a
// main window the window keeps its place.
void placeBesideMain(QWidget *window, const QWidget *main);

} // namespace ui
