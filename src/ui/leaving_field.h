#pragma once

#include <QEvent>
#include <QFocusEvent>

namespace ui {

// Whether the event is a field giving up the keyboard focus for good. A context menu takes the
// focus only for a moment: that is not leaving the field.
inline bool leavesField(const QEvent *event)
{
    return event->type() == QEvent::FocusOut &&
           static_cast<const QFocusEvent *>(event)->reason() != Qt::PopupFocusReason;
}

} // namespace ui
