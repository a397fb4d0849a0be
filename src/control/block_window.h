#pragma once

#include "dispatch/receivers.h"
#include "link/queue.h"

#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TabPanel;
class UpDown;

// The window that drives one block: page "Analog" sends analogue speed with direction and
// acceleration, the light and the kickstart value and shows the block's actual speed as the
// unit reports it; page "DCC" drives a DCC locomotive on the block in 28 or 126 steps with its
// functions F0 to F28. "Clear Block" clears the block. One window exists per block; the main
// window keeps it in BlockControlWindow, and the window empties that entry as it closes.
// Opening and closing send nothing.
class windowBlockControl : public QWidget, public BlockSpeedReceiver {
    Q_OBJECT
public:
    explicit windowBlockControl(QWidget *parent = nullptr);

    // Binds the window to its block: title and block label.
    void SetBlock(int64_t n);
    // Shows a speed code (bits 0 to 5 the speed, bit 6 forward) in the actual-speed label.
    void SetAnalogSpeed(int code) override;

    void SendAnalogSpeed();
    void SendAnalogFunction();
    void SendDCCspeed();
    void SendDCCfunction(int index);

    int64_t Block = 0;
    int64_t WasDecoder = 3; // the DCC address before the last change of its field
    bool Estop = false;     // true only while an E-Stop button brings a speed slider to 0
    int64_t Decoder = 3;    // DCC address 1..10239
    uint8_t Acceleration = 0;
    uint8_t Kickstart = 0;

    // On the window.
    QPushButton *buttonClearBlock;
    QLabel *labelBlock;
    TabPanel *tabpanelBlockControl;

    // Page "Analog".
    QLabel *labelAcceleration;
    QLineEdit *textAcceleration;
    UpDown *updownAcceleration;
    QLabel *labelActualSpeed;
    QLabel *labelAspeed;
    QSlider *sliderAnalogSpeed;
    QCheckBox *checkPositive;
    std::array<QPushButton *, 2> buttonStop; // 0 "Stop", 1 "E-Stop"
    QCheckBox *checkLight;
    QLabel *labelKickstart;
    QLineEdit *textKickstart;
    UpDown *updownKickstart;
    QPushButton *buttonKickstart;

    // Page "DCC".
    QLabel *labelDCCdecoder;
    QLineEdit *textDCCdecoder;
    UpDown *updownDCCdecoder;
    QCheckBox *checkLongDCCaddress;
    QCheckBox *check126speedsteps;
    QSlider *sliderDCCspeed;
    QCheckBox *checkForward;
    std::array<QPushButton *, 2> buttonDCCstop; // 0 "Stop", 1 "E-Stop"
    QCheckBox *checkMore;
    std::array<QCheckBox *, 61> checkFunction; // 0 "Light" (F0), n "Fn"; F29 to F60 never shown

    // Handlers.
    void sliderAnalogSpeed_ValueChanged();
    void checkPositive_Action();
    void checkLight_Action();
    void buttonStop_Action(int index);
    void buttonKickstart_Action();
    void buttonClearBlock_Action();
    void textAcceleration_TextChange();
    void textAcceleration_LostFocus();
    void updownAcceleration_Up();
    void updownAcceleration_Down();
    void textKickstart_TextChange();
    void textKickstart_LostFocus();
    void updownKickstart_Up();
    void updownKickstart_Down();

    void sliderDCCspeed_ValueChanged();
    void checkForward_Action();
    void checkFunction_Action(int index);
    void buttonDCCstop_Action(int index);
    void check126speedsteps_Action();
    void checkMore_Action();
    void textDCCdecoder_TextChange();
    void textDCCdecoder_LostFocus();
    void updownDCCdecoder_Up();
    void updownDCCdecoder_Down();
    void checkLongDCCaddress_Action();

    // The window is about to close (appQuitting: the whole program ends): its registry entry
    // is emptied; nothing is sent. Returns whether to refuse the close (never).
    bool Event_CancelClose(bool appQuitting);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void takeControls();
    void setKeyboardOrder();
    void bindEvents();
    // Shows or hides the further function rows and sets the two heights.
    void showFurtherFunctions(bool show);
    // Queues a built message once the connection is confirmed; false when not connected.
    bool send(const Queue::QuorelMessage &msg);
};
