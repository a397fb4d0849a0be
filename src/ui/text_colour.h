#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

// A control's text colour; designed colours are written &hRRGGBB, i.e. QRgb 0xRRGGBB.
inline void setTextColour(QWidget *w, QRgb rgb)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(rgb));
    p.setColor(QPalette::Text, QColor(rgb));
    p.setColor(QPalette::ButtonText, QColor(rgb));
    w->setPalette(p);
}

inline QRgb textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF;
}

} // namespace ui
