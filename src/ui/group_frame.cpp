/*
 * Paints an untitled group box as a plain outline in the palette's Mid colour.
 */
#include "ui/group_frame.h"

#include <QPainter>

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
