#pragma once

#include "mainwindow/wq_format.h"

#include <QObject>
#include <array>
#include <functional>
#include <map>

class MarkButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class UpDown;
class windowMain;

// The "WQxx/XIRE-s" page: the module row (pop-up, Permanent, Factory Reset) and eleven
// setting groups, each with a Set button (index 0, left), its value controls and a Get
// button (index 1, right) that carries the received-value mark. Which groups show depends on
// the kind of module selected in pumWQ.
class WQPage : public QObject {
    Q_OBJECT
public:
    using SetGet = std::array<MarkButton *, 2>;

    WQPage(QWidget *page, windowMain &main);

    // Module row.
    QLabel *lblWQ;
    QComboBox *pumWQ;
    QCheckBox *chkWQPermanent;
    QPushButton *btnWQ_Erase;

    // Setting groups, top to bottom.
    QGroupBox *grpHFI;
    SetGet btnHFI;
    QLineEdit *txtHFI;
    UpDown *updownHFI;

    QGroupBox *grpAL;
    SetGet btnAL;
    std::array<QLabel *, 2> lblAL; // 0 Off-Delay, 1 On-Delay
    std::array<QLineEdit *, 2> txtAL;
    std::array<UpDown *, 2> updownAL;

    QGroupBox *grpSW;
    SetGet btnSW;
    std::array<QLabel *, 4> lblSW; // 0 Off-Bank0, 1 Off-Bank1, 2 On-Bank0, 3 On-Bank1
    std::array<QLineEdit *, 4> txtSW;
    std::array<UpDown *, 4> updownSW;

    QGroupBox *grpDCS;
    SetGet btnDCS;
    QLineEdit *txtDCS;
    UpDown *updownDCS;

    QGroupBox *grpPWMM;
    SetGet btnPWMM;
    std::map<int, QRadioButton *> optPWMM; // index = multiplier: 2, 4, 8, 16, 32

    QGroupBox *grpOCD;
    SetGet btnOCD;
    std::array<QRadioButton *, 3> optOCD;

    QGroupBox *grpMS;
    SetGet btnMS; // btnMS(1) stands on the page, beside the narrower group box
    std::array<QRadioButton *, 3> optMS;

    QGroupBox *grpPC;
    SetGet btnPC;
    std::array<QRadioButton *, 2> optPC;

    QGroupBox *grpDM;
    SetGet btnDM;
    std::array<QRadioButton *, 2> optDM;

    QGroupBox *grpLC;
    SetGet btnLC;
    std::array<QRadioButton *, 2> optLC;
    QLineEdit *txtLC;
    UpDown *updownLC;

    QGroupBox *grpAD;
    SetGet btnAD;
    QLineEdit *txtAD;
    UpDown *updownAD;

    // The group boxes and their Set/Get pairs, by WQGroup.
    std::array<QGroupBox *, WQGroupCount> groupBoxes() const;
    std::array<SetGet, WQGroupCount> setGetPairs() const;
    // Every number field of the page, in the order their marks are cleared.
    std::array<QLineEdit *, 10> numberFields() const;

    // Change of pumWQ: formats the page for the kinds of the selected row, then clears the marks.
    void pumWQ_Change();
    // Shows the groups and buttons that apply to the selected kinds, lays out the switch
    // delays for one or two banks and captions the MS Get button. Never moves a group box.
    void FormatWQtab(bool kindWQP, bool kindWQ71, bool kindXIRE, bool all);
    // Removes every received-value mark of the page: field backgrounds and Get button icons.
    void WQtabClearColors();
    // Puts the contents of every setting group at the group's Top + controlOffset; in the
    // switch-delay group the buttons stand 13 and the Bank1 row 25 pixels lower.
    void alignGroupContents(int controlOffset);

private:
    SetGet setGet(QGroupBox *group, const char *name, int top, const char *setCaption, const char *getCaption,
                  bool takeFocus, const std::function<void()> &contents, QWidget *getParent = nullptr);

    windowMain &m_main;
};
