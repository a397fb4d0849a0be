#pragma once

#include "link/queue.h"
#include "mainwindow/wq_format.h"

#include <QObject>
#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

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

    // Queues one WQ module command for the selected row: one message for a single module, one
    // per registered module of the kind for an "(ALL)" row. Refuses with a message box when
    // the pop-up is empty or nothing is selected, and then gives false.
    bool SendWQSSC(uint8_t count, uint8_t command, uint8_t data1, uint8_t data2);

    // Set (index 0) or Get (index 1) of a setting group: the number fields are clamped and
    // written back, then every value is sent (Set) or asked for (Get), temporary or, with
    // "Permanent" ticked, permanent.
    void btnSetGet_Action(WQGroup group, int index);
    // The MS group's buttons: Set and Get of the master/slave mode, or Check MS while the Get
    // button is captioned so.
    void btnMS_Action(int index);
    // A number field's text changed: its received mark and its group's are gone.
    void txt_TextChange(WQGroup group, QLineEdit *field);
    // The arrows beside a number field step its text within the group's bounds.
    void updown_Up(WQGroup group, QLineEdit *field);
    void updown_Down(WQGroup group, QLineEdit *field);
    // A multiplier was chosen: the PWM group's received mark is gone.
    void optPWMM_Action();
    // "Permanent" changed: Factory Reset follows it, and every received mark is gone.
    void chkWQPermanent_Action();
    // "Factory Reset": after the caution dialog, resets the selected modules.
    void btnWQ_Erase_Action();

    // A module's parameter reply, outside a Check MS sweep: when it answers the selected
    // module, half and Permanent state, its value is written into its group and marked
    // received; a group whose values have all arrived marks its Get button.
    void showParameterReply(const Queue::QuorelMessage &msg);

private:
    SetGet setGet(QGroupBox *group, const char *name, int top, const char *setCaption, const char *getCaption,
                  bool takeFocus, const std::function<void()> &contents, QWidget *getParent = nullptr);
    void bindHandlers();
    // The number fields of a group, by field index; none for the choice groups.
    std::vector<QLineEdit *> fieldsOf(WQGroup group) const;
    // The choice buttons of a group with the value each stands for.
    std::vector<std::pair<int, QRadioButton *>> choicesOf(WQGroup group) const;
    QString selectedRow() const;
    void markReceived(WQGroup group);

    windowMain &m_main;
};
