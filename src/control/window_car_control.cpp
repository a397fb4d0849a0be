/*
 * Builds and runs the control window of one car decoder. Widgets are laid out at fixed positions,
 * and only then are handlers bound, so the designed initial values send nothing. Each user action
 * becomes one carmessages message and goes through queue() to the transmit queue. Estop and
 * Suppress are set around programmatic slider changes and cleared right after;
 * sliderKVDspeed_ValueChanged reads both to pick the code or drop the message. Decoder stays 0
 * until SetDecoder gives the number, and closing releases the decoder and removes the window from
 * the car-control registry.
 */
#include "control/window_car_control.h"

#include "control/car_messages.h"
#include "core/field_values.h"
#include "core/window_registry.h"
#include "link/reach.h"
#include "link/transmit.h"
#include "ui/background.h"
#include "ui/caption_fit.h"
#include "ui/control.h"
#include "ui/text_colour.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// All three helpers make controls 20 pixels high at absolute positions, with Latin-1 captions.
QPushButton *button(QWidget *w, const QString &name, const char *caption, int left, int top, int width)
{
    auto *b = ui::control<QPushButton>(w, name, left, top, width, 20);
    b->setText(QString::fromLatin1(caption));
    b->setAutoDefault(false);
    return b;
}

QCheckBox *checkBox(QWidget *w, const QString &name, const char *caption, int left, int top, int width)
{
    auto *c = ui::control<QCheckBox>(w, name, left, top, width, 20);
    c->setText(QString::fromLatin1(caption));
    return c;
}

QLabel *label(QWidget *w, const char *name, const char *text, Qt::Alignment align, int left, int top, int width)
{
    auto *l = ui::control<QLabel>(w, name, left, top, width, 20);
    l->setText(QString::fromLatin1(text));
    // The given horizontal alignment is always combined with vertical centring.
    l->setAlignment(align | Qt::AlignVCenter);
    ui::setTextColour(l, 0x000000);
    return l;
}

// The function boxes: two rows of four, index = bit of the function mask.
struct FunctionBox {
    const char *caption;
    int left;
    int top;
};
// Entry k becomes checkFunction[k] and bit k of the mask built in checkFunction_Action, so the
// order must match the mask bits that carmessages::functions expects.
constexpr FunctionBox functionBoxes[8] = {
    {"Light", 161, 111}, {"Brake", 234, 111}, {"Left", 307, 111}, {"Right", 378, 111},
    {"F1", 161, 135},    {"F2", 234, 135},    {"F3", 307, 135},   {"F4", 378, 135},
};

} // namespace

windowCarControl::windowCarControl(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("QuorelNewConfig KVD Control"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    setFixedSize(450, 175);
    // The layout must exist before bindEvents connects to its widgets and before fitCaptions
    // measures them.
    buildLayout();
    bindEvents();
    ui::fitCaptions(this);
    ui::placeBesideMain(this, reach::mainWidget());
}

void windowCarControl::buildLayout()
{
    // Created in the keyboard order; labels and arrows never take the focus.
    labelDecoder = label(this, "labelDecoder", "Decoder 0000", Qt::AlignRight, 339, 10, 100);

    sliderKVDspeed = ui::control<QSlider>(this, "sliderKVDspeed", 20, 76, 419, 23);
    sliderKVDspeed->setOrientation(Qt::Horizontal);
    // The range 0..15 matches check30steps starting unchecked; check30steps_Action widens it to
    // 30.
    sliderKVDspeed->setRange(0, 15);
    sliderKVDspeed->setValue(0);
    sliderKVDspeed->setSingleStep(1);
    sliderKVDspeed->setPageStep(1);
    sliderKVDspeed->setTickPosition(QSlider::TicksAbove);
    sliderKVDspeed->setTickInterval(1);
    // A drag reports its value when the thumb is released.
    sliderKVDspeed->setTracking(false);

    textAcceleration = ui::control<QLineEdit>(this, "textAcceleration", 106, 42, 22, 22);
    textAcceleration->setText(QStringLiteral("0"));
    textAcceleration->setAlignment(Qt::AlignLeft);
    ui::setBackground(textAcceleration, QColor(QRgb(0xFFFFFF)));
    ui::setTextColour(textAcceleration, 0x000000);

    updownAcceleration = ui::control<UpDown>(this, "updownAcceleration", 130, 42, 13, 23);
    labelAcceleration = label(this, "labelAcceleration", "Acceleration", Qt::AlignLeft, 20, 44, 81);

    buttonStop[0] = button(this, ui::indexedName("buttonStop", 0), "Stop", 10, 111, 125);
    // The function boxes are created between Stop and E-Stop, so keyboard focus runs Stop, all
    // eight boxes, then E-Stop.
    for (int k = 0; k < 8; ++k) {
        const FunctionBox &f = functionBoxes[k];
        checkFunction[k] = checkBox(this, ui::indexedName("checkFunction", k), f.caption, f.left, f.top, 61);
    }
    buttonStop[1] = button(this, ui::indexedName("buttonStop", 1), "E-Stop", 10, 135, 125);
    check30steps = checkBox(this, QStringLiteral("check30steps"), "30 Steps", 361, 44, 78);
    buttonRemoveCar = button(this, QStringLiteral("buttonRemoveCar"), "Remove Decoder Control", 10, 10, 171);
}

void windowCarControl::bindEvents()
{
    // Bound after the designed values are set, so building the window sends nothing.
    connect(sliderKVDspeed, &QSlider::valueChanged, this, &windowCarControl::sliderKVDspeed_ValueChanged);
    connect(textAcceleration, &QLineEdit::textChanged, this, &windowCarControl::textAcceleration_TextChange);
    connect(updownAcceleration, &UpDown::Down, this, &windowCarControl::updownAcceleration_Down);
    connect(updownAcceleration, &UpDown::Up, this, &windowCarControl::updownAcceleration_Up);
    for (int i = 0; i < 2; ++i)
        connect(buttonStop[i], &QPushButton::clicked, this, [this, i] { buttonStop_Action(i); });
    for (int k = 0; k < 8; ++k)
        connect(checkFunction[k], &QCheckBox::toggled, this, [this, k] { checkFunction_Action(k); });
    connect(check30steps, &QCheckBox::toggled, this, &windowCarControl::check30steps_Action);
    connect(buttonRemoveCar, &QPushButton::clicked, this, &windowCarControl::buttonRemoveCar_Action);
}

// n is shown unclamped, while the messages clamp it to 0..4095.
void windowCarControl::SetDecoder(int64_t n)
{
    Decoder = n;
    setWindowTitle(QStringLiteral("QuorelNewConfig KVD Control ") + QString::number(n));
    labelDecoder->setText(QStringLiteral("Decoder ") + QString::number(n));
}

void windowCarControl::queue(const Queue::QuorelMessage &msg)
{
    queueIfConnected(reach::transmitQueue(), msg);
}

void windowCarControl::sliderKVDspeed_ValueChanged()
{
    // Slider 3 on 30 steps gives (4 % 2) * 16 + 4 / 2 = 2, a half step; slider 4 gives 16 + 2 =
    // 18.
    int code = carmessages::speedCode(sliderKVDspeed->value(), check30steps->isChecked());
    int acceleration = 0;
    // An emergency stop sends code 0 with acceleration 0, whatever the field holds.
    if (Estop)
        code = 0;
    else
        acceleration = static_cast<int>(VerifyText(textAcceleration->text(), 0, 7));
    const Queue::QuorelMessage msg = carmessages::speed(Decoder, code, acceleration);
    // The message is built but dropped while Suppress is set, so programmatic slider moves send
    // nothing.
    if (Suppress)
        return;
    queue(msg);
}

void windowCarControl::textAcceleration_TextChange()
{
    // "9" becomes "7" and "abc" becomes "0". Writing back only on a difference ends the recursion,
    // because setText fires textChanged again and the second pass finds the text equal. The
    // acceleration itself is sent only with the next speed message.
    const QString verified = QString::number(VerifyText(textAcceleration->text(), 0, 7));
    if (verified != textAcceleration->text())
        textAcceleration->setText(verified);
}

void windowCarControl::updownAcceleration_Down()
{
    // setText fires textChanged, so the arrow result also passes textAcceleration_TextChange.
    textAcceleration->setText(Decrement(textAcceleration->text(), 0, 7));
}

void windowCarControl::updownAcceleration_Up()
{
    textAcceleration->setText(Increment(textAcceleration->text(), 0, 7));
}

void windowCarControl::buttonStop_Action(int index)
{
    // The slider goes to 0 without sending; then exactly one speed message goes out, also
    // when the slider already stood at 0, so an emergency stop is never lost.
    Estop = index == 1;
    Suppress = true;
    sliderKVDspeed->setValue(0);
    Suppress = false;
    sliderKVDspeed_ValueChanged();
    // Cleared so that later slider moves send normal codes again.
    Estop = false;
}

void windowCarControl::checkFunction_Action(int)
{
    int mask = 0;
    // The whole mask is rebuilt from all eight boxes, so every message carries every output. Light
    // and F1 give 1 | 16 = 17, sent as 17 % 16 = 1 and 17 / 16 = 1.
    for (int k = 0; k < 8; ++k)
        mask |= checkFunction[k]->isChecked() ? 1 << k : 0;
    queue(carmessages::functions(Decoder, mask));
}

void windowCarControl::check30steps_Action()
{
    // The slider is rescaled without sending; only a half step rounded up to a full step
    // changes the speed, and then exactly one message goes out, for the rounded speed.
    const carmessages::Rescale r = carmessages::rescale(sliderKVDspeed->value(), check30steps->isChecked());
    Suppress = true;
    // Raising the maximum first keeps 2v from being clipped at 15; when narrowing, the halved
    // value already fits. Slider 7 on 30 steps (code 4) becomes 4 on 15 steps (code 20) and is
    // sent; 8 becomes 4 with the same code 20, so nothing is sent.
    if (r.maximum > sliderKVDspeed->maximum()) {
        sliderKVDspeed->setMaximum(r.maximum);
        sliderKVDspeed->setValue(r.value);
    } else {
        sliderKVDspeed->setValue(r.value);
        sliderKVDspeed->setMaximum(r.maximum);
    }
    Suppress = false;
    if (r.send)
        sliderKVDspeed_ValueChanged();
}

void windowCarControl::buttonRemoveCar_Action()
{
    RemoveCarControl();
}

void windowCarControl::RemoveCarControl()
{
    queue(carmessages::release(Decoder));
}

bool windowCarControl::Event_CancelClose(bool)
{
    RemoveCarControl();
    // The entry is emptied only while it still points at this window; no registry object means
    // nothing to forget.
    if (WindowRegistries *r = reach::registries())
        registry::forget(r->CarControlWindow, Decoder, this);
    // The close always proceeds, and the window is deleted through the WA_DeleteOnClose that
    // registry::open sets.
    return false;
}

void windowCarControl::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}
