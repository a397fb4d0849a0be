/*
 * Builds and runs the block-control window for one block. The constructor creates each designed
 * control from the layout table and looks each one up by name into its member. It sets the
 * keyboard order and binds the signals last, so building fires no handler. User actions end in the
 * Send methods. These read the controls and the Block, Decoder, Acceleration, Kickstart and Estop
 * members, build a message with the blockcommand builders and queue it. The text fields feed those
 * members on every edit and are rewritten from them when the focus leaves.
 */
#include "control/block_window.h"

#include "control/block_layout.h"
#include "control/block_messages.h"
#include "core/field_values.h"
#include "core/window_registry.h"
#include "link/reach.h"
#include "link/transmit.h"
#include "ui/background.h"
#include "ui/caption_fit.h"
#include "ui/control.h"
#include "ui/leaving_field.h"
#include "ui/tab_panel.h"
#include "ui/text_colour.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <algorithm>

using blocklayout::Container;
using blocklayout::ControlDesign;
using blocklayout::Kind;

namespace {

QString designedName(const ControlDesign &d)
{
    // Array members get the indexed name that takeControls looks up with the same helper, so the
    // two must agree.
    return d.index < 0 ? d.name : ui::indexedName(d.name, d.index);
}

// One control of the design, with its designed properties and no events bound yet.
QWidget *createControl(const ControlDesign &d, QWidget *parent)
{
    const QString name = designedName(d);
    switch (d.kind) {
    case Kind::TabPanel: {
        auto *panel = new TabPanel({QStringLiteral("Analog"), QStringLiteral("DCC")}, parent);
        panel->setObjectName(name);
        ui::place(panel, d.left, d.top, d.width, d.height);
        return panel;
    }
    case Kind::Label: {
        auto *l = ui::control<QLabel>(parent, name, d.left, d.top, d.width, d.height);
        l->setText(d.text);
        // Vertical centring is always added to the designed horizontal alignment.
        l->setAlignment(d.align | Qt::AlignVCenter);
        ui::setTextColour(l, 0x000000);
        return l;
    }
    case Kind::TextField: {
        auto *t = ui::control<QLineEdit>(parent, name, d.left, d.top, d.width, d.height);
        t->setText(d.text);
        t->setAlignment(d.align | Qt::AlignVCenter);
        ui::setBackground(t, QColor(QRgb(0xFFFFFF)));
        ui::setTextColour(t, 0x000000);
        return t;
    }
    case Kind::UpDown:
        return ui::control<UpDown>(parent, name, d.left, d.top, d.width, d.height);
    case Kind::Slider: {
        auto *s = ui::control<QSlider>(parent, name, d.left, d.top, d.width, d.height);
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, d.maximum);
        s->setValue(0);
        s->setSingleStep(1);
        s->setPageStep(1);
        // The value changes when the thumb is released, not while it is dragged.
        s->setTracking(false);
        s->setTickPosition(d.ticksAbove ? QSlider::TicksAbove : QSlider::TicksBelow);
        return s;
    }
    case Kind::CheckBox: {
        auto *c = ui::control<QCheckBox>(parent, name, d.left, d.top, d.width, d.height);
        c->setText(d.text);
        c->setChecked(d.checked);
        return c;
    }
    case Kind::PushButton: {
        auto *b = ui::control<QPushButton>(parent, name, d.left, d.top, d.width, d.height);
        b->setText(d.text);
        b->setAutoDefault(false);
        return b;
    }
    }
    return nullptr;
}

} // namespace

windowBlockControl::windowBlockControl(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // Once closed, the window is deleted; before that, Event_CancelClose removes it from the
    // registry.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("QuorelNewConfig Block Control"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    // The designed height holds only while the window is built and its captions are fitted;
    // showFurtherFunctions sets the short height afterwards.
    setFixedSize(blocklayout::WindowWidth, blocklayout::DesignedHeight);

    // Order matters: takeControls needs every control built, setKeyboardOrder needs the members,
    // and binding last keeps the values set while building from sending anything.
    buildLayout();
    takeControls();
    setKeyboardOrder();
    bindEvents();

    ui::fitCaptions(this);
    // The window opens without the area of the further functions.
    ui::placeBesideMain(this, reach::mainWidget());
    // Matches the default Decoder of 3, so the first address edit starts from a short address.
    WasDecoder = 3;
    showFurtherFunctions(false);
}

void windowBlockControl::buildLayout()
{
    TabPanel *panel = nullptr;
    // The tab panel must come before any page control in the design, because page controls are
    // parented to its pages through panel.
    for (const ControlDesign &d : blocklayout::blockControls()) {
        QWidget *parent = this;
        if (d.container != Container::Window)
            parent = panel->page(d.container == Container::Analog ? 0 : 1);
        QWidget *w = createControl(d, parent);
        if (d.kind == Kind::TabPanel)
            panel = static_cast<TabPanel *>(w);
    }
}

void windowBlockControl::takeControls()
{
    // By default findChild searches all descendants, so it finds controls on the tab pages from
    // the window; Q_ASSERT checks this only in debug builds.
    auto find = [this]<class T>(T *&member, const QString &name) {
        member = findChild<T *>(name);
        Q_ASSERT(member);
    };
    auto findIndexed = [&find]<class T, size_t N>(std::array<T *, N> &members, const char *name) {
        for (size_t i = 0; i < N; ++i)
            find(members[i], ui::indexedName(name, int(i)));
    };
    find(buttonClearBlock, QStringLiteral("buttonClearBlock"));
    find(labelBlock, QStringLiteral("labelBlock"));
    find(tabpanelBlockControl, QStringLiteral("tabpanelBlockControl"));

    find(labelAcceleration, QStringLiteral("labelAcceleration"));
    find(textAcceleration, QStringLiteral("textAcceleration"));
    find(updownAcceleration, QStringLiteral("updownAcceleration"));
    find(labelActualSpeed, QStringLiteral("labelActualSpeed"));
    find(labelAspeed, QStringLiteral("labelAspeed"));
    find(sliderAnalogSpeed, QStringLiteral("sliderAnalogSpeed"));
    find(checkPositive, QStringLiteral("checkPositive"));
    findIndexed(buttonStop, "buttonStop");
    find(checkLight, QStringLiteral("checkLight"));
    find(labelKickstart, QStringLiteral("labelKickstart"));
    find(textKickstart, QStringLiteral("textKickstart"));
    find(updownKickstart, QStringLiteral("updownKickstart"));
    find(buttonKickstart, QStringLiteral("buttonKickstart"));

    find(labelDCCdecoder, QStringLiteral("labelDCCdecoder"));
    find(textDCCdecoder, QStringLiteral("textDCCdecoder"));
    find(updownDCCdecoder, QStringLiteral("updownDCCdecoder"));
    find(checkLongDCCaddress, QStringLiteral("checkLongDCCaddress"));
    find(check126speedsteps, QStringLiteral("check126speedsteps"));
    find(sliderDCCspeed, QStringLiteral("sliderDCCspeed"));
    find(checkForward, QStringLiteral("checkForward"));
    findIndexed(buttonDCCstop, "buttonDCCstop");
    find(checkMore, QStringLiteral("checkMore"));
    findIndexed(checkFunction, "checkFunction");
}

void windowBlockControl::setKeyboardOrder()
{
    // The tab strip, then the controls of each page in the page's own order (only those of the
    // page shown can take the focus), then "Clear Block". Labels and arrows take no focus.
    std::vector<const ControlDesign *> pages;
    for (const ControlDesign &d : blocklayout::blockControls()) {
        if (d.container != Container::Window)
            pages.push_back(&d);
    }
    // Container order puts Analog before DCC, and the stable sort keeps creation order among equal
    // keyboard places.
    std::stable_sort(pages.begin(), pages.end(), [](const ControlDesign *a, const ControlDesign *b) {
        return std::pair(a->container, a->keyboard) < std::pair(b->container, b->keyboard);
    });
    QWidget *previous = tabpanelBlockControl->tabBar();
    for (const ControlDesign *d : pages) {
        QWidget *w = findChild<QWidget *>(designedName(*d));
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // "Clear Block" closes the chain after the last focusable control of the DCC page.
    QWidget::setTabOrder(previous, buttonClearBlock);
}

void windowBlockControl::bindEvents()
{
    // Each lambda drops the signal's arguments; the handlers read what they need back from the
    // controls.
    connect(sliderAnalogSpeed, &QSlider::valueChanged, this, [this] { sliderAnalogSpeed_ValueChanged(); });
    connect(checkPositive, &QCheckBox::toggled, this, [this] { checkPositive_Action(); });
    connect(checkLight, &QCheckBox::toggled, this, [this] { checkLight_Action(); });
    for (int i = 0; i < 2; ++i) {
        connect(buttonStop[size_t(i)], &QPushButton::clicked, this, [this, i] { buttonStop_Action(i); });
        connect(buttonDCCstop[size_t(i)], &QPushButton::clicked, this, [this, i] { buttonDCCstop_Action(i); });
    }
    connect(buttonKickstart, &QPushButton::clicked, this, [this] { buttonKickstart_Action(); });
    connect(buttonClearBlock, &QPushButton::clicked, this, [this] { buttonClearBlock_Action(); });

    connect(textAcceleration, &QLineEdit::textChanged, this, [this] { textAcceleration_TextChange(); });
    connect(updownAcceleration, &UpDown::Up, this, [this] { updownAcceleration_Up(); });
    connect(updownAcceleration, &UpDown::Down, this, [this] { updownAcceleration_Down(); });
    connect(textKickstart, &QLineEdit::textChanged, this, [this] { textKickstart_TextChange(); });
    connect(updownKickstart, &UpDown::Up, this, [this] { updownKickstart_Up(); });
    connect(updownKickstart, &UpDown::Down, this, [this] { updownKickstart_Down(); });

    connect(sliderDCCspeed, &QSlider::valueChanged, this, [this] { sliderDCCspeed_ValueChanged(); });
    connect(checkForward, &QCheckBox::toggled, this, [this] { checkForward_Action(); });
    for (int i = 0; i < blocklayout::FunctionBoxes; ++i)
        connect(checkFunction[size_t(i)], &QCheckBox::toggled, this, [this, i] { checkFunction_Action(i); });
    connect(check126speedsteps, &QCheckBox::toggled, this, [this] { check126speedsteps_Action(); });
    connect(checkMore, &QCheckBox::toggled, this, [this] { checkMore_Action(); });
    connect(textDCCdecoder, &QLineEdit::textChanged, this, [this] { textDCCdecoder_TextChange(); });
    connect(updownDCCdecoder, &UpDown::Up, this, [this] { updownDCCdecoder_Up(); });
    connect(updownDCCdecoder, &UpDown::Down, this, [this] { updownDCCdecoder_Down(); });
    connect(checkLongDCCaddress, &QCheckBox::toggled, this, [this] { checkLongDCCaddress_Action(); });

    // Leaving these fields is caught in eventFilter, which rewrites their text from the stored
    // value.
    for (QLineEdit *field : {textAcceleration, textKickstart, textDCCdecoder})
        field->installEventFilter(this);
}

bool windowBlockControl::eventFilter(QObject *watched, QEvent *event)
{
    if (ui::leavesField(event)) {
        if (watched == textAcceleration)
            textAcceleration_LostFocus();
        else if (watched == textKickstart)
            textKickstart_LostFocus();
        else if (watched == textDCCdecoder)
            textDCCdecoder_LostFocus();
    }
    // The event always goes on to the base handling, so the field still loses the focus as usual.
    return QWidget::eventFilter(watched, event);
}

void windowBlockControl::showFurtherFunctions(bool show)
{
    using namespace blocklayout;
    if (show) {
        // The window grows before the panel does, and when hiding the panel shrinks before the
        // window.
        setFixedSize(WindowWidth, TallHeight);
        tabpanelBlockControl->setFixedHeight(TallPanelHeight);
        // Only F13 to F28 are shown; F29 onwards stay hidden, and F1 to F12 are not touched here.
        for (int n = FirstFurtherFunction; n <= LastShownFunction; ++n)
            checkFunction[size_t(n)]->show();
    } else {
        for (int n = FirstFurtherFunction; n < FunctionBoxes; ++n)
            checkFunction[size_t(n)]->hide();
        tabpanelBlockControl->setFixedHeight(ShortPanelHeight);
        setFixedSize(WindowWidth, ShortHeight);
    }
}

void windowBlockControl::SetBlock(int64_t n)
{
    Block = n;
    setWindowTitle(QStringLiteral("QuorelNewConfig Block Control ") + QString::number(n));
    labelBlock->setText(QStringLiteral("Block ") + QString::number(n));
}

void windowBlockControl::SetAnalogSpeed(int code)
{
    labelAspeed->setText(blockcommand::speedText(code));
}

bool windowBlockControl::send(const Queue::QuorelMessage &msg)
{
    // Returns false when nothing was queued, so callers can skip their follow-up.
    return queueIfConnected(reach::transmitQueue(), msg);
}

// Page "Analog".

void windowBlockControl::SendAnalogSpeed()
{
    const bool forward = checkPositive->isChecked();
    const Queue::QuorelMessage msg =
        blockcommand::analogSpeed(int(Block), sliderAnalogSpeed->value(), forward, Acceleration, Estop);
    // When nothing was queued, the label keeps its last value.
    if (!send(msg))
        return;
    // Without acceleration the block is at the new speed at once. With acceleration only the
    // unit's reports tell the speed, except that a change of direction at standstill shows.
    const QString shown = labelAspeed->text();
    // Byte 3 is 0 when the acceleration is 0 or during an emergency stop; slider 20 forward then
    // shows "20" at once. At standstill with the slider at 0, a direction change flips the label
    // between "0" and "-0".
    if (msg.Data(3) == 0)
        SetAnalogSpeed(msg.Data(2));
    else if ((shown == QLatin1String("0") || shown == QLatin1String("-0")) && sliderAnalogSpeed->value() == 0)
        SetAnalogSpeed(blockcommand::speedCode(0, forward));
}

void windowBlockControl::SendAnalogFunction()
{
    send(blockcommand::light(int(Block), checkLight->isChecked()));
}

void windowBlockControl::sliderAnalogSpeed_ValueChanged()
{
    SendAnalogSpeed();
}

void windowBlockControl::checkPositive_Action()
{
    SendAnalogSpeed();
}

void windowBlockControl::checkLight_Action()
{
    SendAnalogFunction();
}

void windowBlockControl::buttonStop_Action(int index)
{
    // setValue(0) emits valueChanged at once, so SendAnalogSpeed runs inside this call while Estop
    // is still set.
    if (index == 1)
        Estop = true;
    // A slider already at 0 raises no change, so the command goes out from here.
    if (sliderAnalogSpeed->value() == 0)
        SendAnalogSpeed();
    else
        sliderAnalogSpeed->setValue(0);
    // The reset makes later speed changes carry the set acceleration again.
    Estop = false;
}

void windowBlockControl::buttonKickstart_Action()
{
    // Sends the stored Kickstart taken from the field's last edit, not a fresh read of the text.
    send(blockcommand::kickstart(int(Block), Kickstart));
}

void windowBlockControl::buttonClearBlock_Action()
{
    send(blockcommand::clearBlock(int(Block)));
}

void windowBlockControl::textAcceleration_TextChange()
{
    // Runs on every edit, including those made by the arrows and by the focus-leave rewrite. The
    // value goes out only with the next speed command.
    Acceleration = static_cast<uint8_t>(VerifyText(textAcceleration->text(), 0, 127));
}

void windowBlockControl::textAcceleration_LostFocus()
{
    // Rewriting the text fires textAcceleration_TextChange again with the same value, so the field
    // ends up showing what will be sent.
    textAcceleration->setText(QString::number(Acceleration));
}

void windowBlockControl::updownAcceleration_Up()
{
    // The arrows change only the text; the new value reaches Acceleration through textChanged.
    textAcceleration->setText(Increment(textAcceleration->text(), 0, 127));
}

void windowBlockControl::updownAcceleration_Down()
{
    textAcceleration->setText(Decrement(textAcceleration->text(), 0, 127));
}

void windowBlockControl::textKickstart_TextChange()
{
    // Same scheme as the acceleration field, within 0..63.
    Kickstart = static_cast<uint8_t>(VerifyText(textKickstart->text(), 0, 63));
}

void windowBlockControl::textKickstart_LostFocus()
{
    textKickstart->setText(QString::number(Kickstart));
}

void windowBlockControl::updownKickstart_Up()
{
    textKickstart->setText(Increment(textKickstart->text(), 0, 63));
}

void windowBlockControl::updownKickstart_Down()
{
    textKickstart->setText(Decrement(textKickstart->text(), 0, 63));
}

// Page "DCC".

void windowBlockControl::SendDCCspeed()
{
    // Both the stored Decoder and the box are read at send time, so a later address edit takes
    // effect with the next command.
    const blockcommand::DccAddress address{Decoder, checkLongDCCaddress->isChecked()};
    const bool forward = checkForward->isChecked();
    const int step = sliderDCCspeed->value();
    // The step box picks the builder, and check126speedsteps_Action keeps the slider's maximum at
    // 28 or 126 to match it.
    send(check126speedsteps->isChecked() ? blockcommand::dccSpeed126(int(Block), address, step, forward, Estop)
                                         : blockcommand::dccSpeed28(int(Block), address, step, forward, Estop));
}

void windowBlockControl::SendDCCfunction(int index)
{
    // All 29 states are gathered, but the command carries only its group; index only picks the
    // group, so F10 sends F9 to F12.
    blockcommand::FunctionStates states{};
    for (int n = 0; n < blockcommand::FunctionCount; ++n)
        states[size_t(n)] = checkFunction[size_t(n)]->isChecked();
    const blockcommand::DccAddress address{Decoder, checkLongDCCaddress->isChecked()};
    // Sends only the group of the changed function, never the other groups.
    send(blockcommand::dccFunctions(int(Block), address, blockcommand::functionGroup(index), states));
}

void windowBlockControl::sliderDCCspeed_ValueChanged()
{
    SendDCCspeed();
}

void windowBlockControl::checkForward_Action()
{
    SendDCCspeed();
}

void windowBlockControl::checkFunction_Action(int index)
{
    // F29 to F60 are never shown, and no command carries them.
    if (index <= blocklayout::LastShownFunction)
        SendDCCfunction(index);
}

void windowBlockControl::buttonDCCstop_Action(int index)
{
    // Same pattern as the analogue stop: setValue(0) sends through sliderDCCspeed_ValueChanged
    // while Estop is set.
    if (index == 1)
        Estop = true;
    // A slider already at 0 raises no change, so the command goes out from here.
    if (sliderDCCspeed->value() == 0)
        SendDCCspeed();
    else
        sliderDCCspeed->setValue(0);
    Estop = false;
}

void windowBlockControl::check126speedsteps_Action()
{
    const int v = sliderDCCspeed->value();
    if (check126speedsteps->isChecked()) {
        // The maximum goes up first so the converted value, up to 126, is not cut to 28. The
        // setValue then sends in 126 steps because the box is already ticked. 14 becomes 63, while
        // 0 stays 0 and sends nothing.
        sliderDCCspeed->setMaximum(126);
        sliderDCCspeed->setValue(blockcommand::convertSteps(v, true));
    } else {
        // The converted value first, while the range still allows the old one: lowering the
        // maximum first would pull a higher value down to 28 and send full speed for a moment.
        sliderDCCspeed->setValue(blockcommand::convertSteps(v, false));
        // The converted value is at most 28 here, so lowering the maximum changes nothing and
        // sends nothing.
        sliderDCCspeed->setMaximum(28);
    }
}

void windowBlockControl::checkMore_Action()
{
    showFurtherFunctions(checkMore->isChecked());
}

void windowBlockControl::textDCCdecoder_TextChange()
{
    // The members go through addressTextChanged and come back. Setting the box fires
    // checkLongDCCaddress_Action, which keeps it ticked while the text reads above 127.
    blockcommand::AddressField field{Decoder, WasDecoder, checkLongDCCaddress->isChecked()};
    blockcommand::addressTextChanged(field, textDCCdecoder->text());
    Decoder = field.Decoder;
    WasDecoder = field.WasDecoder;
    checkLongDCCaddress->setChecked(field.longAddress);
}

void windowBlockControl::textDCCdecoder_LostFocus()
{
    // Rewriting the text runs textDCCdecoder_TextChange again with the same number.
    textDCCdecoder->setText(QString::number(Decoder));
}

void windowBlockControl::updownDCCdecoder_Up()
{
    // The arrows change only the text; Decoder and the box follow through
    // textDCCdecoder_TextChange.
    textDCCdecoder->setText(Increment(textDCCdecoder->text(), blockcommand::MinAddress, blockcommand::MaxAddress));
}

void windowBlockControl::updownDCCdecoder_Down()
{
    textDCCdecoder->setText(Decrement(textDCCdecoder->text(), blockcommand::MinAddress, blockcommand::MaxAddress));
}

void windowBlockControl::checkLongDCCaddress_Action()
{
    // Ticking the box back raises toggled once more, and that second call leaves the box
    // unchanged, so the loop ends.
    checkLongDCCaddress->setChecked(
        blockcommand::longAddressAfterClick(textDCCdecoder->text(), checkLongDCCaddress->isChecked()));
}

// Life cycle.

bool windowBlockControl::Event_CancelClose(bool)
{
    // When no registries are reached, the entry is left alone.
    if (WindowRegistries *r = reach::registries())
        registry::forget(r->BlockControlWindow, Block, this);
    // The close is never refused, so closeEvent always accepts and the window is deleted.
    return false;
}

void windowBlockControl::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}
