/*
 * Builds the Functions page's three groups out of absolutely placed controls: start-up functions,
 * the output grid with its blink, blank and light-level controls, and the sequencer. Each
 * control's signals are wired to handlers, and each control gets a focus rank in its group's list.
 * keyboardGroups and focusOrder sort those ranks into the page's keyboard order. The handlers keep
 * blink and blank boxes exclusive, step level cells, mark a group while its Program box is ticked
 * and restore the designed defaults. The free functions at the end move values between control
 * arrays and the byte forms in functions_logic.
 */
#include "carconfig/functions_page.h"

#include "carconfig/control_builder.h"
#include "carconfig/functions_logic.h"
#include "ui/control.h"
#include "ui/group_rectangle.h"
#include "ui/level_cell.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <tuple>

namespace {

// Every label and check box built here has a fixed height of 20; level cells are 15 by 15.
constexpr int labelHeight = 20;
constexpr int boxHeight = 20;
constexpr int cellSize = 15;

// Row i of the output grid, and the cells of the Head and F1 columns on the rows X0..X3,
// which stand 2, 2, 1 and 0 pixels below their row.
int gridTop(int row)
{
    // Row 0 sits at 228 and each later row 20 pixels lower, so row 7 is at 368.
    return 228 + 20 * row;
}
constexpr std::array<int, 4> lightCellTop{230, 250, 269, 288};

// Sequencer rows X2..X5 (k = 0..3); cell 12 of rows X4 and X5 stands one pixel left of its column.
int sequencerTop(int k)
{
    // Row X2 sits at 452 and X5 at 512.
    return 452 + 20 * k;
}
int sequencerLeft(int k, int slot)
{
    // The regular column would put slot 12 at 363.
    if (slot == 12 && k >= 2)
        return 362;
    return 123 + 20 * slot;
}

// Caption i belongs to bit i of the start-up mask, so the default 0x0D ticks "Head", "Left" and
// "Right".
const char *const startupCaptions[8] = {"Head", "Brake", "Left", "Right", "F1", "F2", "F3", "F4"};
const char *const brakeCaptions[8] = {"X0", "X1", "X2", "X3", "X4", "X5", "X6", "Auto"};
const char *const f2Captions[8] = {"X0", "X1", "X2", "X3", "X4", "X5", "X6", "ABO"};
const char *const seqOutputCaptions[8] = {"X0", "X1", "X2 Seq", "X3 Seq", "X4 Seq", "X5 Seq", "X6", "ABO"};
// Grid rows 6 and 7 carry the Y0 and Y1 outputs.
const char *const rowNames[8] = {"X0", "X1", "X2", "X3", "X4", "X5", "Y0", "Y1"};
// Legend cell i is drawn at level i, and the caption beside it names that level.
const char *const legendTexts[3] = {"0%", "12%", "100%"};

QLabel *label(QWidget *parent, const QString &name, int left, int top, int width, const char *text,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = ui::control<QLabel>(parent, name, left, top, width, labelHeight);
    l->setText(QString::fromLatin1(text));
    // Vertical centring is always added to the requested horizontal alignment.
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

QCheckBox *checkBox(QWidget *parent, const QString &name, int left, int top, int width, const char *caption,
                    bool ticked = false)
{
    auto *b = ui::control<QCheckBox>(parent, name, left, top, width, boxHeight);
    b->setText(QString::fromLatin1(caption));
    b->setChecked(ticked);
    return b;
}

QPushButton *button(QWidget *parent, const char *name, int left, int top, const char *caption)
{
    auto *b = ui::control<QPushButton>(parent, name, left, top, 73, 22);
    b->setText(QString::fromLatin1(caption));
    // Auto-default is off, so the button does not become the default button when it takes the
    // focus.
    b->setAutoDefault(false);
    return b;
}

// A level cell: black border first, then the fill of its starting level, then its place.
CustomDesktopRectangle *cell(QWidget *parent, const QString &name, int left, int top, int level)
{
    auto *c = new CustomDesktopRectangle(parent);
    c->setObjectName(name);
    c->setBorderColor(QColor(QRgb(0x000000)));
    c->SetLevel(level);
    c->setBorderThickness(1);
    ui::place(c, left, top, cellSize, cellSize);
    return c;
}

GroupRectangle *group(QWidget *page, const char *name, int left, int top, int width, int height)
{
    // Each group rectangle becomes the parent of its group's controls.
    return ui::control<GroupRectangle>(page, name, left, top, width, height);
}

} // namespace

// The page is the parent, so this object is deleted with the page.
FunctionsPage::FunctionsPage(QWidget *page) : QObject(page), m_page(page)
{
    m_window = page->window();
    // The filter is installed only when the page sits inside another window. Otherwise the
    // cycle-time label is only set when the slider reports a value.
    if (m_window && m_window != page)
        m_window->installEventFilter(this);
}

void FunctionsPage::buildSequencer()
{
    rectSequencer = group(m_page, "rectSequencer", 22, 406, 535, 130);
    QWidget *g = rectSequencer;
    // Creation order and keyboard order differ. keyboardGroups sorts these ranks, so each rank,
    // not the build order, sets where a control falls.
    auto focus = [this](QWidget *w, int value) { m_sequencerFocus.push_back({w, value}); };

    checkProgramSequencer = checkBox(g, "checkProgramSequencer", 29, 409, 169, "Program Sequencer");
    focus(checkProgramSequencer, 0);
    connect(checkProgramSequencer, &QCheckBox::toggled, this, [this] { checkProgramSequencer_Action(); });

    static const char *const captions[4] = {"Sequencer X2", "Sequencer X3", "Sequencer X4", "Sequencer X5"};
    for (int k = 3; k >= 0; --k) {
        labelSX[k] = label(g, ui::indexedName("labelSX", k), 22, 447 + 20 * k, 95, captions[k], Qt::AlignRight);
        // The labels take ranks 1 (X5) to 4 (X2).
        focus(labelSX[k], 4 - k);
    }

    // Rows from X5 up to X2, each from slot 15 down to 0.
    static const char *const rowName[4] = {"cdrSX2", "cdrSX3", "cdrSX4", "cdrSX5"};
    // Pointers to the four member arrays let the loop fill a row by its index.
    const auto rows = sequencerRows();
    using Handler = bool (FunctionsPage::*)(int, int, int);
    // One member-function pointer per row; each cell's lambda captures its row's handler and its
    // slot.
    static const Handler handlers[4] = {&FunctionsPage::cdrSX2_MouseDown, &FunctionsPage::cdrSX3_MouseDown,
                                        &FunctionsPage::cdrSX4_MouseDown, &FunctionsPage::cdrSX5_MouseDown};
    for (int k = 3; k >= 0; --k) {
        for (int slot = 15; slot >= 0; --slot) {
            CustomDesktopRectangle *c = cell(g, ui::indexedName(rowName[k], slot), sequencerLeft(k, slot),
                                             sequencerTop(k), functions::SequencerDefaultLevels[k][slot]);
            (*rows[k])[slot] = c;
            // Ranks follow the build order: X5 slot 15 gets 5 and X2 slot 0 gets 5 + 48 + 15 = 68,
            // leaving 69 for the Defaults button.
            focus(c, 5 + 16 * (3 - k) + (15 - slot));
            const Handler h = handlers[k];
            connect(c, &CustomDesktopRectangle::MouseDown, this,
                    [this, h, slot](int x, int y) { (this->*h)(slot, x, y); });
        }
    }

    buttonSequencerDefaults = button(g, "buttonSequencerDefaults", 475, 506, "Defaults");
    focus(buttonSequencerDefaults, 69);
    connect(buttonSequencerDefaults, &QPushButton::clicked, this, [this] { buttonSequencerDefaults_Action(); });

    // Cycle time 4..16; reports a new value only when the knob is let go. Opaque like the
    // window's other sliders: it shows the window's background, not its group's fill.
    sliderSeqTime = ui::control<QSlider>(g, "sliderSeqTime", 223, 417, 215, 23);
    sliderSeqTime->setAutoFillBackground(true);
    sliderSeqTime->setOrientation(Qt::Horizontal);
    sliderSeqTime->setRange(4, 16);
    sliderSeqTime->setSingleStep(1);
    // The page step of 20 is larger than the whole range of 12, so a page step goes straight to an
    // end.
    sliderSeqTime->setPageStep(20);
    sliderSeqTime->setValue(functions::SequencerDefaultTime);
    sliderSeqTime->setTracking(false);
    focus(sliderSeqTime, 70);
    // The connection is made after setValue, so the default value does not update the label here.
    connect(sliderSeqTime, &QSlider::valueChanged, this, [this] { sliderSeqTime_ValueChanged(); });

    // This starting text stays until the window is first shown or the slider reports a value.
    labelSeqTime = label(g, "labelSeqTime", 450, 417, 64, "480 ms");
    focus(labelSeqTime, 71);
    labelSeq = label(g, "labelSeq", 450, 435, 98, "Cycle Time");
    focus(labelSeq, 72);
}

void FunctionsPage::buildStartup()
{
    rectStartup = group(m_page, "rectStartup", 22, 105, 535, 60);
    QWidget *g = rectStartup;

    checkProgramStartup = checkBox(g, "checkProgramStartup", 29, 108, 250, "Program Decoder Startup Functions");
    m_startupFocus.push_back({checkProgramStartup, 0});
    connect(checkProgramStartup, &QCheckBox::toggled, this, [this] { checkProgramStartup_Action(); });

    // The default mask 0x0D ticks boxes 0, 2 and 3.
    const functions::Boxes ticked = functions::boxesOfMask(functions::StartupDefaultMask);
    for (int i = 0; i < 8; ++i) {
        // Boxes sit 60 pixels apart from x = 29.
        checkStartupFunction[i] = checkBox(g, ui::indexedName("checkStartupFunction", i), 29 + 60 * i, 140, 57,
                                           startupCaptions[i], ticked[i]);
        m_startupFocus.push_back({checkStartupFunction[i], 1 + i});
    }

    buttonStartupDefaults = button(g, "buttonStartupDefaults", 475, 108, "Defaults");
    m_startupFocus.push_back({buttonStartupDefaults, 9});
    connect(buttonStartupDefaults, &QPushButton::clicked, this, [this] { buttonStartupDefaults_Action(); });
}

void FunctionsPage::buildFunctions()
{
    rectFunctions = group(m_page, "rectFunctions", 22, 173, 535, 221);
    QWidget *g = rectFunctions;
    auto focus = [this](QWidget *w, int value) { m_functionsFocus.push_back({w, value}); };
    const functions::FunctionDefaults &d = functions::Defaults;

    checkProgramFunctions = checkBox(g, "checkProgramFunctions", 29, 176, 250, "Program Functions");
    focus(checkProgramFunctions, 0);
    connect(checkProgramFunctions, &QCheckBox::toggled, this, [this] { checkProgramFunctions_Action(); });

    labelLeft = label(g, "labelLeft", 368, 208, 15, "L", Qt::AlignRight);
    focus(labelLeft, 1);
    labelRight = label(g, "labelRight", 408, 208, 15, "R");
    focus(labelRight, 2);
    labelF4 = label(g, "labelF4", 255, 208, 56, "F4");
    focus(labelF4, 3);
    labelF3 = label(g, "labelF3", 180, 208, 60, "F3");
    focus(labelF3, 4);
    labelF2 = label(g, "labelF2", 105, 208, 60, "F2");
    focus(labelF2, 5);
    labelBrake = label(g, "labelBrake", 30, 208, 60, "Brake");
    focus(labelBrake, 6);

    // The grid from the bottom row up; in a row from right to left.
    const functions::Boxes right = functions::boxesOfMask(d.right);
    const functions::Boxes f4 = functions::boxesOfMask(d.f4);
    const functions::Boxes f3 = functions::boxesOfMask(d.f3);
    const functions::Boxes f2 = functions::boxesOfMask(d.f2);
    const functions::Boxes brake = functions::boxesOfMask(d.brake);
    for (int i = 7; i >= 0; --i) {
        const int top = gridTop(i);
        // Each row gets six ranks: row 7 uses 7..12 and row 0 uses 49..54. Within a row the order
        // is right blink, left blink (built later), F4, F3, F2, Brake.
        const int rowFocus = 6 * (7 - i);
        checkRight[i] = checkBox(g, ui::indexedName("checkRight", i), 404, top, 16, "", right[i]);
        checkRight[i]->setToolTip(QStringLiteral("Blink"));
        focus(checkRight[i], 7 + rowFocus);
        connect(checkRight[i], &QCheckBox::toggled, this, [this, i] { checkRight_Action(i); });

        checkF4[i] =
            checkBox(g, ui::indexedName("checkF4", i), i == 4 ? 255 : 254, top, 70, seqOutputCaptions[i], f4[i]);
        focus(checkF4[i], 9 + rowFocus);
        checkF3[i] = checkBox(g, ui::indexedName("checkF3", i), 179, top, 70, seqOutputCaptions[i], f3[i]);
        focus(checkF3[i], 10 + rowFocus);
        checkF2[i] = checkBox(g, ui::indexedName("checkF2", i), 104, top, 70, f2Captions[i], f2[i]);
        focus(checkF2[i], 11 + rowFocus);
        checkBrake[i] = checkBox(g, ui::indexedName("checkBrake", i), 29, top, 70, brakeCaptions[i], brake[i]);
        focus(checkBrake[i], 12 + rowFocus);
    }

    // Light levels: the F1 column, then the Head column with the legend beneath it.
    labelF1 = label(g, "labelF1", 512, 208, 15, "F1");
    // The grid's ranks end at 54, so the light column starts at 55.
    focus(labelF1, 55);
    for (int i = 3; i >= 0; --i) {
        cdrF1[i] = cell(g, ui::indexedName("cdrF1", i), 510, lightCellTop[i], d.f1[i]);
        // Ranks run 56 for cell 3 down to 59 for cell 0.
        focus(cdrF1[i], 56 + (3 - i));
        connect(cdrF1[i], &CustomDesktopRectangle::MouseDown, this,
                [this, i](int x, int y) { cdrF1_MouseDown(i, x, y); });
    }
    labelHead = label(g, "labelHead", 475, 208, 30, "Head", Qt::AlignRight);
    focus(labelHead, 60);
    for (int i = 2; i >= 0; --i) {
        // Legend cells get no MouseDown connection, so clicks leave their levels alone.
        cdrLegend[i] = cell(g, ui::indexedName("cdrLegend", i), 490, 326 + 19 * i, i);
        focus(cdrLegend[i], 61 + (2 - i));
    }
    for (int i = 3; i >= 0; --i) {
        cdrHead[i] = cell(g, ui::indexedName("cdrHead", i), 490, lightCellTop[i], d.head[i]);
        focus(cdrHead[i], 64 + (3 - i));
        connect(cdrHead[i], &CustomDesktopRectangle::MouseDown, this,
                [this, i](int x, int y) { cdrHead_MouseDown(i, x, y); });
    }
    for (int i = 2; i >= 0; --i) {
        labelLegend[i] = label(g, ui::indexedName("labelLegend", i), 512, 324 + 19 * i, 40, legendTexts[i]);
        focus(labelLegend[i], 68 + (2 - i));
    }
    buttonFunctionDefaults = button(g, "buttonFunctionDefaults", 475, 176, "Defaults");
    focus(buttonFunctionDefaults, 71);
    connect(buttonFunctionDefaults, &QPushButton::clicked, this, [this] { buttonFunctionDefaults_Action(); });

    // The left blink boxes come after the rest of the grid but take their place in the focus
    // order right after the right blink box of their row.
    const functions::Boxes left = functions::boxesOfMask(d.left);
    for (int i = 0; i < 8; ++i) {
        checkLeft[i] = checkBox(g, ui::indexedName("checkLeft", i), 368, gridTop(i), 16, "", left[i]);
        checkLeft[i]->setToolTip(QStringLiteral("Blink"));
        // This fills the rank 8 + 6 * (7 - i) that the grid loop left free between a row's right
        // blink box and its F4 box.
        focus(checkLeft[i], 8 + 6 * (7 - i));
        connect(checkLeft[i], &QCheckBox::toggled, this, [this, i] { checkLeft_Action(i); });
    }

    // Blank boxes: Head (0..3) next to the blink column, F1 (4..7) outside it.
    auto blankBox = [&](std::array<QCheckBox *, 8> &boxes, const char *name, int i, int left, int focusValue,
                        void (FunctionsPage::*handler)(int)) {
        // F1 blank boxes 4..7 share rows 0..3 with the Head boxes and differ only in their x
        // position.
        QCheckBox *b = checkBox(g, ui::indexedName(name, i), left, gridTop(i % 4), 16, "");
        b->setToolTip(i < 4 ? QStringLiteral("Blank Head function") : QStringLiteral("Blank F1 function"));
        focus(b, focusValue);
        connect(b, &QCheckBox::toggled, this, [this, handler, i] { (this->*handler)(i); });
        boxes[i] = b;
    };
    // Left Head blanks take ranks 72..75 and the row labels 76..83. Left F1 blanks take 84..87,
    // and right blanks 88..95, with Head boxes at x = 426 and F1 boxes at 442.
    for (int i = 0; i < 4; ++i)
        blankBox(checkLeftBlank, "checkLeftBlank", i, 346, 72 + i, &FunctionsPage::checkLeftBlank_Action);
    for (int i = 0; i < 8; ++i) {
        labelX[i] = label(g, ui::indexedName("labelX", i), 384, gridTop(i), 20, rowNames[i], Qt::AlignHCenter);
        focus(labelX[i], 76 + i);
    }
    for (int i = 4; i < 8; ++i)
        blankBox(checkLeftBlank, "checkLeftBlank", i, 330, 80 + i, &FunctionsPage::checkLeftBlank_Action);
    for (int i = 0; i < 8; ++i)
        blankBox(checkRightBlank, "checkRightBlank", i, i < 4 ? 426 : 442, 88 + i,
                 &FunctionsPage::checkRightBlank_Action);

    labelBlink = label(g, "labelBlink", 374, 193, 40, "Blink", Qt::AlignHCenter);
    focus(labelBlink, 96);
    labelLeftBlank = label(g, "labelLeftBlank", 323, 193, 39, "Blank", Qt::AlignRight);
    focus(labelLeftBlank, 97);
    labelRightBlank = label(g, "labelRightBlank", 428, 193, 43, "Blank");
    focus(labelRightBlank, 98);
    labelRightBlankHead = label(g, "labelRightBlankHead", 430, 208, 14, "H");
    focus(labelRightBlankHead, 99);
    labelLefttBlankHead = label(g, "labelLefttBlankHead", 346, 208, 14, "H", Qt::AlignRight);
    focus(labelLefttBlankHead, 100);
    labelLeftBlankF1 = label(g, "labelLeftBlankF1", 332, 208, 14, "F1", Qt::AlignRight);
    focus(labelLeftBlankF1, 101);
    labelRightBlankF1 = label(g, "labelRightBlankF1", 444, 208, 14, "F1");
    focus(labelRightBlankF1, 102);
}

// Keyboard order: the groups by their place among the page's controls (output grid 140,
// sequencer 144, start-up 145), inside each group by the controls' designed places.
std::vector<carconfig::HostedGroup> FunctionsPage::keyboardGroups() const
{
    const std::tuple<QWidget *, int, const std::vector<Focus> *> groups[] = {
        {rectFunctions, 140, &m_functionsFocus},
        {rectSequencer, 144, &m_sequencerFocus},
        {rectStartup, 145, &m_startupFocus},
    };
    std::vector<carconfig::HostedGroup> hosted;
    for (const auto &[rect, place, focus] : groups) {
        // The stored list is copied, so it keeps its build order. The stable sort keeps controls
        // of equal rank in that order.
        std::vector<Focus> sorted = *focus;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Focus &a, const Focus &b) { return a.value < b.value; });
        // The controls are filled in after construction, in rank order.
        carconfig::HostedGroup g{rect, place, {}};
        for (const Focus &f : sorted)
            g.controls.push_back(f.control);
        hosted.push_back(std::move(g));
    }
    return hosted;
}

// Labels and level cells never hold the focus.
std::vector<QWidget *> FunctionsPage::focusOrder() const
{
    std::vector<QWidget *> order;
    for (const carconfig::HostedGroup &g : keyboardGroups())
        for (QWidget *c : g.controls)
            if (c->focusPolicy() & Qt::TabFocus)
                order.push_back(c);
    return order;
}

std::array<std::array<CustomDesktopRectangle *, 16> *, 4> FunctionsPage::sequencerRows()
{
    // These pointers stay valid only as long as this page object lives.
    return {&cdrSX2, &cdrSX3, &cdrSX4, &cdrSX5};
}

int FunctionsPage::SequencerSlotByte(int slot) const
{
    // at() throws std::out_of_range for a slot outside 0..15. Example: levels 2, 1, 0, 0 give
    // 0x12.
    return functions::sequencerSlotByte(int(cdrSX2.at(slot)->GetLevel()), int(cdrSX3.at(slot)->GetLevel()),
                                        int(cdrSX4.at(slot)->GetLevel()), int(cdrSX5.at(slot)->GetLevel()));
}

void FunctionsPage::SetSequencerSlotByte(int slot, int byte)
{
    // Level 2 wins over level 1 when both bits of a cell are set.
    const functions::Levels levels = functions::levelsOfByte(byte);
    cdrSX2.at(slot)->SetLevel(levels[0]);
    cdrSX3.at(slot)->SetLevel(levels[1]);
    cdrSX4.at(slot)->SetLevel(levels[2]);
    cdrSX5.at(slot)->SetLevel(levels[3]);
}

bool FunctionsPage::cdrSX2_MouseDown(int index, int, int)
{
    // The click coordinates are ignored; at() throws for an index outside 0..15.
    cdrSX2.at(index)->NextLevel();
    return false;
}

bool FunctionsPage::cdrSX3_MouseDown(int index, int, int)
{
    cdrSX3.at(index)->NextLevel();
    return false;
}

bool FunctionsPage::cdrSX4_MouseDown(int index, int, int)
{
    cdrSX4.at(index)->NextLevel();
    return false;
}

bool FunctionsPage::cdrSX5_MouseDown(int index, int, int)
{
    cdrSX5.at(index)->NextLevel();
    return false;
}

bool FunctionsPage::cdrHead_MouseDown(int index, int, int)
{
    cdrHead.at(index)->NextLevel();
    return false;
}

bool FunctionsPage::cdrF1_MouseDown(int index, int, int)
{
    cdrF1.at(index)->NextLevel();
    return false;
}

void FunctionsPage::checkProgramSequencer_Action()
{
    // The group's mark follows the box on every toggle, both ticking and unticking.
    rectSequencer->setMarked(checkProgramSequencer->isChecked());
}

void FunctionsPage::checkProgramStartup_Action()
{
    rectStartup->setMarked(checkProgramStartup->isChecked());
}

void FunctionsPage::checkProgramFunctions_Action()
{
    rectFunctions->setMarked(checkProgramFunctions->isChecked());
}

void FunctionsPage::buttonSequencerDefaults_Action()
{
    // Every cell and the slider are reset. setValue emits valueChanged when the value differs,
    // which updates the label.
    const auto rows = sequencerRows();
    for (int k = 0; k < 4; ++k)
        for (int slot = 0; slot < 16; ++slot)
            (*rows[k])[slot]->SetLevel(functions::SequencerDefaultLevels[k][slot]);
    sliderSeqTime->setValue(functions::SequencerDefaultTime);
}

void FunctionsPage::buttonStartupDefaults_Action()
{
    // Ticks Head, Left and Right and unticks the other five boxes.
    SetBoxMask(checkStartupFunction, functions::StartupDefaultMask);
}

void FunctionsPage::buttonFunctionDefaults_Action()
{
    const functions::FunctionDefaults &d = functions::Defaults;
    // Every box is cleared first, so only the default bits end up ticked. Unticking runs the blink
    // and blank handlers, but they return at once. The blank boxes are only cleared here.
    for (int i = 0; i < 8; ++i)
        for (QCheckBox *b : {checkBrake[i], checkF2[i], checkF3[i], checkF4[i], checkLeft[i], checkRight[i],
                             checkLeftBlank[i], checkRightBlank[i]})
            b->setChecked(false);
    const std::pair<const std::array<QCheckBox *, 8> *, int> ticks[] = {
        {&checkBrake, d.brake}, {&checkF2, d.f2},     {&checkF3, d.f3},
        {&checkF4, d.f4},       {&checkLeft, d.left}, {&checkRight, d.right},
    };
    // Example: brake 0xA2 sets bits 1, 5 and 7, which tick X1, X5 and "Auto".
    for (const auto &[boxes, mask] : ticks)
        for (int i = 0; i < 8; ++i)
            if ((mask >> i) & 1)
                (*boxes)[i]->setChecked(true);
    for (int i = 0; i < 4; ++i)
        cdrHead[i]->SetLevel(d.head[i]);
    for (int i = 0; i < 4; ++i)
        cdrF1[i]->SetLevel(d.f1[i]);
}

void FunctionsPage::sliderSeqTime_Open()
{
    // This is called once, from the event filter when the window is first shown.
    labelSeqTime->setText(functions::cycleTimeText(sliderSeqTime->value()));
}

void FunctionsPage::sliderSeqTime_ValueChanged()
{
    labelSeqTime->setText(functions::cycleTimeText(sliderSeqTime->value()));
}

void FunctionsPage::checkLeft_Action(int index)
{
    // Only ticking has an effect; unticking leaves the blank boxes as they are.
    if (!checkLeft.at(index)->isChecked())
        return;
    // Example: ticking left blink 2 unticks left blank 2 (Head) and 6 (F1). Those untick events
    // return early in checkLeftBlank_Action, so there is no loop.
    if (const auto blanks = functions::blankBoxesClearedByBlink(index))
        for (int b : *blanks)
            checkLeftBlank[b]->setChecked(false);
}

void FunctionsPage::checkRight_Action(int index)
{
    if (!checkRight.at(index)->isChecked())
        return;
    if (const auto blanks = functions::blankBoxesClearedByBlink(index))
        for (int b : *blanks)
            checkRightBlank[b]->setChecked(false);
}

void FunctionsPage::checkLeftBlank_Action(int index)
{
    if (!checkLeftBlank.at(index)->isChecked())
        return;
    // Example: ticking blank 5 (F1 on X1) unticks blink box 1.
    checkLeft[functions::blinkBoxClearedByBlank(index)]->setChecked(false);
}

void FunctionsPage::checkRightBlank_Action(int index)
{
    if (!checkRightBlank.at(index)->isChecked())
        return;
    checkRight[functions::blinkBoxClearedByBlank(index)]->setChecked(false);
}

bool FunctionsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first Show counts; the filter is removed, so later shows do not reset the label.
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        sliderSeqTime_Open();
    }
    // The event always passes on and is never consumed.
    return QObject::eventFilter(watched, event);
}

// Box i sets bit i, so ticked boxes 0, 2 and 3 give 0x0D.
int BoxMask(const std::array<QCheckBox *, 8> &boxes)
{
    functions::Boxes ticked{};
    for (int i = 0; i < 8; ++i)
        ticked[i] = boxes[i]->isChecked();
    return functions::boxMask(ticked);
}

// Bits above 7 of the mask are ignored.
void SetBoxMask(const std::array<QCheckBox *, 8> &boxes, int mask)
{
    const functions::Boxes ticked = functions::boxesOfMask(mask);
    for (int i = 0; i < 8; ++i)
        boxes[i]->setChecked(ticked[i]);
}

int LevelByte(const std::array<CustomDesktopRectangle *, 4> &cells)
{
    functions::Levels levels{};
    for (int i = 0; i < 4; ++i)
        levels[i] = int(cells[i]->GetLevel());
    return functions::levelByte(levels);
}

// Example: 0x21 puts cell 0 at level 1 and cell 1 at level 2.
void SetLevelByte(const std::array<CustomDesktopRectangle *, 4> &cells, int byte)
{
    const functions::Levels levels = functions::levelsOfByte(byte);
    for (int i = 0; i < 4; ++i)
        cells[i]->SetLevel(levels[i]);
}
