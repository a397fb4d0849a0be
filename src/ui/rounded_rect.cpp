#include "ui/rounded_rect.h"

#include <QPainter>

RoundedRect::RoundedRect(QWidget *parent) : QWidget(parent)
{
}

void RoundedRect::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void RoundedRect::setBorder(const QColor &border)
{
    if (border == m_border)
        return;
    m_border = border;
    update();
}

void RoundedRect::setCorner(int width, int height)
{
    m_cornerWidth = width;
    m_cornerHeight = height;
    update();
}

void RoundedRect::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(m_border, 1));
    // Corner width and height are the sizes of the rounded ends, twice their radii.
    p.setBrush(m_fill);
    // The one-pixel border lies on the outermost pixels of the rectangle.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(r, m_cornerWidth / 2.0, m_cornerHeight / 2.0);
}
