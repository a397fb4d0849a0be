#pragma once

#include "mainwindow/nf58_commands.h"

#include <QObject>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class UpDown;
class windowMain;

// The "NF58" page: one NF58 power module (or all) chosen in pumNF; its default and device
// switching times, a device's power, clearing a device, factory reset, and a read-out of all
// its settings. Until a module is chosen only the module row is visible.
//
// The time and device fields keep windowMain::NFtime and windowMain::NFdevice: typing stores
// the clamped value, leaving a field writes the value back, the arrows step within bounds.
// Every button hands its commands to SendNFSSC, which queues one message per addressed module.
class NF58Page : public QObject {
    Q_OBJECT
public:
    NF58Page(QWidget *page, windowMain &main);

    // Queues one module command for the module selected in pumNF, or for every registered
    // module while "NF58 (ALL)" is selected. Refuses with a message box when the pop-up is
    // empty or no row is selected; returns whether it queued.
    bool SendNFSSC(uint8_t count, uint8_t command, uint8_t data1, uint8_t data2);

    // Adds a setting reply to the read-out in textNFsettings when it comes from the one module
    // selected in pumNF; replies of other modules, and any reply while "NF58 (ALL)" or no row is
    // selected, change nothing.
    void showSettingReply(const Queue::QuorelMessage &msg);

    void chkNFpermanent_Action();
    void pumNF_Change();
    void textNFtime_TextChange();
    void textNFtime_LostFocus();
    void updownNFtime_Down();
    void updownNFtime_Up();
    void textNFdevice_TextChange();
    void textNFdevice_LostFocus();
    void updownNFdevice_Down();
    void updownNFdevice_Up();
    void buttonNFerase_Action();
    void buttonNFdefaulttime_Action();
    void buttonNFdevicetime_Action();
    void buttonNFdevicepower_Action();
    void butttonNFcleardevice_Action();
    void buttonNFgetsettings_Action();

    QLabel *lblNF;
    QCheckBox *chkNFpermanent;
    QComboBox *pumNF;
    QPlainTextEdit *textNFsettings;
    QLineEdit *textNFtime;
    QLabel *labelNFtime;
    QLabel *labelNFpower;
    QPushButton *buttonNFerase;
    QPushButton *buttonNFdevicetime;
    QPushButton *buttonNFdefaulttime;
    QPushButton *buttonNFdevicepower;
    QPushButton *buttonNFgetsettings;
    // Index = power code sent to the module: 0 Normal, 1 Low, 2 High, 3 Unlimited; on screen
    // they read Low, Normal, High, Unlimited.
    std::array<QRadioButton *, 4> radioNFpower;
    UpDown *updownNFtime;
    UpDown *updownNFdevice;
    QLineEdit *textNFdevice;
    QLabel *labelNFdevice;
    QLabel *labelNFms;
    QPushButton *butttonNFcleardevice;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bind();
    nf58::PageValues values() const;
    void send(nf58::Button b);
    // The refusal SendNFSSC would give, or an empty text when a module row is selected.
    QString refusal() const;

    windowMain &m_main;
};
