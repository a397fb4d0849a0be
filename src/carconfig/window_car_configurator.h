#pragma once

#include "carconfig/decoder_file.h"
#include "carconfig/decoder_programming.h"
#include "carconfig/decoder_settings.h"
#include "ui/tab_panel.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <map>

class FunctionsPage;
class GroupRectangle;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class UpDown;

namespace carconfig {
class ControlBuilder;
}

// The configurator of one KVD car decoder: one window per decoder number, kept in the main
// window's registry until it closes. Every setting lives in the window's controls.
//
// The tab panel's pages count from 1: "Generic", "Battery", "Functions", "Speed",
// "Acceleration", "PID". The Functions page (page 3) is filled by its own class on the page
// widget that functionsTab() gives; that widget's origin in window content coordinates is
// FunctionsTabOrigin, so controls placed with ui::place in window coordinates land where
// designed.
class windowCarConfigurator : public QWidget {
    Q_OBJECT
public:
    static constexpr QPoint FunctionsTabOrigin{10, 67 + TabPanel::BarHeight};

    explicit windowCarConfigurator(QWidget *parent = nullptr);
    ~windowCarConfigurator() override;

    // The page widget of tab page 3, "Functions".
    QWidget *functionsTab() const;

    // Binds the window to decoder n: title, caption and, for n above 0, the address field.
    void SetDecoder(int64_t n);
    // The window is about to close (appQuitting: the whole program ends): its registry entry is
    // emptied; nothing is sent. Returns whether to refuse the close (never).
    bool Event_CancelClose(bool appQuitting);
    // V02 for 2, V03 for any other number: the battery page's form and the speed defaults.
    void SetVersion(int64_t v);
    void SetSpeedDefaults();
    void UpdateSpeeds();

    int64_t Decoder = 0;
    int64_t DecoderVersion = 3;
    // The address field's value, held to 1..4095; it starts from the field's design text.
    int64_t DecoderAddress = 1;

    // On the window.
    QLabel *labelDecoder;
    TabPanel *tabGroups;
    QPushButton *buttonKVDwrite;
    QPushButton *buttonKVDsave;
    QPushButton *buttonKVDload;
    QLineEdit *textDecoderName;
    QLabel *labelDecoderName;
    std::map<int, QRadioButton *> radioVersion; // 2 "V02", 3 "V03"

    // Page 4 "Speed".
    GroupRectangle *rectSpeed;
    std::array<QSlider *, 16> sliderSpeed;
    std::array<QLabel *, 16> labelSpeed;
    QCheckBox *checkProgramSpeed;
    std::array<QLabel *, 16> labelSpeedStep;
    std::array<QLabel *, 2> labelSpeedLegend;
    QPushButton *buttonSpeedLinear;
    QPushButton *buttonSpeedDefaults;

    // Page 1 "Generic".
    GroupRectangle *rectDecoderReset;
    QCheckBox *checkProgramReset;
    GroupRectangle *rectSetTimeout;
    QCheckBox *checkProgramTimeout;
    QLabel *labelTimeout;
    QSlider *sliderTimeout;
    QLabel *labelTimeoutValue;
    QPushButton *buttonTimeoutDefault;
    GroupRectangle *rectSetAddress;
    QCheckBox *checkProgramAddress;
    UpDown *updownAddress;
    QLineEdit *textAddress;

    // Page 5 "Acceleration".
    GroupRectangle *rectAcceleration;
    QCheckBox *checkProgramAcceleration;
    std::array<QSlider *, 8> sliderAcceleration;
    std::array<QLabel *, 8> labelAcceleration;
    std::array<QCheckBox *, 8> checkAccelerationBrake;
    std::array<QLabel *, 8> labelAccelerationValue;
    QPushButton *buttonAccelerationDefaults;

    // Page 6 "PID".
    GroupRectangle *rectPID;
    QCheckBox *checkProgramPID;
    QSlider *sliderPIDP;
    QLabel *labelPIDIP;
    QLabel *labelPIDPvalue;
    QSlider *sliderPIDD;
    QLabel *labelPIDDvalue;
    QLabel *labelPIDID;
    QSlider *sliderEMFtimeout;
    QLabel *labelEMFtimeout;
    QLabel *labelEMFtimeoutValue;
    QCheckBox *checkEMFoutputfilter;
    QCheckBox *checkEMFinputfilter;
    QPushButton *buttonPIDdefaults;
    QLabel *labelPIDIvalue;
    QSlider *sliderPIDI;
    QLabel *labelPIDI;

    // Page 2 "Battery".
    GroupRectangle *rectBatteryManagement;
    QCheckBox *checkProgramBattery;
    QSlider *sliderBatteryLow;
    QLabel *labelBatteryLow;
    QLabel *labelBatteryLowLevel;
    QGroupBox *groupWarningMode;
    QSlider *sliderWarningAcceleration;
    QLabel *labelWarningAccelerationSetpoint;
    QSlider *sliderWarningMaxSpeed;
    QLabel *labelWarningMaxSpeed;
    QCheckBox *checkAlarmlights;
    QLabel *labelWarningMax;
    QLabel *labelWarningAcceleration;
    QLabel *labelWarningMode;
    QPushButton *buttonBatteryDefaults;
    QGroupBox *GroupSnoozeMode;
    QLabel *labelBatteryCritical;
    QSlider *sliderBatteryCritical;
    QLabel *labelBatteryCriticalLevel;
    QCheckBox *checkSleep;
    QLabel *labelSnoozeTime;
    QSlider *sliderSnoozeTime;
    QLabel *labelSnooze;
    QCheckBox *checkHibernate;

    // Handlers.
    void sliderSpeed_Open(int i);
    void sliderSpeed_ValueChanged(int i);
    void checkProgramSpeed_Action();
    void buttonSpeedLinear_Action();
    void buttonSpeedDefaults_Action();
    void checkProgramReset_Action();
    void checkProgramTimeout_Action();
    void sliderTimeout_Open();
    void sliderTimeout_ValueChanged();
    void buttonTimeoutDefault_Action();
    void checkProgramAddress_Action();
    void updownAddress_Down();
    void updownAddress_Up();
    void textAddress_TextChange();
    void textAddress_LostFocus();
    bool textAddress_MouseDown();
    void checkProgramAcceleration_Action();
    void sliderAcceleration_Open(int i);
    void sliderAcceleration_ValueChanged(int i);
    void buttonAccelerationDefaults_Action();
    void checkProgramPID_Action();
    void sliderPIDP_Open();
    void sliderPIDP_ValueChanged();
    void sliderPIDD_Open();
    void sliderPIDD_ValueChanged();
    void sliderEMFtimeout_Open();
    void sliderEMFtimeout_ValueChanged();
    void buttonPIDdefaults_Action();
    void sliderPIDI_Open();
    void sliderPIDI_ValueChanged();
    void checkProgramBattery_Action();
    void sliderBatteryLow_Open();
    void sliderBatteryLow_ValueChanged();
    void sliderWarningAcceleration_ValueChanged();
    void sliderWarningMaxSpeed_ValueChanged();
    void buttonBatteryDefaults_Action();
    void sliderBatteryCritical_Open();
    void sliderBatteryCritical_ValueChanged();
    void sliderSnoozeTime_Open();
    void sliderSnoozeTime_ValueChanged();
    void radioVersion_Action(int index);

    // The top row and the Functions page (tab page 3), built on functionsTab().
    FunctionsPage *functionsPage;
    void buttonKVDwrite_Action();
    void buttonKVDsave_Action();
    void buttonKVDload_Action();
    // Every setting as the controls show it now.
    DecoderSettings settings() const;
    // The groups whose programming boxes are ticked.
    decoderprog::Selection programSelection() const;
    // Sets the controls from a checked file, version first, each through its control so that
    // the change handlers run.
    void applyContents(const decoderfile::Contents &c);

protected:
    // The first show runs the opening handlers, once.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void takeControls(const carconfig::ControlBuilder &b);
    void bindHandlers();
    void runOpeningHandlers();
    void writeBatteryLabels();
    void bindTopRow();

    bool m_opened = false;
};
