/*
 * Builds the configurator window and checks its Functions page against a table of designed
 * controls, their creation order and their focus order. It then drives the page with clicks, cell
 * presses, slider changes and Defaults buttons. The Settings snapshot turns the page into masks,
 * level bytes, slot bytes, the cycle value and program marks. Two snapshots compared then show
 * what an action changed and what it left alone. ShownPage selects the page and shows the window
 * before any input, because mouse and key events only reach exposed, visible widgets.
 */
#include "configurator_window.h"
#include "test_main.h"
#include "ui/group_rectangle.h"
#include "ui/level_cell.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <vector>

namespace {

// Chooses which widget class the placement test casts to and which properties it compares.
enum class Kind { Group, Label, CheckBox, Button, Slider, Cell };

// One control of the page as designed: place in window content coordinates, caption, tooltip
// and start state (ticked box, level of a cell, alignment of a label).
struct Designed {
    Kind kind;
    QString name;
    QString parent; // the group rectangle; empty for the page itself
    QRect rect;
    QString caption;
    QString toolTip;
    int state; // box: 1 ticked; cell: its level
    // Only the horizontal part of a label's alignment is compared. Rows that name no alignment
    // expect AlignLeft.
    Qt::Alignment align = Qt::AlignLeft;
};

// Builds the object name of an array member, e.g. indexed("checkF4", 4) gives "checkF4(4)".
QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// Lists one entry per named control of the page, with groups first. The placement test compares
// the names as a set, so each name must appear once. Vector order matters nowhere, because
// creation order is checked by a separate list.
std::vector<Designed> designedControls()
{
    std::vector<Designed> d;
    // These names are the parents of the controls that sit inside each group rectangle.
    const QString seq = QStringLiteral("rectSequencer");
    const QString start = QStringLiteral("rectStartup");
    const QString fun = QStringLiteral("rectFunctions");

    // Sequencer.
    d.push_back({Kind::Group, "rectSequencer", "", {22, 406, 535, 130}, "", "", 0});
    d.push_back({Kind::CheckBox, "checkProgramSequencer", seq, {29, 409, 169, 20}, "Program Sequencer", "", 0});
    // The four row captions "Sequencer X2" to "Sequencer X5" sit 20 px apart and are
    // right-aligned.
    for (int k = 0; k < 4; ++k)
        d.push_back({Kind::Label,
                     indexed("labelSX", k),
                     seq,
                     {22, 447 + 20 * k, 95, 20},
                     QStringLiteral("Sequencer X%1").arg(k + 2),
                     "",
                     0,
                     Qt::AlignRight});
    // These are the start levels of the sequencer cells: row k is X(k + 2) and the column is the
    // slot. Weighted as in sequencerSlotByte, they give defaultSlots, e.g. slot 3 has X2 at 1 and
    // X3 at 2, so 1 + 32 = 33.
    const int levels[4][16] = {
        {2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
        {1, 1, 1, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1, 1},
    };
    const char *rows[4] = {"cdrSX2", "cdrSX3", "cdrSX4", "cdrSX5"};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 16; ++i) {
            // Cells stand 20 px apart from x = 123. For slot 12, that gives 123 + 240 = 363, but
            // in rows X4 and X5 (k ≥ 2) the cell is placed at 362 instead.
            const int left = (i == 12 && k >= 2) ? 362 : 123 + 20 * i;
            d.push_back({Kind::Cell, indexed(rows[k], i), seq, {left, 452 + 20 * k, 15, 15}, "", "", levels[k][i]});
        }
    d.push_back({Kind::Button, "buttonSequencerDefaults", seq, {475, 506, 73, 22}, "Defaults", "", 0});
    // The slider starts at 10, yet labelSeqTime is designed as "480 ms". The label shows the
    // slider's 800 ms only once the window opens.
    d.push_back({Kind::Slider, "sliderSeqTime", seq, {223, 417, 215, 23}, "", "", 10});
    d.push_back({Kind::Label, "labelSeqTime", seq, {450, 417, 64, 20}, "480 ms", "", 0});
    d.push_back({Kind::Label, "labelSeq", seq, {450, 435, 98, 20}, "Cycle Time", "", 0});

    // Start-up functions.
    d.push_back({Kind::Group, "rectStartup", "", {22, 105, 535, 60}, "", "", 0});
    d.push_back(
        {Kind::CheckBox, "checkProgramStartup", start, {29, 108, 250, 20}, "Program Decoder Startup Functions", "", 0});
    const char *startCaptions[8] = {"Head", "Brake", "Left", "Right", "F1", "F2", "F3", "F4"};
    // The boxes stand 60 px apart from x = 29. Head, Left and Right (boxes 0, 2 and 3) start
    // ticked, which makes the start-up mask 13.
    for (int i = 0; i < 8; ++i)
        d.push_back({Kind::CheckBox,
                     indexed("checkStartupFunction", i),
                     start,
                     {29 + 60 * i, 140, 57, 20},
                     startCaptions[i],
                     "",
                     i == 0 || i == 2 || i == 3});
    d.push_back({Kind::Button, "buttonStartupDefaults", start, {475, 108, 73, 22}, "Defaults", "", 0});

    // Output grid.
    d.push_back({Kind::Group, "rectFunctions", "", {22, 173, 535, 221}, "", "", 0});
    d.push_back({Kind::CheckBox, "checkProgramFunctions", fun, {29, 176, 250, 20}, "Program Functions", "", 0});
    d.push_back({Kind::Label, "labelLeft", fun, {368, 208, 15, 20}, "L", "", 0, Qt::AlignRight});
    d.push_back({Kind::Label, "labelRight", fun, {408, 208, 15, 20}, "R", "", 0});
    d.push_back({Kind::Label, "labelF4", fun, {255, 208, 56, 20}, "F4", "", 0});
    d.push_back({Kind::Label, "labelF3", fun, {180, 208, 60, 20}, "F3", "", 0});
    d.push_back({Kind::Label, "labelF2", fun, {105, 208, 60, 20}, "F2", "", 0});
    d.push_back({Kind::Label, "labelBrake", fun, {30, 208, 60, 20}, "Brake", "", 0});
    // These are the captions per column and row index: F3 and F4 mark X2 to X5 as "Seq", and the
    // last row reads "Auto" for Brake and "ABO" elsewhere.
    const char *brake[8] = {"X0", "X1", "X2", "X3", "X4", "X5", "X6", "Auto"};
    const char *f2[8] = {"X0", "X1", "X2", "X3", "X4", "X5", "X6", "ABO"};
    const char *f34[8] = {"X0", "X1", "X2 Seq", "X3 Seq", "X4 Seq", "X5 Seq", "X6", "ABO"};
    const char *rowNames[8] = {"X0", "X1", "X2", "X3", "X4", "X5", "Y0", "Y1"};
    // Rows stand 20 px apart from y = 228. The start ticks give Right 0x80, Left 0x40, F4 0x10, F3
    // 0x08, F2 0x80 and Brake 0xA2, the values the Defaults test expects. checkF4(4) alone sits at
    // x = 255 rather than 254.
    for (int i = 0; i < 8; ++i) {
        const int top = 228 + 20 * i;
        d.push_back({Kind::CheckBox, indexed("checkRight", i), fun, {404, top, 16, 20}, "", "Blink", i == 7});
        d.push_back({Kind::CheckBox, indexed("checkLeft", i), fun, {368, top, 16, 20}, "", "Blink", i == 6});
        d.push_back(
            {Kind::CheckBox, indexed("checkF4", i), fun, {i == 4 ? 255 : 254, top, 70, 20}, f34[i], "", i == 4});
        d.push_back({Kind::CheckBox, indexed("checkF3", i), fun, {179, top, 70, 20}, f34[i], "", i == 3});
        d.push_back({Kind::CheckBox, indexed("checkF2", i), fun, {104, top, 70, 20}, f2[i], "", i == 7});
        d.push_back({Kind::CheckBox,
                     indexed("checkBrake", i),
                     fun,
                     {29, top, 70, 20},
                     brake[i],
                     "",
                     i == 1 || i == 5 || i == 7});
        d.push_back({Kind::Label, indexed("labelX", i), fun, {384, top, 20, 20}, rowNames[i], "", 0, Qt::AlignHCenter});
    }

    // Light levels: rows X0..X3 at uneven tops, legend evenly 19 apart.
    const int cellTop[4] = {230, 250, 269, 288};
    // Head levels 2, 1, 2, 0 make the level byte 0x52, and F1 levels 2, 0, 0, 0 make 0x10.
    const int head[4] = {2, 1, 2, 0};
    const int f1[4] = {2, 0, 0, 0};
    d.push_back({Kind::Label, "labelF1", fun, {512, 208, 15, 20}, "F1", "", 0});
    d.push_back({Kind::Label, "labelHead", fun, {475, 208, 30, 20}, "Head", "", 0, Qt::AlignRight});
    for (int i = 0; i < 4; ++i) {
        d.push_back({Kind::Cell, indexed("cdrF1", i), fun, {510, cellTop[i], 15, 15}, "", "", f1[i]});
        d.push_back({Kind::Cell, indexed("cdrHead", i), fun, {490, cellTop[i], 15, 15}, "", "", head[i]});
    }
    const char *legend[3] = {"0%", "12%", "100%"};
    for (int i = 0; i < 3; ++i) {
        // Legend cell i keeps level i, so the three legend cells show levels 0, 1 and 2 beside
        // their percentage labels.
        d.push_back({Kind::Cell, indexed("cdrLegend", i), fun, {490, 326 + 19 * i, 15, 15}, "", "", i});
        d.push_back({Kind::Label, indexed("labelLegend", i), fun, {512, 324 + 19 * i, 40, 20}, legend[i], "", 0});
    }
    d.push_back({Kind::Button, "buttonFunctionDefaults", fun, {475, 176, 73, 22}, "Defaults", "", 0});

    // Blank boxes.
    for (int i = 0; i < 4; ++i) {
        const int top = 228 + 20 * i;
        d.push_back(
            {Kind::CheckBox, indexed("checkLeftBlank", i), fun, {346, top, 16, 20}, "", "Blank Head function", 0});
        d.push_back(
            {Kind::CheckBox, indexed("checkLeftBlank", i + 4), fun, {330, top, 16, 20}, "", "Blank F1 function", 0});
        d.push_back(
            {Kind::CheckBox, indexed("checkRightBlank", i), fun, {426, top, 16, 20}, "", "Blank Head function", 0});
        d.push_back(
            {Kind::CheckBox, indexed("checkRightBlank", i + 4), fun, {442, top, 16, 20}, "", "Blank F1 function", 0});
    }
    d.push_back({Kind::Label, "labelBlink", fun, {374, 193, 40, 20}, "Blink", "", 0, Qt::AlignHCenter});
    d.push_back({Kind::Label, "labelLeftBlank", fun, {323, 193, 39, 20}, "Blank", "", 0, Qt::AlignRight});
    d.push_back({Kind::Label, "labelRightBlank", fun, {428, 193, 43, 20}, "Blank", "", 0});
    d.push_back({Kind::Label, "labelRightBlankHead", fun, {430, 208, 14, 20}, "H", "", 0});
    d.push_back({Kind::Label, "labelLefttBlankHead", fun, {346, 208, 14, 20}, "H", "", 0, Qt::AlignRight});
    d.push_back({Kind::Label, "labelLeftBlankF1", fun, {332, 208, 14, 20}, "F1", "", 0, Qt::AlignRight});
    d.push_back({Kind::Label, "labelRightBlankF1", fun, {444, 208, 14, 20}, "F1", "", 0});
    return d;
}

// What a user would notice of the page's settings: every mask and level byte, the cycle time
// and the program marks.
struct Settings {
    // Each mask comes from BoxMask over one array of eight boxes, and head and f1 from LevelByte
    // over four cells.
    int startup, brake, f2, f3, f4, left, right, leftBlank, rightBlank, head, f1;
    // Zero-initialised in the member list, then filled in the constructor body with one
    // SequencerSlotByte per slot.
    std::array<int, 16> slotBytes;
    int cycle;
    bool programStartup, programFunctions, programSequencer;

    explicit Settings(const FunctionsPage &p)
        : startup(BoxMask(p.checkStartupFunction)), brake(BoxMask(p.checkBrake)), f2(BoxMask(p.checkF2)),
          f3(BoxMask(p.checkF3)), f4(BoxMask(p.checkF4)), left(BoxMask(p.checkLeft)), right(BoxMask(p.checkRight)),
          leftBlank(BoxMask(p.checkLeftBlank)), rightBlank(BoxMask(p.checkRightBlank)), head(LevelByte(p.cdrHead)),
          f1(LevelByte(p.cdrF1)), slotBytes{}, cycle(p.sliderSeqTime->value()),
          programStartup(p.checkProgramStartup->isChecked()), programFunctions(p.checkProgramFunctions->isChecked()),
          programSequencer(p.checkProgramSequencer->isChecked())
    {
        for (int j = 0; j < 16; ++j)
            slotBytes[j] = p.SequencerSlotByte(j);
    }
    // These are the ten values owned by the output-grid group. Start-up mask, slot bytes and cycle
    // are left out, so one == shows whether an action outside that group reached it.
    std::array<int, 10> functionGroup() const
    {
        return {brake, f2, f3, f4, left, right, leftBlank, rightBlank, head, f1};
    }
};

// These are the slot bytes of the designed sequencer levels, e.g. slot 9 has X4 at 2 and X5 at 1,
// so 64 + 8 = 72.
constexpr std::array<int, 16> defaultSlots{18, 3, 3, 33, 3, 6, 6, 14, 12, 72, 12, 132, 13, 13, 9, 11};

void clickBox(QCheckBox *b)
{
    // The click lands 6 px from the left edge at half height, which falls inside even the
    // 16-px-wide boxes that have no caption.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Every level cell of the page that a press steps, and the legend.
std::vector<CustomDesktopRectangle *> allCells(const FunctionsPage &p)
{
    // The order is rows X2 to X5, then Head, then F1, then the legend. The random-edit test relies
    // on the legend's three cells being last so it can leave them out.
    std::vector<CustomDesktopRectangle *> cells;
    for (const auto *row : {&p.cdrSX2, &p.cdrSX3, &p.cdrSX4, &p.cdrSX5})
        cells.insert(cells.end(), row->begin(), row->end());
    cells.insert(cells.end(), p.cdrHead.begin(), p.cdrHead.end());
    cells.insert(cells.end(), p.cdrF1.begin(), p.cdrF1.end());
    cells.insert(cells.end(), p.cdrLegend.begin(), p.cdrLegend.end());
    return cells;
}

// Collects one ARGB fill per cell in the same order, so comparing two results shows whether any
// single cell changed colour.
std::vector<QRgb> fills(const std::vector<CustomDesktopRectangle *> &cells)
{
    std::vector<QRgb> f;
    for (auto *c : cells)
        f.push_back(c->FillColor().rgba());
    return f;
}

// The page's controls that take the keyboard focus, in their designed order.
QStringList designedFocusOrder()
{
    // In the output grid, rows run from the bottom (7) up, and within a row from right to left:
    // Right, Left, F4, F3, F2, Brake. After the grid's Defaults button come both blank arrays in
    // index order, then the sequencer and start-up groups. No label or cell appears, so the focus
    // test also asserts that none of them takes Tab focus.
    QStringList order{"checkProgramFunctions"};
    for (int i = 7; i >= 0; --i)
        order << indexed("checkRight", i) << indexed("checkLeft", i) << indexed("checkF4", i) << indexed("checkF3", i)
              << indexed("checkF2", i) << indexed("checkBrake", i);
    order << "buttonFunctionDefaults";
    for (int i = 0; i < 8; ++i)
        order << indexed("checkLeftBlank", i);
    for (int i = 0; i < 8; ++i)
        order << indexed("checkRightBlank", i);
    order << "checkProgramSequencer"
          << "buttonSequencerDefaults"
          << "sliderSeqTime";
    order << "checkProgramStartup";
    for (int i = 0; i < 8; ++i)
        order << indexed("checkStartupFunction", i);
    order << "buttonStartupDefaults";
    return order;
}

// The configurator shown with the Functions page selected, so presses and clicks reach the controls.
struct ShownPage : ConfiguratorWindow {
    // The page index is set before show so the Functions page is the visible one. The QVERIFY
    // waits until the window is exposed and returns from the constructor early if it never is.
    ShownPage()
    {
        tabGroups->setCurrentIndex(2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

class TestFunctionsPage : public QObject {
    Q_OBJECT
private slots:
    void everyControl_hasItsDesignedPlaceTextAndStartState()
    {
        ConfiguratorWindow w;
        QSet<QString> expectedNames;
        for (const Designed &d : designedControls()) {
            expectedNames.insert(d.name);
            QWidget *c = w.control(d.name);
            QVERIFY2(c, qPrintable(d.name));
            // The control's own origin is mapped to window coordinates and paired with its size,
            // so both placement and size must match the table.
            QCOMPARE(QRect(c->mapTo(&w.window, QPoint(0, 0)), c->size()), d.rect);
            const QString parent = d.parent.isEmpty() ? QString() : d.parent;
            // A control lying directly on the page compares as an empty parent name. Any other
            // control compares by the objectName of the widget that holds it.
            QCOMPARE(c->parentWidget() == w.page() ? QString() : c->parentWidget()->objectName(), parent);
            QCOMPARE(c->toolTip(), d.toolTip);
            QVERIFY2(c->isEnabled(), qPrintable(d.name));
            QVERIFY2(!c->isHidden(), qPrintable(d.name));
            switch (d.kind) {
            case Kind::Group: {
                auto *g = qobject_cast<GroupRectangle *>(c);
                QVERIFY(g);
                // The untinted group fill is opaque 0xF0F0F0. The program-mark tests later compare
                // against the same value.
                QCOMPARE(g->FillColor().rgba(), 0xFFF0F0F0u);
                QCOMPARE(g->TopLeftColor().rgba(), 0xFFFFFFFFu);
                QCOMPARE(g->BottomRightColor().rgba(), 0xFFFFFFFFu);
                QCOMPARE(g->BorderThickness(), 1);
                break;
            }
            case Kind::Label: {
                auto *l = qobject_cast<QLabel *>(c);
                QVERIFY(l);
                QCOMPARE(l->text(), d.caption);
                QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, d.align);
                break;
            }
            case Kind::CheckBox: {
                auto *b = qobject_cast<QCheckBox *>(c);
                QVERIFY(b);
                QCOMPARE(b->text(), d.caption);
                QVERIFY2(b->isChecked() == bool(d.state), qPrintable(d.name));
                break;
            }
            case Kind::Button: {
                auto *b = qobject_cast<QPushButton *>(c);
                QVERIFY(b);
                QCOMPARE(b->text(), d.caption);
                QVERIFY(!b->isDefault() && !b->autoDefault());
                break;
            }
            case Kind::Slider: {
                auto *s = qobject_cast<QSlider *>(c);
                QVERIFY(s);
                QCOMPARE(s->orientation(), Qt::Horizontal);
                // The range 4..16 with a page step of 20 means a single page step reaches an end.
                // With tracking off, the value changes only when a drag ends. The cycle-time test
                // exercises both.
                QCOMPARE(s->minimum(), 4);
                QCOMPARE(s->maximum(), 16);
                QCOMPARE(s->value(), d.state);
                QCOMPARE(s->singleStep(), 1);
                QCOMPARE(s->pageStep(), 20);
                QVERIFY(!s->hasTracking());
                break;
            }
            case Kind::Cell: {
                auto *cell = qobject_cast<CustomDesktopRectangle *>(c);
                QVERIFY(cell);
                // GetLevel returns qint64, so the table's int state is widened before comparing.
                QCOMPARE(cell->GetLevel(), qint64(d.state));
                QCOMPARE(cell->BorderColor().rgba(), 0xFF000000u);
                QCOMPARE(cell->BorderThickness(), 1);
                break;
            }
            }
        }
        // No control beyond the designed ones.
        QSet<QString> names;
        // findChildren searches at every depth. Unnamed widgets and Qt's own "qt_" children are
        // skipped, so the set equality catches both missing and extra named controls.
        for (QWidget *c : w.page()->findChildren<QWidget *>())
            if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
                names.insert(c->objectName());
        QCOMPARE(names, expectedNames);
    }

    // The members the window and the file and programming code read are the designed controls.
    void publicMembers_areTheNamedControls()
    {
        ConfiguratorWindow w;
        FunctionsPage &p = *w.functions;
        // These samples take array members and single members, including the shifted cell
        // cdrSX5(12) and the label name exactly as spelled.
        QCOMPARE(p.checkF4[4], w.control("checkF4(4)"));
        QCOMPARE(p.cdrSX5[12], w.control("cdrSX5(12)"));
        QCOMPARE(p.checkLeftBlank[6], w.control("checkLeftBlank(6)"));
        QCOMPARE(p.cdrHead[3], w.control("cdrHead(3)"));
        QCOMPARE(p.labelLefttBlankHead, w.control("labelLefttBlankHead"));
        QCOMPARE(p.sliderSeqTime, w.control("sliderSeqTime"));
        QCOMPARE(p.rectSequencer, w.control("rectSequencer"));
    }

    // Creation order is drawing order: the group rectangles first to last, and inside each
    // group its controls as the window creates them.
    void creationOrder_isDesigned_data()
    {
        // The page row lists only its three groups. The group rows list the direct children of
        // each group rectangle in the order children() returns them.
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("page") << QString() << QStringList{"rectSequencer", "rectStartup", "rectFunctions"};

        // Row captions and sequencer cells are created backwards: X5 before X2, and slot 15 before
        // slot 0.
        QStringList seq{"checkProgramSequencer", "labelSX(3)", "labelSX(2)", "labelSX(1)", "labelSX(0)"};
        for (const char *row : {"cdrSX5", "cdrSX4", "cdrSX3", "cdrSX2"})
            for (int i = 15; i >= 0; --i)
                seq << indexed(row, i);
        seq << "buttonSequencerDefaults"
            << "sliderSeqTime"
            << "labelSeqTime"
            << "labelSeq";
        QTest::newRow("sequencer") << "rectSequencer" << seq;

        QStringList start{"checkProgramStartup"};
        for (int i = 0; i < 8; ++i)
            start << indexed("checkStartupFunction", i);
        start << "buttonStartupDefaults";
        QTest::newRow("start-up") << "rectStartup" << start;

        QStringList fun{
            "checkProgramFunctions", "labelLeft", "labelRight", "labelF4", "labelF3", "labelF2", "labelBrake"};
        for (int i = 7; i >= 0; --i)
            fun << indexed("checkRight", i) << indexed("checkF4", i) << indexed("checkF3", i) << indexed("checkF2", i)
                << indexed("checkBrake", i);
        fun << "labelF1"
            << "cdrF1(3)"
            << "cdrF1(2)"
            << "cdrF1(1)"
            << "cdrF1(0)"
            << "labelHead"
            << "cdrLegend(2)"
            << "cdrLegend(1)"
            << "cdrLegend(0)"
            << "cdrHead(3)"
            << "cdrHead(2)"
            << "cdrHead(1)"
            << "cdrHead(0)"
            << "labelLegend(2)"
            << "labelLegend(1)"
            << "labelLegend(0)"
            << "buttonFunctionDefaults";
        // In the grid, the Left boxes, the first four left blanks, the row labels and the
        // remaining blanks are created after the cells and the Defaults button. Their creation
        // order differs from their focus order.
        for (int i = 0; i < 8; ++i)
            fun << indexed("checkLeft", i);
        for (int i = 0; i < 4; ++i)
            fun << indexed("checkLeftBlank", i);
        for (int i = 0; i < 8; ++i)
            fun << indexed("labelX", i);
        for (int i = 4; i < 8; ++i)
            fun << indexed("checkLeftBlank", i);
        for (int i = 0; i < 8; ++i)
            fun << indexed("checkRightBlank", i);
        fun << "labelBlink"
            << "labelLeftBlank"
            << "labelRightBlank"
            << "labelRightBlankHead"
            << "labelLefttBlankHead"
            << "labelLeftBlankF1"
            << "labelRightBlankF1";
        QTest::newRow("functions") << "rectFunctions" << fun;
    }
    void creationOrder_isDesigned()
    {
        QFETCH(QString, parent);
        QFETCH(QStringList, order);
        ConfiguratorWindow w;
        // An empty parent stands for the page itself.
        QWidget *p = parent.isEmpty() ? w.page() : w.control(parent);
        QVERIFY(p);
        QStringList children;
        // Only widget children are kept, so any non-widget QObject under the parent does not enter
        // the list.
        for (QObject *o : p->children())
            if (auto *c = qobject_cast<QWidget *>(o))
                children << c->objectName();
        QCOMPARE(children, order);
    }

    // Tab goes through the output grid's group first (bottom row up, right to left in a row,
    // the "L" box right after the "R" box), then the sequencer's, then the start-up group's.
    void focusOrder_isDesigned()
    {
        ConfiguratorWindow w;
        const QStringList expected = designedFocusOrder();
        QStringList chain;
        // The walk follows the window's focus chain once around, back to the window. It keeps only
        // page descendants whose focus policy includes Tab.
        for (QWidget *c = w.window.nextInFocusChain(); c != &w.window; c = c->nextInFocusChain())
            if (w.page()->isAncestorOf(c) && (c->focusPolicy() & Qt::TabFocus))
                chain << c->objectName();
        QCOMPARE(chain, expected);
        QStringList members;
        // The page's own focusOrder() list must match the live chain exactly.
        for (QWidget *c : w.functions->focusOrder())
            members << c->objectName();
        QCOMPARE(members, expected);
    }

    // With the page selected, Tab from the tab strip enters the page at its first control and
    // walks it in its designed order; only then come the row above the tab panel and, after
    // its last control, the tab strip again.
    void tabKey_fromTheTabStripWalksThePageThenTheTopRow()
    {
        ShownPage w;
        // The window must be active before focus and key clicks move focus between its widgets.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QTabBar *strip = w.tabGroups->tabBar();
        strip->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), strip);

        QStringList walked;
        // The 200-press bound lets a chain that never returns to the tab strip fail instead of
        // looping forever. Reaching the strip again ends the walk.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f);
            if (f == strip)
                break;
            walked << f->objectName();
        }
        // The two version buttons form one group, which Tab enters at "V02" and leaves at once.
        const QStringList topRow{"buttonKVDwrite", "buttonKVDsave", "buttonKVDload", "textDecoderName",
                                 "radioVersion(2)"};
        // The page's controls must come first, then the top row, with nothing between or after
        // them.
        QCOMPARE(walked, designedFocusOrder() + topRow);
    }

    void programBox_tintsItsOwnGroupOnly_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("group");
        QTest::newRow("start-up") << "checkProgramStartup"
                                  << "rectStartup";
        QTest::newRow("functions") << "checkProgramFunctions"
                                   << "rectFunctions";
        QTest::newRow("sequencer") << "checkProgramSequencer"
                                   << "rectSequencer";
    }
    void programBox_tintsItsOwnGroupOnly()
    {
        QFETCH(QString, box);
        QFETCH(QString, group);
        ShownPage w;
        auto *b = w.control<QCheckBox>(box);
        // Cell fills are recorded first so the test can show that tinting a group recolours no
        // cell.
        const auto cells = allCells(*w.functions);
        const std::vector<QRgb> before = fills(cells);
        auto fillOf = [&](const char *name) { return w.control<GroupRectangle>(name)->FillColor().rgba(); };

        clickBox(b);
        QVERIFY(b->isChecked());
        // A ticked mark turns only its own group to 0xC0D0F0. The other two stay at the untinted
        // fill.
        for (const char *g : {"rectStartup", "rectFunctions", "rectSequencer"})
            QCOMPARE(fillOf(g), group == QLatin1String(g) ? 0xFFC0D0F0u : 0xFFF0F0F0u);
        clickBox(b);
        QVERIFY(!b->isChecked());
        for (const char *g : {"rectStartup", "rectFunctions", "rectSequencer"})
            QCOMPARE(fillOf(g), 0xFFF0F0F0u);
        // Ticked by the program, as a load or another window would.
        b->setChecked(true);
        // Ticking by setChecked tints as well, so the tint follows the checked state rather than
        // the mouse click.
        QCOMPARE(w.control<GroupRectangle>(group)->FillColor().rgba(), 0xFFC0D0F0u);
        QVERIFY(fills(cells) == before);
    }

    // Each press steps the pressed cell one level, 0 → 1 → 2 → 0, and nothing else.
    void cellPress_stepsOnlyThatCell_data()
    {
        // Each list gives the level after each of three presses, starting from the designed level.
        // cdrSX4(12) starts at 1, so it reads 2, 0, 1.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<qint64>>("levels"); // after each of three presses
        QTest::newRow("X2 slot 0 starts at 2") << "cdrSX2(0)" << QList<qint64>{0, 1, 2};
        QTest::newRow("X3 slot 3 starts at 2") << "cdrSX3(3)" << QList<qint64>{0, 1, 2};
        QTest::newRow("X4 slot 12, the shifted cell") << "cdrSX4(12)" << QList<qint64>{2, 0, 1};
        QTest::newRow("X5 slot 12, the shifted cell") << "cdrSX5(12)" << QList<qint64>{2, 0, 1};
        QTest::newRow("X5 slot 0 starts black") << "cdrSX5(0)" << QList<qint64>{1, 2, 0};
        QTest::newRow("X2 slot 15") << "cdrSX2(15)" << QList<qint64>{2, 0, 1};
        QTest::newRow("Head X1") << "cdrHead(1)" << QList<qint64>{2, 0, 1};
        QTest::newRow("Head X3") << "cdrHead(3)" << QList<qint64>{1, 2, 0};
        QTest::newRow("F1 X0") << "cdrF1(0)" << QList<qint64>{0, 1, 2};
        QTest::newRow("F1 X2") << "cdrF1(2)" << QList<qint64>{1, 2, 0};
    }
    void cellPress_stepsOnlyThatCell()
    {
        QFETCH(QString, name);
        QFETCH(QList<qint64>, levels);
        ShownPage w;
        auto *pressed = w.control<CustomDesktopRectangle>(name);
        QVERIFY(pressed);
        const auto cells = allCells(*w.functions);
        std::vector<QRgb> expected = fills(cells);
        // This is the pressed cell's position in cells, so only that entry of expected is updated
        // on each step.
        const auto at = std::find(cells.begin(), cells.end(), pressed) - cells.begin();
        const Settings before(*w.functions);
        for (qint64 level : levels) {
            // The point (7, 7) is the middle of a 15 × 15 cell.
            QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(7, 7));
            QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(7, 7));
            QCOMPARE(pressed->GetLevel(), level);
            // levelcell::colourOf maps a level to its fill. Any change in another cell then breaks
            // the vector comparison below.
            expected[at] = levelcell::colourOf(level).rgba();
            QVERIFY(fills(cells) == expected);
            QCOMPARE(pressed->BorderColor().rgba(), 0xFF000000u);
        }
        // Three presses: back where it started, and no box, slider or mark changed on the way.
        const Settings after(*w.functions);
        // Cell presses must leave the grid masks, slot bytes, start-up mask and cycle unchanged.
        // They must also leave the program marks unticked.
        QVERIFY(after.functionGroup() == before.functionGroup());
        QCOMPARE(after.slotBytes, before.slotBytes);
        QCOMPARE(after.startup, before.startup);
        QCOMPARE(after.cycle, before.cycle);
        QVERIFY(!after.programSequencer && !after.programFunctions);
    }

    void legendCell_ignoresPresses()
    {
        ShownPage w;
        for (int i = 0; i < 3; ++i) {
            CustomDesktopRectangle *c = w.functions->cdrLegend[i];
            QTest::mousePress(c, Qt::LeftButton, {}, QPoint(7, 7));
            QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(7, 7));
            // Legend cell i still reads level i after being pressed.
            QCOMPARE(c->GetLevel(), qint64(i));
        }
    }

    // A cell given a colour outside the three levels reads 0 and a press turns it black.
    void foreignColour_readsAsLevelZeroAndAPressMakesItBlack()
    {
        ShownPage w;
        CustomDesktopRectangle *c = w.functions->cdrSX3[9];
        // This fill matches none of the level colours, so the cell reads level 0 and adds nothing
        // to slot 9's byte.
        c->setFillColor(QColor(QRgb(0xC0C001)));
        QCOMPARE(c->GetLevel(), qint64(0));
        QCOMPARE(w.functions->SequencerSlotByte(9), 72); // X4 at 2 only
        QTest::mousePress(c, Qt::LeftButton, {}, QPoint(7, 7));
        // The press steps the cell from its read level 0, and the resulting fill must be opaque
        // black.
        QCOMPARE(c->FillColor().rgba(), 0xFF000000u);
    }

    // Blink and blank boxes of one side and one output X0..X3 exclude each other; only a tick
    // acts, and the other side is never touched. "before" is set without running any rule.
    void interlocks_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("Left(2) clears left blanks 2 and 6, right blanks stay")
            << QStringList{"checkLeftBlank(2)", "checkLeftBlank(6)", "checkRightBlank(2)", "checkRightBlank(6)",
                           "checkLeftBlank(3)"}
            << "checkLeft(2)" << true
            << QStringList{"checkLeft(2)", "checkRightBlank(2)", "checkRightBlank(6)", "checkLeftBlank(3)"};
        QTest::newRow("Right(0) clears right blanks 0 and 4")
            << QStringList{"checkRightBlank(0)", "checkRightBlank(4)", "checkLeftBlank(0)"} << "checkRight(0)" << true
            << QStringList{"checkRight(0)", "checkLeftBlank(0)"};
        // Blank box 5 is the F1 blank of output 1, so ticking it clears Left(1). Blank box 1 stays
        // as it was, and Right(1) on the other side is kept.
        QTest::newRow("LeftBlank(5) clears Left(1), LeftBlank(1) stays unticked")
            << QStringList{"checkLeft(1)", "checkRight(1)"} << "checkLeftBlank(5)" << true
            << QStringList{"checkLeftBlank(5)", "checkRight(1)"};
        QTest::newRow("RightBlank(5) clears Right(1), RightBlank(1) kept")
            << QStringList{"checkRight(1)", "checkRightBlank(1)"} << "checkRightBlank(5)" << true
            << QStringList{"checkRightBlank(1)", "checkRightBlank(5)"};
        QTest::newRow("RightBlank(1) with RightBlank(5) ticked keeps it")
            << QStringList{"checkRightBlank(5)"} << "checkRightBlank(1)" << true
            << QStringList{"checkRightBlank(1)", "checkRightBlank(5)"};
        QTest::newRow("LeftBlank(3) clears Left(3)")
            << QStringList{"checkLeft(3)", "checkLeft(7)"} << "checkLeftBlank(3)" << true
            << QStringList{"checkLeftBlank(3)", "checkLeft(7)"};
        const QStringList allBlanks{
            "checkLeftBlank(0)",  "checkLeftBlank(1)",  "checkLeftBlank(2)",  "checkLeftBlank(3)",
            "checkLeftBlank(4)",  "checkLeftBlank(5)",  "checkLeftBlank(6)",  "checkLeftBlank(7)",
            "checkRightBlank(0)", "checkRightBlank(1)", "checkRightBlank(2)", "checkRightBlank(3)",
            "checkRightBlank(4)", "checkRightBlank(5)", "checkRightBlank(6)", "checkRightBlank(7)"};
        // With all sixteen blank boxes ticked, ticking blink box 4 to 7 on either side clears none
        // of them.
        for (int i = 4; i < 8; ++i) {
            QTest::addRow("Left(%d) has no blank boxes", i)
                << allBlanks << indexed("checkLeft", i) << true << (QStringList(allBlanks) << indexed("checkLeft", i));
            QTest::addRow("Right(%d) has no blank boxes", i) << allBlanks << indexed("checkRight", i) << true
                                                             << (QStringList(allBlanks) << indexed("checkRight", i));
        }
        // Unticking acts on nothing: blanks stay ticked, and blanks cleared earlier are not
        // restored.
        QTest::newRow("unticking Left(2) leaves its blanks")
            << QStringList{"checkLeft(2)", "checkLeftBlank(2)", "checkLeftBlank(6)"} << "checkLeft(2)" << false
            << QStringList{"checkLeftBlank(2)", "checkLeftBlank(6)"};
        QTest::newRow("unticking LeftBlank(4) leaves Left(0)")
            << QStringList{"checkLeft(0)", "checkLeftBlank(4)"} << "checkLeftBlank(4)" << false
            << QStringList{"checkLeft(0)"};
        QTest::newRow("cleared blanks do not come back when Left(1) is unticked")
            << QStringList{"checkLeft(1)"} << "checkLeft(1)" << false << QStringList{};
        // Ticking one blank box of an output leaves the other blank box of that output ticked.
        QTest::newRow("Head and F1 blanks of one output tick together")
            << QStringList{"checkLeftBlank(0)"} << "checkLeftBlank(4)" << true
            << QStringList{"checkLeftBlank(0)", "checkLeftBlank(4)"};
    }
    void interlocks()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, box);
        QFETCH(bool, tick);
        QFETCH(QStringList, after);
        // The same by a click and by the program (a loaded file, another window).
        for (const bool byClick : {true, false}) {
            ShownPage w;
            FunctionsPage &p = *w.functions;
            std::vector<QCheckBox *> boxes;
            for (const auto *a : {&p.checkLeft, &p.checkRight, &p.checkLeftBlank, &p.checkRightBlank})
                boxes.insert(boxes.end(), a->begin(), a->end());
            for (QCheckBox *b : boxes) {
                // Blocking the box's signals while it is set keeps any interlock connected to
                // those signals from running.
                const QSignalBlocker quiet(b);
                b->setChecked(before.contains(b->objectName()));
            }
            // The Brake to F4 columns are recorded so the test can show that interlocks never
            // reach them.
            const std::array<int, 4> grid{BoxMask(p.checkBrake), BoxMask(p.checkF2), BoxMask(p.checkF3),
                                          BoxMask(p.checkF4)};

            auto *target = w.control<QCheckBox>(box);
            QVERIFY(target);
            // The target must start in the opposite state so the action really changes it. Every
            // data row has to respect this.
            QCOMPARE(target->isChecked(), !tick);
            // A click and setChecked must give the same result, so the interlocks must react to
            // the state change, not only to the mouse.
            if (byClick)
                clickBox(target);
            else
                target->setChecked(tick);
            QCOMPARE(target->isChecked(), tick);

            QStringList ticked;
            for (QCheckBox *b : boxes)
                if (b->isChecked())
                    ticked << b->objectName();
            // Both lists are sorted so the comparison ignores the order in which boxes were
            // collected.
            ticked.sort();
            QStringList expected = after;
            expected.sort();
            QVERIFY2(ticked == expected, qPrintable((byClick ? "click: " : "program: ") + ticked.join(' ')));
            const std::array<int, 4> gridAfter{BoxMask(p.checkBrake), BoxMask(p.checkF2), BoxMask(p.checkF3),
                                               BoxMask(p.checkF4)};
            QVERIFY(gridAfter == grid);
        }
    }

    // Whatever the user did, the three Defaults buttons bring back the designed settings and
    // leave the program marks as they are.
    void defaults_restoreTheDesignedStateAfterRandomEdits_data()
    {
        QTest::addColumn<uint>("seed");
        // Fixed seeds make every random sequence, and so every failure, reproducible.
        for (uint seed : {1u, 7u, 42u, 2026u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void defaults_restoreTheDesignedStateAfterRandomEdits()
    {
        QFETCH(uint, seed);
        ShownPage w;
        FunctionsPage &p = *w.functions;
        QRandomGenerator random(seed);
        // The list holds every box on the page, program marks included, so random clicks can leave
        // any mark ticked. The later checks require that Defaults keeps those marks.
        QList<QCheckBox *> boxes = w.page()->findChildren<QCheckBox *>();
        const auto cells = allCells(p);
        for (int step = 0; step < 300; ++step) {
            switch (random.bounded(3)) {
            case 0:
                clickBox(boxes[random.bounded(int(boxes.size()))]);
                break;
            case 1: {
                // bounded excludes its upper limit, and the legend's three cells are last in
                // cells, so they are never chosen.
                CustomDesktopRectangle *c = cells[random.bounded(int(cells.size()) - 3)]; // not the legend
                // A press with no release is enough, because a cell steps on the press.
                QTest::mousePress(c, Qt::LeftButton, {}, QPoint(3, 3));
                break;
            }
            default:
                // bounded(4, 17) gives 4 to 16, the slider's full range.
                p.sliderSeqTime->setValue(random.bounded(4, 17));
            }
        }
        const Settings edited(p);

        QTest::mouseClick(p.buttonSequencerDefaults, Qt::LeftButton);
        QTest::mouseClick(p.buttonStartupDefaults, Qt::LeftButton);
        QTest::mouseClick(p.buttonFunctionDefaults, Qt::LeftButton);

        const Settings s(p);
        QCOMPARE(s.slotBytes, defaultSlots);
        QCOMPARE(s.cycle, 10);
        // The default slider value 10 gives 10 × 80 = 800 ms.
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("800 ms"));
        // 13 is the start-up mask of Head, Left and Right: 1 + 4 + 8.
        QCOMPARE(s.startup, 13);
        QCOMPARE(s.brake, 0xA2);
        QCOMPARE(s.f2, 0x80);
        QCOMPARE(s.f3, 0x08);
        QCOMPARE(s.f4, 0x10);
        QCOMPARE(s.left, 0x40);
        QCOMPARE(s.right, 0x80);
        QCOMPARE(s.leftBlank, 0);
        QCOMPARE(s.rightBlank, 0);
        QCOMPARE(s.head, 0x52);
        QCOMPARE(s.f1, 0x10);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.cdrLegend[i]->GetLevel(), qint64(i));
        QCOMPARE(s.programStartup, edited.programStartup);
        QCOMPARE(s.programFunctions, edited.programFunctions);
        QCOMPARE(s.programSequencer, edited.programSequencer);
        // The functions group's tint follows its program mark, which Defaults left as the random
        // edits set it.
        QCOMPARE(p.rectFunctions->FillColor().rgba(), s.programFunctions ? 0xFFC0D0F0u : 0xFFF0F0F0u);

        // Pressed again on the designed state, they change nothing.
        QTest::mouseClick(p.buttonFunctionDefaults, Qt::LeftButton);
        QTest::mouseClick(p.buttonSequencerDefaults, Qt::LeftButton);
        QTest::mouseClick(p.buttonStartupDefaults, Qt::LeftButton);
        const Settings again(p);
        QVERIFY(again.functionGroup() == s.functionGroup());
        QCOMPARE(again.slotBytes, s.slotBytes);
        QCOMPARE(again.startup, s.startup);
    }

    void eachDefaults_touchesOnlyItsOwnGroup()
    {
        ShownPage w;
        FunctionsPage &p = *w.functions;
        // Everything away from its default, program marks ticked.
        for (QCheckBox *b : {p.checkProgramStartup, p.checkProgramFunctions, p.checkProgramSequencer})
            b->setChecked(true);
        // 0xF0 ticks F1 to F4 and unticks Head, Left and Right, so every start-up box is away from
        // its default.
        SetBoxMask(p.checkStartupFunction, 0xF0);
        SetBoxMask(p.checkBrake, 0x01);
        SetBoxMask(p.checkLeft, 0x01);
        // 0x30 ticks right blank boxes 4 and 5, the F1 blanks of outputs 0 and 1.
        SetBoxMask(p.checkRightBlank, 0x30);
        // 0x0F puts all four Head cells at level 1.
        SetLevelByte(p.cdrHead, 0x0F);
        for (int j = 0; j < 16; ++j)
            p.SetSequencerSlotByte(j, 0xF0);
        p.sliderSeqTime->setValue(13);

        const Settings before(p);
        // Sequencer Defaults restores the slots and the cycle only. The grid values and the
        // start-up mask 0xF0 must survive it.
        p.buttonSequencerDefaults->click();
        Settings s(p);
        QCOMPARE(s.slotBytes, defaultSlots);
        QCOMPARE(s.cycle, 10);
        QVERIFY(s.functionGroup() == before.functionGroup());
        QCOMPARE(s.startup, 0xF0);

        p.buttonStartupDefaults->click();
        s = Settings(p);
        QCOMPARE(s.startup, 13);
        QVERIFY(s.functionGroup() == before.functionGroup());

        // After the last reset, the earlier groups must keep their defaults, the three marks must
        // stay ticked, and all groups must stay tinted.
        p.buttonFunctionDefaults->click();
        s = Settings(p);
        QCOMPARE(s.head, 0x52);
        QCOMPARE(s.rightBlank, 0);
        QCOMPARE(s.startup, 13);
        QCOMPARE(s.slotBytes, defaultSlots);
        QVERIFY(s.programStartup && s.programFunctions && s.programSequencer);
        for (GroupRectangle *g : {p.rectStartup, p.rectFunctions, p.rectSequencer})
            QCOMPARE(g->FillColor().rgba(), 0xFFC0D0F0u);
    }

    // A slot's byte and its four cells, through the page's readers and writers.
    void sequencerSlotByte_readsAndSetsTheFourCellsOfASlot()
    {
        ConfiguratorWindow w;
        FunctionsPage &p = *w.functions;
        // Slot 12 includes the shifted cells cdrSX4(12) and cdrSX5(12), so the writer and the
        // reader must both reach them.
        p.SetSequencerSlotByte(12, 0x84); // X4 at 1, X5 at 2
        QCOMPARE(p.cdrSX2[12]->GetLevel(), qint64(0));
        QCOMPARE(p.cdrSX3[12]->GetLevel(), qint64(0));
        QCOMPARE(p.cdrSX4[12]->GetLevel(), qint64(1));
        QCOMPARE(p.cdrSX5[12]->GetLevel(), qint64(2));
        QCOMPARE(p.SequencerSlotByte(12), 0x84);
        QCOMPARE(p.SequencerSlotByte(11), 132); // its neighbour untouched
    }

    void cycleTime_labelShowsTheSliderOnceTheWindowOpens()
    {
        ConfiguratorWindow w;
        FunctionsPage &p = *w.functions;
        // Before the window first opens, the label still holds its designed text.
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("480 ms"));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Showing the window rewrites the label from the slider's value: 10 × 80 ms.
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("800 ms"));

        p.sliderSeqTime->setValue(4);
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("320 ms"));
        p.sliderSeqTime->setValue(16);
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("1280 ms"));
        // QAbstractSlider clamps the value to its maximum, so the label shows 16 × 80 ms.
        p.sliderSeqTime->setValue(99); // beyond the range: the slider keeps 16
        QCOMPARE(p.sliderSeqTime->value(), 16);
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("1280 ms"));

        // A drag shows its value only once the knob is let go.
        p.sliderSeqTime->setSliderDown(true);
        p.sliderSeqTime->setSliderPosition(7);
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("1280 ms"));
        p.sliderSeqTime->setSliderDown(false);
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("560 ms"));

        // One page step spans the whole range.
        p.sliderSeqTime->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(p.sliderSeqTime->value(), 4);

        // Hidden and shown again, the window does not rewrite the label.
        p.labelSeqTime->setText(QStringLiteral("x"));
        w.window.hide();
        w.window.show();
        QCOMPARE(p.labelSeqTime->text(), QStringLiteral("x"));
    }

    void otherPage_hidesTheGroupsAndKeepsTheirSettings()
    {
        ShownPage w;
        FunctionsPage &p = *w.functions;
        // The press steps cdrSX4(3) from its designed level 0 to 1.
        QTest::mousePress(p.cdrSX4[3], Qt::LeftButton, {}, QPoint(7, 7));
        // Tab 3 is another page, so the page's groups and controls stop being visible.
        w.tabGroups->setCurrentIndex(3);
        for (QWidget *c : {static_cast<QWidget *>(p.rectSequencer), static_cast<QWidget *>(p.cdrSX4[3]),
                           static_cast<QWidget *>(p.checkF4[4]), static_cast<QWidget *>(p.checkProgramStartup)})
            QVERIFY(!c->isVisible());
        w.tabGroups->setCurrentIndex(2);
        QVERIFY(p.cdrSX4[3]->isVisible());
        // After returning to the page, the cell still holds the level it was given before the
        // switch.
        QCOMPARE(p.cdrSX4[3]->GetLevel(), qint64(1));
    }
};

// The moc output included after this line supplies the meta-object code for the Q_OBJECT test
// class declared in this file.
QNC_TEST_MAIN(TestFunctionsPage)
#include "test_functions_page.moc"
