/*
 * Maps the three light levels to fill colours and back, and implements the level cell on top of
 * those mappings. The cell keeps its level only as m_fill, so NextLevel, GetLevel and SetLevel all
 * pass through the levelcell functions, and the setters then call update() to repaint. Painting
 * fills the whole rectangle with the border colour and then the inner part with the fill. A press
 * is only reported through MouseDown with the press point.
 */
#include "ui/level_cell.h"

#include <QMouseEvent>
#include <QPainter>

namespace levelcell {

QColor colourOf(qint64 level)
{
    // Any other value falls through to black: for example SetLevel(5) and SetLevel(-1) both give
    // level 0.
    if (level == 2)
        return QColor::fromRgba(Level2);
    if (level == 1)
        return QColor::fromRgba(Level1);
    return QColor::fromRgba(Level0);
}

int levelOf(const QColor &fill)
{
    // rgba() includes the alpha, so a colour that matches in RGB but has a different opacity
    // counts as level 0.
    const QRgb c = fill.rgba();
    if (c == Level2)
        return 2;
    if (c == Level1)
        return 1;
    return 0;
}

QColor nextColour(const QColor &fill)
{
    const QRgb c = fill.rgba();
    if (c == Level0)
        return QColor::fromRgba(Level1);
    if (c == Level1)
        return QColor::fromRgba(Level2);
    // A colour that is neither black nor dim also wraps to black, such as one given through
    // setFillColor.
    return QColor::fromRgba(Level0);
}

} // namespace levelcell

CustomDesktopRectangle::CustomDesktopRectangle(QWidget *parent) : QWidget(parent)
{
    // A rectangle takes no keyboard focus; it is changed by the mouse or by code only.
    setFocusPolicy(Qt::NoFocus);
}

void CustomDesktopRectangle::NextLevel()
{
    setFillColor(levelcell::nextColour(m_fill));
}

qint64 CustomDesktopRectangle::GetLevel() const
{
    return levelcell::levelOf(m_fill);
}

void CustomDesktopRectangle::SetLevel(qint64 level)
{
    setFillColor(levelcell::colourOf(level));
}

void CustomDesktopRectangle::setFillColor(const QColor &fill)
{
    m_fill = fill;
    update();
}

void CustomDesktopRectangle::setBorderColor(const QColor &border)
{
    m_border = border;
    update();
}

void CustomDesktopRectangle::setBorderThickness(int thickness)
{
    // A negative thickness is clamped to 0, which makes paintEvent fill the whole rectangle with
    // the fill colour.
    m_thickness = qMax(0, thickness);
    update();
}

void CustomDesktopRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    if (m_thickness > 0) {
        p.fillRect(r, m_border);
        // Example: thickness 1 on a 20x20 cell leaves an 18x18 fill at (1,1) inside a one-pixel
        // frame. A thickness of half the side or more leaves an empty rectangle, so only the
        // border shows.
        p.fillRect(r.adjusted(m_thickness, m_thickness, -m_thickness, -m_thickness), m_fill);
    } else {
        p.fillRect(r, m_fill);
    }
}

void CustomDesktopRectangle::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    // The event is accepted, so it does not pass on to the parent widget.
    event->accept();
}
