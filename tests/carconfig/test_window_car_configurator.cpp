/*
 * Drives a windowCarConfigurator through its widgets and checks what a user would see: the state
 * before the first show, the values the opening handlers write, the order in which controls are
 * created, their geometry, captions and parents, slider ranges, keyboard focus order, group tints,
 * and how value labels, the address field and the V02/V03 switch react to input. Configurator owns
 * one window and shows it unless told not to, since several checks depend on whether the opening
 * handlers have run. designedCreationOrder lists the expected creation sequence and MadeWidgets
 * records the real one through an application-wide event filter, which must be installed before
 * the window is constructed.
 */
#include "caption_of.h"
#include "carconfig/functions_page.h"
#include "ui/group_rectangle.h"
#include "carconfig/window_car_configurator.h"
#include "scripted_dialogs.h"
#include "test_main.h"
#include "ui/control.h"
#include "ui/place.h"
#include "ui/tab_panel.h"
#include "ui/up_down.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <memory>

namespace {

// A configurator for a decoder, shown once so that its opening handlers have run.
struct Configurator {
    // Declared before w, so it is constructed before the window and destroyed after it.
    ScriptedDialogs dialogs;
    // Owned here and deleted with the Configurator, so each test slot works on its own window.
    std::unique_ptr<windowCarConfigurator> w{new windowCarConfigurator};

    explicit Configurator(bool open = true)
    {
        // Showing runs the window's opening handlers; Configurator(false) leaves the designed
        // placeholders in place.
        if (open)
            w->show();
    }
    // Searches the window's descendants by object name, with indexed controls named like
    // "sliderSpeed(7)"; returns null when no child of that name and type exists.
    template <class T = QWidget> T *find(const QString &name) const { return w->findChild<T *>(name); }
    // Reads the caption through captionOf, whatever widget type the name resolves to.
    QString text(const QString &name) const { return captionOf(find(name)); }
    QStringList speedLabels() const
    {
        QStringList l;
        // Walks the labelSpeed array in index order, step 0 first.
        for (QLabel *label : w->labelSpeed)
            l << label->text();
        return l;
    }
    QList<int> speedValues() const
    {
        QList<int> l;
        for (QSlider *s : w->sliderSpeed)
            l << s->value();
        return l;
    }
};

// Converts each C string as Latin-1, enough for the ASCII names used here.
QStringList texts(std::initializer_list<const char *> list)
{
    QStringList l;
    for (const char *s : list)
        l << QString::fromLatin1(s);
    return l;
}

// Members from..to of a control array, in that order ("cdrSX5(15)" .. "cdrSX5(0)").
QStringList members(const char *name, int from, int to)
{
    QStringList l;
    // Steps by +1 when from <= to and by −1 otherwise, stopping right after adding to, so both
    // ends are included and from == to yields a single name.
    for (int i = from;; i += from <= to ? 1 : -1) {
        l << ui::indexedName(name, i);
        if (i == to)
            return l;
    }
}

// Every designed control of the window in the order the window creates it: its twelve
// batches one after the other.
QStringList designedCreationOrder()
{
    // Builds 340 names (checked in creationOrder_followsTheDesignedBatches); batches break in the
    // middle of some control arrays, e.g. cdrSX4 runs 15..10 in batch 0 and 9..0 in batch 1.
    QStringList o;
    // Batch 0.
    o << texts({"labelDecoder", "tabGroups", "rectSequencer", "checkProgramSequencer"}) << members("labelSX", 3, 0)
      << members("cdrSX5", 15, 0) << members("cdrSX4", 15, 10);
    // 1.
    o << members("cdrSX4", 9, 0) << members("cdrSX3", 15, 0) << members("cdrSX2", 15, 12);
    // 2.
    o << members("cdrSX2", 11, 0)
      << texts({"buttonSequencerDefaults", "sliderSeqTime", "labelSeqTime", "labelSeq", "rectStartup",
                "checkProgramStartup"})
      << members("checkStartupFunction", 0, 7) << texts({"buttonStartupDefaults", "rectSpeed"})
      << members("sliderSpeed", 14, 13);
    // 3.
    o << members("sliderSpeed", 12, 0) << members("labelSpeed", 0, 15) << ui::indexedName("sliderSpeed", 15);
    // 4.
    o << QStringLiteral("checkProgramSpeed");
    // The first eight step labels are made in this index order, not 0..7.
    for (int i : {0, 1, 3, 2, 6, 7, 5, 4})
        o << ui::indexedName("labelSpeedStep", i);
    o << members("labelSpeedStep", 8, 15) << members("labelSpeedLegend", 0, 1)
      << texts({"buttonSpeedLinear", "buttonSpeedDefaults", "rectDecoderReset", "checkProgramReset", "rectSetTimeout",
                "checkProgramTimeout", "labelTimeout", "sliderTimeout", "labelTimeoutValue", "buttonTimeoutDefault",
                "rectSetAddress"});
    // 5.
    o << texts({"checkProgramAddress", "updownAddress", "textAddress", "rectAcceleration", "checkProgramAcceleration"});
    // Each acceleration slider is followed by its label; the brake boxes come in three runs, 0 and
    // 1 after step 0, 3 and 2 after step 3, then 6, 7, 5, 4 after the loop.
    for (int i = 0; i < 8; ++i) {
        o << ui::indexedName("sliderAcceleration", i) << ui::indexedName("labelAcceleration", i);
        if (i == 0)
            o << members("checkAccelerationBrake", 0, 1);
        if (i == 3)
            o << members("checkAccelerationBrake", 3, 2);
    }
    for (int i : {6, 7, 5, 4})
        o << ui::indexedName("checkAccelerationBrake", i);
    o << ui::indexedName("labelAccelerationValue", 0);
    // 6.
    o << members("labelAccelerationValue", 7, 1)
      << texts({"buttonAccelerationDefaults", "rectPID", "checkProgramPID", "sliderPIDP", "labelPIDIP",
                "labelPIDPvalue", "sliderPIDD", "labelPIDDvalue", "labelPIDID", "sliderEMFtimeout",
                "labelEMFtimeout", "labelEMFtimeoutValue", "checkEMFoutputfilter", "checkEMFinputfilter",
                "buttonPIDdefaults", "labelPIDIvalue", "sliderPIDI", "labelPIDI", "rectBatteryManagement",
                "checkProgramBattery", "sliderBatteryLow", "labelBatteryLow", "labelBatteryLowLevel"});
    // 7 to 9: the battery page's groups, the output grid row by row from the bottom, the light
    // levels and the left blink boxes.
    o << texts({"groupWarningMode", "sliderWarningAcceleration", "labelWarningAccelerationSetpoint",
                "sliderWarningMaxSpeed", "labelWarningMaxSpeed", "checkAlarmlights", "labelWarningMax",
                "labelWarningAcceleration", "labelWarningMode", "buttonBatteryDefaults", "GroupSnoozeMode",
                "labelBatteryCritical", "sliderBatteryCritical", "labelBatteryCriticalLevel", "checkSleep",
                "labelSnoozeTime", "sliderSnoozeTime", "labelSnooze", "checkHibernate", "rectFunctions",
                "checkProgramFunctions", "labelLeft", "labelRight", "labelF4", "labelF3", "labelF2", "labelBrake"});
    // The output grid is made row by row from index 7 down to 0, five boxes a row, 40 in all.
    for (int i = 7; i >= 0; --i)
        for (const char *column : {"checkRight", "checkF4", "checkF3", "checkF2", "checkBrake"})
            o << ui::indexedName(column, i);
    // The head and F1 level boxes and the legend labels are made counting down, 3..0 and 2..0.
    o << QStringLiteral("labelF1") << members("cdrF1", 3, 0) << QStringLiteral("labelHead")
      << members("cdrLegend", 2, 0) << members("cdrHead", 3, 0) << members("labelLegend", 2, 0)
      << QStringLiteral("buttonFunctionDefaults") << members("checkLeft", 0, 5);
    // 10.
    o << members("checkLeft", 6, 7) << members("checkLeftBlank", 0, 3) << members("labelX", 0, 7)
      << members("checkLeftBlank", 4, 7) << members("checkRightBlank", 0, 7)
      << texts({"labelBlink", "labelLeftBlank", "labelRightBlank", "labelRightBlankHead"});
    // 11.
    o << texts({"labelLefttBlankHead", "labelLeftBlankF1", "labelRightBlankF1", "buttonKVDwrite", "buttonKVDsave",
                "buttonKVDload", "textDecoderName", "labelDecoderName"})
      << members("radioVersion", 2, 3);
    return o;
}

// Records every widget as it is made, in the order of making: a new widget announces itself
// to its parent at the end of its base construction, before it has its name.
class MadeWidgets : public QObject {
public:
    // Installed on the application, the filter sees ChildAdded for every object, so it records
    // widgets of every page without knowing their parents in advance.
    MadeWidgets() { qApp->installEventFilter(this); }
    ~MadeWidgets() override { qApp->removeEventFilter(this); }
    // The names of the widgets made, in order, that are among `names`.
    QStringList namesAmong(const QStringList &names) const
    {
        // Names are read here at query time, for the reason given above; duplicate names in the
        // list each appear once per widget that carries them.
        QStringList l;
        for (const QPointer<QWidget> &w : m_made)
            if (w && names.contains(w->objectName()))
                l << w->objectName();
        return l;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only widget children are recorded; the event is passed on to the base, so the filter
        // consumes nothing.
        if (event->type() == QEvent::ChildAdded)
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
                m_made << QPointer<QWidget>(static_cast<QWidget *>(child));
        return QObject::eventFilter(watched, event);
    }

private:
    // Each QPointer clears itself if its widget is deleted before namesAmong runs.
    QList<QPointer<QWidget>> m_made;
};

} // namespace

class TestWindowCarConfigurator : public QObject {
    Q_OBJECT
private slots:
    // With no show, the window has only its designed state: a fixed 578 × 548 size with equal
    // minimum and maximum, no maximise button, and value labels still holding their placeholder
    // texts.
    void designedState_beforeOpening()
    {
        Configurator c(false);
        QCOMPARE(c.w->windowTitle(), QStringLiteral("QuorelNewConfig KVD Configurator"));
        QCOMPARE(c.w->labelDecoder->text(), QStringLiteral("Decoder 0000"));
        QCOMPARE(c.w->size(), QSize(578, 548));
        QCOMPARE(c.w->minimumSize(), c.w->maximumSize());
        QVERIFY(!(c.w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(c.w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(c.w->windowFlags() & Qt::WindowCloseButtonHint);
        // Placeholders stay until the window opens: no handler ran for a design value.
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("0.00"));
        QCOMPARE(c.w->sliderSpeed[15]->value(), 0);
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("00s"));
        QCOMPARE(c.w->labelAccelerationValue[7]->text(), QStringLiteral("000"));
        QCOMPARE(c.w->labelPIDPvalue->text(), QStringLiteral("000"));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("0.00V"));
        QCOMPARE(c.w->labelSnoozeTime->text(), QStringLiteral("0:00:00"));
        // Version and address hold their designed defaults before any handler has run.
        QCOMPARE(c.w->DecoderVersion, qint64(3));
        QCOMPARE(c.w->DecoderAddress, qint64(1));
        // radioVersion is indexed by version number, so indices 2 and 3 are the two buttons.
        QVERIFY(c.w->radioVersion[3]->isChecked());
        QVERIFY(!c.w->radioVersion[2]->isChecked());
        QCOMPARE(c.w->textDecoderName->text(), QStringLiteral("MyKVD"));
    }

    void opening_writesEveryValueLabelOnce()
    {
        // Shown, so the opening handlers have written every label from its slider's design value.
        Configurator c;
        QStringList volts;
        QList<int> values;
        for (int i = 0; i < 16; ++i) {
            // Under V03 a speed label reads value × 0.016: step i holds 10 × i, so it shows 0.16 ×
            // i, 2.40 for step 15.
            volts << QString::number(0.16 * i, 'f', 2);
            values << 10 * i;
        }
        QCOMPARE(c.speedLabels(), volts);
        QCOMPARE(c.speedValues(), values);
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("2.40"));
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("2.40s"));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("3.40V"));
        QCOMPARE(c.w->labelBatteryCriticalLevel->text(), QStringLiteral("3.20V"));
        // The snooze design value 19 reads 0:42:45, i.e. 19 steps of 2 min 15 s.
        QCOMPARE(c.w->labelSnoozeTime->text(), QStringLiteral("0:42:45"));
        QStringList acceleration;
        for (QLabel *l : c.w->labelAccelerationValue)
            acceleration << l->text();
        QCOMPARE(acceleration, texts({"0", "1", "2", "4", "8", "16", "32", "64"}));
        QCOMPARE(c.w->labelPIDPvalue->text(), QStringLiteral("16"));
        QCOMPARE(c.w->labelPIDIvalue->text(), QStringLiteral("4"));
        QCOMPARE(c.w->labelPIDDvalue->text(), QStringLiteral("8"));
        QCOMPARE(c.w->labelEMFtimeoutValue->text(), QStringLiteral("0"));
        QCOMPARE(c.w->labelWarningAccelerationSetpoint->text(), QStringLiteral("4"));
        QCOMPARE(c.w->labelWarningMaxSpeed->text(), QStringLiteral("6"));
        QCOMPARE(c.w->tabGroups->currentIndex(), 0);
        // Tab index 2 is the Functions page.
        QCOMPARE(c.w->tabGroups->tabBar()->tabText(2), QStringLiteral("Functions"));
        // The decoder name field holds focus after opening.
        QCOMPARE(c.w->focusWidget(), c.w->textDecoderName);

        // A later show runs no opening handler again.
        c.w->sliderSpeed[3]->setValue(200);
        // 200 × 0.016 = 3.20 afterwards shows the label still follows the slider across hide and
        // show.
        c.w->hide();
        c.w->show();
        QCOMPARE(c.w->sliderSpeed[3]->value(), 200);
        QCOMPARE(c.w->labelSpeed[3]->text(), QStringLiteral("3.20"));
    }

    // The window makes its controls in its designed order, the Functions page's among them: the
    // sequencer and start-up groups right after the tab panel, the output grid after the
    // battery page, and the row above the tab panel last.
    void creationOrder_followsTheDesignedBatches()
    {
        // Only designed names are compared, so widgets the window makes with other names in
        // between do not count.
        const QStringList designed = designedCreationOrder();
        QCOMPARE(designed.size(), 340);
        // Installed before Configurator constructs the window, because the controls are made in
        // the window's constructor, before any show.
        MadeWidgets made;
        Configurator c(false);
        QCOMPARE(made.namesAmong(designed), designed);
    }

    void functionsPage_hostedOnPageThreeAtItsPlaces()
    {
        Configurator c;
        // The page returned by functionsTab must be the tab panel's page index 2, and the
        // FunctionsPage groups are placed on it.
        QWidget *page = c.w->functionsTab();
        QCOMPARE(page, c.w->tabGroups->page(2));
        QCOMPARE(ui::contentRect(page).topLeft(), windowCarConfigurator::FunctionsTabOrigin);
        const FunctionsPage &f = *c.w->functionsPage;
        QCOMPARE(f.rectFunctions->parentWidget(), page);
        QCOMPARE(ui::contentRect(f.rectStartup), QRect(22, 105, 535, 60));
        QCOMPARE(ui::contentRect(f.rectFunctions), QRect(22, 173, 535, 221));
        QCOMPARE(ui::contentRect(f.rectSequencer), QRect(22, 406, 535, 130));
        // The page's opening handler ran with the window's.
        QCOMPARE(f.labelSeqTime->text(), QStringLiteral("800 ms"));
    }

    // Each row names a control, its expected parent, content rectangle and caption; an empty
    // parent means the window itself, pageN means tab page N counted from 1, any other text is the
    // parent's object name, and an empty caption is not checked.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("caption") << "labelDecoder" << "" << QRect(460, 10, 100, 20) << "Decoder 0000";
        QTest::newRow("tab panel") << "tabGroups" << "" << QRect(10, 67, 558, 474) << "";
        QTest::newRow("Program") << "buttonKVDwrite" << "" << QRect(259, 10, 80, 20) << "Program";
        QTest::newRow("Save") << "buttonKVDsave" << "" << QRect(105, 10, 80, 20) << "Save Data";
        QTest::newRow("Load") << "buttonKVDload" << "" << QRect(20, 10, 80, 20) << "Load Data";
        QTest::newRow("name") << "textDecoderName" << "" << QRect(105, 44, 331, 22) << "MyKVD";
        QTest::newRow("Name:") << "labelDecoderName" << "" << QRect(20, 44, 52, 20) << "Name:";
        QTest::newRow("V02") << "radioVersion(2)" << "" << QRect(455, 44, 49, 20) << "V02";
        // V03 sits one pixel lower than V02, so the row pins both tops.
        QTest::newRow("V03 a pixel lower") << "radioVersion(3)" << "" << QRect(508, 45, 49, 20) << "V03";
        // Speed page.
        QTest::newRow("rectSpeed") << "rectSpeed" << "page4" << QRect(20, 105, 538, 428) << "";
        QTest::newRow("slider 0") << "sliderSpeed(0)" << "rectSpeed" << QRect(71, 180, 20, 280) << "";
        QTest::newRow("slider 15, made last") << "sliderSpeed(15)" << "rectSpeed" << QRect(521, 180, 20, 280) << "";
        // Volt labels alternate between two rows, 140 and 155, and label 0 is two pixels narrower
        // than the others.
        QTest::newRow("volt 0, narrower") << "labelSpeed(0)" << "rectSpeed" << QRect(75, 140, 26, 20) << "";
        QTest::newRow("volt 1, lower row") << "labelSpeed(1)" << "rectSpeed" << QRect(103, 155, 28, 20) << "";
        QTest::newRow("volt 4") << "labelSpeed(4)" << "rectSpeed" << QRect(193, 140, 28, 20) << "";
        QTest::newRow("volt 15") << "labelSpeed(15)" << "rectSpeed" << QRect(521, 155, 28, 20) << "";
        // Step labels at indices 6/7, 10/11 and 12/15 carry each other's numbers and positions, so
        // an index alone does not give the step shown.
        QTest::newRow("step index 6 reads 7") << "labelSpeedStep(6)" << "rectSpeed" << QRect(280, 461, 20, 20) << "7";
        QTest::newRow("step index 7 reads 6") << "labelSpeedStep(7)" << "rectSpeed" << QRect(250, 461, 20, 20) << "6";
        QTest::newRow("step index 10 reads 11") << "labelSpeedStep(10)" << "rectSpeed" << QRect(400, 461, 20, 20) << "11";
        QTest::newRow("step index 11 reads 10") << "labelSpeedStep(11)" << "rectSpeed" << QRect(370, 461, 20, 20) << "10";
        QTest::newRow("step index 12 reads 15") << "labelSpeedStep(12)" << "rectSpeed" << QRect(520, 461, 20, 20) << "15";
        QTest::newRow("step index 15 reads 12") << "labelSpeedStep(15)" << "rectSpeed" << QRect(430, 461, 20, 20) << "12";
        QTest::newRow("step index 3") << "labelSpeedStep(3)" << "rectSpeed" << QRect(160, 461, 20, 20) << "3";
        QTest::newRow("Step") << "labelSpeedLegend(0)" << "rectSpeed" << QRect(29, 461, 33, 20) << "Step";
        QTest::newRow("Volt") << "labelSpeedLegend(1)" << "rectSpeed" << QRect(30, 155, 33, 20) << "Volt";
        QTest::newRow("Linear") << "buttonSpeedLinear" << "rectSpeed" << QRect(71, 493, 107, 20) << "0..15 Linear";
        QTest::newRow("speed Defaults") << "buttonSpeedDefaults" << "rectSpeed" << QRect(475, 109, 74, 20) << "Defaults";
        QTest::newRow("Program Speed") << "checkProgramSpeed" << "rectSpeed" << QRect(29, 108, 198, 20)
                                       << "Program Speed Settings";
        // Generic page.
        QTest::newRow("reset rect") << "rectDecoderReset" << "page1" << QRect(20, 105, 538, 40) << "";
        QTest::newRow("reset box") << "checkProgramReset" << "rectDecoderReset" << QRect(29, 111, 171, 20)
                                   << "Decoder Factory Reset";
        QTest::newRow("address rect") << "rectSetAddress" << "page1" << QRect(20, 153, 538, 43) << "";
        QTest::newRow("address box") << "checkProgramAddress" << "rectSetAddress" << QRect(29, 159, 100, 20)
                                     << "Set Address";
        QTest::newRow("address field") << "textAddress" << "rectSetAddress" << QRect(152, 159, 51, 22) << "1";
        QTest::newRow("address arrows") << "updownAddress" << "rectSetAddress" << QRect(207, 159, 13, 23) << "";
        QTest::newRow("time-out rect") << "rectSetTimeout" << "page1" << QRect(20, 203, 538, 65) << "";
        QTest::newRow("time-out box") << "checkProgramTimeout" << "rectSetTimeout" << QRect(29, 208, 100, 20)
                                      << "Set Timeout";
        QTest::newRow("indication") << "labelTimeout" << "rectSetTimeout" << QRect(322, 208, 224, 20)
                                    << "Indication @ speedstep 10";
        QTest::newRow("time-out slider") << "sliderTimeout" << "rectSetTimeout" << QRect(56, 235, 254, 23) << "";
        QTest::newRow("time-out value") << "labelTimeoutValue" << "rectSetTimeout" << QRect(322, 235, 127, 20) << "";
        QTest::newRow("time-out Defaults") << "buttonTimeoutDefault" << "rectSetTimeout" << QRect(475, 240, 74, 20)
                                           << "Defaults";
        // Acceleration page.
        QTest::newRow("accel rect") << "rectAcceleration" << "page5" << QRect(20, 105, 538, 280) << "";
        QTest::newRow("accel box") << "checkProgramAcceleration" << "rectAcceleration" << QRect(29, 108, 180, 20)
                                   << "Program Acceleration";
        QTest::newRow("accel slider 0") << "sliderAcceleration(0)" << "rectAcceleration" << QRect(89, 140, 346, 23) << "";
        // Acceleration sliders lie 30 pixels apart from 140 (slider 7 at 140 + 7 × 30 = 350),
        // except slider 1 at 171 instead of 170.
        QTest::newRow("accel slider 1 at 171") << "sliderAcceleration(1)" << "rectAcceleration"
                                               << QRect(89, 171, 346, 23) << "";
        QTest::newRow("accel slider 7") << "sliderAcceleration(7)" << "rectAcceleration" << QRect(89, 350, 346, 23) << "";
        QTest::newRow("Index 1") << "labelAcceleration(1)" << "rectAcceleration" << QRect(29, 170, 49, 20) << "Index 1";
        QTest::newRow("Brake 4") << "checkAccelerationBrake(4)" << "rectAcceleration" << QRect(479, 260, 70, 20)
                                 << "Brake";
        QTest::newRow("accel value 5") << "labelAccelerationValue(5)" << "rectAcceleration" << QRect(446, 290, 32, 20)
                                       << "16";
        QTest::newRow("accel Defaults") << "buttonAccelerationDefaults" << "rectAcceleration"
                                        << QRect(475, 108, 74, 20) << "Defaults";
        // PID page.
        QTest::newRow("PID rect") << "rectPID" << "page6" << QRect(20, 105, 538, 190) << "";
        QTest::newRow("Kp") << "labelPIDIP" << "rectPID" << QRect(81, 140, 33, 20) << "Kp";
        QTest::newRow("Ki row") << "sliderPIDI" << "rectPID" << QRect(126, 170, 321, 23) << "";
        QTest::newRow("Ki") << "labelPIDI" << "rectPID" << QRect(81, 170, 33, 20) << "Ki";
        QTest::newRow("Kd") << "labelPIDID" << "rectPID" << QRect(81, 200, 33, 20) << "Kd";
        QTest::newRow("EMF timeout") << "labelEMFtimeout" << "rectPID" << QRect(29, 230, 85, 20) << "EMF timeout";
        QTest::newRow("output filter") << "checkEMFoutputfilter" << "rectPID" << QRect(126, 262, 140, 20)
                                       << "EMF Output filter";
        QTest::newRow("input filter") << "checkEMFinputfilter" << "rectPID" << QRect(278, 262, 140, 20)
                                      << "EMF Input filter";
        QTest::newRow("PID Defaults") << "buttonPIDdefaults" << "rectPID" << QRect(475, 108, 74, 20) << "Defaults";
        // Battery page.
        QTest::newRow("battery rect") << "rectBatteryManagement" << "page2" << QRect(20, 105, 538, 267) << "";
        QTest::newRow("battery box") << "checkProgramBattery" << "rectBatteryManagement" << QRect(29, 108, 222, 20)
                                     << "Program Battery Management";
        QTest::newRow("warning slider") << "sliderBatteryLow" << "rectBatteryManagement" << QRect(187, 140, 120, 23)
                                        << "";
        QTest::newRow("warning volts") << "labelBatteryLowLevel" << "rectBatteryManagement" << QRect(319, 140, 48, 20)
                                       << "3.40V";
        QTest::newRow("warning group") << "groupWarningMode" << "rectBatteryManagement" << QRect(28, 165, 521, 114)
                                       << "";
        QTest::newRow("Warning Mode") << "labelWarningMode" << "groupWarningMode" << QRect(38, 169, 100, 20)
                                      << "Warning Mode";
        QTest::newRow("Alarm lights") << "checkAlarmlights" << "groupWarningMode" << QRect(380, 236, 116, 20)
                                      << "Alarm lights";
        QTest::newRow("max speed label") << "labelWarningMaxSpeed" << "groupWarningMode" << QRect(319, 233, 19, 20)
                                         << "6";
        // The battery Defaults button sits lower than those on the acceleration and PID pages, at
        // 111 instead of 108.
        QTest::newRow("battery Defaults, lower") << "buttonBatteryDefaults" << "rectBatteryManagement"
                                                 << QRect(475, 111, 74, 20) << "Defaults";
        QTest::newRow("snooze group") << "GroupSnoozeMode" << "rectBatteryManagement" << QRect(29, 276, 520, 88) << "";
        QTest::newRow("critical caption") << "labelBatteryCritical" << "GroupSnoozeMode" << QRect(29, 325, 146, 20)
                                          << "Critical Battery Level";
        QTest::newRow("critical volts") << "labelBatteryCriticalLevel" << "GroupSnoozeMode"
                                        << QRect(319, 325, 40, 20) << "3.20V";
        QTest::newRow("sleep") << "checkSleep" << "GroupSnoozeMode" << QRect(378, 290, 163, 20) << "Enable Sleep-mode";
        QTest::newRow("snooze slider") << "sliderSnoozeTime" << "GroupSnoozeMode" << QRect(187, 293, 120, 23) << "";
        QTest::newRow("hibernate") << "checkHibernate" << "GroupSnoozeMode" << QRect(378, 325, 155, 20)
                                   << "Enable Hibernate-mode";
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        Configurator c;
        QWidget *w = c.find(name);
        // QVERIFY2 names the missing control, since find returns null for a name that matches no
        // child.
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(ui::contentRect(w), geometry);
        if (!text.isEmpty())
            QCOMPARE(captionOf(w), text);
        if (parent.isEmpty())
            QCOMPARE(w->parentWidget(), c.w.get());
        else if (parent.startsWith(QLatin1String("page")))
            QCOMPARE(w->parentWidget(), c.w->tabGroups->page(parent.mid(4).toInt() - 1));
        else
            QCOMPARE(w->parentWidget()->objectName(), parent);
    }

    void sliders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("tracking");
        // Every slider is also checked for a range from 0, a single step of 1 and a page step of
        // 20; only the time-out slider has tracking off, so it reports a new value on release of
        // the handle.
        QTest::newRow("speed") << "sliderSpeed(7)" << 255 << 70 << true << true;
        QTest::newRow("time-out, one byte, on release") << "sliderTimeout" << 255 << 128 << false << false;
        QTest::newRow("acceleration") << "sliderAcceleration(7)" << 127 << 64 << false << true;
        QTest::newRow("Kp") << "sliderPIDP" << 63 << 16 << false << true;
        QTest::newRow("Ki") << "sliderPIDI" << 7 << 4 << false << true;
        QTest::newRow("Kd") << "sliderPIDD" << 63 << 8 << false << true;
        QTest::newRow("EMF") << "sliderEMFtimeout" << 15 << 0 << false << true;
        // The 0..15 warning range is the V03 one; versionSwitch shows V02 widening it to 0..255.
        QTest::newRow("warning") << "sliderBatteryLow" << 15 << 10 << false << true;
        QTest::newRow("warning acceleration") << "sliderWarningAcceleration" << 7 << 4 << false << true;
        QTest::newRow("warning max speed") << "sliderWarningMaxSpeed" << 15 << 6 << false << true;
        QTest::newRow("critical") << "sliderBatteryCritical" << 15 << 10 << false << true;
        QTest::newRow("snooze") << "sliderSnoozeTime" << 63 << 19 << false << true;
    }
    void sliders()
    {
        QFETCH(QString, name);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, vertical);
        QFETCH(bool, tracking);
        Configurator c;
        auto *s = c.find<QSlider>(name);
        QVERIFY(s);
        QCOMPARE(s->minimum(), 0);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->value(), value);
        QCOMPARE(s->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
        QCOMPARE(s->hasTracking(), tracking);
        QCOMPARE(s->singleStep(), 1);
        QCOMPARE(s->pageStep(), 20);
    }

    void designedFlags()
    {
        Configurator c;
        // Speed sliders 0 and 1 do not fill their background, so a group tint shows through them
        // (see sliderBackground_onAMarkedGroup).
        QVERIFY(!c.w->sliderSpeed[0]->autoFillBackground());
        QVERIFY(!c.w->sliderSpeed[1]->autoFillBackground());
        QVERIFY(c.w->sliderSpeed[2]->autoFillBackground());
        QVERIFY(!c.w->groupWarningMode->autoFillBackground());
        QVERIFY(c.w->GroupSnoozeMode->autoFillBackground());
        QStringList brakes;
        for (QCheckBox *b : c.w->checkAccelerationBrake)
            brakes << (b->isChecked() ? "x" : "-");
        // One character per acceleration step, step 0 first: steps 1 to 5 brake.
        QCOMPARE(brakes.join(QString()), QStringLiteral("-xxxxx--"));
        QVERIFY(c.w->checkEMFoutputfilter->isChecked());
        QVERIFY(!c.w->checkEMFinputfilter->isChecked());
        QVERIFY(c.w->checkAlarmlights->isChecked() && c.w->checkSleep->isChecked() && c.w->checkHibernate->isChecked());
        QCOMPARE(c.w->checkProgramTimeout->toolTip(), QStringLiteral("Time-out for emergency stop when communication is lost."));
        QCOMPARE(c.w->checkProgramAddress->toolTip(), QStringLiteral("Change Decoder Address"));
        QCOMPARE(c.w->checkProgramReset->toolTip(),
                 QStringLiteral("Reset decoder to factory defaults before writing other variables"));
        QVERIFY(c.w->labelBatteryLow->alignment() & Qt::AlignRight);
        QVERIFY(c.w->labelDecoder->alignment() & Qt::AlignRight);
        QVERIFY(c.w->labelSpeedStep[9]->alignment() & Qt::AlignHCenter);
        QCOMPARE(c.w->updownAddress->focusPolicy(), Qt::NoFocus);
    }

    void focusOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        // Each row lists the tab-focusable controls of one page in the order the focus chain
        // visits them after the tab bar.
        QTest::newRow("Generic") << 0
                                 << texts({"checkProgramReset", "checkProgramTimeout", "sliderTimeout",
                                           "buttonTimeoutDefault", "checkProgramAddress", "textAddress"});
        QTest::newRow("Battery") << 1
                                 << texts({"checkProgramBattery", "sliderBatteryLow", "sliderWarningAcceleration",
                                           "sliderWarningMaxSpeed", "checkAlarmlights", "buttonBatteryDefaults",
                                           "sliderBatteryCritical", "checkSleep", "sliderSnoozeTime",
                                           "checkHibernate"});
        QStringList speed;
        // The speed page is tabbed from slider 15 down to 0 before its box and buttons.
        for (int i = 15; i >= 0; --i)
            speed << ui::indexedName("sliderSpeed", i);
        speed << "checkProgramSpeed" << "buttonSpeedLinear" << "buttonSpeedDefaults";
        QTest::newRow("Speed") << 3 << speed;
        QStringList acceleration{"checkProgramAcceleration", "sliderAcceleration(0)", "checkAccelerationBrake(0)",
                                 "checkAccelerationBrake(1)", "sliderAcceleration(1)", "sliderAcceleration(2)",
                                 "sliderAcceleration(3)", "checkAccelerationBrake(3)", "checkAccelerationBrake(2)",
                                 "sliderAcceleration(4)", "sliderAcceleration(5)", "sliderAcceleration(6)",
                                 "sliderAcceleration(7)", "checkAccelerationBrake(6)", "checkAccelerationBrake(7)",
                                 "checkAccelerationBrake(5)", "checkAccelerationBrake(4)",
                                 "buttonAccelerationDefaults"};
        QTest::newRow("Acceleration") << 4 << acceleration;
        // On the PID page the Ki slider comes last, after the Defaults button, although it sits
        // between Kp and Kd.
        QTest::newRow("PID, Ki last") << 5
                                      << texts({"checkProgramPID", "sliderPIDP", "sliderPIDD", "sliderEMFtimeout",
                                                "checkEMFoutputfilter", "checkEMFinputfilter", "buttonPIDdefaults",
                                                "sliderPIDI"});
    }
    void focusOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Configurator c;
        QWidget *container = c.w->tabGroups->page(page);
        QStringList chain;
        QWidget *start = c.w->tabGroups->tabBar();
        // The focus chain is circular, so walking from the tab bar's successor until the tab bar
        // comes round again visits each widget once; only tab-focusable descendants of the page
        // are kept.
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
                chain << w->objectName();
        }
        QCOMPARE(chain, order);
    }

    void focusOrder_topRowAfterTheTabPanel()
    {
        Configurator c;
        QStringList chain;
        QStringList withPages;
        auto onAPage = [&](QWidget *w) {
            for (int i = 0; i < c.w->tabGroups->count(); ++i)
                if (c.w->tabGroups->page(i)->isAncestorOf(w))
                    return true;
            return false;
        };
        QWidget *start = c.w->tabGroups->tabBar();
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus))
                continue;
            // chain keeps only direct children of the window, while withPages also keeps page
            // controls, so its tail shows what follows the pages.
            if (w->parentWidget() == c.w.get())
                chain << w->objectName();
            if (w->parentWidget() == c.w.get() || onAPage(w))
                withPages << w->objectName();
        }
        const QStringList topRow = texts({"buttonKVDwrite", "buttonKVDsave", "buttonKVDload", "textDecoderName",
                                          "radioVersion(2)", "radioVersion(3)"});
        QCOMPARE(chain, topRow);
        // The controls of every page, the Functions page's too, come between the tab strip and
        // the row.
        QCOMPARE(withPages.mid(withPages.size() - topRow.size()), topRow);
    }

    void programBoxes_tintTheirGroup_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("rect");
        QTest::newRow("speed") << "checkProgramSpeed" << "rectSpeed";
        QTest::newRow("reset") << "checkProgramReset" << "rectDecoderReset";
        QTest::newRow("time-out") << "checkProgramTimeout" << "rectSetTimeout";
        QTest::newRow("address") << "checkProgramAddress" << "rectSetAddress";
        QTest::newRow("acceleration") << "checkProgramAcceleration" << "rectAcceleration";
        QTest::newRow("PID") << "checkProgramPID" << "rectPID";
        QTest::newRow("battery") << "checkProgramBattery" << "rectBatteryManagement";
    }
    void programBoxes_tintTheirGroup()
    {
        QFETCH(QString, box);
        QFETCH(QString, rect);
        Configurator c;
        auto *check = c.find<QCheckBox>(box);
        auto *r = c.find<GroupRectangle>(rect);
        // Each programming box switches its group between the unmarked and the marked fill, and
        // unchecking restores the unmarked one.
        QCOMPARE(r->FillColor(), QColor(QRgb(0xF0F0F0)));
        check->setChecked(true);
        QCOMPARE(r->FillColor(), QColor(QRgb(0xC0D0F0)));
        check->setChecked(false);
        QCOMPARE(r->FillColor(), QColor(QRgb(0xF0F0F0)));
    }

    // An opaque slider paints the window's background over its group, also while the group's
    // programming box tints the group; only the two see-through speed sliders show the tint.
    void sliderBackground_onAMarkedGroup_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("time-out") << 0 << "sliderTimeout" << "checkProgramTimeout" << true;
        QTest::newRow("battery warning") << 1 << "sliderBatteryLow" << "checkProgramBattery" << true;
        // The cycle-time slider lives on page index 2, the Functions page.
        QTest::newRow("cycle time") << 2 << "sliderSeqTime" << "checkProgramSequencer" << true;
        QTest::newRow("speed 2") << 3 << "sliderSpeed(2)" << "checkProgramSpeed" << true;
        // Only speed sliders 0 and 1 are see-through (designedFlags), so speed 2 on the same page
        // is expected opaque.
        QTest::newRow("speed 0, see-through") << 3 << "sliderSpeed(0)" << "checkProgramSpeed" << false;
        QTest::newRow("acceleration") << 4 << "sliderAcceleration(3)" << "checkProgramAcceleration" << true;
        QTest::newRow("Kp") << 5 << "sliderPIDP" << "checkProgramPID" << true;
    }
    void sliderBackground_onAMarkedGroup()
    {
        QFETCH(int, page);
        QFETCH(QString, slider);
        QFETCH(QString, box);
        QFETCH(bool, opaque);
        Configurator c;
        // Waits until the window is exposed, so the grab below reflects a painted window.
        QVERIFY(QTest::qWaitForWindowExposed(c.w.get()));
        // Makes the slider's page current, since a slider on a hidden page is not visible.
        c.w->tabGroups->setCurrentIndex(page);
        c.find<QCheckBox>(box)->setChecked(true);
        auto *s = c.find<QSlider>(slider);
        QVERIFY(s && s->isVisible());
        // The slider's top-left corner, clear of its groove and knob.
        const QPoint corner = s->mapTo(c.w.get(), QPoint(1, 1));
        // Renders the whole window to an image and samples the pixel at that point, so the result
        // includes whatever both the slider and its group painted there.
        const QColor shown = c.w->grab().toImage().pixelColor(corner);
        // MarkedFill is the tint the box just switched on; an opaque slider shows the palette's
        // window colour instead.
        QCOMPARE(shown, opaque ? c.w->palette().color(QPalette::Window) : QColor(QRgb(GroupRectangle::MarkedFill)));
    }

    void speedSlider_writesItsLabel_andStep10TheTimeout()
    {
        Configurator c;
        // 255 × 0.016 = 4.08; changing step 4 leaves the time-out label alone, since only step 10
        // takes part in it.
        c.w->sliderSpeed[4]->setValue(255);
        QCOMPARE(c.w->labelSpeed[4]->text(), QStringLiteral("4.08"));
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("2.40s"));
        // At step value 10 the label shows a warning text instead of seconds, and it stays even
        // when the time-out moves to 255.
        c.w->sliderSpeed[10]->setValue(10);
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("Speedstep(10) to low"));
        c.w->sliderTimeout->setValue(255);
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("Speedstep(10) to low"));
        c.w->sliderSpeed[10]->setValue(11);
        // At a given time-out the seconds scale inversely with step 10: time-out 128 reads 2.40 s
        // at step value 100 and 21.82 s at 11, about 100/11 times as long; 255 at 11 reads 43.47
        // s.
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("43.47s"));
        c.w->buttonTimeoutDefault->click();
        // The Defaults button puts the time-out back to 128 and rewrites its label.
        QCOMPARE(c.w->sliderTimeout->value(), 128);
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("21.82s"));
    }

    void linear_fillsSteps1to14()
    {
        Configurator c;
        // Both ends are set first; the Linear button fills steps 1 to 14 between them and leaves
        // steps 0 and 15 as they are.
        c.w->sliderSpeed[0]->setValue(100);
        c.w->sliderSpeed[15]->setValue(0);
        c.w->buttonSpeedLinear->click();
        QCOMPARE(c.speedValues(),
                 (QList<int>{100, 94, 87, 80, 74, 67, 60, 54, 47, 40, 34, 27, 20, 14, 7, 0}));
        QCOMPARE(c.w->labelSpeed[1]->text(), QStringLiteral("1.50"));
        // Step 10 now holds 34, and 2.40 s × 100/34 ≈ 7.06 s for the unchanged time-out 128.
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("7.06s"));
    }

    void speedDefaults_restoreTableAndTimeoutLabel()
    {
        Configurator c;
        for (QSlider *s : c.w->sliderSpeed)
            s->setValue(5);
        c.w->sliderTimeout->setValue(64);
        // Defaults restores the speed table but not the time-out slider; the time-out label is
        // still rewritten, and with the time-out at 64 it reads half of 2.40 s.
        c.w->buttonSpeedDefaults->click();
        QCOMPARE(c.speedValues(), (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150}));
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("2.40"));
        QCOMPARE(c.w->labelTimeoutValue->text(), QStringLiteral("1.20s"));
        QCOMPARE(c.w->sliderTimeout->value(), 64);
    }

    void address_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("address");
        // The arrows step the whole-number part first and clamp to 1..4095 after: 0 up gives 1,
        // 12.9 up gives 13, 5000 down gives 4095 rather than 4094, and text that is not a number
        // counts as 1.
        QTest::newRow("up from 4094") << "4094" << "up" << "4095" << qint64(4095);
        QTest::newRow("up at 4095") << "4095" << "up" << "4095" << qint64(4095);
        QTest::newRow("up from 0") << "0" << "up" << "1" << qint64(1);
        QTest::newRow("up from 12.9") << "12.9" << "up" << "13" << qint64(13);
        QTest::newRow("up from letters") << "abc" << "up" << "1" << qint64(1);
        QTest::newRow("down from 5000") << "5000" << "down" << "4095" << qint64(4095);
        QTest::newRow("down from 2") << "2" << "down" << "1" << qint64(1);
        QTest::newRow("down from -7") << "-7" << "down" << "1" << qint64(1);
        // Typing leaves the text as typed and only the stored address is clamped or truncated
        // (12.9 stores 12); leaving or clicking the field writes the stored value back into it.
        QTest::newRow("typed 5000 stays") << "" << "type 5000" << "5000" << qint64(4095);
        QTest::newRow("typed 12.9 stays") << "" << "type 12.9" << "12.9" << qint64(12);
        QTest::newRow("typed letters") << "" << "type abc" << "abc" << qint64(1);
        QTest::newRow("5000 then leave") << "5000" << "leave" << "4095" << qint64(4095);
        QTest::newRow("12.9 then leave") << "12.9" << "leave" << "12" << qint64(12);
        QTest::newRow("empty then leave") << "" << "leave" << "1" << qint64(1);
        QTest::newRow("5000 then press") << "5000" << "press" << "4095" << qint64(4095);
        QTest::newRow("abc then press") << "abc" << "press" << "1" << qint64(1);
    }
    void address()
    {
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(qint64, address);
        Configurator c;
        // Puts a known decoder and address in place before the row's start text replaces the
        // field's content.
        c.w->SetDecoder(7);
        // The address field is on page 0, made current so it is visible for the mouse click.
        c.w->tabGroups->setCurrentIndex(0);
        QLineEdit *field = c.w->textAddress;
        field->setText(start);
        if (action == QLatin1String("up"))
            c.w->updownAddress->upButton()->click();
        else if (action == QLatin1String("down"))
            c.w->updownAddress->downButton()->click();
        else if (action.startsWith(QLatin1String("type "))) {
            field->clear();
            QTest::keyClicks(field, action.mid(5));
        } else if (action == QLatin1String("leave")) {
            // Sent directly, so the leave handler runs whether or not the field held focus.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(field, &out);
        } else if (action == QLatin1String("press"))
            QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(field->text(), text);
        QCOMPARE(c.w->DecoderAddress, address);
    }

    void address_typingPassesThroughEachValue()
    {
        Configurator c;
        QList<qint64> seen;
        // Reads the stored address at each text change while 5000 is typed key by key: clearing
        // gives 1, then 5, 50 and 500, and 5000 clamps to 4095.
        connect(c.w->textAddress, &QLineEdit::textChanged, this, [&] { seen << c.w->DecoderAddress; });
        c.w->textAddress->clear();
        QTest::keyClicks(c.w->textAddress, QStringLiteral("5000"));
        QCOMPARE(seen, (QList<qint64>{1, 5, 50, 500, 4095}));
    }

    void decoderZero_neverWritesZeroIntoTheField_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("leave") << "leave";
        QTest::newRow("press") << "press";
    }
    void decoderZero_neverWritesZeroIntoTheField()
    {
        QFETCH(QString, action);
        Configurator c;
        // Decoder 0 leaves the address at 1, and neither leaving nor clicking the field may later
        // write 0 into it.
        c.w->SetDecoder(0);
        QCOMPARE(c.w->textAddress->text(), QStringLiteral("1"));
        if (action == QLatin1String("leave")) {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(c.w->textAddress, &out);
        } else {
            QTest::mouseClick(c.w->textAddress, Qt::LeftButton);
        }
        QCOMPARE(c.w->textAddress->text(), QStringLiteral("1"));
        QCOMPARE(c.w->DecoderAddress, qint64(1));
    }

    void setDecoder_data()
    {
        QTest::addColumn<qint64>("decoder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("address");
        // Title and caption show the decoder number as given, even 5000, while the address field
        // is held at 4095 and decoder 0 leaves it at 1; each row also checks that the stored
        // address matches the field's text.
        QTest::newRow("0 keeps the address") << qint64(0) << "QuorelNewConfig KVD Configurator 0" << "Decoder 0" << "1";
        QTest::newRow("12") << qint64(12) << "QuorelNewConfig KVD Configurator 12" << "Decoder 12" << "12";
        QTest::newRow("4095") << qint64(4095) << "QuorelNewConfig KVD Configurator 4095" << "Decoder 4095" << "4095";
        QTest::newRow("above the field's bound") << qint64(5000) << "QuorelNewConfig KVD Configurator 5000"
                                                 << "Decoder 5000" << "4095";
    }
    void setDecoder()
    {
        QFETCH(qint64, decoder);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(QString, address);
        // Not shown, so SetDecoder alone must update title, caption and address.
        Configurator c(false);
        c.w->SetDecoder(decoder);
        QCOMPARE(c.w->Decoder, decoder);
        QCOMPARE(c.w->windowTitle(), title);
        QCOMPARE(c.w->labelDecoder->text(), caption);
        QCOMPARE(c.w->textAddress->text(), address);
        QCOMPARE(c.w->DecoderAddress, address.toLongLong());
    }

    void accelerationDefaults_resetOwnBrakeBoxes()
    {
        Configurator c;
        for (int i = 0; i < 8; ++i) {
            // Values 127 down to 120 and alternating brakes move every step off its default; 127 −
            // 3 = 124 checks the label follows before Defaults is pressed.
            c.w->sliderAcceleration[i]->setValue(127 - i);
            c.w->checkAccelerationBrake[i]->setChecked(i % 2 == 0);
        }
        QCOMPARE(c.w->labelAccelerationValue[3]->text(), QStringLiteral("124"));
        // Checked first to show that Defaults resets the values but leaves the programming box as
        // it is; pidDefaults and batteryDefaults do the same.
        c.w->checkProgramAcceleration->setChecked(true);
        c.w->buttonAccelerationDefaults->click();
        QStringList values;
        QString brakes;
        for (int i = 0; i < 8; ++i) {
            values << c.w->labelAccelerationValue[i]->text();
            brakes += c.w->checkAccelerationBrake[i]->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        }
        QCOMPARE(values, texts({"0", "1", "2", "4", "8", "16", "32", "64"}));
        QCOMPARE(brakes, QStringLiteral("-xxxxx--"));
        QVERIFY(c.w->checkProgramAcceleration->isChecked());
        // The Brake boxes of the Functions page are other settings: they keep their state.
        QCOMPARE(BoxMask(c.w->functionsPage->checkBrake), 162);
    }

    void pidDefaults()
    {
        Configurator c;
        c.w->sliderPIDP->setValue(63);
        c.w->sliderPIDI->setValue(0);
        c.w->sliderPIDD->setValue(1);
        c.w->sliderEMFtimeout->setValue(15);
        c.w->checkEMFinputfilter->setChecked(true);
        c.w->checkEMFoutputfilter->setChecked(false);
        QCOMPARE(c.w->labelPIDPvalue->text(), QStringLiteral("63"));
        QCOMPARE(c.w->labelEMFtimeoutValue->text(), QStringLiteral("15"));
        c.w->checkProgramPID->setChecked(true);
        c.w->buttonPIDdefaults->click();
        QCOMPARE(c.w->labelPIDPvalue->text(), QStringLiteral("16"));
        QCOMPARE(c.w->labelPIDIvalue->text(), QStringLiteral("4"));
        QCOMPARE(c.w->labelPIDDvalue->text(), QStringLiteral("8"));
        QCOMPARE(c.w->labelEMFtimeoutValue->text(), QStringLiteral("0"));
        QVERIFY(!c.w->checkEMFinputfilter->isChecked());
        QVERIFY(c.w->checkEMFoutputfilter->isChecked());
        QVERIFY(c.w->checkProgramPID->isChecked());
    }

    void batteryLabels_followBothSliders()
    {
        Configurator c;
        // Under V03 the critical level reads 3.00 V plus 0.02 V a step, so 15 gives 3.30 V; the
        // warning label is relative to it, moving from 3.40 V to 3.50 V without its own slider
        // changing.
        c.w->sliderBatteryCritical->setValue(15);
        QCOMPARE(c.w->labelBatteryCriticalLevel->text(), QStringLiteral("3.30V"));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("3.50V"));
        // Warning 0 sits exactly at the critical level.
        c.w->sliderBatteryLow->setValue(0);
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("3.30V"));
        // 63 steps of 2 min 15 s give 2:21:45.
        c.w->sliderSnoozeTime->setValue(63);
        QCOMPARE(c.w->labelSnoozeTime->text(), QStringLiteral("2:21:45"));
        c.w->sliderWarningAcceleration->setValue(7);
        c.w->sliderWarningMaxSpeed->setValue(15);
        QCOMPARE(c.w->labelWarningAccelerationSetpoint->text(), QStringLiteral("7"));
        QCOMPARE(c.w->labelWarningMaxSpeed->text(), QStringLiteral("15"));
        // Under V03 the speed labels do not depend on the warning level.
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("2.40"));
    }

    void batteryDefaults_data()
    {
        QTest::addColumn<qint64>("version");
        QTest::addColumn<int>("warning");
        QTest::addColumn<QString>("warningText");
        QTest::newRow("V03") << qint64(3) << 10 << "3.40V";
        // After Defaults the warning slider holds the chosen version's default: 10 (3.40 V) on
        // V03, 64 (1.05 V) on V02.
        QTest::newRow("V02") << qint64(2) << 64 << "1.05V";
    }
    void batteryDefaults()
    {
        QFETCH(qint64, version);
        QFETCH(int, warning);
        QFETCH(QString, warningText);
        Configurator c;
        // Clicking V03 when it is already selected changes nothing, so the V03 row runs without a
        // version switch.
        c.w->radioVersion[int(version)]->click();
        c.w->sliderBatteryLow->setValue(3);
        c.w->sliderBatteryCritical->setValue(5);
        c.w->sliderWarningMaxSpeed->setValue(1);
        c.w->sliderWarningAcceleration->setValue(1);
        c.w->sliderSnoozeTime->setValue(1);
        // Every battery setting is moved off its default before Defaults, so each check below
        // proves a reset.
        for (QCheckBox *b : {c.w->checkAlarmlights, c.w->checkHibernate, c.w->checkSleep})
            b->setChecked(false);
        c.w->checkProgramBattery->setChecked(true);
        c.w->buttonBatteryDefaults->click();
        QCOMPARE(c.w->sliderBatteryLow->value(), warning);
        QCOMPARE(c.w->labelBatteryLowLevel->text(), warningText);
        QCOMPARE(c.w->sliderBatteryCritical->value(), 10);
        QCOMPARE(c.w->labelBatteryCriticalLevel->text(), QStringLiteral("3.20V"));
        QCOMPARE(c.w->labelWarningMaxSpeed->text(), QStringLiteral("6"));
        QCOMPARE(c.w->labelWarningAccelerationSetpoint->text(), QStringLiteral("4"));
        QCOMPARE(c.w->labelSnoozeTime->text(), QStringLiteral("0:42:45"));
        QVERIFY(c.w->checkAlarmlights->isChecked() && c.w->checkHibernate->isChecked() && c.w->checkSleep->isChecked());
        QVERIFY(c.w->checkProgramBattery->isChecked());
    }

    void criticalSliderInV02_keepsTheV02WarningRule()
    {
        Configurator c;
        c.w->radioVersion[2]->click();
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("1.05V"));
        // Under V02 the critical slider still follows 3.00 V plus 0.02 V a step (3 gives 3.06 V),
        // but the warning label keeps its own V02 reading instead of becoming relative to the
        // critical level.
        c.w->sliderBatteryCritical->setValue(3);
        QCOMPARE(c.w->labelBatteryCriticalLevel->text(), QStringLiteral("3.06V"));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("1.05V"));
    }

    void v02_warningLevelSwitchesTheSpeedScale()
    {
        Configurator c;
        // Switching to V02 loads 180 into step 15, which reads 1.50 V under V02.
        c.w->radioVersion[2]->click();
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("1.50"));
        c.w->sliderBatteryLow->setValue(91);
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("1.50"));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("1.49V"));
        c.w->sliderBatteryLow->setValue(92);
        // Between 91 (1.49 V) and 92 (1.51 V) the warning level crosses 1.50 V; from 92 on the
        // speed labels read on a doubled scale, 180 showing 3.00 and step 1 showing 0.20.
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("3.00"));
        QCOMPARE(c.w->labelSpeed[1]->text(), QStringLiteral("0.20"));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("1.51V"));
        c.w->sliderBatteryLow->setValue(40);
        // Back below the threshold, at 40, the labels return to the first scale.
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("1.50"));
    }

    void versionSwitch_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<qint64>("version");
        QTest::addColumn<int>("lowMaximum");
        QTest::addColumn<int>("lowWidth");
        QTest::addColumn<int>("lowValue");
        QTest::addColumn<int>("lowLabelLeft");
        QTest::addColumn<QString>("lowText");
        QTest::addColumn<bool>("snoozeShown");
        QTest::addColumn<int>("step15");
        QTest::addColumn<QString>("step15Text");
        QTest::addColumn<QString>("timeoutText");
        // V02 widens the warning slider to 0..255 and 256 pixels, moves its label to 455, hides
        // the snooze group and loads 180 into step 15; switching back restores the V03 layout,
        // step 15 at 150 and the 2.40 s time-out text.
        QTest::newRow("to V02") << QList<int>{2} << qint64(2) << 255 << 256 << 64 << 455 << "1.05V" << false << 180
                                << "1.50" << "2.00s";
        QTest::newRow("to V02 and back") << QList<int>{2, 3} << qint64(3) << 15 << 120 << 10 << 319 << "3.40V" << true
                                         << 150 << "2.40" << "2.40s";
    }
    void versionSwitch()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(qint64, version);
        QFETCH(int, lowMaximum);
        QFETCH(int, lowWidth);
        QFETCH(int, lowValue);
        QFETCH(int, lowLabelLeft);
        QFETCH(QString, lowText);
        QFETCH(bool, snoozeShown);
        QFETCH(int, step15);
        QFETCH(QString, step15Text);
        QFETCH(QString, timeoutText);
        Configurator c;
        // The battery page is made current so the snooze group's visibility depends only on the
        // version, not on the tab.
        c.w->tabGroups->setCurrentIndex(1);
        // Two settings outside the version-dependent ones are moved first, so the final checks
        // show a switch keeps them.
        c.w->sliderWarningMaxSpeed->setValue(2);
        c.w->sliderPIDP->setValue(40);
        for (int v : clicks)
            c.w->radioVersion[v]->click();
        QCOMPARE(c.w->DecoderVersion, version);
        QVERIFY(c.w->radioVersion[int(version)]->isChecked());
        QVERIFY(!c.w->radioVersion[version == 2 ? 3 : 2]->isChecked());
        QCOMPARE(c.w->sliderBatteryLow->maximum(), lowMaximum);
        QCOMPARE(ui::contentRect(c.w->sliderBatteryLow), QRect(187, 140, lowWidth, 23));
        QCOMPARE(c.w->sliderBatteryLow->value(), lowValue);
        QCOMPARE(ui::contentRect(c.w->labelBatteryLowLevel), QRect(lowLabelLeft, 140, 48, 20));
        QCOMPARE(c.w->labelBatteryLowLevel->text(), lowText);
        QCOMPARE(c.w->GroupSnoozeMode->isVisible(), snoozeShown);
        QCOMPARE(c.w->sliderSpeed[15]->value(), step15);
        QCOMPARE(c.w->labelSpeed[15]->text(), step15Text);
        QCOMPARE(c.w->labelTimeoutValue->text(), timeoutText);
        // Other settings keep their values.
        QCOMPARE(c.w->sliderWarningMaxSpeed->value(), 2);
        QCOMPARE(c.w->sliderPIDP->value(), 40);
    }

    void toV03_resetsTheSnoozeGroup_whichV02LeavesAlone()
    {
        Configurator c;
        c.w->sliderBatteryCritical->setValue(4);
        c.w->sliderSnoozeTime->setValue(1);
        c.w->checkSleep->setChecked(false);
        c.w->checkHibernate->setChecked(false);
        // Going to V02 keeps the critical level, snooze time and sleep box as they were; going
        // back to V03 resets them and the hibernate box to their design values.
        c.w->radioVersion[2]->click();
        QCOMPARE(c.w->sliderBatteryCritical->value(), 4);
        QCOMPARE(c.w->sliderSnoozeTime->value(), 1);
        QVERIFY(!c.w->checkSleep->isChecked());
        c.w->radioVersion[3]->click();
        QCOMPARE(c.w->sliderBatteryCritical->value(), 10);
        QCOMPARE(c.w->labelBatteryCriticalLevel->text(), QStringLiteral("3.20V"));
        QCOMPARE(c.w->sliderSnoozeTime->value(), 19);
        QCOMPARE(c.w->labelSnoozeTime->text(), QStringLiteral("0:42:45"));
        QVERIFY(c.w->checkSleep->isChecked() && c.w->checkHibernate->isChecked());
    }

    void versionSwitch_rewritesLabelsWhoseSliderKeepsItsValue()
    {
        Configurator c;
        c.w->radioVersion[2]->click();
        // V02 warning 10: the warning slider will not move when V03 asks for 10 again.
        c.w->sliderBatteryLow->setValue(10);
        // V02 reads 10 as 0.16 V. QSlider emits no valueChanged when set to the value it already
        // holds, so after the switch back the label can read 3.40 V only if the switch rewrites it
        // itself.
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("0.16V"));
        c.w->radioVersion[3]->click();
        QCOMPARE(c.w->sliderBatteryLow->value(), 10);
        QCOMPARE(c.w->labelBatteryLowLevel->text(), QStringLiteral("3.40V"));
        // V03 to V02 with the speed table already at the V02 values: the labels take the V02 rule.
        c.w->radioVersion[2]->click();
        c.w->radioVersion[3]->click();
        // 12 × i puts step 15 at 180, the value V02 loads there, so the V02 switch does not move
        // that slider; V03 reads 180 as 2.88 V, and the label must still change to the V02 reading
        // of 1.50 V.
        for (int i = 0; i < 16; ++i)
            c.w->sliderSpeed[i]->setValue(12 * i);
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("2.88"));
        c.w->radioVersion[2]->click();
        QCOMPARE(c.w->labelSpeed[15]->text(), QStringLiteral("1.50"));
    }

    void clickOnTheSelectedVersion_changesNothing()
    {
        Configurator c;
        c.w->sliderSpeed[5]->setValue(200);
        c.w->sliderBatteryLow->setValue(3);
        c.w->sliderBatteryCritical->setValue(2);
        // Clicking the already checked V03 button must not reload any defaults.
        c.w->radioVersion[3]->click();
        QCOMPARE(c.w->sliderSpeed[5]->value(), 200);
        QCOMPARE(c.w->sliderBatteryLow->value(), 3);
        QCOMPARE(c.w->sliderBatteryCritical->value(), 2);
        QVERIFY(c.w->radioVersion[3]->isChecked());
        c.w->radioVersion[2]->click();
        c.w->sliderSpeed[5]->setValue(201);
        // The same holds for V02: a change made under V02 survives a second click on V02.
        c.w->radioVersion[2]->click();
        QCOMPARE(c.w->sliderSpeed[5]->value(), 201);
        QCOMPARE(c.w->DecoderVersion, qint64(2));
    }

    void setVersion_otherNumbersAreV03()
    {
        Configurator c;
        c.w->SetVersion(2);
        // Calling SetVersion with a number other than 2 or 3, here 5, after V02 ends on V03 with
        // the V03 warning range.
        c.w->SetVersion(5);
        QCOMPARE(c.w->DecoderVersion, qint64(3));
        QVERIFY(c.w->radioVersion[3]->isChecked());
        QCOMPARE(c.w->sliderBatteryLow->maximum(), 15);
    }
};

QNC_TEST_MAIN(TestWindowCarConfigurator)
#include "test_window_car_configurator.moc"
