/*
 * Builds the WQ page's widgets at fixed pixel positions, then shows, hides and realigns them for
 * the selected module row. The constructor creates the module row and then the setting groups top
 * to bottom. Each group goes through setGet, which makes the Set button, runs a lambda that fills
 * the member value controls, and then makes the Get button. groupBoxes and setGetPairs list the
 * groups in WQGroup order, so index g matches wqFormat's group[g]. A pumWQ change runs
 * FormatWQtab, fed by wqFormat, and then WQtabClearColors.
 */
#include "mainwindow/wq_page.h"

#include "mainwindow/window_main.h"
#include "ui/background.h"
#include "ui/caption_fit.h"
#include "ui/control.h"
#include "ui/group_frame.h"
#include "ui/mark_button.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int GroupLeft = 20;
constexpr int GroupWidth = 512;
constexpr int GroupHeight = 35;
// Set buttons start 5 pixels inside a group. A 120-pixel Get button at 406 ends at 526, inside the
// 20 to 532 span of a full-width group.
constexpr int SetLeft = 25;
constexpr int GetLeft = 406;

// Default size is 512 by 35; only grpSW and grpMS pass their own.
QGroupBox *groupBox(QWidget *page, const char *name, int top, int width = GroupWidth, int height = GroupHeight)
{
    return ui::control<GroupFrame>(page, name, GroupLeft, top, width, height);
}

QLineEdit *numberField(QWidget *parent, const QString &name, int left, int top, const char *text)
{
    auto *f = ui::control<QLineEdit>(parent, name, left, top, 27, 22);
    f->setText(QString::fromLatin1(text));
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setBackground(f, QColor(QRgb(0xFFFFFF)));
    return f;
}

UpDown *arrows(QWidget *parent, const QString &name, int left, int top)
{
    return ui::control<UpDown>(parent, name, left, top, 13, 23);
}

// The caption ends at left + width. For example, Off-Delay at 168 with width 58 ends at 226, five
// pixels before its field at 231.
QLabel *rightLabel(QWidget *parent, const QString &name, int left, int top, int width, const char *text)
{
    auto *l = ui::control<QLabel>(parent, name, left, top, width, 20);
    l->setText(QString::fromLatin1(text));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QRadioButton *radio(QWidget *parent, const QString &name, int left, int top, int width, const char *caption)
{
    auto *r = ui::control<QRadioButton>(parent, name, left, top, width, 20);
    r->setText(QString::fromLatin1(caption));
    return r;
}

// The choice groups (OCD, MS, PC, DM, LC) share three columns; the leftmost starts selected.
template <size_t N>
std::array<QRadioButton *, N> choiceRow(QGroupBox *group, const char *name, int top,
                                        const std::array<const char *, N> &captions)
{
    struct Column {
        int left;
        int width;
    };
    // Fixed columns; a row of more than three buttons fails to compile through the static_assert.
    static constexpr Column columns[] = {{160, 68}, {240, 79}, {322, 61}};
    static_assert(N <= std::size(columns));
    std::array<QRadioButton *, N> row{};
    for (size_t i = 0; i < N; ++i)
        row[i] = radio(group, ui::indexedName(name, int(i)), columns[i].left, top, columns[i].width, captions[i]);
    row[0]->setChecked(true);
    return row;
}

} // namespace

WQPage::SetGet WQPage::setGet(QGroupBox *group, const char *name, int top, const char *setCaption,
                              const char *getCaption, bool takeFocus, const std::function<void()> &contents,
                              QWidget *getParent)
{
    // Set left with its caption 2 pixels from the left edge, Get right with its caption
    // 4 pixels from the right edge; the value controls are created between them.
    auto make = [&](QWidget *parent, int index, int left, const char *caption) {
        auto *b = ui::control<MarkButton>(parent, ui::indexedName(name, index), left, top, 120, 22);
        b->setText(QString::fromLatin1(caption));
        if (index == 0)
            b->setCaptionAlignment(Qt::AlignLeft, 2);
        else
            b->setCaptionAlignment(Qt::AlignRight, 4);
        // Groups that pass false for takeFocus (the alarm and switch delays) keep both their
        // buttons out of keyboard focus.
        if (!takeFocus)
            b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    SetGet pair{};
    pair[0] = make(group, 0, SetLeft, setCaption);
    // contents runs here, so the widgets it creates come between the two buttons in creation
    // order. It assigns the page members through its reference captures.
    contents();
    // A non-null getParent takes the Get button out of the group, so hiding the group leaves that
    // button on screen.
    pair[1] = make(getParent ? getParent : group, 1, GetLeft, getCaption);
    return pair;
}

// The page widget is the QObject parent, so the page owns this object. m_main is held by reference
// and read later for ControlOffset, DefaultBackground, WQtable, TXQ and CheckMS.
WQPage::WQPage(QWidget *page, windowMain &main) : QObject(page), m_main(main)
{
    lblWQ = ui::control<QLabel>(page, "lblWQ", 26, 82, 52, 20);
    lblWQ->setText(QStringLiteral("Module"));

    pumWQ = ui::control<QComboBox>(page, "pumWQ", 82, 81, 108, 22);

    chkWQPermanent = ui::control<QCheckBox>(page, "chkWQPermanent", 230, 83, 109, 20);
    chkWQPermanent->setText(QStringLiteral("Permanent"));

    btnWQ_Erase = ui::control<QPushButton>(page, "btnWQ_Erase", 406, 81, 120, 22);
    btnWQ_Erase->setText(QStringLiteral("Factory Reset"));
    btnWQ_Erase->setAutoDefault(false);
    // Disabled until chkWQPermanent_Action sees Permanent ticked.
    btnWQ_Erase->setEnabled(false);

    grpHFI = groupBox(page, "grpHFI", 109);
    btnHFI = setGet(grpHFI, "btnHFI", 116, "Set HFI-Level", "Get HFI-Level", true, [&] {
        txtHFI = numberField(grpHFI, QStringLiteral("txtHFI"), 347, 116, "0");
        updownHFI = arrows(grpHFI, QStringLiteral("updownHFI"), 377, 116);
    });

    grpAL = groupBox(page, "grpAL", 143);
    btnAL = setGet(grpAL, "btnAL", 151, "Set Alarm Delays", "Get Alarm Delays", false, [&] {
        struct Delay {
            int labelLeft;
            const char *caption;
            int fieldLeft;
            const char *text;
            int arrowsLeft;
        };
        // Starting values are 15 for the Off-Delay and 7 for the On-Delay. Index i of lblAL, txtAL
        // and updownAL is row i of this table.
        static constexpr Delay delays[] = {{168, "Off-Delay", 231, "15", 260}, {285, "On-Delay", 347, "7", 377}};
        for (int i = 0; i < 2; ++i) {
            const Delay &d = delays[i];
            lblAL[i] = rightLabel(grpAL, ui::indexedName("lblAL", i), d.labelLeft, 151, 58, d.caption);
            txtAL[i] = numberField(grpAL, ui::indexedName("txtAL", i), d.fieldLeft, 151, d.text);
            updownAL[i] = arrows(grpAL, ui::indexedName("updownAL", i), d.arrowsLeft, 151);
        }
    });

    // Taller than the others (58) to hold two bank rows 25 pixels apart, at 182 and 207, with the
    // buttons at 197 between them.
    grpSW = groupBox(page, "grpSW", 177, GroupWidth, 58);
    btnSW = setGet(grpSW, "btnSW", 197, "Set Switch Delays", "Get Switch Delays", false, [&] {
        // Bank0 above Bank1; indices 0 and 1 are the Off delays, 2 and 3 the On delays.
        struct Delay {
            int index;
            int labelLeft;
            int top;
            const char *caption;
            int fieldLeft;
            const char *text;
            int arrowsLeft;
        };
        // Listed in screen order, but each entry stores into its own index. The arrays therefore
        // hold the Off delays at 0 and 1, while the layout pairs Off and On per bank.
        static constexpr Delay delays[] = {
            {0, 160, 182, "Off-Bank0", 231, "7", 260},
            {2, 278, 182, "On-Bank0", 347, "1", 377},
            {1, 160, 207, "Off-Bank1", 231, "7", 260},
            {3, 278, 207, "On-Bank1", 347, "1", 377},
        };
        for (const Delay &d : delays) {
            lblSW[d.index] = rightLabel(grpSW, ui::indexedName("lblSW", d.index), d.labelLeft, d.top, 65, d.caption);
            txtSW[d.index] = numberField(grpSW, ui::indexedName("txtSW", d.index), d.fieldLeft, d.top, d.text);
            updownSW[d.index] = arrows(grpSW, ui::indexedName("updownSW", d.index), d.arrowsLeft, d.top);
        }
    });

    grpDCS = groupBox(page, "grpDCS", 234);
    btnDCS = setGet(grpDCS, "btnDCS", 242, "Set DCS-Level", "Get DCS-Level", true, [&] {
        txtDCS = numberField(grpDCS, QStringLiteral("txtDCS"), 347, 242, "0");
        updownDCS = arrows(grpDCS, QStringLiteral("updownDCS"), 377, 242);
    });

    grpPWMM = groupBox(page, "grpPWMM", 268);
    btnPWMM = setGet(grpPWMM, "btnPWMM", 276, "Set PWM-Mult.", "Get PWM-Mult.", true, [&] {
        // Each button's index is the multiplier its caption shows.
        struct Multiplier {
            int value;
            int left;
            int width;
        };
        // Keyed by multiplier, from optPWMM[2] to optPWMM[32]. The map iterates in ascending key
        // order, and choicesOf passes that on with the multiplier as each button's value.
        static constexpr Multiplier multipliers[] = {
            {2, 160, 32}, {4, 205, 32}, {8, 250, 32}, {16, 295, 40}, {32, 340, 42}};
        for (const Multiplier &m : multipliers) {
            const QByteArray caption = QByteArray::number(m.value);
            optPWMM[m.value] =
                radio(grpPWMM, ui::indexedName("optPWMM", m.value), m.left, 276, m.width, caption.constData());
        }
        optPWMM[2]->setChecked(true);
    });

    grpOCD = groupBox(page, "grpOCD", 302);
    btnOCD = setGet(grpOCD, "btnOCD", 310, "Set OCD Mode", "Get OCD Mode", true, [&] {
        optOCD = choiceRow<3>(grpOCD, "optOCD", 310, {"Fast", "Moderate", "Slow"});
    });

    // Width 381 ends the box at 401, short of the Get column; passing page as getParent puts
    // btnMS(1) in that column, outside the box.
    grpMS = groupBox(page, "grpMS", 336, 381);
    btnMS = setGet(
        grpMS, "btnMS", 344, "Set MS Mode", "Get MS Mode", true,
        [&] {
            optMS = choiceRow<3>(grpMS, "optMS", 344, {"Auto", "Master", "Slave"});
        },
        page);
    // For some modules the Get button of the MS group checks the mode instead.
    ui::alsoShows(btnMS[1], {QStringLiteral("Check MS")});

    grpPC = groupBox(page, "grpPC", 370);
    btnPC = setGet(grpPC, "btnPC", 378, "Set PWR CTL", "Get PWR CTL", true, [&] {
        optPC = choiceRow<2>(grpPC, "optPC", 378, {"Single", "Double"});
    });

    grpDM = groupBox(page, "grpDM", 404);
    btnDM = setGet(grpDM, "btnDM", 412, "Set Decay Mode", "Get Decay Mode", true, [&] {
        optDM = choiceRow<2>(grpDM, "optDM", 412, {"Fast", "Slow"});
    });

    grpLC = groupBox(page, "grpLC", 438);
    btnLC = setGet(grpLC, "btnLC", 446, "Set Loop Current", "Get Loop Current", true, [&] {
        optLC = choiceRow<2>(grpLC, "optLC", 446, {"Loop A", "Loop B"});
        // The loop choice fills the first two columns, so the current field sits at 347 beside
        // them. The selected loop later picks which parameter btnSetGet_Action sends.
        txtLC = numberField(grpLC, QStringLiteral("txtLC"), 347, 446, "50");
        updownLC = arrows(grpLC, QStringLiteral("updownLC"), 377, 446);
    });

    grpAD = groupBox(page, "grpAD", 472);
    btnAD = setGet(grpAD, "btnAD", 480, "Set Address", "Get Address", true, [&] {
        txtAD = numberField(grpAD, QStringLiteral("txtAD"), 347, 480, "15");
        updownAD = arrows(grpAD, QStringLiteral("updownAD"), 377, 480);
    });

    // Connected only after every widget exists, so the handler can reach every member.
    // bindHandlers wires the buttons, fields and checkboxes.
    connect(pumWQ, &QComboBox::currentIndexChanged, this, &WQPage::pumWQ_Change);
    bindHandlers();
}

// The order must follow WQGroup, because FormatWQtab, bindHandlers and the mark clearing index
// these arrays by the group's number.
std::array<QGroupBox *, WQGroupCount> WQPage::groupBoxes() const
{
    return {grpHFI, grpAL, grpSW, grpDCS, grpPWMM, grpOCD, grpMS, grpPC, grpDM, grpLC, grpAD};
}

std::array<WQPage::SetGet, WQGroupCount> WQPage::setGetPairs() const
{
    return {btnHFI, btnAL, btnSW, btnDCS, btnPWMM, btnOCD, btnMS, btnPC, btnDM, btnLC, btnAD};
}

// The same ten fields that bindHandlers connects, in the same order.
std::array<QLineEdit *, 10> WQPage::numberFields() const
{
    return {txtHFI, txtAL[0], txtAL[1], txtSW[0], txtSW[1], txtSW[2], txtSW[3], txtDCS, txtLC, txtAD};
}

void WQPage::pumWQ_Change()
{
    // With nothing selected the row text is empty and addresses no kind. wqFormat then hides every
    // group, Erase and btnMS(1), keeps the plain Get buttons and Set MS visible, and gives one
    // bank.
    const QString row = pumWQ->currentIndex() < 0 ? QString() : pumWQ->currentText();
    const WQKinds k = wqKindsOfRow(row);
    FormatWQtab(k.kindWQP, k.kindWQ71, k.kindXIRE, k.all);
    // Marks are cleared after the reformat, so a value received for the previous row does not stay
    // marked.
    WQtabClearColors();
}

void WQPage::FormatWQtab(bool kindWQP, bool kindWQ71, bool kindXIRE, bool all)
{
    const WQFormat f = wqFormat({kindWQP, kindWQ71, kindXIRE, all});

    // Switch delays: with two banks the Bank0 row stands at the group's Top + ControlOffset
    // above the Bank1 row; alone it moves 15 pixels down, level with the buttons.
    const int bank0Top = ui::contentRect(grpSW).top() + int(m_main.ControlOffset) + (f.twoBanks ? 0 : 15);
    for (int i : {0, 2}) {
        ui::setTop(lblSW[i], bank0Top);
        ui::setTop(txtSW[i], bank0Top);
        ui::setTop(updownSW[i], bank0Top);
    }
    for (int i : {1, 3}) {
        lblSW[i]->setVisible(f.twoBanks);
        txtSW[i]->setVisible(f.twoBanks);
        updownSW[i]->setVisible(f.twoBanks);
    }

    const auto boxes = groupBoxes();
    for (int g = 0; g < WQGroupCount; ++g)
        boxes[g]->setVisible(f.group[g]);

    // The Get buttons of the MS group (on the page) and of the address group (hidden with its
    // group for every "(ALL)" row) are not among the plain Get buttons.
    for (const SetGet &pair : setGetPairs()) {
        // SetGet compares element by element by pointer, so this skips exactly the MS and AD
        // pairs.
        if (pair != btnMS && pair != btnAD)
            pair[1]->setVisible(f.getButtons);
    }
    // btnMS(1) is a child of the page, so hiding grpMS does not hide it; its visibility is set on
    // its own here.
    btnMS[1]->setVisible(f.getMS);
    btnMS[0]->setVisible(f.setMS);
    btnWQ_Erase->setVisible(f.erase);

    // The caption is the state that btnMS_Action reads: "Check MS" there runs the sweep instead of
    // a Get.
    btnMS[1]->setText(f.checkMS ? QStringLiteral("Check MS") : QStringLiteral("Get MS Mode"));
}

void WQPage::WQtabClearColors()
{
    // Returning a field to DefaultBackground clears its received state, since received() compares
    // against the green.
    for (QLineEdit *field : numberFields())
        ui::setBackground(field, m_main.DefaultBackground);
    for (const SetGet &pair : setGetPairs())
        pair[1]->clearMark();
}

void WQPage::alignGroupContents(int controlOffset)
{
    // Every control inside a group box, and btnMS(1) beside its group, stands at the same Top.
    for (QGroupBox *box : groupBoxes()) {
        // Skipped here because its two rows and offset buttons are placed below.
        if (box == grpSW)
            continue;
        const int top = ui::contentRect(box).top() + controlOffset;
        // Only direct children move. btnMS(1) belongs to the page, not to grpMS, so it is moved
        // separately.
        for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            ui::setTop(w, top);
        if (box == grpMS)
            ui::setTop(btnMS[1], top);
    }

    const int swTop = ui::contentRect(grpSW).top() + controlOffset;
    for (int i = 0; i < 4; ++i) {
        // Bank0 (0, 2) on the first row, Bank1 (1, 3) 25 pixels lower.
        const int rowTop = swTop + (i % 2 == 0 ? 0 : 25);
        ui::setTop(lblSW[i], rowTop);
        ui::setTop(txtSW[i], rowTop);
        ui::setTop(updownSW[i], rowTop);
    }
    for (MarkButton *b : btnSW)
        ui::setTop(b, swTop + 13);
}
