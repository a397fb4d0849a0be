/*
 * Implements the mark button. The mark lives only as the button's icon, so hasMark just tests
 * whether an icon is set. paintEvent draws the parts itself in a fixed order: the bevel without
 * text or icon, then the mark over the face, then the caption in captionRect, then the focus
 * frame. GetGreenBackground builds the picture that setMark takes.
 */
#include "ui/mark_button.h"

#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

void MarkButton::setMark(const QPixmap &picture)
{
    setIcon(QIcon(picture));
    // The icon size follows the picture, so pixmap(iconSize()) at paint time returns the picture
    // at its own size.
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

void MarkButton::setCaptionAlignment(Qt::Alignment alignment, int inset)
{
    // The vertical bits are dropped because paintEvent always adds Qt::AlignVCenter itself.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    m_inset = inset;
    update();
}

void MarkButton::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    setPalette(p);
}

QRect MarkButton::captionRect() const
{
    QRect r = rect();
    // Example: AlignLeft with inset 6 on an 80-pixel button gives the caption x 6..79, and
    // AlignRight with inset 6 gives 0..73. AlignHCenter keeps the whole rectangle and ignores the
    // inset.
    if (m_alignment & Qt::AlignLeft)
        r.setLeft(m_inset);
    else if (m_alignment & Qt::AlignRight)
        r.setRight(width() - 1 - m_inset);
    return r;
}

void MarkButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are cleared so that the style draws only the bevel; otherwise the caption and
    // the mark would appear twice.
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    if (hasMark()) {
        // The mark fills the face inside the bevel; the caption is drawn over it.
        const QRect face = rect().adjusted(2, 2, -2, -2);
        p.drawPixmap(face, icon().pixmap(iconSize()));
    }

    // TextShowMnemonic underlines the letter after an & in the caption. The palette and the
    // enabled state together give the disabled caption its colour.
    p.drawItemText(captionRect(), int(m_alignment | Qt::AlignVCenter) | Qt::TextShowMnemonic, palette(), isEnabled(),
                   text(), QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the QStyleOption base part of option is copied (state, palette, direction). Its
        // rect is then replaced with the style's focus rectangle.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

QPixmap GetGreenBackground(int width, int height)
{
    // Sizes below 1 are raised to 1, so the pixmap is never null.
    QPixmap picture(qMax(1, width), qMax(1, height));
    picture.fill(QColor(0x00, 0xFF, 0x00));
    return picture;
}
