/*
 * A window of 128 cells that shows the last known state of the feedback addresses chosen by a
 * grouping radio button and a base address. The grouping buttons and both arrows end in
 * SetupTable, which fits the base, writes it back into the read-only field, stores each cell's
 * address in m_cellAddress and recolours the grid from FeedbackStatus. Get Status queues one
 * request per shown cell, and reports come back through UpdateFeedback, which repaints only the
 * cell showing that address. App().FBmonitor is set while the window is open and cleared when it
 * closes.
 */
#include "feedback/window_fbmonitor.h"

#include "core/field_values.h"
#include "core/quorel_new_config.h"
#include "feedback/feedback_cells.h"
#include "link/reach.h"
#include "link/transmit.h"
#include "ui/background.h"
#include "ui/caption_fit.h"
#include "ui/control.h"
#include "ui/rounded_rect.h"
#include "ui/up_down.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int CellWidth = 46;
constexpr int CellHeight = 22;
constexpr int LabelHeight = 20;
// Left edges of the 16 columns; with 46-pixel cells the gaps between neighbours are 3 to 5 pixels.
constexpr int ColumnLefts[feedback::Columns] = {11, 60, 110, 160, 210, 259, 309, 359,
                                                410, 459, 509, 559, 610, 659, 709, 759};
constexpr QRgb CellBorder = 0x808080;

int rowTop(int row)
{
    // Row 0 starts at 8 and row 7 at 183, so the grid ends at 205, above the controls at 216.
    return 8 + 25 * row;
}

RoundedRect *cell(QWidget *window, const QString &name, int left, int top, QRgb fill)
{
    // Grid cells and legend samples are all built here, so they share the size, the grey border
    // and the 4-pixel corners.
    auto *r = ui::control<RoundedRect>(window, name, left, top, CellWidth, CellHeight);
    r->setBorder(QColor(CellBorder));
    r->setCorner(4, 4);
    r->setFill(QColor(fill));
    return r;
}

QLabel *label(QWidget *window, const QString &name, int left, int top, int width, const char *text,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = ui::control<QLabel>(window, name, left, top, width, 20);
    l->setText(QString::fromLatin1(text));
    // Text is always centred vertically, whatever horizontal alignment the caller passes.
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

} // namespace

windowFBmonitor::windowFBmonitor(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("QuorelNewConfig Feedback Monitor"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    setFixedSize(814, 284);
    createControls();
    bind();

    // The main window hands feedback reports to the monitor while this is set; Event_CancelClose
    // clears it.
    App().FBmonitor = true;
    ui::fitCaptions(this);
    ui::placeBesideMain(this, reach::mainWidget());
    // This must come before SetupTable, whose UpdateTable reads FeedbackStatus for every shown
    // cell; every address starts as no data.
    FeedbackStatus.fill(-1);
    // Replaces the "0000" set in createControls; SetupTable fits this base and writes it back as a
    // plain number.
    textBaseAddress->setText(QStringLiteral("0"));
    SetupTable();
}

void windowFBmonitor::createControls()
{
    // Creation order is the keyboard order.
    textBaseAddress = ui::control<QLineEdit>(this, "textBaseAddress", 110, 217, 46, 22);
    textBaseAddress->setText(QStringLiteral("0000"));
    textBaseAddress->setReadOnly(true);
    textBaseAddress->setAlignment(Qt::AlignCenter);
    ui::setBackground(textBaseAddress, QColor(QRgb(0xFFFFFF)));

    struct Grouping {
        int index;
        int left;
        int width;
        const char *caption;
    };
    static constexpr Grouping groupings[] = {
        {0, 290, 76, "128/128"}, {1, 370, 65, "16/32"}, {2, 440, 66, "16/64"}, {3, 510, 69, "16/128"}};
    auto radio = [this](const Grouping &g) {
        auto *r = ui::control<QRadioButton>(this, ui::indexedName("radioMod", g.index), g.left, 217, g.width, 20);
        r->setText(QString::fromLatin1(g.caption));
        radioMod[static_cast<size_t>(g.index)] = r;
    };
    radio(groupings[0]);
    // The grouping buttons share one parent and are auto-exclusive, so once "128/128" is checked
    // here exactly one button stays checked.
    radioMod[0]->setChecked(true);
    labelBase = label(this, QStringLiteral("labelBase"), 11, 217, 87, "Base Address");
    for (int i = 1; i < 4; ++i)
        radio(groupings[i]);
    updownBaseAddress = ui::control<UpDown>(this, "updownBaseAddress", 160, 216, 13, 23);
    buttonGetStatus = ui::control<QPushButton>(this, "buttonGetStatus", 682, 217, 123, 20);
    buttonGetStatus->setText(QStringLiteral("Get Status"));
    buttonGetStatus->setAutoDefault(false);
    radio({4, 580, 76, "32/128"});
    labelGrouping = label(this, QStringLiteral("labelGrouping"), 200, 217, 70, "Grouping:", Qt::AlignRight);
    static constexpr struct {
        int left;
        int top;
        const char *text;
    } legend[3] = {{468, 253, "= Inactive"}, {610, 251, "= Active"}, {740, 249, "= No Data"}};
    for (int i = 0; i < 3; ++i)
        labelFeedbackSample[static_cast<size_t>(i)] =
            label(this, ui::indexedName("labelFeedbackSample", i), legend[i].left, legend[i].top, 65, legend[i].text);

    // The grid: each cell with its label on top, covering the cell's top 20 pixels.
    for (int i = 0; i < feedback::Cells; ++i) {
        const int left = ColumnLefts[i % feedback::Columns];
        const int top = rowTop(i / feedback::Columns);
        rrFeedback[static_cast<size_t>(i)] = cell(this, ui::indexedName("rrFeedback", i), left, top, feedback::Inactive);
        auto *l = ui::control<QLabel>(rrFeedback[static_cast<size_t>(i)], ui::indexedName("labelFeedback", i), left,
                                      top, CellWidth, LabelHeight);
        l->setText(QStringLiteral("0000"));
        l->setAlignment(Qt::AlignCenter);
        // The label is translucent, so the cell's fill colour shows around the address text.
        l->setAttribute(Qt::WA_TranslucentBackground);
        labelFeedback[static_cast<size_t>(i)] = l;
    }

    static constexpr struct {
        int left;
        QRgb fill;
    } samples[3] = {{410, feedback::Inactive}, {559, feedback::Active}, {687, feedback::NoData}};
    for (int i = 0; i < 3; ++i)
        rrFeedbackSample[static_cast<size_t>(i)] =
            cell(this, ui::indexedName("rrFeedbackSample", i), samples[i].left, 251, samples[i].fill);
}

void windowFBmonitor::bind()
{
    for (int i = 0; i < feedback::Groupings; ++i)
        connect(radioMod[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { radioMod_Action(i); });
    connect(updownBaseAddress, &UpDown::Up, this, &windowFBmonitor::updownBaseAddress_Up);
    connect(updownBaseAddress, &UpDown::Down, this, &windowFBmonitor::updownBaseAddress_Down);
    connect(buttonGetStatus, &QPushButton::clicked, this, &windowFBmonitor::buttonGetStatus_Action);
}

int windowFBmonitor::grouping() const
{
    for (int i = 0; i < feedback::Groupings; ++i) {
        if (radioMod[static_cast<size_t>(i)]->isChecked())
            return i;
    }
    // If no button is checked, the grouping falls back to 0.
    return 0;
}

int64_t windowFBmonitor::base() const
{
    // Reads the number at the start of the field; the field is read-only, so only this window's
    // own writes reach it.
    return fieldvalue::truncateToInt64(fieldvalue::leadingNumber(textBaseAddress->text()));
}

void windowFBmonitor::radioMod_Action(int)
{
    // The buttons are read afresh: which one fired does not matter.
    SetupTable();
}

void windowFBmonitor::updownBaseAddress_Up()
{
    // Steps from the base as shown; SetupTable then fits the result again. Example with "16/128":
    // 1024 is already the highest base, so it stays 1024.
    textBaseAddress->setText(QString::number(feedback::baseUp(grouping(), base())));
    SetupTable();
}

void windowFBmonitor::updownBaseAddress_Down()
{
    // Example: 256 becomes 128, while 0 stays 0.
    textBaseAddress->setText(QString::number(feedback::baseDown(base())));
    SetupTable();
}

void windowFBmonitor::buttonGetStatus_Action()
{
    // One request per cell, in cell order, using the addresses stored by the last SetupTable. They
    // go to queueIfConnected together with the main window's queue, which reach returns as nullptr
    // when there is no main window.
    std::vector<Queue::QuorelMessage> requests;
    for (int i = 0; i < feedback::Cells; ++i)
        requests.push_back(feedback::statusRequest(cellAddress(i)));
    queueIfConnected(reach::transmitQueue(), requests);
}

void windowFBmonitor::SetupTable()
{
    const int g = grouping();
    const int64_t b = feedback::fitBase(g, base());
    // Writing the fitted base back keeps the field and the cells in step, so the next arrow step
    // starts from the base actually shown.
    textBaseAddress->setText(QString::number(b));
    for (int i = 0; i < feedback::Cells; ++i) {
        const int a = feedback::cellAddress(g, b, i);
        // m_cellAddress must be written before UpdateTable runs, because UpdateTable reads it.
        m_cellAddress[static_cast<size_t>(i)] = a;
        labelFeedback[static_cast<size_t>(i)]->setText(QString::number(a));
    }
    UpdateTable();
}

void windowFBmonitor::UpdateTable()
{
    for (int i = 0; i < feedback::Cells; ++i) {
        // The index always lies in 0..2047, because fitBase keeps even the last shown address at
        // or below 2047.
        const int64_t state = FeedbackStatus[static_cast<size_t>(cellAddress(i))];
        rrFeedback[static_cast<size_t>(i)]->setFill(QColor(feedback::colourOf(state)));
    }
}

void windowFBmonitor::UpdateFeedback(int address, int state)
{
    if (!feedback::validReport(address, state))
        return;
    FeedbackStatus[static_cast<size_t>(address)] = state;
    // Only the cell showing the address is repainted; an address not shown waits for its page.
    for (int i = 0; i < feedback::Cells; ++i) {
        // In every grouping an address appears in at most one cell, so the first match ends the
        // search.
        if (cellAddress(i) == address) {
            rrFeedback[static_cast<size_t>(i)]->setFill(QColor(feedback::colourOf(state)));
            return;
        }
    }
}

bool windowFBmonitor::Event_CancelClose(bool)
{
    // Cleared before the close, so the main window stops handing reports to a window that is going
    // away.
    App().FBmonitor = false;
    return false;
}

void windowFBmonitor::closeEvent(QCloseEvent *event)
{
    // Event_CancelClose always returns false here, so the close is always accepted.
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}
