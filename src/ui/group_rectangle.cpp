/*
 * Paints a filled rectangle with a two-colour border: top and left edges in one colour, bottom and
 * right edges in another. Each setter stores its value and schedules a repaint.
 */
#include "ui/group_rectangle.h"

#include <QPainter>

GroupRectangle::GroupRectangle(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void GroupRectangle::setFillColor(const QColor &fill)
{
    m_fill = fill;
    update();
}

void GroupRectangle::setTopLeftColor(const QColor &colour)
{
    m_topLeft = colour;
    update();
}

void GroupRectangle::setBottomRightColor(const QColor &colour)
{
    m_bottomRight = colour;
    update();
}

void GroupRectangle::setBorderThickness(int thickness)
{
    // A negative thickness is clamped to 0, which draws the fill alone.
    m_thickness = qMax(0, thickness);
    update();
}

void GroupRectangle::setMarked(bool marked)
{
    setFillColor(QColor(QRgb(marked ? MarkedFill : GroupFill)));
}

void GroupRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_fill);
    const int t = m_thickness;
    if (t <= 0)
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), t), m_topLeft);
    p.fillRect(QRect(r.left(), r.top(), t, r.height()), m_topLeft);
    // The bottom and right strips are painted last, so they cover the top-right and bottom-left
    // corners. With height 20 and t 2, bottom() is 19 and the strip covers rows 18 and 19.
    p.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), m_bottomRight);
    p.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), m_bottomRight);
}
