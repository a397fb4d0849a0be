// The handlers of the configurator's Generic, Battery, Speed, Acceleration and PID pages and of
// its version buttons. Value-changed handlers run for changes made by code as well as by the
// user; opening handlers run once, when the window is first shown.
#include "carconfig/configurator_values.h"
#include "carconfig/window_car_configurator.h"
#include "ui/group_rectangle.h"
#include "ui/leaving_field.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace carconfig;

namespace {
// Shows the slider's current integer value, unscaled, in the label.
void showValue(QLabel *label, const QSlider *slider)
{
    label->setText(QString::number(slider->value()));
}
} // namespace

// Each speed and acceleration lambda captures i by value, so every slider reports its own index.
// QCheckBox::toggled also fires for setChecked calls made by code, such as loading a file, which
// keeps the page rectangles' marks in step with the ticks.
void windowCarConfigurator::bindHandlers()
{
    for (int i = 0; i < 16; ++i)
        connect(sliderSpeed[i], &QSlider::valueChanged, this, [this, i] { sliderSpeed_ValueChanged(i); });
    connect(checkProgramSpeed, &QCheckBox::toggled, this, &windowCarConfigurator::checkProgramSpeed_Action);
    connect(buttonSpeedLinear, &QPushButton::clicked, this, &windowCarConfigurator::buttonSpeedLinear_Action);
    connect(buttonSpeedDefaults, &QPushButton::clicked, this, &windowCarConfigurator::buttonSpeedDefaults_Action);

    connect(checkProgramReset, &QCheckBox::toggled, this, &windowCarConfigurator::checkProgramReset_Action);
    connect(checkProgramTimeout, &QCheckBox::toggled, this, &windowCarConfigurator::checkProgramTimeout_Action);
    connect(sliderTimeout, &QSlider::valueChanged, this, &windowCarConfigurator::sliderTimeout_ValueChanged);
    connect(buttonTimeoutDefault, &QPushButton::clicked, this, &windowCarConfigurator::buttonTimeoutDefault_Action);
    connect(checkProgramAddress, &QCheckBox::toggled, this, &windowCarConfigurator::checkProgramAddress_Action);
    connect(updownAddress, &UpDown::Down, this, &windowCarConfigurator::updownAddress_Down);
    connect(updownAddress, &UpDown::Up, this, &windowCarConfigurator::updownAddress_Up);
    connect(textAddress, &QLineEdit::textChanged, this, &windowCarConfigurator::textAddress_TextChange);
    // The event filter lets eventFilter see the address field's focus and mouse events; the field
    // has no signals for these.
    textAddress->installEventFilter(this);

    connect(checkProgramAcceleration, &QCheckBox::toggled, this,
            &windowCarConfigurator::checkProgramAcceleration_Action);
    for (int i = 0; i < 8; ++i)
        connect(sliderAcceleration[i], &QSlider::valueChanged, this,
                [this, i] { sliderAcceleration_ValueChanged(i); });
    connect(buttonAccelerationDefaults, &QPushButton::clicked, this,
            &windowCarConfigurator::buttonAccelerationDefaults_Action);

    connect(checkProgramPID, &QCheckBox::toggled, this, &windowCarConfigurator::checkProgramPID_Action);
    connect(sliderPIDP, &QSlider::valueChanged, this, &windowCarConfigurator::sliderPIDP_ValueChanged);
    connect(sliderPIDD, &QSlider::valueChanged, this, &windowCarConfigurator::sliderPIDD_ValueChanged);
    connect(sliderEMFtimeout, &QSlider::valueChanged, this, &windowCarConfigurator::sliderEMFtimeout_ValueChanged);
    connect(buttonPIDdefaults, &QPushButton::clicked, this, &windowCarConfigurator::buttonPIDdefaults_Action);
    connect(sliderPIDI, &QSlider::valueChanged, this, &windowCarConfigurator::sliderPIDI_ValueChanged);

    connect(checkProgramBattery, &QCheckBox::toggled, this, &windowCarConfigurator::checkProgramBattery_Action);
    connect(sliderBatteryLow, &QSlider::valueChanged, this, &windowCarConfigurator::sliderBatteryLow_ValueChanged);
    connect(sliderWarningAcceleration, &QSlider::valueChanged, this,
            &windowCarConfigurator::sliderWarningAcceleration_ValueChanged);
    connect(sliderWarningMaxSpeed, &QSlider::valueChanged, this,
            &windowCarConfigurator::sliderWarningMaxSpeed_ValueChanged);
    connect(buttonBatteryDefaults, &QPushButton::clicked, this, &windowCarConfigurator::buttonBatteryDefaults_Action);
    connect(sliderBatteryCritical, &QSlider::valueChanged, this,
            &windowCarConfigurator::sliderBatteryCritical_ValueChanged);
    connect(sliderSnoozeTime, &QSlider::valueChanged, this, &windowCarConfigurator::sliderSnoozeTime_ValueChanged);

    // A click, not a selection from code: choosing the version already selected changes nothing.
    for (auto [index, radio] : radioVersion)
        connect(radio, &QRadioButton::clicked, this, [this, index = index] { radioVersion_Action(index); });
}

// Sliders 14 down to 0 and then 15 repeat speedPage's creation order. This matters because each
// sliderSpeed_Open call can fire sliderSpeed_ValueChanged, and step 10 also rewrites the timeout
// label.
void windowCarConfigurator::runOpeningHandlers()
{
    // In the order the controls were made.
    for (int i = 14; i >= 0; --i)
        sliderSpeed_Open(i);
    // Slider 15 is opened last, just as speedPage makes it after the voltage labels.
    sliderSpeed_Open(15);
    // Runs after all speed sliders are opened, so the timeout label already sees step 10's opening
    // value.
    sliderTimeout_Open();
    for (int i = 0; i < 8; ++i)
        sliderAcceleration_Open(i);
    sliderPIDP_Open();
    sliderPIDD_Open();
    sliderEMFtimeout_Open();
    sliderPIDI_Open();
    sliderBatteryLow_Open();
    sliderBatteryCritical_Open();
    sliderSnoozeTime_Open();
}

// Leaving the field rewrites it from DecoderAddress, and the event still goes on to the base
// filter. A mouse press returns textAddress_MouseDown's result, which is false, so the press still
// reaches the field.
bool windowCarConfigurator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textAddress) {
        if (ui::leavesField(event))
            textAddress_LostFocus();
        else if (event->type() == QEvent::MouseButtonPress)
            return textAddress_MouseDown();
    }
    return QWidget::eventFilter(watched, event);
}

// Speed page.

void windowCarConfigurator::sliderSpeed_Open(int i)
{
    // The opening label is always computed for V03 with a battery-low level of 0, whatever version
    // is selected. The value is 10 × i, so slider 15 opens at 150, inside its 0 to 255 range. If
    // the slider already holds that value, setValue emits nothing and this V03 text stays.
    labelSpeed[i]->setText(speedVoltsText(V03, 10 * i, 0));
    sliderSpeed[i]->setValue(10 * i);
}

void windowCarConfigurator::sliderSpeed_ValueChanged(int i)
{
    // The voltage text depends on both the version and the battery warning level. Step 10 also
    // drives the timeout label, which is why that label is refreshed here.
    labelSpeed[i]->setText(speedVoltsText(DecoderVersion, sliderSpeed[i]->value(), sliderBatteryLow->value()));
    if (i == 10)
        labelTimeoutValue->setText(timeoutText(sliderTimeout->value(), sliderSpeed[10]->value()));
}

void windowCarConfigurator::checkProgramSpeed_Action()
{
    // The rectangle's mark follows the tick, including ticks set by code.
    rectSpeed->setMarked(checkProgramSpeed->isChecked());
}

void windowCarConfigurator::buttonSpeedLinear_Action()
{
    // Only the 14 inner steps are filled: steps[0] goes to slider 1 and steps[13] to slider 14,
    // while sliders 0 and 15 keep their values. Each setValue refreshes that step's label.
    const std::array<int, 14> steps = linearFill(sliderSpeed[0]->value(), sliderSpeed[15]->value());
    for (int i = 1; i <= 14; ++i)
        sliderSpeed[i]->setValue(steps[i - 1]);
}

void windowCarConfigurator::buttonSpeedDefaults_Action()
{
    SetSpeedDefaults();
}

// Generic page.

void windowCarConfigurator::checkProgramReset_Action()
{
    rectDecoderReset->setMarked(checkProgramReset->isChecked());
}

void windowCarConfigurator::checkProgramTimeout_Action()
{
    rectSetTimeout->setMarked(checkProgramTimeout->isChecked());
}

void windowCarConfigurator::sliderTimeout_Open()
{
    sliderTimeout_ValueChanged();
}

void windowCarConfigurator::sliderTimeout_ValueChanged()
{
    labelTimeoutValue->setText(timeoutText(sliderTimeout->value(), sliderSpeed[10]->value()));
}

void windowCarConfigurator::buttonTimeoutDefault_Action()
{
    // Goes through setValue, so sliderTimeout_ValueChanged updates the label.
    sliderTimeout->setValue(TimeoutDefault);
}

void windowCarConfigurator::checkProgramAddress_Action()
{
    rectSetAddress->setMarked(checkProgramAddress->isChecked());
}

void windowCarConfigurator::updownAddress_Down()
{
    // The up and down arrows work on the field's text; the new text fires textChanged, which
    // updates DecoderAddress.
    textAddress->setText(addressDown(textAddress->text()));
}

void windowCarConfigurator::updownAddress_Up()
{
    textAddress->setText(addressUp(textAddress->text()));
}

void windowCarConfigurator::textAddress_TextChange()
{
    // DecoderAddress is recomputed from the text on every change, even mid-typing. The field shows
    // the value addressValue derived from the text only when textAddress_LostFocus or
    // textAddress_MouseDown writes it back.
    DecoderAddress = addressValue(textAddress->text());
}

void windowCarConfigurator::textAddress_LostFocus()
{
    // Setting the text fires textChanged again, which recomputes DecoderAddress from its own
    // number.
    textAddress->setText(QString::number(DecoderAddress));
}

bool windowCarConfigurator::textAddress_MouseDown()
{
    textAddress->setText(QString::number(DecoderAddress));
    // Returning false lets the mouse press reach the field, so clicking still places the cursor
    // after the rewrite.
    return false;
}

// Acceleration page.

void windowCarConfigurator::checkProgramAcceleration_Action()
{
    rectAcceleration->setMarked(checkProgramAcceleration->isChecked());
}

// Opening only refreshes the value label from the slider's starting value.
void windowCarConfigurator::sliderAcceleration_Open(int i)
{
    sliderAcceleration_ValueChanged(i);
}

void windowCarConfigurator::sliderAcceleration_ValueChanged(int i)
{
    showValue(labelAccelerationValue[i], sliderAcceleration[i]);
}

void windowCarConfigurator::buttonAccelerationDefaults_Action()
{
    // All eight sliders get their defaults before the eight brake boxes, using the same tables the
    // layout uses for the starting values.
    for (int i = 0; i < 8; ++i)
        sliderAcceleration[i]->setValue(AccelerationDefaults[i]);
    for (int i = 0; i < 8; ++i)
        checkAccelerationBrake[i]->setChecked(AccelerationBrakeDefaults[i]);
}

// PID page.

void windowCarConfigurator::checkProgramPID_Action()
{
    rectPID->setMarked(checkProgramPID->isChecked());
}

void windowCarConfigurator::sliderPIDP_Open()
{
    sliderPIDP_ValueChanged();
}

void windowCarConfigurator::sliderPIDP_ValueChanged()
{
    showValue(labelPIDPvalue, sliderPIDP);
}

void windowCarConfigurator::sliderPIDD_Open()
{
    sliderPIDD_ValueChanged();
}

void windowCarConfigurator::sliderPIDD_ValueChanged()
{
    showValue(labelPIDDvalue, sliderPIDD);
}

void windowCarConfigurator::sliderEMFtimeout_Open()
{
    sliderEMFtimeout_ValueChanged();
}

void windowCarConfigurator::sliderEMFtimeout_ValueChanged()
{
    showValue(labelEMFtimeoutValue, sliderEMFtimeout);
}

void windowCarConfigurator::sliderPIDI_Open()
{
    sliderPIDI_ValueChanged();
}

void windowCarConfigurator::sliderPIDI_ValueChanged()
{
    showValue(labelPIDIvalue, sliderPIDI);
}

void windowCarConfigurator::buttonPIDdefaults_Action()
{
    // Gains, EMF timeout and both filters come from PidDefaults, the same values the layout starts
    // with. Each setValue updates its own label.
    sliderPIDP->setValue(PidDefaults.kp);
    sliderPIDI->setValue(PidDefaults.ki);
    sliderPIDD->setValue(PidDefaults.kd);
    sliderEMFtimeout->setValue(PidDefaults.emfTimeout);
    checkEMFinputfilter->setChecked(PidDefaults.inputFilter);
    checkEMFoutputfilter->setChecked(PidDefaults.outputFilter);
}

// Battery page.

void windowCarConfigurator::checkProgramBattery_Action()
{
    rectBatteryManagement->setMarked(checkProgramBattery->isChecked());
}

void windowCarConfigurator::sliderBatteryLow_Open()
{
    // Like the speed labels, the opening warning label is always computed for V03.
    labelBatteryLowLevel->setText(warningVoltageText(V03, sliderBatteryLow->value(), sliderBatteryCritical->value()));
}

void windowCarConfigurator::sliderBatteryLow_ValueChanged()
{
    labelBatteryLowLevel->setText(
        warningVoltageText(DecoderVersion, sliderBatteryLow->value(), sliderBatteryCritical->value()));
    // Every speed label's voltage depends on the battery warning level, so all speed labels are
    // redone through UpdateSpeeds.
    UpdateSpeeds();
}

void windowCarConfigurator::sliderWarningAcceleration_ValueChanged()
{
    showValue(labelWarningAccelerationSetpoint, sliderWarningAcceleration);
}

void windowCarConfigurator::sliderWarningMaxSpeed_ValueChanged()
{
    showValue(labelWarningMaxSpeed, sliderWarningMaxSpeed);
}

void windowCarConfigurator::buttonBatteryDefaults_Action()
{
    // Only the warning level's default depends on the version. The three boxes are ticked,
    // matching the ticked boxes the layout starts with.
    sliderBatteryLow->setValue(batteryLowDefault(DecoderVersion));
    sliderBatteryCritical->setValue(BatteryDefaults.critical);
    sliderWarningMaxSpeed->setValue(BatteryDefaults.maxSpeed);
    sliderWarningAcceleration->setValue(BatteryDefaults.acceleration);
    sliderSnoozeTime->setValue(BatteryDefaults.snooze);
    checkAlarmlights->setChecked(true);
    checkHibernate->setChecked(true);
    checkSleep->setChecked(true);
}

void windowCarConfigurator::sliderBatteryCritical_Open()
{
    // The critical label's text depends on the critical slider alone, with no version.
    labelBatteryCriticalLevel->setText(criticalVoltageText(sliderBatteryCritical->value()));
}

void windowCarConfigurator::sliderBatteryCritical_ValueChanged()
{
    labelBatteryCriticalLevel->setText(criticalVoltageText(sliderBatteryCritical->value()));
    // The warning level counts from the critical level in V03 only; in V02 the warning label
    // keeps its own rule.
    labelBatteryLowLevel->setText(
        warningVoltageText(DecoderVersion, sliderBatteryLow->value(), sliderBatteryCritical->value()));
}

void windowCarConfigurator::sliderSnoozeTime_Open()
{
    sliderSnoozeTime_ValueChanged();
}

void windowCarConfigurator::sliderSnoozeTime_ValueChanged()
{
    // The label shows snoozeText of the raw slider value, from 0 to 63.
    labelSnoozeTime->setText(snoozeText(sliderSnoozeTime->value()));
}

// Version buttons.

void windowCarConfigurator::radioVersion_Action(int index)
{
    // A click on the version already shown changes nothing. applyContents, by contrast, calls
    // SetVersion even for the current version, so its defaults are reapplied.
    if (index == DecoderVersion)
        return;
    SetVersion(index);
}
