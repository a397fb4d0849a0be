// The WQ page's behaviour: Set and Get of the setting groups, the number fields and their
// arrows, Permanent, Factory Reset, and the parameter replies that fill the page.

#include "core/confirm_connection.h"
#include "core/field_values.h"
#include "mainwindow/window_main.h"
#include "mainwindow/wq_commands.h"
#include "mainwindow/wq_page.h"
#include "platform/dialogs.h"
#include "ui/background.h"
#include "ui/mark_button.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A field counts as received only while its background equals this green. The colour is the page's
// only record of arrival.
const QColor Received(QRgb(0x00FF00));

bool received(const QLineEdit *field)
{
    return ui::background(field) == Received;
}

} // namespace

void WQPage::bindHandlers()
{
    const auto pairs = setGetPairs();
    for (int g = 0; g < WQGroupCount; ++g) {
        const auto group = static_cast<WQGroup>(g);
        for (int i = 0; i < 2; ++i) {
            // The MS pair goes to btnMS_Action, so its Get button can act as Check MS. group and i
            // are captured by value for each connection.
            if (group == WQGroup::MS)
                connect(pairs[g][i], &QPushButton::clicked, this, [this, i] { btnMS_Action(i); });
            else
                connect(pairs[g][i], &QPushButton::clicked, this, [this, group, i] { btnSetGet_Action(group, i); });
        }
    }

    // Each number field with the arrows beside it, by group.
    struct Field {
        WQGroup group;
        QLineEdit *text;
        UpDown *arrows;
    };
    const Field fields[] = {
        {WQGroup::HFI, txtHFI, updownHFI},    {WQGroup::AL, txtAL[0], updownAL[0]},
        {WQGroup::AL, txtAL[1], updownAL[1]}, {WQGroup::SW, txtSW[0], updownSW[0]},
        {WQGroup::SW, txtSW[1], updownSW[1]}, {WQGroup::SW, txtSW[2], updownSW[2]},
        {WQGroup::SW, txtSW[3], updownSW[3]}, {WQGroup::DCS, txtDCS, updownDCS},
        {WQGroup::LC, txtLC, updownLC},       {WQGroup::AD, txtAD, updownAD},
    };
    for (const Field &f : fields) {
        QLineEdit *text = f.text;
        const WQGroup group = f.group;
        // QLineEdit emits textChanged for setText as well as for typing, so clamping and incoming
        // replies also run txt_TextChange.
        connect(text, &QLineEdit::textChanged, this, [this, group, text] { txt_TextChange(group, text); });
        connect(f.arrows, &UpDown::Up, this, [this, group, text] { updown_Up(group, text); });
        connect(f.arrows, &UpDown::Down, this, [this, group, text] { updown_Down(group, text); });
    }

    for (const auto &[multiplier, button] : optPWMM) {
        // toggled fires both for the button losing the choice and for the one taking it; only the
        // newly checked one clears the mark.
        connect(button, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                optPWMM_Action();
        });
    }
    connect(chkWQPermanent, &QCheckBox::toggled, this, &WQPage::chkWQPermanent_Action);
    connect(btnWQ_Erase, &QPushButton::clicked, this, &WQPage::btnWQ_Erase_Action);
}

std::vector<QLineEdit *> WQPage::fieldsOf(WQGroup group) const
{
    switch (group) {
    case WQGroup::HFI:
        return {txtHFI};
    case WQGroup::AL:
        return {txtAL.begin(), txtAL.end()};
    case WQGroup::SW:
        return {txtSW.begin(), txtSW.end()};
    case WQGroup::DCS:
        return {txtDCS};
    case WQGroup::LC:
        return {txtLC};
    case WQGroup::AD:
        return {txtAD};
    default:
        return {};
    }
}

std::vector<std::pair<int, QRadioButton *>> WQPage::choicesOf(WQGroup group) const
{
    auto indexed = [](const auto &buttons) {
        std::vector<std::pair<int, QRadioButton *>> out;
        for (size_t i = 0; i < buttons.size(); ++i)
            out.emplace_back(int(i), buttons[i]);
        return out;
    };
    switch (group) {
    case WQGroup::PWMM:
        // PWMM pairs carry the multiplier as the value, for example 8 for the third button. The
        // other groups use the button's position, counting from 0.
        return {optPWMM.begin(), optPWMM.end()};
    case WQGroup::OCD:
        return indexed(optOCD);
    case WQGroup::MS:
        return indexed(optMS);
    case WQGroup::PC:
        return indexed(optPC);
    case WQGroup::DM:
        return indexed(optDM);
    default:
        return {};
    }
}

QString WQPage::selectedRow() const
{
    return pumWQ->currentIndex() < 0 ? QString() : pumWQ->currentText();
}

bool WQPage::SendWQSSC(uint8_t count, uint8_t command, uint8_t data1, uint8_t data2)
{
    // An empty pop-up is told apart from no selection, so the message can point to requesting
    // Status.
    if (pumWQ->count() == 0) {
        dialogs().messageBox(QStringLiteral("Please request Status first to register modules"));
        return false;
    }
    if (pumWQ->currentIndex() < 0) {
        dialogs().messageBox(QStringLiteral("Please select module first"));
        return false;
    }
    // Every message that wqCommandMessages builds for the row is queued. The method gives true
    // even when none is built.
    for (const Queue::QuorelMessage &msg :
         wqCommandMessages(pumWQ->currentText(), m_main.WQtable, count, command, data1, data2))
        m_main.TXQ.Put(msg);
    return true;
}

void WQPage::btnSetGet_Action(WQGroup group, int index)
{
    const std::vector<QLineEdit *> fields = fieldsOf(group);
    // Only the HFI group checks the connection first. A refusal returns before anything is clamped
    // or sent.
    if (group == WQGroup::HFI && !ConfirmConnectionStatus())
        return;

    // Set (index 0) gives count 3 and Get (index 1) gives count 2, the same 2 that Factory Reset
    // sends.
    const auto count = static_cast<uint8_t>(3 - index);
    // With Permanent ticked, WQPermanent is added to each parameter byte sent.
    const uint8_t permanent = chkWQPermanent->isChecked() ? WQPermanent : 0;
    // A group that sends several values is refused once: after a refusal nothing more is sent.
    bool refused = false;
    // SendWQSSC refuses only for an empty pop-up or no selection, and no later send changes
    // either. Stopping after one refusal shows its message box once.
    auto send = [&](uint8_t parameter, int64_t value) {
        if (!refused)
            refused = !SendWQSSC(count, WQSettingCommand, static_cast<uint8_t>(parameter + permanent),
                                 static_cast<uint8_t>(value));
    };

    if (fields.empty()) {
        // A choice: the value of the selected button, 0 when none is.
        int value = 0;
        for (const auto &[v, button] : choicesOf(group)) {
            if (button->isChecked())
                value = v;
        }
        send(wqParameter(group), value);
        return;
    }

    // Number fields: each is clamped to the group's bounds and written back before it is sent.
    const WQBounds b = wqBounds(group);
    auto clamp = [&](QLineEdit *field) {
        const QString text = MinMax(field->text(), b.min, b.max);
        field->setText(text);
        return text.toLongLong();
    };
    switch (group) {
    case WQGroup::AL: {
        // Both fields are clamped and written back before either send, even if the first send is
        // refused.
        const int64_t off = clamp(txtAL[0]);
        const int64_t on = clamp(txtAL[1]);
        send(wqParameter(group, 0), off);
        send(wqParameter(group, 1), on);
        break;
    }
    case WQGroup::SW:
        // Only the banks shown are written or asked; a hidden field is still clamped.
        for (int k = 0; k < 4; ++k) {
            const int64_t value = clamp(txtSW[k]);
            // The Bank1 fields (1 and 3) are hidden by FormatWQtab for a one-bank row.
            if (!txtSW[k]->isHidden())
                send(wqParameter(group, k), value);
        }
        break;
    case WQGroup::LC: {
        // The chosen loop picks the parameter; one current value is sent for it.
        const int loop = optLC[1]->isChecked() ? 1 : 0;
        send(wqParameter(group, loop), clamp(txtLC));
        break;
    }
    default:
        // HFI, DCS and AD, with one field each.
        send(wqParameter(group), clamp(fields.front()));
        break;
    }
}

void WQPage::btnMS_Action(int index)
{
    // Decided by the caption that FormatWQtab writes, not by the selected row.
    if (index == 1 && btnMS[1]->text() == QLatin1String("Check MS")) {
        // With "WQxx (ALL)" selected this button reads "Check MS": the press starts the
        // master/slave sweep and asks no module for its MS group setting.
        m_main.CheckMS();
        return;
    }
    btnSetGet_Action(WQGroup::MS, index);
}

void WQPage::txt_TextChange(WQGroup group, QLineEdit *field)
{
    // Any text change, typed or set, drops the field's green and the group's Get mark.
    // showParameterReply marks the field again after its own setText.
    ui::setBackground(field, m_main.DefaultBackground);
    setGetPairs()[int(group)][1]->clearMark();
}

void WQPage::updown_Up(WQGroup group, QLineEdit *field)
{
    const WQBounds b = wqBounds(group);
    // Increment and Decrement take the group's bounds from wqBounds, the same bounds that Set and
    // Get clamp to.
    field->setText(Increment(field->text(), b.min, b.max));
}

void WQPage::updown_Down(WQGroup group, QLineEdit *field)
{
    const WQBounds b = wqBounds(group);
    field->setText(Decrement(field->text(), b.min, b.max));
}

void WQPage::optPWMM_Action()
{
    btnPWMM[1]->clearMark();
}

void WQPage::chkWQPermanent_Action()
{
    // Replies are matched against the Permanent state, so earlier marks no longer describe what is
    // shown and are cleared.
    btnWQ_Erase->setEnabled(chkWQPermanent->isChecked());
    WQtabClearColors();
}

void WQPage::btnWQ_Erase_Action()
{
    if (!dialogs().confirmCaution(
            QStringLiteral("This will permanently erase all settings of all selected WQ-units !! "))) {
        dialogs().messageBox(QStringLiteral("Operation Cancelled"));
        return;
    }
    // Sends count 2 with WQPermanent and 0 as data. The marks are cleared whether or not the send
    // was refused.
    SendWQSSC(2, WQSettingCommand, WQPermanent, 0);
    WQtabClearColors();
}

void WQPage::markReceived(WQGroup group)
{
    MarkButton *get = setGetPairs()[int(group)][1];
    // The mark image is sized to the button.
    get->setMark(GetGreenBackground(get->width(), get->height()));
}

void WQPage::showParameterReply(const Queue::QuorelMessage &msg)
{
    // An empty result means the reply is not for the selected row or Permanent state. Otherwise n
    // is the module's index into WQtable.
    const std::optional<uint8_t> n = wqReplyModule(selectedRow(), chkWQPermanent->isChecked(), msg);
    if (!n)
        return;
    // % 32 reduces the parameter byte to 0..31 before the lookup. The LC loop choice goes along
    // with it.
    const std::optional<WQReplyTarget> target = wqReplyTarget(msg.Data(3) % 32, optLC[1]->isChecked());
    if (!target)
        return;
    const int v = msg.Data(4);
    const WQGroup group = target->group;

    const std::vector<QLineEdit *> fields = fieldsOf(group);
    if (fields.empty()) {
        // A choice: only a value that one of its buttons stands for is shown.
        for (const auto &[value, button] : choicesOf(group)) {
            // A value that no button stands for checks nothing and leaves the Get button unmarked.
            if (value == v) {
                button->setChecked(true);
                markReceived(group);
            }
        }
        return;
    }

    // The text first: its change takes the field's mark away, then the field is marked.
    QLineEdit *field = fields[size_t(target->index)];
    field->setText(QString::number(v));
    ui::setBackground(field, Received);

    bool complete = true;
    if (group == WQGroup::AL) {
        complete = received(txtAL[0]) && received(txtAL[1]);
    } else if (group == WQGroup::SW) {
        // A WQ71 has one bank: its Bank1 fields need not arrive.
        const bool oneBank = *n < m_main.WQtable.size() && m_main.WQtable[*n].Kind == 2;
        complete = received(txtSW[0]) && received(txtSW[2]) && (received(txtSW[1]) || oneBank) &&
                   (received(txtSW[3]) || oneBank);
    }
    // Groups other than AL and SW have one field, so one reply completes them.
    if (complete)
        markReceived(group);
}
