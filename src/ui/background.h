#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

// A text field's background colour, set and read back exactly.
inline void setBackground(QWidget *field, const QColor &colour)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Base, colour);
    field->setPalette(p);
}

inline QColor background(const QWidget *field)
{
    return field->palette().color(QPalette::Base);
}

} // namespace ui
