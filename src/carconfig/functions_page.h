#pragma once

#include <QObject>
#include <array>
#include <vector>

class CustomDesktopRectangle;
class GroupRectangle;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace carconfig {
struct HostedGroup;
}

// The configurator's "Functions" page: the start-up functions, the output grid with its blink
// and blank boxes and the Head and F1 light levels, and the sequencer of the outputs X2 to X5
// with its cycle time. The settings live in these controls only; programming, saving and
// loading read and write them through the public members and the byte routines below.
//
// Built on the tab page that shows it, inside a window whose content area is marked as the
// content root: every control stands at its designed place in that window's content
// coordinates. Its handlers act on this page's controls only.
class FunctionsPage : public QObject {
    Q_OBJECT
public:
    // Holds the page; its three groups are made by the build calls below, in the order and at
    // the points of the window's creation order that the window chooses. Each control's
    // handlers are bound as it is made; inside each group the creation order is the drawing
    // order of overlapping captions.
    explicit FunctionsPage(QWidget *page);
    void buildSequencer();
    void buildStartup();
    void buildFunctions();

    // Start-up functions.
    GroupRectangle *rectStartup;
    QCheckBox *checkProgramStartup;
    std::array<QCheckBox *, 8> checkStartupFunction; // "Head", "Brake", "Left", "Right", "F1" .. "F4"
    QPushButton *buttonStartupDefaults;

    // Output grid: one row per output X0..X5, Y0, Y1.
    GroupRectangle *rectFunctions;
    QCheckBox *checkProgramFunctions;
    QLabel *labelLeft;
    QLabel *labelRight;
    QLabel *labelF4;
    QLabel *labelF3;
    QLabel *labelF2;
    QLabel *labelBrake;
    std::array<QCheckBox *, 8> checkRight;
    std::array<QCheckBox *, 8> checkF4;
    std::array<QCheckBox *, 8> checkF3;
    std::array<QCheckBox *, 8> checkF2;
    std::array<QCheckBox *, 8> checkBrake;
    std::array<QCheckBox *, 8> checkLeft;
    std::array<QLabel *, 8> labelX;

    // Light levels of Head and F1 on X0..X3, and their legend.
    QLabel *labelF1;
    std::array<CustomDesktopRectangle *, 4> cdrF1;
    QLabel *labelHead;
    std::array<CustomDesktopRectangle *, 3> cdrLegend;
    std::array<CustomDesktopRectangle *, 4> cdrHead;
    std::array<QLabel *, 3> labelLegend;
    QPushButton *buttonFunctionDefaults;

    // Blank boxes: 0..3 blank Head on X0..X3, 4..7 blank F1 on X0..X3.
    std::array<QCheckBox *, 8> checkLeftBlank;
    std::array<QCheckBox *, 8> checkRightBlank;
    QLabel *labelBlink;
    QLabel *labelLeftBlank;
    QLabel *labelRightBlank;
    QLabel *labelRightBlankHead;
    QLabel *labelLefttBlankHead;
    QLabel *labelLeftBlankF1;
    QLabel *labelRightBlankF1;

    // Sequencer: rows X2..X5, one cell per time slot 0..15.
    GroupRectangle *rectSequencer;
    QCheckBox *checkProgramSequencer;
    std::array<QLabel *, 4> labelSX; // "Sequencer X2" .. "Sequencer X5"
    std::array<CustomDesktopRectangle *, 16> cdrSX2;
    std::array<CustomDesktopRectangle *, 16> cdrSX3;
    std::array<CustomDesktopRectangle *, 16> cdrSX4;
    std::array<CustomDesktopRectangle *, 16> cdrSX5;
    QPushButton *buttonSequencerDefaults;
    QSlider *sliderSeqTime;
    QLabel *labelSeqTime;
    QLabel *labelSeq;

    // The level byte of sequencer time slot 0..15 (X2 as cell 0 up to X5 as cell 3), and the
    // slot's four cells set from such a byte.
    int SequencerSlotByte(int slot) const;
    void SetSequencerSlotByte(int slot, int byte);

    // The page's groups for the window's keyboard order, each with its place among the controls
    // on the tab panel's pages and its controls in their designed order.
    std::vector<carconfig::HostedGroup> keyboardGroups() const;
    // The page's controls that take the keyboard focus, in their designed order: the output
    // grid's group, then the sequencer's, then the start-up group's.
    std::vector<QWidget *> focusOrder() const;

    // Handlers, bound when the page is built; a pressed cell handler returns false (the press
    // is not claimed).
    bool cdrSX2_MouseDown(int index, int x, int y);
    bool cdrSX3_MouseDown(int index, int x, int y);
    bool cdrSX4_MouseDown(int index, int x, int y);
    bool cdrSX5_MouseDown(int index, int x, int y);
    bool cdrHead_MouseDown(int index, int x, int y);
    bool cdrF1_MouseDown(int index, int x, int y);
    void checkProgramSequencer_Action();
    void checkProgramStartup_Action();
    void checkProgramFunctions_Action();
    void buttonSequencerDefaults_Action();
    void buttonStartupDefaults_Action();
    void buttonFunctionDefaults_Action();
    void sliderSeqTime_Open();
    void sliderSeqTime_ValueChanged();
    void checkLeft_Action(int index);
    void checkRight_Action(int index);
    void checkLeftBlank_Action(int index);
    void checkRightBlank_Action(int index);

protected:
    // Runs the slider's opening handler when the window first opens.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<std::array<CustomDesktopRectangle *, 16> *, 4> sequencerRows();

    // Controls of each group with their designed place in the group's focus order.
    struct Focus {
        QWidget *control;
        int value;
    };
    std::vector<Focus> m_functionsFocus;
    std::vector<Focus> m_sequencerFocus;
    std::vector<Focus> m_startupFocus;
    QWidget *m_page;
    QWidget *m_window = nullptr;
};

// Box mask of eight check boxes (bit i: box i ticked) and the boxes set from a mask.
int BoxMask(const std::array<QCheckBox *, 8> &boxes);
void SetBoxMask(const std::array<QCheckBox *, 8> &boxes, int mask);
// Level byte of four level cells (bit i: level 1, bit i + 4: level 2) and the cells set from one.
int LevelByte(const std::array<CustomDesktopRectangle *, 4> &cells);
void SetLevelByte(const std::array<CustomDesktopRectangle *, 4> &cells, int byte);
