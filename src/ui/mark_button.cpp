#include "ui/mark_button.h"

#include <QPixmap>

void MarkButton::setMark(const QPixmap &picture)
{
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

void MarkButton::clearMark()
{
    setIcon(QIcon());
}

bool MarkButton::hasMark() const
{
    return !icon().isNull();
}

QPixmap GetGreenBackground(int width, int height)
{
    QPixmap picture(qMax(1, width), qMax(1, height));
    picture.fill(QColor(0x00, 0xFF, 0x00));
    return picture;
}
