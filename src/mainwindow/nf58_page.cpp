/*
 * Builds the NF58 page's widgets at fixed positions, connects them to the page's handlers, and
 * turns button presses into queued module messages. Field edits store values in windowMain's
 * NFtime and NFdevice. values() reads those together with the Permanent box and the power radios.
 * send() then asks commandsOf for the button's commands and passes each one to SendNFSSC, which
 * checks that a module row is selected and queues one message per addressed module. Get Settings
 * writes a header into the read-out, and showSettingReply appends the text of each matching reply
 * at its end.
 */
#include "mainwindow/nf58_page.h"

#include "core/field_values.h"
#include "mainwindow/window_main.h"
#include "platform/dialogs.h"
#include "ui/background.h"
#include "ui/control.h"
#include "ui/leaving_field.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace {

// Every label is 20 high, and vertical centring is always added to the given horizontal alignment.
QLabel *label(QWidget *page, const char *name, int left, int top, int width, const char *text,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = ui::control<QLabel>(page, name, left, top, width, 20);
    l->setText(QString::fromLatin1(text));
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

// Number fields share one size of 32 by 22, centred text and a white background.
QLineEdit *numberField(QWidget *page, const char *name, int left, int top, const char *text)
{
    auto *f = ui::control<QLineEdit>(page, name, left, top, 32, 22);
    f->setText(QString::fromLatin1(text));
    f->setAlignment(Qt::AlignCenter);
    ui::setBackground(f, QColor(QRgb(0xFFFFFF)));
    return f;
}

// setAutoDefault(false) keeps the button from becoming a dialog's default button when it has
// focus.
QPushButton *button(QWidget *page, const char *name, int left, int top, int width, const char *caption)
{
    auto *b = ui::control<QPushButton>(page, name, left, top, width, 20);
    b->setText(QString::fromLatin1(caption));
    b->setAutoDefault(false);
    return b;
}

} // namespace

NF58Page::NF58Page(QWidget *page, windowMain &main) : QObject(page), m_main(main)
{
    // Creation order is the keyboard order of the page.
    lblNF = label(page, "lblNF", 26, 82, 52, "Module");

    chkNFpermanent = ui::control<QCheckBox>(page, "chkNFpermanent", 230, 83, 109, 20);
    chkNFpermanent->setText(QStringLiteral("Permanent"));

    pumNF = ui::control<QComboBox>(page, "pumNF", 82, 81, 108, 22);

    textNFsettings = ui::control<QPlainTextEdit>(page, "textNFsettings", 163, 204, 362, 296);
    textNFsettings->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textNFsettings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textNFsettings->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui::setBackground(textNFsettings, QColor(QRgb(0xFFFFFF)));

    textNFtime = numberField(page, "textNFtime", 101, 115, "9");
    labelNFtime = label(page, "labelNFtime", 26, 115, 69, "Time (/60s)", Qt::AlignRight);
    labelNFpower = label(page, "labelNFpower", 26, 143, 70, "Power", Qt::AlignRight);

    buttonNFerase = button(page, "buttonNFerase", 396, 82, 129, "Factory Reset");
    // Factory Reset starts disabled; only ticking Permanent enables it, in chkNFpermanent_Action.
    buttonNFerase->setEnabled(false);
    buttonNFdevicetime = button(page, "buttonNFdevicetime", 396, 172, 129, "Set Device Time");
    buttonNFdefaulttime = button(page, "buttonNFdefaulttime", 396, 115, 129, "Set Default Time");
    buttonNFdevicepower = button(page, "buttonNFdevicepower", 396, 143, 129, "Set Device Power");
    buttonNFgetsettings = button(page, "buttonNFgetsettings", 26, 204, 110, "Get Settings");

    // Created left to right on screen; the index is the power code, not the place.
    struct Power {
        int index;
        int left;
        int width;
        const char *caption;
    };
    static constexpr Power powers[] = {
        {1, 101, 50, "Low"}, {0, 163, 74, "Normal"}, {2, 237, 62, "High"}, {3, 294, 90, "Unlimited"}};
    for (const Power &p : powers) {
        // The object name carries the power code, not the position on screen.
        auto *r = ui::control<QRadioButton>(page, ui::indexedName("radioNFpower", p.index), p.left, 143, p.width, 20);
        r->setText(QString::fromLatin1(p.caption));
        radioNFpower[p.index] = r;
    }
    // Normal, code 0, is the starting choice, matching the default power of PageValues.
    radioNFpower[0]->setChecked(true);

    updownNFtime = ui::control<UpDown>(page, "updownNFtime", 136, 115, 13, 23);
    updownNFdevice = ui::control<UpDown>(page, "updownNFdevice", 136, 172, 13, 23);
    textNFdevice = numberField(page, "textNFdevice", 101, 172, "0");
    labelNFdevice = label(page, "labelNFdevice", 26, 172, 69, "Device", Qt::AlignRight);
    // The starting text matches the 9 in the time field: 9 × 100 / 6 = 150.
    labelNFms = label(page, "labelNFms", 163, 115, 66, "150 ms");
    butttonNFcleardevice = button(page, "butttonNFcleardevice", 255, 172, 129, "Clear Device");

    // Until a module is chosen only the module row shows.
    const QList<QWidget *> hiddenAtStart{
        textNFsettings,     textNFtime,          labelNFtime,         labelNFpower,        buttonNFerase,
        buttonNFdevicetime, buttonNFdefaulttime, buttonNFdevicepower, buttonNFgetsettings, radioNFpower[0],
        radioNFpower[1],    radioNFpower[2],     radioNFpower[3],     updownNFtime,        updownNFdevice,
        textNFdevice,       labelNFdevice,       labelNFms,           butttonNFcleardevice};
    for (QWidget *w : hiddenAtStart)
        w->hide();

    // The fields' designed texts are the values the commands start from: the time field shows
    // 9 beside "150 ms", so a command sent before any edit carries 9, not 0.
    m_main.NFtime = static_cast<uint8_t>(VerifyText(textNFtime->text(), 0, nf58::MaxTime));
    // The device starts from the field's "0".
    m_main.NFdevice = VerifyText(textNFdevice->text(), 0, nf58::MaxDevice);
    // Connecting last means the texts and checks set above trigger no handler.
    bind();
}

void NF58Page::bind()
{
    connect(chkNFpermanent, &QCheckBox::toggled, this, &NF58Page::chkNFpermanent_Action);
    connect(pumNF, &QComboBox::currentIndexChanged, this, &NF58Page::pumNF_Change);
    connect(textNFtime, &QLineEdit::textChanged, this, &NF58Page::textNFtime_TextChange);
    connect(updownNFtime, &UpDown::Down, this, &NF58Page::updownNFtime_Down);
    connect(updownNFtime, &UpDown::Up, this, &NF58Page::updownNFtime_Up);
    connect(textNFdevice, &QLineEdit::textChanged, this, &NF58Page::textNFdevice_TextChange);
    connect(updownNFdevice, &UpDown::Down, this, &NF58Page::updownNFdevice_Down);
    connect(updownNFdevice, &UpDown::Up, this, &NF58Page::updownNFdevice_Up);
    connect(buttonNFerase, &QPushButton::clicked, this, &NF58Page::buttonNFerase_Action);
    connect(buttonNFdefaulttime, &QPushButton::clicked, this, &NF58Page::buttonNFdefaulttime_Action);
    connect(buttonNFdevicetime, &QPushButton::clicked, this, &NF58Page::buttonNFdevicetime_Action);
    connect(buttonNFdevicepower, &QPushButton::clicked, this, &NF58Page::buttonNFdevicepower_Action);
    connect(butttonNFcleardevice, &QPushButton::clicked, this, &NF58Page::butttonNFcleardevice_Action);
    connect(buttonNFgetsettings, &QPushButton::clicked, this, &NF58Page::buttonNFgetsettings_Action);
    // The filter catches focus leaving the two number fields, where the clamped value that was
    // stored is written back into the text.
    textNFtime->installEventFilter(this);
    textNFdevice->installEventFilter(this);
}

bool NF58Page::eventFilter(QObject *watched, QEvent *event)
{
    // Only these two fields have this filter installed; the base call's result is returned, so
    // each field still handles the event itself.
    if (ui::leavesField(event)) {
        if (watched == textNFtime)
            textNFtime_LostFocus();
        else if (watched == textNFdevice)
            textNFdevice_LostFocus();
    }
    return QObject::eventFilter(watched, event);
}

QString NF58Page::refusal() const
{
    // An empty pop-up means no status discovery has filled it. A filled pop-up with index -1 means
    // no row is picked, and rebuildModulePopups leaves it that way.
    if (pumNF->count() == 0)
        return QStringLiteral("Please request Status first to register modules");
    if (pumNF->currentIndex() < 0)
        return QStringLiteral("Please select module first");
    return QString();
}

bool NF58Page::SendNFSSC(uint8_t count, uint8_t command, uint8_t data1, uint8_t data2)
{
    const QString why = refusal();
    if (!why.isEmpty()) {
        dialogs().messageBox(why);
        return false;
    }
    // The command is built once and addressed to each module in turn; for the ALL row with no
    // registered module nothing is queued, yet true is returned.
    const nf58::Command c{count, command, data1, data2};
    for (int module : nf58::modulesOf(pumNF->currentText(), m_main.NFtable))
        m_main.TXQ.Put(nf58::message(c, nf58::moduleAddress(module)));
    return true;
}

void NF58Page::showSettingReply(const Queue::QuorelMessage &msg)
{
    // With ALL selected there is no single module to match, and Get Settings is hidden for that
    // row.
    if (pumNF->currentIndex() < 0 || nf58::isAllRow(pumNF->currentText()))
        return;
    // A row other than ALL yields exactly one module, so front() has an element.
    const int module = nf58::modulesOf(pumNF->currentText(), m_main.NFtable).front();
    // Byte 1 of the reply is the sender's address; replies from any module other than the selected
    // one are dropped.
    if (msg.Data(1) != nf58::moduleAddress(module))
        return;
    // LastNFdevice, held by windowMain, carries the device of the previous time reply from one
    // call to the next.
    const QString text = nf58::settingsText(msg, chkNFpermanent->isChecked(), m_main.LastNFdevice);
    // At the very end: a device's time and its power share one line.
    QTextCursor end(textNFsettings->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

nf58::PageValues NF58Page::values() const
{
    nf58::PageValues v;
    v.permanent = chkNFpermanent->isChecked();
    // Time and device come from the values the field handlers last stored, not from the texts as
    // typed.
    v.time = m_main.NFtime;
    v.device = static_cast<uint8_t>(m_main.NFdevice);
    v.power = 0;
    // The index of the checked radio is the power code; with none checked, power stays 0, Normal.
    for (uint8_t i = 0; i < radioNFpower.size(); ++i) {
        if (radioNFpower[i]->isChecked())
            v.power = i;
    }
    return v;
}

void NF58Page::send(nf58::Button b)
{
    // A button that sends several commands is refused once: after a refusal nothing more is sent.
    for (const nf58::Command &c : nf58::commandsOf(b, values())) {
        if (!SendNFSSC(c.count, c.command, c.data1, c.data2))
            return;
    }
}

void NF58Page::chkNFpermanent_Action()
{
    // Factory Reset is a permanent command, so it is offered only while Permanent is ticked.
    buttonNFerase->setEnabled(chkNFpermanent->isChecked());
    // The read-out showed the other kind of settings, so it is hidden and emptied; settingsText
    // would also ignore replies of the old kind.
    textNFsettings->hide();
    textNFsettings->clear();
}

void NF58Page::pumNF_Change()
{
    // clear() in rebuildModulePopups emits this with index -1; the controls are then left as they
    // are.
    if (pumNF->currentIndex() < 0)
        return;
    // Reading settings needs a single module, so the button is hidden for the ALL row.
    buttonNFgetsettings->setVisible(!nf58::isAllRow(pumNF->currentText()));
    // The captions and "Clear Device" show with the fields they belong to.
    const QList<QWidget *> working{buttonNFdefaulttime, buttonNFdevicepower, buttonNFdevicetime, buttonNFerase,
                                   textNFtime,          textNFdevice,        updownNFtime,       updownNFdevice,
                                   radioNFpower[0],     radioNFpower[1],     radioNFpower[2],    radioNFpower[3],
                                   labelNFtime,         labelNFpower,        labelNFdevice,      labelNFms,
                                   butttonNFcleardevice};
    for (QWidget *w : working)
        w->show();
    // A newly chosen module makes any earlier read-out stale.
    textNFsettings->hide();
    textNFsettings->clear();
}

void NF58Page::textNFtime_TextChange()
{
    // Text that is out of range or not a number is clamped by VerifyText into 0..127 and stored;
    // the field keeps what was typed until focus leaves.
    m_main.NFtime = static_cast<uint8_t>(VerifyText(textNFtime->text(), 0, nf58::MaxTime));
    // The ms label follows every keystroke: 60 gives 1000 ms.
    labelNFms->setText(QString::number(nf58::milliseconds(m_main.NFtime)) + QStringLiteral(" ms"));
}

void NF58Page::textNFtime_LostFocus()
{
    // Replaces whatever was typed with the number that was stored.
    textNFtime->setText(QString::number(m_main.NFtime));
}

void NF58Page::updownNFtime_Down()
{
    // setText fires textNFtime_TextChange, which stores the new value and updates the ms label.
    textNFtime->setText(Decrement(textNFtime->text(), 0, nf58::MaxTime));
}

void NF58Page::updownNFtime_Up()
{
    textNFtime->setText(Increment(textNFtime->text(), 0, nf58::MaxTime));
}

void NF58Page::textNFdevice_TextChange()
{
    // Clamped into 0..63; the text is corrected only when focus leaves.
    m_main.NFdevice = VerifyText(textNFdevice->text(), 0, nf58::MaxDevice);
}

void NF58Page::textNFdevice_LostFocus()
{
    textNFdevice->setText(QString::number(m_main.NFdevice));
}

void NF58Page::updownNFdevice_Down()
{
    textNFdevice->setText(Decrement(textNFdevice->text(), 0, nf58::MaxDevice));
    // setText has already run textNFdevice_TextChange; this sets NFdevice again from the leading
    // number of the new text.
    m_main.NFdevice = fieldvalue::truncateToInt64(fieldvalue::leadingNumber(textNFdevice->text()));
}

void NF58Page::updownNFdevice_Up()
{
    textNFdevice->setText(Increment(textNFdevice->text(), 0, nf58::MaxDevice));
    m_main.NFdevice = fieldvalue::truncateToInt64(fieldvalue::leadingNumber(textNFdevice->text()));
}

void NF58Page::buttonNFerase_Action()
{
    // Cancelling the caution dialog sends nothing and reports the cancellation.
    if (!dialogs().confirmCaution(QStringLiteral("This will permanently erase all settings of all selected NF58-units !! "))) {
        dialogs().messageBox(QStringLiteral("Operation Cancelled"));
        return;
    }
    // The reset goes to every module the selected row addresses, which is every registered module
    // for the ALL row.
    send(nf58::Button::FactoryReset);
}

void NF58Page::buttonNFdefaulttime_Action()
{
    send(nf58::Button::DefaultTime);
}

void NF58Page::buttonNFdevicetime_Action()
{
    send(nf58::Button::DeviceTime);
}

void NF58Page::buttonNFdevicepower_Action()
{
    send(nf58::Button::DevicePower);
}

void NF58Page::butttonNFcleardevice_Action()
{
    send(nf58::Button::ClearDevice);
}

void NF58Page::buttonNFgetsettings_Action()
{
    // Without a module to read, the refusal is said once instead of once per request.
    const QString why = refusal();
    if (!why.isEmpty()) {
        dialogs().messageBox(why);
        return;
    }
    // The header replaces any earlier read-out before the requests go out, so the replies are
    // appended below it.
    textNFsettings->setPlainText(nf58::settingsHeader(pumNF->currentText(), chkNFpermanent->isChecked()));
    textNFsettings->show();
    // Queues 129 requests for the one module; their replies arrive later through showSettingReply.
    send(nf58::Button::GetSettings);
}
