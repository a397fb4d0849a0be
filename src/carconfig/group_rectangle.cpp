/*
 * Paints a group's rectangle as its fill colour inside a one-pixel white border, repainting only
 * when the fill really changes.
 */
#include "carconfig/group_rectangle.h"

#include <QPainter>

GroupRectangle::GroupRectangle(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void GroupRectangle::setFillColor(const QColor &colour)
{
    if (m_fill == colour)
        return;
    m_fill = colour;
    update();
}

void GroupRectangle::setMarked(bool marked)
{
    setFillColor(QColor(marked ? Marked : Idle));
}

void GroupRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(QColor(Qt::white));
    // Shrunk by one pixel so that the right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
