// The configurator's top row: "Program" writes the ticked groups into the decoder through the
// unit, "Save Data" and "Load Data" write and read the decoder configuration file. All three
// read or set the settings through the window's controls and nothing else.
#include "carconfig/functions_page.h"
#include "carconfig/window_car_configurator.h"
#include "core/confirm_connection.h"
#include "core/field_values.h"
#include "core/quorel_new_config.h"
#include "link/reach.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <limits>

namespace {

// Title shared by the save dialog and the load dialog.
const QString FileDialogTitle = QStringLiteral("Select a json file");

// The suggested file name is the decoder name field's text with decoderfile::Suffix appended; for
// example, "MyKVD" becomes "MyKVD" plus the suffix. An empty name field yields the suffix alone.
QString suggestedFileName(const QLineEdit *name)
{
    return name->text() + decoderfile::Suffix;
}

} // namespace

// Each connect adds one more connection, so calling this a second time would run every top-row
// action twice per click.
void windowCarConfigurator::bindTopRow()
{
    connect(buttonKVDwrite, &QPushButton::clicked, this, &windowCarConfigurator::buttonKVDwrite_Action);
    connect(buttonKVDsave, &QPushButton::clicked, this, &windowCarConfigurator::buttonKVDsave_Action);
    connect(buttonKVDload, &QPushButton::clicked, this, &windowCarConfigurator::buttonKVDload_Action);
}

// Takes a snapshot of every setting straight from the controls. Program and Save Data both build
// their data from it, so a file holds exactly what Program would send for the same screen. The
// version is the currently selected DecoderVersion, not one read from a control.
DecoderSettings windowCarConfigurator::settings() const
{
    const FunctionsPage &f = *functionsPage;
    DecoderSettings s;
    s.version = int(DecoderVersion);
    s.name = textDecoderName->text();
    // The field's own number, not the clamped DecoderAddress: what the user typed is saved.
    s.address =
        ::VerifyText(textAddress->text(), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    s.timeout = sliderTimeout->value();
    s.batteryCritical = sliderBatteryCritical->value();
    s.batteryWarning = sliderBatteryLow->value();
    s.warningMaxSpeed = sliderWarningMaxSpeed->value();
    s.warningAcceleration = sliderWarningAcceleration->value();
    s.warningAlarmlights = checkAlarmlights->isChecked();
    s.snoozeTime = sliderSnoozeTime->value();
    s.hibernateEnable = checkHibernate->isChecked();
    s.sleepEnable = checkSleep->isChecked();
    // The checkbox groups become masks through BoxMask, and the head and F1 rows become bytes
    // through LevelByte. The conversion to uint8_t keeps only the low eight bits of each result.
    s.startupFunctions = uint8_t(BoxMask(f.checkStartupFunction));
    s.leftBlank = uint8_t(BoxMask(f.checkLeftBlank));
    s.rightBlank = uint8_t(BoxMask(f.checkRightBlank));
    s.head = uint8_t(LevelByte(f.cdrHead));
    s.brake = uint8_t(BoxMask(f.checkBrake));
    s.left = uint8_t(BoxMask(f.checkLeft));
    s.right = uint8_t(BoxMask(f.checkRight));
    s.f1 = uint8_t(LevelByte(f.cdrF1));
    s.f2 = uint8_t(BoxMask(f.checkF2));
    s.f3 = uint8_t(BoxMask(f.checkF3));
    s.f4 = uint8_t(BoxMask(f.checkF4));
    s.sxTime = f.sliderSeqTime->value();
    // Sixteen sequencer slots, one byte each, taken from the functions page in slot order.
    for (int j = 0; j < 16; ++j)
        s.sx[j] = uint8_t(f.SequencerSlotByte(j));
    // Sixteen speed steps, then eight acceleration indexes, each with its own brake flag.
    for (int i = 0; i < 16; ++i)
        s.speed[i] = sliderSpeed[i]->value();
    for (int i = 0; i < 8; ++i) {
        s.acceleration[i] = sliderAcceleration[i]->value();
        s.accelerationBrake[i] = checkAccelerationBrake[i]->isChecked();
    }
    s.pidKp = sliderPIDP->value();
    s.pidKi = sliderPIDI->value();
    s.pidKd = sliderPIDD->value();
    s.emfTimeout = sliderEMFtimeout->value();
    s.emfInputFilter = checkEMFinputfilter->isChecked();
    s.emfOutputFilter = checkEMFoutputfilter->isChecked();
    return s;
}

// The ticks for Startup, Functions and Sequencer live on the functions page and the others on this
// window. The empty braces value-initialise the selection, so any group not assigned here reads as
// not ticked.
decoderprog::Selection windowCarConfigurator::programSelection() const
{
    using namespace decoderprog;
    Selection ticked{};
    ticked[Reset] = checkProgramReset->isChecked();
    ticked[Address] = checkProgramAddress->isChecked();
    ticked[Timeout] = checkProgramTimeout->isChecked();
    ticked[Battery] = checkProgramBattery->isChecked();
    ticked[Startup] = functionsPage->checkProgramStartup->isChecked();
    ticked[Functions] = functionsPage->checkProgramFunctions->isChecked();
    ticked[Sequencer] = functionsPage->checkProgramSequencer->isChecked();
    ticked[Speed] = checkProgramSpeed->isChecked();
    ticked[Acceleration] = checkProgramAcceleration->isChecked();
    ticked[PID] = checkProgramPID->isChecked();
    return ticked;
}

// The checks run in a fixed order. The "nothing selected" case is reported before any connection
// check. ConfirmConnectionStatus comes next, then the control status: 1 gets the fault message,
// and every other value except 3 gets the run-mode message. Only status 3 reaches the queue.
void windowCarConfigurator::buttonKVDwrite_Action()
{
    const std::vector<decoderprog::CvWrite> writes = decoderprog::selectedWrites(programSelection(), settings());
    if (writes.empty()) {
        dialogs().messageBox(QStringLiteral("You haven't selected anything to program"));
        return;
    }
    if (!ConfirmConnectionStatus())
        return;
    if (App().ControlStatus == 1) {
        dialogs().messageBox(QStringLiteral("Your system is in Fault state, Nothing will be sent"));
        return;
    }
    if (App().ControlStatus != 3) {
        dialogs().messageBox(QStringLiteral("Your system is not in Run-mode, Nothing will be sent"));
        return;
    }
    // Without a transmit queue the action ends silently, with no message.
    Queue *txq = reach::transmitQueue();
    if (!txq)
        return;
    // A decoder takes a sequence only when it is whole: queue all of it or none of it.
    const std::vector<Queue::QuorelMessage> sequence = decoderprog::sequence(int(Decoder), writes);
    // The free room is Slots minus Contents. For example, with 4 slots free and a sequence of 6
    // messages, 4 < 6, so nothing is queued and the user is told why.
    if (Queue::Slots - txq->Contents < int64_t(sequence.size())) {
        dialogs().messageBox(
            QStringLiteral("The transmit queue has no room for the whole programming sequence, Nothing will be sent"));
        return;
    }
    // Messages enter the queue in the order decoderprog::sequence produced them.
    for (const Queue::QuorelMessage &m : sequence)
        txq->Put(m);
}

// Save Data goes through decoderfile::savedFileName before writing, while Load Data uses the
// chosen path unchanged.
void windowCarConfigurator::buttonKVDsave_Action()
{
    const QString path = dialogs().saveFile(FileDialogTitle, suggestedFileName(textDecoderName));
    // An empty path means the dialog was cancelled, so nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    // A false return from decoderfile::save is the only failure reported; the message does not say
    // why it failed.
    if (decoderfile::save(decoderfile::savedFileName(path), settings()))
        dialogs().messageBox(QStringLiteral("Data saved"));
    else
        dialogs().messageBox(QStringLiteral("An exception occurred: Could not save data"));
}

// The controls are touched only after the whole file has loaded successfully. A cancelled dialog
// or a file that decoderfile::load rejects leaves every setting as it was.
void windowCarConfigurator::buttonKVDload_Action()
{
    const QString path = dialogs().openFile(FileDialogTitle, suggestedFileName(textDecoderName));
    if (path.isEmpty())
        return;
    const std::optional<decoderfile::Contents> contents = decoderfile::load(path);
    if (!contents) {
        dialogs().messageBox(QStringLiteral("Incompatible file"));
        return;
    }
    applyContents(*contents);
}

// Apart from version, leftBlank and rightBlank, every member is optional. An absent member leaves
// its control at whatever SetVersion or the screen already had. Because QSlider::setValue emits
// valueChanged when the value changes, the handlers' labels follow each slider set here.
void windowCarConfigurator::applyContents(const decoderfile::Contents &c)
{
    FunctionsPage &f = *functionsPage;
    // The version puts the battery page and the speed table into that version's defaults,
    // also for the version already shown; the members that follow override them.
    SetVersion(c.version);
    if (c.name)
        textDecoderName->setText(*c.name);
    // Setting the text fires textChanged, so textAddress_TextChange recomputes DecoderAddress from
    // the loaded number.
    if (c.address)
        textAddress->setText(QString::number(*c.address));
    if (c.timeout)
        sliderTimeout->setValue(*c.timeout);
    if (c.batteryCritical)
        sliderBatteryCritical->setValue(*c.batteryCritical);
    if (c.batteryWarning)
        sliderBatteryLow->setValue(*c.batteryWarning);
    if (c.warningMaxSpeed)
        sliderWarningMaxSpeed->setValue(*c.warningMaxSpeed);
    if (c.warningAcceleration)
        sliderWarningAcceleration->setValue(*c.warningAcceleration);
    if (c.warningAlarmlights)
        checkAlarmlights->setChecked(*c.warningAlarmlights);
    if (c.snoozeTime)
        sliderSnoozeTime->setValue(*c.snoozeTime);
    if (c.hibernateEnable)
        checkHibernate->setChecked(*c.hibernateEnable);
    if (c.sleepEnable)
        checkSleep->setChecked(*c.sleepEnable);

    // The startup mask is applied only when present; it has no ordering tie to the output boxes
    // that follow.
    if (c.startupFunctions)
        SetBoxMask(f.checkStartupFunction, *c.startupFunctions);
    // The blank boxes come before the blink boxes, so a blink box wins over the blank boxes
    // of its output; an absent blank member reads as nothing blanked.
    SetBoxMask(f.checkLeftBlank, c.leftBlank);
    SetBoxMask(f.checkRightBlank, c.rightBlank);
    if (c.head)
        SetLevelByte(f.cdrHead, *c.head);
    if (c.brake)
        SetBoxMask(f.checkBrake, *c.brake);
    if (c.left)
        SetBoxMask(f.checkLeft, *c.left);
    if (c.right)
        SetBoxMask(f.checkRight, *c.right);
    if (c.f1)
        SetLevelByte(f.cdrF1, *c.f1);
    if (c.f2)
        SetBoxMask(f.checkF2, *c.f2);
    if (c.f3)
        SetBoxMask(f.checkF3, *c.f3);
    if (c.f4)
        SetBoxMask(f.checkF4, *c.f4);

    // The sequencer time is set before the sixteen slot bytes; the slot bytes apply only if the
    // whole array is present.
    if (c.sxTime)
        f.sliderSeqTime->setValue(*c.sxTime);
    if (c.sx)
        for (int j = 0; j < 16; ++j)
            f.SetSequencerSlotByte(j, (*c.sx)[j]);
    // Speed and acceleration arrays are all-or-nothing: sixteen speed steps, eight acceleration
    // values and eight brake flags.
    if (c.speed)
        for (int i = 0; i < 16; ++i)
            sliderSpeed[i]->setValue((*c.speed)[i]);
    if (c.acceleration)
        for (int i = 0; i < 8; ++i)
            sliderAcceleration[i]->setValue((*c.acceleration)[i]);
    if (c.accelerationBrake)
        for (int i = 0; i < 8; ++i)
            checkAccelerationBrake[i]->setChecked((*c.accelerationBrake)[i]);
    // The PID gains and EMF settings are set one by one; each slider's handler updates its own
    // value label.
    if (c.pidKp)
        sliderPIDP->setValue(*c.pidKp);
    if (c.pidKi)
        sliderPIDI->setValue(*c.pidKi);
    if (c.pidKd)
        sliderPIDD->setValue(*c.pidKd);
    if (c.emfTimeout)
        sliderEMFtimeout->setValue(*c.emfTimeout);
    if (c.emfInputFilter)
        checkEMFinputfilter->setChecked(*c.emfInputFilter);
    if (c.emfOutputFilter)
        checkEMFoutputfilter->setChecked(*c.emfOutputFilter);
}
