/*
 * Builds and runs the configurator window of one decoder. Layout fixes the frame and marks the
 * content root, then CreateControls builds every page through one ControlBuilder and hands the
 * Functions page's three groups to FunctionsPage at fixed points of the creation order. After
 * construction, SetDecoder binds a decoder number, and SetVersion reshapes the Battery page and
 * resets the speed steps. The speed labels read DecoderVersion and the low-battery slider, so they
 * are rewritten whenever either changes. The first showEvent runs the opening handlers once, and a
 * close always goes ahead after the registry entry is emptied.
 */
#include "carconfig/window_car_configurator.h"

#include "carconfig/configurator_values.h"
#include "carconfig/control_builder.h"
#include "carconfig/functions_page.h"
#include "core/window_registry.h"
#include "link/reach.h"
#include "ui/caption_fit.h"
#include "ui/group_rectangle.h"
#include "ui/place.h"
#include "ui/tab_panel.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace carconfig;

namespace {
// The title before a decoder is bound; SetDecoder appends the decoder number to it.
const QString DesignTitle = QStringLiteral("QuorelNewConfig KVD Configurator");
}

windowCarConfigurator::windowCarConfigurator(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // Layout marks the content root before any control is placed in content coordinates.
    Layout();
    CreateControls();
    // The top row's controls are taken only inside CreateControls, so they are bound after it.
    bindTopRow();
    // The address starts from what the field shows, so the field is never rewritten with 0.
    DecoderAddress = addressValue(textAddress->text());
    ui::alsoShows(labelTimeoutValue, {QStringLiteral("Speedstep(10) to low")});
    ui::fitCaptions(this);
    ui::placeBesideMain(this, reach::mainWidget());
    textDecoderName->setFocus();
}

windowCarConfigurator::~windowCarConfigurator() = default;

void windowCarConfigurator::Layout()
{
    // The window is deleted once closed, so a QPointer entry that held it turns null, and the next
    // open builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DesignTitle);
    // Only a title bar, close and minimise buttons; there is no maximise, since the size is fixed
    // below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    // Controls stand at absolute designed places, so the content size must not change.
    setFixedSize(578, 548);
}

// Creation order: the caption and the tab panel; the Functions page's sequencer and start-up
// groups; the Speed, Generic, Acceleration, PID and Battery pages; the Functions page's output
// grid; last the row above the tab panel.
void windowCarConfigurator::CreateControls()
{
    ControlBuilder b(this);
    b.build(frameControls());
    // PageFunctions counts pages from 1, hence the minus one; functionsTab() must use the same
    // page.
    functionsPage = new FunctionsPage(b.get<TabPanel>("tabGroups")->page(PageFunctions - 1));
    // The sequencer and start-up groups come right after the tab panel and before the other pages,
    // and the output grid comes after those pages. Moving these calls changes the window's
    // creation order and so the drawing order of overlapping captions.
    functionsPage->buildSequencer();
    functionsPage->buildStartup();
    b.build(tablePages());
    functionsPage->buildFunctions();
    b.build(topRow());
    // Every control is fetched by name, so this needs all the builds above to have run.
    takeControls(b);
    // Set once every control exists, with the Functions page's groups placed among the tab pages'
    // controls.
    b.setKeyboardOrder(functionsPage->keyboardGroups());
    // Bound last, when every member pointer is filled.
    bindHandlers();
}

void windowCarConfigurator::takeControls(const ControlBuilder &b)
{
    labelDecoder = b.get<QLabel>("labelDecoder");
    tabGroups = b.get<TabPanel>("tabGroups");
    buttonKVDwrite = b.get<QPushButton>("buttonKVDwrite");
    buttonKVDsave = b.get<QPushButton>("buttonKVDsave");
    buttonKVDload = b.get<QPushButton>("buttonKVDload");
    textDecoderName = b.get<QLineEdit>("textDecoderName");
    labelDecoderName = b.get<QLabel>("labelDecoderName");
    // Only versions 2 and 3 have a button; the map is keyed by the version number itself, which is
    // how SetVersion looks it up.
    for (int v : {2, 3})
        radioVersion[v] = b.get<QRadioButton>("radioVersion", v);

    rectSpeed = b.get<GroupRectangle>("rectSpeed");
    // Each of the sixteen speed steps has a slider, a value label and a step caption, all fetched
    // by the same index.
    for (int i = 0; i < 16; ++i) {
        sliderSpeed[i] = b.get<QSlider>("sliderSpeed", i);
        labelSpeed[i] = b.get<QLabel>("labelSpeed", i);
        labelSpeedStep[i] = b.get<QLabel>("labelSpeedStep", i);
    }
    checkProgramSpeed = b.get<QCheckBox>("checkProgramSpeed");
    for (int i = 0; i < 2; ++i)
        labelSpeedLegend[i] = b.get<QLabel>("labelSpeedLegend", i);
    buttonSpeedLinear = b.get<QPushButton>("buttonSpeedLinear");
    buttonSpeedDefaults = b.get<QPushButton>("buttonSpeedDefaults");

    rectDecoderReset = b.get<GroupRectangle>("rectDecoderReset");
    checkProgramReset = b.get<QCheckBox>("checkProgramReset");
    rectSetTimeout = b.get<GroupRectangle>("rectSetTimeout");
    checkProgramTimeout = b.get<QCheckBox>("checkProgramTimeout");
    labelTimeout = b.get<QLabel>("labelTimeout");
    sliderTimeout = b.get<QSlider>("sliderTimeout");
    labelTimeoutValue = b.get<QLabel>("labelTimeoutValue");
    buttonTimeoutDefault = b.get<QPushButton>("buttonTimeoutDefault");
    rectSetAddress = b.get<GroupRectangle>("rectSetAddress");
    checkProgramAddress = b.get<QCheckBox>("checkProgramAddress");
    updownAddress = b.get<UpDown>("updownAddress");
    textAddress = b.get<QLineEdit>("textAddress");

    rectAcceleration = b.get<GroupRectangle>("rectAcceleration");
    checkProgramAcceleration = b.get<QCheckBox>("checkProgramAcceleration");
    for (int i = 0; i < 8; ++i) {
        sliderAcceleration[i] = b.get<QSlider>("sliderAcceleration", i);
        labelAcceleration[i] = b.get<QLabel>("labelAcceleration", i);
        checkAccelerationBrake[i] = b.get<QCheckBox>("checkAccelerationBrake", i);
        labelAccelerationValue[i] = b.get<QLabel>("labelAccelerationValue", i);
    }
    buttonAccelerationDefaults = b.get<QPushButton>("buttonAccelerationDefaults");

    rectPID = b.get<GroupRectangle>("rectPID");
    checkProgramPID = b.get<QCheckBox>("checkProgramPID");
    sliderPIDP = b.get<QSlider>("sliderPIDP");
    labelPIDIP = b.get<QLabel>("labelPIDIP");
    labelPIDPvalue = b.get<QLabel>("labelPIDPvalue");
    sliderPIDD = b.get<QSlider>("sliderPIDD");
    labelPIDDvalue = b.get<QLabel>("labelPIDDvalue");
    labelPIDID = b.get<QLabel>("labelPIDID");
    sliderEMFtimeout = b.get<QSlider>("sliderEMFtimeout");
    labelEMFtimeout = b.get<QLabel>("labelEMFtimeout");
    labelEMFtimeoutValue = b.get<QLabel>("labelEMFtimeoutValue");
    checkEMFoutputfilter = b.get<QCheckBox>("checkEMFoutputfilter");
    checkEMFinputfilter = b.get<QCheckBox>("checkEMFinputfilter");
    buttonPIDdefaults = b.get<QPushButton>("buttonPIDdefaults");
    labelPIDIvalue = b.get<QLabel>("labelPIDIvalue");
    sliderPIDI = b.get<QSlider>("sliderPIDI");
    labelPIDI = b.get<QLabel>("labelPIDI");

    rectBatteryManagement = b.get<GroupRectangle>("rectBatteryManagement");
    checkProgramBattery = b.get<QCheckBox>("checkProgramBattery");
    sliderBatteryLow = b.get<QSlider>("sliderBatteryLow");
    labelBatteryLow = b.get<QLabel>("labelBatteryLow");
    labelBatteryLowLevel = b.get<QLabel>("labelBatteryLowLevel");
    groupWarningMode = b.get<QGroupBox>("groupWarningMode");
    sliderWarningAcceleration = b.get<QSlider>("sliderWarningAcceleration");
    labelWarningAccelerationSetpoint = b.get<QLabel>("labelWarningAccelerationSetpoint");
    sliderWarningMaxSpeed = b.get<QSlider>("sliderWarningMaxSpeed");
    labelWarningMaxSpeed = b.get<QLabel>("labelWarningMaxSpeed");
    checkAlarmlights = b.get<QCheckBox>("checkAlarmlights");
    labelWarningMax = b.get<QLabel>("labelWarningMax");
    labelWarningAcceleration = b.get<QLabel>("labelWarningAcceleration");
    labelWarningMode = b.get<QLabel>("labelWarningMode");
    buttonBatteryDefaults = b.get<QPushButton>("buttonBatteryDefaults");
    GroupSnoozeMode = b.get<QGroupBox>("GroupSnoozeMode");
    labelBatteryCritical = b.get<QLabel>("labelBatteryCritical");
    sliderBatteryCritical = b.get<QSlider>("sliderBatteryCritical");
    labelBatteryCriticalLevel = b.get<QLabel>("labelBatteryCriticalLevel");
    checkSleep = b.get<QCheckBox>("checkSleep");
    labelSnoozeTime = b.get<QLabel>("labelSnoozeTime");
    sliderSnoozeTime = b.get<QSlider>("sliderSnoozeTime");
    labelSnooze = b.get<QLabel>("labelSnooze");
    checkHibernate = b.get<QCheckBox>("checkHibernate");
}

QWidget *windowCarConfigurator::functionsTab() const
{
    // The same page that CreateControls gave to FunctionsPage.
    return tabGroups->page(PageFunctions - 1);
}

void windowCarConfigurator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // showEvent can come again after the first show, so this flag keeps the opening handlers to
    // the first one.
    if (!m_opened) {
        m_opened = true;
        runOpeningHandlers();
    }
}

bool windowCarConfigurator::Event_CancelClose(bool)
{
    // With no registries reachable, no entry is touched and the close still goes on.
    if (WindowRegistries *r = reach::registries())
        registry::forget(r->CarConfiguratorWindow, Decoder, this);
    // Never refuses, so closeEvent always accepts and the window is deleted.
    return false;
}

void windowCarConfigurator::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}

void windowCarConfigurator::SetDecoder(int64_t n)
{
    Decoder = n;
    // For example, n = 7 appends a space and "7" to the design title.
    setWindowTitle(DesignTitle + QLatin1Char(' ') + QString::number(n));
    labelDecoder->setText(QStringLiteral("Decoder ") + QString::number(n));
    // An empty text leaves the address field showing what it showed before.
    const QString address = decoderAddressText(n);
    if (!address.isEmpty())
        textAddress->setText(address);
}

void windowCarConfigurator::SetVersion(int64_t v)
{
    // The version to use and the Battery page's geometry and starting values all come from v.
    const BatteryForm form = batteryForm(v);
    DecoderVersion = form.version;
    // form.version must be 2 or 3, the only keys that hold a button.
    radioVersion[int(form.version)]->setChecked(true);
    GroupSnoozeMode->setVisible(form.snoozeShown);
    sliderBatteryLow->setMaximum(form.lowMaximum);
    // Left, top and height are kept in content coordinates; only the width changes.
    const QRect low = ui::contentRect(sliderBatteryLow);
    ui::place(sliderBatteryLow, low.left(), low.top(), form.lowWidth, low.height());
    // The maximum is set first, so the new value is not clamped to the old version's range.
    sliderBatteryLow->setValue(form.lowValue);
    const QRect level = ui::contentRect(labelBatteryLowLevel);
    ui::place(labelBatteryLowLevel, form.lowLabelLeft, level.top(), level.width(), level.height());
    // The critical, snooze, hibernate and sleep defaults are applied only when the snooze group is
    // shown.
    if (form.snoozeShown) {
        sliderBatteryCritical->setValue(BatteryDefaults.critical);
        sliderSnoozeTime->setValue(BatteryDefaults.snooze);
        checkHibernate->setChecked(true);
        checkSleep->setChecked(true);
    }
    // A slider already at its new value reports no change: the labels are written here too,
    // so none keeps the other version's text.
    writeBatteryLabels();
    // The speed defaults depend on DecoderVersion, so they are set only after it has changed.
    SetSpeedDefaults();
}

void windowCarConfigurator::writeBatteryLabels()
{
    // The low-level text also reads the critical slider, so the critical slider must be current
    // first.
    labelBatteryCriticalLevel->setText(criticalVoltageText(sliderBatteryCritical->value()));
    labelBatteryLowLevel->setText(
        warningVoltageText(DecoderVersion, sliderBatteryLow->value(), sliderBatteryCritical->value()));
    labelSnoozeTime->setText(snoozeText(sliderSnoozeTime->value()));
}

void windowCarConfigurator::SetSpeedDefaults()
{
    for (int i = 0; i < 16; ++i) {
        // Each default depends on the version and the step's index.
        sliderSpeed[i]->setValue(speedDefault(DecoderVersion, i));
        // The timeout text reads step 10's slider, so it is written right after that slider takes
        // its default.
        if (i == 10)
            labelTimeoutValue->setText(timeoutText(sliderTimeout->value(), sliderSpeed[10]->value()));
    }
    // Run once all sixteen sliders hold their defaults.
    UpdateSpeeds();
}

void windowCarConfigurator::UpdateSpeeds()
{
    // Each label comes from the version, its own slider and the low-battery slider.
    for (int i = 0; i < 16; ++i)
        labelSpeed[i]->setText(speedVoltsText(DecoderVersion, sliderSpeed[i]->value(), sliderBatteryLow->value()));
}
