#pragma once

#include <QPushButton>

// A bevel button that can carry the received-value mark: a green picture of the button's own
// size as its icon, set when a value has been received and cleared when it is edited.
class MarkButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void setMark(const QPixmap &picture);
    void clearMark();
    bool hasMark() const;
};

// A picture of the given size filled with &h00FF00: the received-value mark.
QPixmap GetGreenBackground(int width, int height);
