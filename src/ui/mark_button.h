#pragma once

#include <QPushButton>

// A bevel button that can carry the received-value mark: a green picture of the button's own
// size as its icon, set when a value has been received and cleared when it is edited. The mark
// is drawn as the button's face behind its caption, so the caption stays readable. The
// caption can stand at the left or right edge with an inset, and the face can have a colour
// of its own.
class MarkButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void setMark(const QPixmap &picture);
    void clearMark();
    bool hasMark() const;

    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter; inset counts from that edge.
    void setCaptionAlignment(Qt::Alignment alignment, int inset);

    void setBackgroundColour(const QColor &colour);

    // The rectangle the caption is drawn in, after its alignment and inset.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    int m_inset = 0;
};

// A picture of the given size filled with &h00FF00: the received-value mark.
QPixmap GetGreenBackground(int width, int height);
