/*
 * Builds the widgets of the main window's Control page and ties its fourteen number fields to
 * windowMain's properties. The constructor runs a fixed sequence: it creates the widgets, chains
 * the keyboard order, binds the number fields through the m_fields table, and then connects the
 * buttons. Each number field's text change, arrows and leaving of the field pass through one
 * shared handler, which gets the table row. That row says which property to read or write through
 * a member pointer. The upper bounds are worked out again on each event from
 * controlfields::upperBounds and the current state of the three check boxes, so ticking a box
 * changes the next clamp without any rebinding.
 */
#include "mainwindow/control_page.h"

#include "core/field_values.h"
#include "feedback/window_fbmonitor.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "ui/background.h"
#include "ui/control.h"
#include "ui/leaving_field.h"
#include "ui/show_in_front.h"
#include "ui/text_colour.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

using controlfields::Field;

namespace {

// A one-line label in black; field labels are right-aligned against their field, the three
// area headings centred over their area.
QLabel *label(QWidget *page, const char *name, const char *text, Qt::Alignment align, int left, int top, int width,
              int height)
{
    auto *l = ui::control<QLabel>(page, name, left, top, width, height);
    l->setText(QString::fromLatin1(text));
    l->setAlignment(align | Qt::AlignVCenter);
    ui::setTextColour(l, 0x000000);
    return l;
}

// Field labels all share a height of 20 pixels and right alignment, so the label text ends just
// left of its field.
QLabel *fieldLabel(QWidget *page, const char *name, const char *text, int left, int top, int width)
{
    return label(page, name, text, Qt::AlignRight, left, top, width, 20);
}

// A number field: black text on white, right-aligned; any text may be typed, the handlers
// turn it into a bounded number.
QLineEdit *numberField(QWidget *page, const char *name, const char *text, int left, int top, int width)
{
    // Number fields use a height of 22, two pixels taller than their labels.
    auto *t = ui::control<QLineEdit>(page, name, left, top, width, 22);
    t->setText(QString::fromLatin1(text));
    t->setAlignment(Qt::AlignRight);
    ui::setBackground(t, QColor(QRgb(0xFFFFFF)));
    ui::setTextColour(t, 0x000000);
    return t;
}

// The arrow pair has a fixed 13×23 size and sits just right of its number field.
UpDown *arrows(QWidget *page, const char *name, int left, int top)
{
    return ui::control<UpDown>(page, name, left, top, 13, 23);
}

// The name is a QString so that names built by ui::indexedName for the array buttons can be passed
// straight in.
QPushButton *button(QWidget *page, const QString &name, const char *caption, int left, int top, int width, int height)
{
    auto *b = ui::control<QPushButton>(page, name, left, top, width, height);
    b->setText(QString::fromLatin1(caption));
    // With auto-default off, a button does not become the default when it takes the focus, so it
    // does not claim the Return key.
    b->setAutoDefault(false);
    return b;
}

QCheckBox *checkBox(QWidget *page, const char *name, const char *caption, int left, int top, int width)
{
    auto *c = ui::control<QCheckBox>(page, name, left, top, width, 20);
    c->setText(QString::fromLatin1(caption));
    return c;
}

} // namespace

// The steps must run in this order: the widgets have to exist before the keyboard order and the
// connections can refer to them, and the fields are bound only after their texts have been set.
ControlPage::ControlPage(windowMain &main) : m_main(main)
{
    // Every widget below is created on this page widget, which belongs to windowMain.
    QWidget *page = main.page(windowMain::PageControl);
    buildUpperPart(page);
    buildCommandAreas(page);
    setKeyboardOrder();
    bindNumberFields();
    bindCommands();
    bindOpeners();
    connect(buttonFeedbackMonitor, &QPushButton::clicked, this, &ControlPage::buttonFeedbackMonitor_Action);
}

void ControlPage::buildUpperPart(QWidget *page)
{
    // The status label is stored in windowMain's member, not in one of the page's own members.
    m_main.labelControlStatus =
        label(page, "labelControlStatus", "System Status = Disconnected", Qt::AlignRight, 331, 78, 193, 20);

    labelHFI = fieldLabel(page, "labelHFI", "HFI Level", 23, 90, 82);
    textHFIlevel = numberField(page, "textHFIlevel", "0", 120, 90, 27);
    updownHFIlevel = arrows(page, "updownHFIlevel", 148, 90);
    buttonHFIlevel = button(page, QStringLiteral("buttonHFIlevel"), "Set HFI level", 173, 90, 95, 20);

    labelBlock = fieldLabel(page, "labelBlock", "Block", 18, 122, 90);
    textBlock = numberField(page, "textBlock", "0", 115, 122, 48);
    updownBlock = arrows(page, "updownBlock", 167, 122);
    buttonOpenBlockControl =
        button(page, QStringLiteral("buttonOpenBlockControl"), "Open Block Control", 190, 122, 160, 20);

    labelCar = fieldLabel(page, "labelCar", "KVD Decoder", 18, 150, 90);
    textCar = numberField(page, "textCar", "1", 115, 150, 48);
    updownCar = arrows(page, "updownCar", 167, 150);
    buttonOpenCarControl = button(page, QStringLiteral("buttonOpenCarControl"), "Open KVD Control", 190, 150, 160, 20);
    buttonOpenCarConfigurator =
        button(page, QStringLiteral("buttonOpenCarConfigurator"), "Open KVD Configurator", 358, 150, 160, 20);
    buttonFeedbackMonitor =
        button(page, QStringLiteral("buttonFeedbackMonitor"), "Open Feedback Monitor", 190, 176, 160, 22);

    labelSourceBlock = fieldLabel(page, "labelSourceBlock", "Source Block", 23, 218, 82);
    textSourceBlock = numberField(page, "textSourceBlock", "0", 113, 218, 32);
    updownSource = arrows(page, "updownSource", 148, 220);
    // The paired buttons get indexed object names, so each array element keeps a distinct name.
    buttonLink[0] = button(page, ui::indexedName("buttonLink", 0), "Link Blocks", 173, 220, 95, 20);
    buttonLink[1] = button(page, ui::indexedName("buttonLink", 1), "Link Inverted", 273, 220, 95, 20);

    labelDestinationBlock = fieldLabel(page, "labelDestinationBlock", "Target Block", 23, 250, 82);
    textDestinationBlock = numberField(page, "textDestinationBlock", "0", 113, 250, 32);
    updownDestination = arrows(page, "updownDestination", 148, 250);
    buttonUnlink[0] = button(page, ui::indexedName("buttonUnlink", 0), "Unlink Down", 173, 250, 95, 20);
    buttonUnlink[1] = button(page, ui::indexedName("buttonUnlink", 1), "Unlink Up", 273, 250, 95, 20);
    checkClearUnlinked = checkBox(page, "checkClearUnlinked", "Clear unlinked blocks", 373, 252, 157);
}

void ControlPage::buildCommandAreas(QWidget *page)
{
    // JT58: its rows lie one pixel lower than those of the other two areas.
    labelJT58 = label(page, "labelJT58", "JT58 Control", Qt::AlignHCenter, 44, 297, 117, 20);
    LabelJTmodule = fieldLabel(page, "LabelJTmodule", "Module", 44, 326, 64);
    textJTmodule = numberField(page, "textJTmodule", "0", 113, 326, 32);
    updownJTmodule = arrows(page, "updownJTmodule", 148, 326);
    labelJToutput = fieldLabel(page, "labelJToutput", "Output", 44, 356, 64);
    textJToutput = numberField(page, "textJToutput", "0", 113, 356, 32);
    updownJToutput = arrows(page, "updownJToutput", 148, 356);
    labelJTinstruction = fieldLabel(page, "labelJTinstruction", "Instruction", 44, 386, 64);
    textJTinstruction = numberField(page, "textJTinstruction", "0", 113, 386, 32);
    updownJTinstruction = arrows(page, "updownJTinstruction", 148, 386);
    labelJTparameter = fieldLabel(page, "labelJTparameter", "Parameter", 44, 418, 64);
    textJTparameter = numberField(page, "textJTparameter", "0", 113, 416, 32);
    updownJTparameter = arrows(page, "updownJTparameter", 148, 416);
    buttonJT58send = button(page, QStringLiteral("buttonJT58send"), "Send Command", 44, 450, 117, 20);
    checkJTmoduleselect = checkBox(page, "checkJTmoduleselect", "Module select", 44, 480, 117);

    labelNF58 = label(page, "labelNF58", "NF58 Control", Qt::AlignHCenter, 205, 296, 117, 20);
    LabelNFmodule = fieldLabel(page, "LabelNFmodule", "Module", 206, 325, 64);
    textNFmodule = numberField(page, "textNFmodule", "0", 276, 325, 32);
    updownNFmodule = arrows(page, "updownNFmodule", 311, 325);
    labelNFoutput = fieldLabel(page, "labelNFoutput", "Device", 206, 355, 64);
    textNFoutput = numberField(page, "textNFoutput", "0", 276, 355, 32);
    updownNFoutput = arrows(page, "updownNFoutput", 311, 355);
    buttonNF58send[0] = button(page, ui::indexedName("buttonNF58send", 0), "Send Straight", 211, 417, 113, 20);
    buttonNF58send[1] = button(page, ui::indexedName("buttonNF58send", 1), "Send Thrown", 211, 449, 113, 20);
    checkNFmoduleselect = checkBox(page, "checkNFmoduleselect", "Module select", 211, 479, 117);

    labelGY58 = label(page, "labelGY58", "GY58 Control", Qt::AlignHCenter, 364, 296, 117, 20);
    labelGYModule = fieldLabel(page, "labelGYModule", "Module", 358, 325, 64);
    textGYmodule = numberField(page, "textGYmodule", "0", 431, 325, 32);
    updownGYmodule = arrows(page, "updownGYmodule", 466, 325);
    labelGYPin = fieldLabel(page, "labelGYPin", "Pin", 358, 355, 64);
    textGYpin = numberField(page, "textGYpin", "0", 431, 355, 32);
    updownGYpin = arrows(page, "updownGYpin", 466, 355);
    labelGYaspect = fieldLabel(page, "labelGYaspect", "Aspect", 358, 385, 64);
    textGYaspect = numberField(page, "textGYaspect", "0", 431, 385, 32);
    updownGYaspect = arrows(page, "updownGYaspect", 466, 385);
    buttonGY58send = button(page, QStringLiteral("buttonGY58send"), "Set Aspect", 364, 449, 115, 20);
    checkGYextendedaddress = checkBox(page, "checkGYextendedaddress", "eXtended Address", 364, 479, 132);

    // The module rows of JT58 and NF58 show only while their "Module select" is ticked.
    for (QWidget *w : std::initializer_list<QWidget *>{LabelJTmodule, textJTmodule, updownJTmodule, LabelNFmodule,
                                                       textNFmodule, updownNFmodule})
        w->setVisible(false);
}

// Chains the focus from widget to widget by rank; the ranks only order the entries, so gaps
// between them do nothing.
void ControlPage::setKeyboardOrder()
{
    // The page's keyboard order, lowest first; labels and arrows never take the focus.
    std::vector<std::pair<int, QWidget *>> order{
        {0, buttonOpenBlockControl},
        {1, textBlock},
        {4, textCar},
        {6, buttonOpenCarControl},
        {8, textHFIlevel},
        {9, buttonHFIlevel},
        {12, textDestinationBlock},
        {13, textSourceBlock},
        {14, textGYaspect},
        {15, textNFmodule},
        {16, textGYmodule},
        {24, buttonLink[0]},
        {26, buttonUnlink[0]},
        {30, checkClearUnlinked},
        {31, textJTinstruction},
        {32, textNFoutput},
        {33, textGYpin},
        {34, textJToutput},
        {46, buttonJT58send},
        {47, buttonNF58send[0]},
        {48, buttonGY58send},
        {50, textJTmodule},
        {61, textJTparameter},
        {66, buttonNF58send[1]},
        {67, checkJTmoduleselect},
        {68, checkNFmoduleselect},
        {69, checkGYextendedaddress},
        {71, buttonFeedbackMonitor},
        {72, buttonLink[1]},
        {73, buttonUnlink[1]},
        {74, buttonOpenCarConfigurator},
    };
    // Pairs compare by their rank first, so sorting lets the list be written in any order; every
    // rank is distinct, so the pointer never decides the order.
    std::sort(order.begin(), order.end());
    // Each call links one widget to the next, so n entries need n−1 calls. Here the chain starts
    // buttonOpenBlockControl, then textBlock (0→1), then textCar (4).
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void ControlPage::bindNumberFields()
{
    // Each row joins a field's identity for the bound lookup, its text, its arrows and the
    // windowMain member it keeps. The handlers reach the properties only through these rows.
    m_fields = {{
        {Field::HFIlevel, textHFIlevel, updownHFIlevel, &windowMain::HFIlevel},
        {Field::Block, textBlock, updownBlock, &windowMain::Block},
        {Field::Car, textCar, updownCar, &windowMain::Car},
        {Field::SourceBlock, textSourceBlock, updownSource, &windowMain::SourceBlock},
        {Field::DestinationBlock, textDestinationBlock, updownDestination, &windowMain::DestinationBlock},
        {Field::JTmodule, textJTmodule, updownJTmodule, &windowMain::JTmodule},
        {Field::JToutput, textJToutput, updownJToutput, &windowMain::JToutput},
        {Field::JTinstruction, textJTinstruction, updownJTinstruction, &windowMain::JTinstruction},
        {Field::JTparameter, textJTparameter, updownJTparameter, &windowMain::JTparameter},
        {Field::NFmodule, textNFmodule, updownNFmodule, &windowMain::NFmodule},
        {Field::NFoutput, textNFoutput, updownNFoutput, &windowMain::NFoutput},
        {Field::GYmodule, textGYmodule, updownGYmodule, &windowMain::GYmodule},
        {Field::GYpin, textGYpin, updownGYpin, &windowMain::GYpin},
        {Field::GYaspect, textGYaspect, updownGYaspect, &windowMain::GYaspect},
    }};
    // The design texts already match the properties' initial values, so binding comes last
    // and no handler runs for them.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const NumberField &f = m_fields[i];
        // The lambdas capture the row index and look the row up on each call; `this` as the
        // context ends the connections when the page is destroyed.
        connect(f.text, &QLineEdit::textChanged, this, [this, i] { text_TextChange(m_fields[i]); });
        connect(f.arrows, &UpDown::Up, this, [this, i] { updown_Up(m_fields[i]); });
        connect(f.arrows, &UpDown::Down, this, [this, i] { updown_Down(m_fields[i]); });
        // The filter is the only route by which leaving the field reaches text_LostFocus.
        f.text->installEventFilter(this);
    }
}

// Watches every number field's text. When ui::leavesField counts the event as leaving, the field
// whose text is the watched object gets its property written back.
bool ControlPage::eventFilter(QObject *watched, QEvent *event)
{
    if (ui::leavesField(event)) {
        for (const NumberField &f : m_fields) {
            if (f.text == watched)
                text_LostFocus(f);
        }
    }
    // The base filter's result is returned, so the event still goes on to the field afterwards.
    return QObject::eventFilter(watched, event);
}

controlfields::BoundSwitches ControlPage::switches() const
{
    // The order must match BoundSwitches: JT module select, NF module select, then GY extended
    // address.
    return {checkJTmoduleselect->isChecked(), checkNFmoduleselect->isChecked(), checkGYextendedaddress->isChecked()};
}

int64_t ControlPage::property(const NumberField &f) const
{
    // Reads through whichever member pointer the row holds and widens the result; a uint8_t
    // property of 200 reads as 200.
    return std::visit([this](auto member) { return static_cast<int64_t>(m_main.*member); }, f.property);
}

void ControlPage::store(const NumberField &f, int64_t value)
{
    // The bounds fit every property's width, so the value is never cut.
    std::visit(
        [this, value](auto member) {
            using Type = std::remove_reference_t<decltype(m_main.*member)>;
            // The value is narrowed to the member's own type: uint8_t for byte properties, int64_t
            // otherwise.
            m_main.*member = static_cast<Type>(value);
        },
        f.property);
}

void ControlPage::text_TextChange(const NumberField &f)
{
    // Stores whatever VerifyText makes of the text between 0 and the typed bound, and leaves the
    // text itself untouched. A value typed beyond the bound therefore stays visible until the
    // field is left, and the stored number then replaces it.
    store(f, VerifyText(f.text->text(), 0, controlfields::upperBounds(f.field, switches()).typed));
}

void ControlPage::text_LostFocus(const NumberField &f)
{
    // Brings the text back into line with the stored property, in plain decimal, whatever was
    // typed.
    f.text->setText(QString::number(property(f)));
}

void ControlPage::updown_Up(const NumberField &f)
{
    // The arrows use their own bound, which may differ from the typed bound; Increment produces
    // the new text and step applies it.
    step(f, Increment(f.text->text(), 0, controlfields::upperBounds(f.field, switches()).arrows));
}

void ControlPage::updown_Down(const NumberField &f)
{
    // Same as updown_Up, with Decrement producing the text one step lower.
    step(f, Decrement(f.text->text(), 0, controlfields::upperBounds(f.field, switches()).arrows));
}

void ControlPage::step(const NumberField &f, const QString &newText)
{
    // Setting the text raises its change, which stores the value. The JT58, NF58 and GY58
    // arrows also store it themselves: the text may already read the new value (an arrow at
    // its bound), and then no change is raised although the bound may have moved since the
    // property was stored.
    f.text->setText(newText);
    // This direct store reads the number at the start of the text and truncates it to int64. It
    // does not pass through VerifyText, so it relies on the arrow bound having already kept the
    // text in range.
    if (controlfields::arrowsStore(f.field))
        store(f, fieldvalue::truncateToInt64(fieldvalue::leadingNumber(f.text->text())));
}

void ControlPage::buttonFeedbackMonitor_Action()
{
    // Shows the one feedback monitor, creating it first when none is open; no connection needed.
    ui::showInFront(Windows::fbMonitor());
}
