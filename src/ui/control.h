#pragma once

#include "ui/place.h"

#include <QString>
#include <QWidget>

namespace ui {

// The object name of member `index` of a control array: "name(index)".
inline QString indexedName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

inline QString indexedName(const char *name, int index)
{
    return indexedName(QString::fromLatin1(name), index);
}

// A new control of kind T on parent, under its designed name and at its designed place
// (content coordinates).
template <class T> T *control(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    place(w, left, top, width, height);
    return w;
}

template <class T> T *control(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    return control<T>(parent, QString::fromLatin1(name), left, top, width, height);
}

} // namespace ui
