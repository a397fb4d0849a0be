/*
 * Describes every control of the car configurator as a ControlSpec value: its kind, name, index,
 * parent, page, geometry and tab position. The helpers fill the struct for three placements: on
 * the window with no parent and page 0, as a page's rectangle with a page id, or inside a named
 * parent. Chained modifiers such as withText, range and ticked then add properties. Each page
 * function returns its controls in creation order, which decides the order of the list, and
 * tablePages joins five pages in a fixed order. Repeated names with an index, such as sliderSpeed
 * 0 to 15, describe arrays of like controls.
 */
#include "carconfig/configurator_layout.h"

#include "carconfig/configurator_values.h"

#include <array>
#include <initializer_list>

namespace carconfig {

namespace {
using K = ControlSpec::Kind;

// Window-level control: no parent and page 0. The index is kept, which the version radio buttons
// use.
ControlSpec onWindow(K kind, const char *name, int index, int left, int top, int width, int height, int tab)
{
    return ControlSpec{kind, name, index, nullptr, 0, left, top, width, height, tab};
}

// Page rectangle: index -1 and no parent, so it sits directly on the given page.
ControlSpec onPage(K kind, const char *name, int page, int left, int top, int width, int height, int tab)
{
    return ControlSpec{kind, name, -1, nullptr, page, left, top, width, height, tab};
}

// Control inside the named parent, with page 0; the parent, not the page, places it.
ControlSpec in(const char *parent, K kind, const char *name, int index, int left, int top, int width, int height,
               int tab)
{
    return ControlSpec{kind, name, index, parent, 0, left, top, width, height, tab};
}

// Overload for a control that is not part of an array, using index -1.
ControlSpec in(const char *parent, K kind, const char *name, int left, int top, int width, int height, int tab)
{
    return in(parent, kind, name, -1, left, top, width, height, tab);
}

// Captions 0 to 15 for the speed step labels and eight row captions for the acceleration page,
// picked by index.
const char *const digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
const char *const indexCaptions[] = {"Index 0", "Index 1", "Index 2", "Index 3",
                                     "Index 4", "Index 5", "Index 6", "Index 7"};
} // namespace

// The tab widget takes tab 152, and the top row continues from 153.
std::vector<ControlSpec> frameControls()
{
    return {
        onWindow(K::Label, "labelDecoder", -1, 460, 10, 100, 20, 0).withText("Decoder 0000").right(),
        onWindow(K::Tabs, "tabGroups", -1, 10, 67, 558, 474, 152),
    };
}

std::vector<ControlSpec> speedPage()
{
    // Creation order is the rectangle, sliders 14 down to 0, voltage labels 0 to 15, slider 15,
    // and then the rest. runOpeningHandlers repeats the slider part of this order.
    const char *r = "rectSpeed";
    std::vector<ControlSpec> t{onPage(K::Rectangle, r, PageSpeed, 20, 105, 538, 428, 16)};
    auto slider = [&](int i) {
        // Sliders stand 30 pixels apart from left 71; for example, slider 15 is at 71 + 450 = 521.
        // The tab is 15 − i, so slider 14 gets tab 1, slider 0 gets tab 15 and slider 15 gets tab
        // 0.
        ControlSpec s = in(r, K::Slider, "sliderSpeed", i, 71 + 30 * i, 180, 20, 280, 15 - i).range(0, 255, 0).upright();
        if (i <= 1)
            s.seeThrough();
        t.push_back(s);
    };
    for (int i = 14; i >= 0; --i)
        slider(i);
    // The voltage labels stand at two heights, even steps higher; their left edges follow no
    // fixed step.
    static constexpr std::array<int, 16> labelLeft{75, 103, 133, 161, 193, 221, 253, 281,
                                                   311, 341, 373, 401, 433, 461, 493, 521};
    // Label 0 is 26 wide and the others 28. Their tabs run from 16 to 31 in index order.
    for (int i = 0; i < 16; ++i)
        t.push_back(in(r, K::Label, "labelSpeed", i, labelLeft[i], i % 2 ? 155 : 140, i ? 28 : 26, 20, 16 + i)
                        .withText("0.00"));
    slider(15);

    t.push_back(in(r, K::CheckBox, "checkProgramSpeed", 29, 108, 198, 20, 32).withText("Program Speed Settings"));
    // Step numbers under the sliders; some indexes carry another step's number.
    static constexpr std::array<std::pair<int, int>, 16> steps{{{0, 0}, {1, 1}, {3, 3}, {2, 2}, {6, 7}, {7, 6},
                                                                {5, 5}, {4, 4}, {8, 8}, {9, 9}, {10, 11}, {11, 10},
                                                                {12, 15}, {13, 14}, {14, 13}, {15, 12}}};
    // A step label's left edge comes from the number it shows, not from its index. For example,
    // index 4 shows "7" at 70 + 210 = 280, under slider 7. Tabs 33 to 48 follow the array's order.
    int tab = 33;
    for (auto [index, number] : steps)
        t.push_back(in(r, K::Label, "labelSpeedStep", index, 70 + 30 * number, 461, 20, 20, tab++)
                        .withText(digits[number])
                        .centred());
    // Legend 0 sits on the step-number row and legend 1 on the lower voltage row.
    t.push_back(in(r, K::Label, "labelSpeedLegend", 0, 29, 461, 33, 20, 49).withText("Step").right());
    t.push_back(in(r, K::Label, "labelSpeedLegend", 1, 30, 155, 33, 20, 50).withText("Volt").right());
    t.push_back(in(r, K::PushButton, "buttonSpeedLinear", 71, 493, 107, 20, 51).withText("0..15 Linear"));
    t.push_back(in(r, K::PushButton, "buttonSpeedDefaults", 475, 109, 74, 20, 52).withText("Defaults"));
    return t;
}

std::vector<ControlSpec> genericPage()
{
    // The rectangles take tabs 2, 3 and 4 for reset, timeout and address. The address rectangle,
    // made last, lies between the other two on screen.
    const char *reset = "rectDecoderReset";
    const char *timeout = "rectSetTimeout";
    const char *address = "rectSetAddress";
    return {
        onPage(K::Rectangle, reset, PageGeneric, 20, 105, 538, 40, 2),
        in(reset, K::CheckBox, "checkProgramReset", 29, 111, 171, 20, 0)
            .withText("Decoder Factory Reset")
            .tip("Reset decoder to factory defaults before writing other variables"),
        onPage(K::Rectangle, timeout, PageGeneric, 20, 203, 538, 65, 3),
        in(timeout, K::CheckBox, "checkProgramTimeout", 29, 208, 100, 20, 0)
            .withText("Set Timeout")
            .tip("Time-out for emergency stop when communication is lost."),
        in(timeout, K::Label, "labelTimeout", 322, 208, 224, 20, 3).withText("Indication @ speedstep 10"),
        in(timeout, K::Slider, "sliderTimeout", 56, 235, 254, 23, 4)
            .range(0, TimeoutMaximum, TimeoutDefault)
            .releaseOnly(),
        in(timeout, K::Label, "labelTimeoutValue", 322, 235, 127, 20, 5).withText("00s"),
        in(timeout, K::PushButton, "buttonTimeoutDefault", 475, 240, 74, 20, 6).withText("Defaults"),
        onPage(K::Rectangle, address, PageGeneric, 20, 153, 538, 43, 4),
        in(address, K::CheckBox, "checkProgramAddress", 29, 159, 100, 20, 0)
            .withText("Set Address")
            .tip("Change Decoder Address"),
        in(address, K::Arrows, "updownAddress", 207, 159, 13, 23, 2),
        in(address, K::TextField, "textAddress", 152, 159, 51, 22, 3).withText("1"),
    };
}

// One tab counter runs through the whole page. Tracing it: row 0 gives slider 1, label 2 and
// brakes 0 and 1 as tabs 3 and 4. Row 3 adds brakes 3 and 2 as tabs 11 and 12 after its slider 9
// and label 10. Rows 4 to 7 take 13 to 20, brakes 6, 7, 5 and 4 take 21 to 24, the value labels 25
// to 32, and the button 33.
std::vector<ControlSpec> accelerationPage()
{
    const char *r = "rectAcceleration";
    std::vector<ControlSpec> t{
        onPage(K::Rectangle, r, PageAcceleration, 20, 105, 538, 280, 0),
        in(r, K::CheckBox, "checkProgramAcceleration", 29, 108, 180, 20, 0).withText("Program Acceleration"),
    };
    int tab = 1;
    auto brake = [&](int i) {
        t.push_back(in(r, K::CheckBox, "checkAccelerationBrake", i, 479, 140 + 30 * i, 70, 20, tab++)
                        .withText("Brake")
                        .ticked(AccelerationBrakeDefaults[i]));
    };
    // Rows stand 30 pixels apart from top 140, so row 7 is at 350, inside the rectangle that ends
    // at 385.
    for (int i = 0; i < 8; ++i) {
        // Slider 1 stands one pixel below its row.
        t.push_back(in(r, K::Slider, "sliderAcceleration", i, 89, i == 1 ? 171 : 140 + 30 * i, 346, 23, tab++)
                        .range(0, 127, AccelerationDefaults[i]));
        t.push_back(in(r, K::Label, "labelAcceleration", i, 29, 140 + 30 * i, 49, 20, tab++)
                        .withText(indexCaptions[i]));
        if (i == 0)
            for (int b : {0, 1})
                brake(b);
        if (i == 3)
            for (int b : {3, 2})
                brake(b);
    }
    for (int b : {6, 7, 5, 4})
        brake(b);
    // Value labels share their rows' tops but are made in the order 0, 7, 6 down to 1.
    for (int i : {0, 7, 6, 5, 4, 3, 2, 1})
        t.push_back(in(r, K::Label, "labelAccelerationValue", i, 446, 140 + 30 * i, 32, 20, tab++).withText("000"));
    t.push_back(in(r, K::PushButton, "buttonAccelerationDefaults", 475, 108, 74, 20, tab++).withText("Defaults"));
    return t;
}

// Tabs run from 4 to 18, and within the Kd row the label takes tab 8 while being made after its
// value label's tab 9. Ranges are 0 to 63 for Kp and Kd, 0 to 15 for the EMF timeout and 0 to 7
// for Ki.
std::vector<ControlSpec> pidPage()
{
    const char *r = "rectPID";
    // The Ki row stands between Kp and Kd but is made last.
    return {
        onPage(K::Rectangle, r, PagePID, 20, 105, 538, 190, 0),
        in(r, K::CheckBox, "checkProgramPID", 29, 108, 164, 20, 0).withText("Program PID"),
        in(r, K::Slider, "sliderPIDP", 126, 140, 321, 23, 4).range(0, 63, PidDefaults.kp),
        in(r, K::Label, "labelPIDIP", 81, 140, 33, 20, 5).withText("Kp").right(),
        in(r, K::Label, "labelPIDPvalue", 459, 140, 32, 20, 6).withText("000"),
        in(r, K::Slider, "sliderPIDD", 126, 200, 321, 23, 7).range(0, 63, PidDefaults.kd),
        in(r, K::Label, "labelPIDDvalue", 459, 200, 32, 20, 9).withText("000"),
        in(r, K::Label, "labelPIDID", 81, 200, 33, 20, 8).withText("Kd").right(),
        in(r, K::Slider, "sliderEMFtimeout", 126, 230, 321, 23, 10).range(0, 15, PidDefaults.emfTimeout),
        in(r, K::Label, "labelEMFtimeout", 29, 230, 85, 20, 11).withText("EMF timeout").right(),
        in(r, K::Label, "labelEMFtimeoutValue", 459, 230, 32, 20, 12).withText("000"),
        in(r, K::CheckBox, "checkEMFoutputfilter", 126, 262, 140, 20, 13)
            .withText("EMF Output filter")
            .ticked(PidDefaults.outputFilter),
        in(r, K::CheckBox, "checkEMFinputfilter", 278, 262, 140, 20, 14)
            .withText("EMF Input filter")
            .ticked(PidDefaults.inputFilter),
        in(r, K::PushButton, "buttonPIDdefaults", 475, 108, 74, 20, 15).withText("Defaults"),
        in(r, K::Label, "labelPIDIvalue", 459, 170, 32, 20, 16).withText("000"),
        in(r, K::Slider, "sliderPIDI", 126, 170, 321, 23, 17).range(0, 7, PidDefaults.ki),
        in(r, K::Label, "labelPIDI", 81, 170, 33, 20, 18).withText("Ki").right(),
    };
}

// The warning slider's width, maximum and starting value, and its label's left edge, all come from
// batteryForm(V03), so the page is first laid out for V03. The controls inside the two group boxes
// count tabs within their group; the rectangle's own children take 0, 4, 10, 14, 19, 20 and 21.
std::vector<ControlSpec> batteryPage()
{
    const char *r = "rectBatteryManagement";
    const char *warning = "groupWarningMode";
    const char *snooze = "GroupSnoozeMode";
    const BatteryForm v03 = batteryForm(V03);
    return {
        onPage(K::Rectangle, r, PageBattery, 20, 105, 538, 267, 0),
        in(r, K::CheckBox, "checkProgramBattery", 29, 108, 222, 20, 0).withText("Program Battery Management"),
        in(r, K::Slider, "sliderBatteryLow", 187, 140, v03.lowWidth, 23, 4).range(0, v03.lowMaximum, v03.lowValue),
        in(r, K::Label, "labelBatteryLow", 29, 140, 144, 20, 10).withText("Battery Warning Level").right(),
        in(r, K::Label, "labelBatteryLowLevel", v03.lowLabelLeft, 140, 48, 20, 14).withText("0.00V"),
        in(r, K::GroupBox, warning, 28, 165, 521, 114, 19).seeThrough(),
        in(warning, K::Slider, "sliderWarningAcceleration", 187, 201, 120, 23, 1)
            .range(0, 7, BatteryDefaults.acceleration),
        in(warning, K::Label, "labelWarningAccelerationSetpoint", 319, 201, 22, 20, 2).withText("4"),
        in(warning, K::Slider, "sliderWarningMaxSpeed", 187, 236, 120, 23, 3).range(0, 15, BatteryDefaults.maxSpeed),
        in(warning, K::Label, "labelWarningMaxSpeed", 319, 233, 19, 20, 4).withText("6"),
        in(warning, K::CheckBox, "checkAlarmlights", 380, 236, 116, 20, 5).withText("Alarm lights").ticked(),
        in(warning, K::Label, "labelWarningMax", 59, 233, 116, 20, 6).withText("Maximum Speed").right(),
        in(warning, K::Label, "labelWarningAcceleration", 59, 201, 116, 20, 7).withText("Acceleration").right(),
        in(warning, K::Label, "labelWarningMode", 38, 169, 100, 20, 8).withText("Warning Mode"),
        in(r, K::PushButton, "buttonBatteryDefaults", 475, 111, 74, 20, 20).withText("Defaults"),
        in(r, K::GroupBox, snooze, 29, 276, 520, 88, 21),
        in(snooze, K::Label, "labelBatteryCritical", 29, 325, 146, 20, 0).withText("Critical Battery Level").right(),
        in(snooze, K::Slider, "sliderBatteryCritical", 187, 328, 120, 23, 1).range(0, 15, BatteryDefaults.critical),
        in(snooze, K::Label, "labelBatteryCriticalLevel", 319, 325, 40, 20, 2).withText("0.00V"),
        in(snooze, K::CheckBox, "checkSleep", 378, 290, 163, 20, 3).withText("Enable Sleep-mode").ticked(),
        in(snooze, K::Label, "labelSnoozeTime", 319, 290, 47, 20, 4).withText("0:00:00"),
        in(snooze, K::Slider, "sliderSnoozeTime", 187, 293, 120, 23, 5).range(0, 63, BatteryDefaults.snooze),
        in(snooze, K::Label, "labelSnooze", 40, 290, 135, 20, 6).withText("Snooze Time").right(),
        in(snooze, K::CheckBox, "checkHibernate", 378, 325, 155, 20, 7).withText("Enable Hibernate-mode").ticked(),
    };
}

// Tabs 153 to 159 follow the tab widget's 152. Both radio buttons share one name and are told
// apart by indexes 2 and 3; V03 starts ticked.
std::vector<ControlSpec> topRow()
{
    return {
        onWindow(K::PushButton, "buttonKVDwrite", -1, 259, 10, 80, 20, 153).withText("Program"),
        onWindow(K::PushButton, "buttonKVDsave", -1, 105, 10, 80, 20, 154).withText("Save Data"),
        onWindow(K::PushButton, "buttonKVDload", -1, 20, 10, 80, 20, 155).withText("Load Data"),
        onWindow(K::TextField, "textDecoderName", -1, 105, 44, 331, 22, 156).withText("MyKVD"),
        onWindow(K::Label, "labelDecoderName", -1, 20, 44, 52, 20, 157).withText("Name:").right(),
        onWindow(K::RadioButton, "radioVersion", 2, 455, 44, 49, 20, 158).withText("V02"),
        onWindow(K::RadioButton, "radioVersion", 3, 508, 45, 49, 20, 159).withText("V03").ticked(),
    };
}

// Each page function runs once per call, and its controls are appended in the order speed,
// generic, acceleration, PID, battery.
std::vector<ControlSpec> tablePages()
{
    std::vector<ControlSpec> all;
    for (auto part : {speedPage, genericPage, accelerationPage, pidPage, batteryPage}) {
        std::vector<ControlSpec> t = part();
        all.insert(all.end(), t.begin(), t.end());
    }
    return all;
}

} // namespace carconfig
