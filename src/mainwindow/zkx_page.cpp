#include "mainwindow/zkx_page.h"

#include "core/confirm_connection.h"
#include "core/log_writer.h"
#include "core/quorel_new_config.h"
#include "link/queue.h"
#include "link/transmit.h"
#include "mainwindow/zkx_messages.h"
#include "ui/control.h"
#include "ui/mark_button.h"
#include "ui/text_colour.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The option boxes in the order they are created (top to bottom on screen, except bit 7,
// which stands fourth from the top but comes last). Bits 0, 1, 2 and 7 start disabled: they
// can only be changed together with the permanent settings.
struct OptionBox {
    int bit;
    int top;
    const char *caption;
    bool enabled;
};
constexpr OptionBox optionBoxes[] = {
    {6, 254, "DCC Fixed Decoder Address 3", true},
    {5, 234, "NF58 use 64 devices per module", true},
    {4, 214, "JT58 Retransmission Option", true},
    {3, 194, "JT58 Native Addressing", true},
    {2, 152, "Channel 0 active (disables serial host comm on ZK-E!)", false},
    {1, 132, "Channel 0 speed 38k4", false},
    {0, 112, "Channel 1 speed 38k4", false},
    {7, 172, "GY58 Extended Addressing", false},
};

struct TransparentModeButton {
    int left;
    const char *caption;
};
constexpr TransparentModeButton transparentModeButtons[] = {
    {25, "Channel 1 Transp. Mode"},
    {193, "Channel 0 Transp. Mode"},
    {360, "Bootloader Transp. Mode"},
};

} // namespace

ZKxPage::ZKxPage(QWidget *page, Queue &txq) : QObject(page), m_txq(txq)
{
    // Creation order is the keyboard order of the page.
    chkZKxPermanent = ui::control<QCheckBox>(page, "chkZKxPermanent", 163, 83, 100, 20);
    chkZKxPermanent->setText(QStringLiteral("Permanent"));

    const char *const configCaptions[] = {"Set ZKx Config", "Get ZKx Config"};
    for (int i = 0; i < 2; ++i) {
        MarkButton *b = ui::control<MarkButton>(page, ui::indexedName("btnZKxConfig", i), 25, 116 + 30 * i, 105, 22);
        b->setText(QString::fromLatin1(configCaptions[i]));
        b->setFocusPolicy(Qt::NoFocus);
        btnZKxConfig[i] = b;
    }
    btnZKxConfig[0]->setBackgroundColour(QColor(QRgb(0xE0E0E0)));

    // A one-pixel black rule from (25, 302) to (525, 302).
    Line1 = ui::control<QFrame>(page, "Line1", 25, 302, 501, 1);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setLineWidth(1);
    ui::setTextColour(Line1, 0x000000);

    for (int i = 0; i < 3; ++i) {
        const TransparentModeButton &d = transparentModeButtons[i];
        btnTM[i] = ui::control<QPushButton>(page, ui::indexedName("btnTM", i), d.left, 315, 165, 22);
        btnTM[i]->setText(QString::fromLatin1(d.caption));
        btnTM[i]->setAutoDefault(false);
    }

    lblZKtype = ui::control<QLabel>(page, "lblZKtype", 450, 81, 69, 20);
    lblZKtype->setText(QStringLiteral("--"));
    lblZKtype->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setTextColour(lblZKtype, 0x000000);

    for (const OptionBox &d : optionBoxes) {
        QCheckBox *box = ui::control<QCheckBox>(page, ui::indexedName("chkZKxConfig", d.bit), 163, d.top, 360, 20);
        box->setText(QString::fromLatin1(d.caption));
        box->setEnabled(d.enabled);
        chkZKxConfig[d.bit] = box;
    }

    // The designed state is in place: the handlers are bound last, so none of it runs them.
    connect(chkZKxPermanent, &QCheckBox::toggled, this, &ZKxPage::chkZKxPermanent_Action);
    chkZKxPermanent->installEventFilter(this);
    for (QCheckBox *box : chkZKxConfig)
        box->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        connect(btnZKxConfig[i], &QPushButton::clicked, this, [this, i] { btnZKxConfig_Action(i); });
    for (int i = 0; i < 3; ++i)
        connect(btnTM[i], &QPushButton::clicked, this, [this, i] { btnTM_Action(i); });
}

bool ZKxPage::eventFilter(QObject *watched, QEvent *event)
{
    // The press goes on to the box, which toggles as usual.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == chkZKxPermanent)
            chkZKxPermanent_MouseDown();
        for (int i = 0; i < 8; ++i) {
            if (watched == chkZKxConfig[i])
                chkZKxConfig_MouseDown(i);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ZKxPage::chkZKxPermanent_Action(bool ticked)
{
    for (int i : {0, 1, 2, 7})
        chkZKxConfig[i]->setEnabled(ticked);
}

void ZKxPage::chkZKxPermanent_MouseDown()
{
    btnZKxConfig[1]->clearMark();
}

void ZKxPage::chkZKxConfig_MouseDown(int)
{
    btnZKxConfig[1]->clearMark();
}

void ZKxPage::btnZKxConfig_Action(int index)
{
    // Every box counts by its tick, also one that is disabled at the moment.
    std::array<bool, 8> ticks{};
    for (int i = 0; i < 8; ++i)
        ticks[i] = chkZKxConfig[i]->isChecked();
    queueIfConnected(&m_txq, zkxmessages::optionMessage(index, ticks, chkZKxPermanent->isChecked()));
}

void ZKxPage::btnTM_Action(int index)
{
    if (!ConfirmConnectionStatus())
        return;
    const Queue::QuorelMessage msg = zkxmessages::transparentModeRequest(index);
    if (logOpen())
        logText(QStringLiteral("Requesting Transparent Mode") + lineEnd);
    App().ConnectionStatus = 3;
    m_txq.Put(msg);
}
