#include "ui/caption_fit.h"

#include "ui/mark_button.h"
#include "ui/place.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {
const char *const otherCaptionsProperty = "qnc_other_captions";

// The smallest font the fitting steps down to; below it text is no longer readable.
constexpr qreal smallestPoints = 6.0;

int textWidth(const QFontMetrics &metrics, const QString &text, int flags)
{
    return metrics.size(flags, text).width();
}

// Width a label's text needs and the width the label gives it, as QLabel draws it: inside the
// contents rectangle less the margin, less the indent on the side the text is aligned to.
CutCaption labelRoom(const QLabel *label, const QString &text)
{
    const QFontMetrics metrics = label->fontMetrics();
    int needed = 0;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        needed = int(std::ceil(document.idealWidth()));
    } else if (label->wordWrap()) {
        // A wrapped caption needs the width of its longest word.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            needed = qMax(needed, metrics.horizontalAdvance(word));
    } else {
        needed = textWidth(metrics, text, 0);
    }
    int available = label->contentsRect().width() - 2 * label->margin();
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    const Qt::Alignment align = label->alignment();
    if (indent > 0 && (align & (Qt::AlignLeft | Qt::AlignRight)))
        available -= indent;
    return {label, text, needed, available};
}

// A push button draws its caption inside the style's contents rectangle, beside its icon; a
// button with the received-value mark draws the mark as its face and the caption in a
// rectangle of its own.
CutCaption pushButtonRoom(const QPushButton *button, const QString &text)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (auto *marked = qobject_cast<const MarkButton *>(button))
        room = room.intersected(marked->captionRect());
    else if (!button->icon().isNull())
        room.setWidth(room.width() - button->iconSize().width() - 4);
    return {button, text, textWidth(button->fontMetrics(), text, Qt::TextShowMnemonic), room.width()};
}

// Check boxes and option buttons draw their caption in the style's contents rectangle, right of
// the indicator.
CutCaption indicatorButtonRoom(const QAbstractButton *button, const QString &text, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    return {button, text, textWidth(button->fontMetrics(), text, Qt::TextShowMnemonic), room.width()};
}

// A group box title must end inside the box.
CutCaption groupTitleRoom(const QGroupBox *box, const QString &text)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = text;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return {box, text, textWidth(box->fontMetrics(), text, Qt::TextShowMnemonic), box->width() - label.left()};
}

QString shownCaption(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return QString();
}

void addCutCaptions(const QWidget *w, QList<CutCaption> &cut)
{
    QStringList captions{shownCaption(w)};
    captions += w->property(otherCaptionsProperty).toStringList();
    for (const QString &caption : captions) {
        if (caption.isEmpty())
            continue;
        CutCaption room;
        if (auto *label = qobject_cast<const QLabel *>(w))
            room = labelRoom(label, caption);
        else if (auto *button = qobject_cast<const QPushButton *>(w))
            room = pushButtonRoom(button, caption);
        else if (auto *check = qobject_cast<const QCheckBox *>(w))
            room = indicatorButtonRoom(check, caption, QStyle::SE_CheckBoxContents);
        else if (auto *radio = qobject_cast<const QRadioButton *>(w))
            room = indicatorButtonRoom(radio, caption, QStyle::SE_RadioButtonContents);
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            room = groupTitleRoom(box, caption);
        else
            continue;
        if (room.needed > room.available)
            cut << room;
    }
}
} // namespace

void alsoShows(QWidget *control, const QStringList &captions)
{
    QStringList known = control->property(otherCaptionsProperty).toStringList();
    known += captions;
    control->setProperty(otherCaptionsProperty, known);
}

QList<CutCaption> cutCaptions(const QWidget *root)
{
    QList<CutCaption> cut;
    addCutCaptions(root, cut);
    for (const QWidget *w : root->findChildren<QWidget *>())
        addCutCaptions(w, cut);
    return cut;
}

void fitCaptions(QWidget *window)
{
    QWidget *root = contentRoot(window);
    QFont font = root->font();
    // A desktop font sized in pixels has no point size to step down: take the one it shows at.
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(QFontInfo(font).pointSizeF());
    while (font.pointSizeF() > smallestPoints && !cutCaptions(root).isEmpty()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        root->setFont(font);
    }
}

} // namespace ui
