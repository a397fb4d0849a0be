#pragma once

#include <Qt>
#include <vector>

// The designed controls of the configurator window as data: one row per control, in creation
// order (which is also the order in which controls overlap). Positions are window content
// coordinates, also inside pages, group rectangles and group boxes. `tab` is the control's
// place in the keyboard order among the children of its parent; the controls standing directly
// on any page of the tab panel count among themselves as the panel's children.
//
// The Functions page (page 3) is not in these tables: its controls are built by their own page.
// The window creates them between the tables: the page's sequencer and start-up groups after
// frameControls(), its output grid after tablePages() and before topRow().
namespace carconfig {

struct ControlSpec {
    enum Kind { Rectangle, Label, CheckBox, PushButton, Slider, GroupBox, TextField, Arrows, RadioButton, Tabs };

    Kind kind;
    const char *name;
    int index; // member of a control array, or -1 for a single control
    const char *parent; // enclosing rectangle or group box; nullptr: the page, or the window
    int page; // 1..6 for a control standing directly on a page of the tab panel; 0 otherwise
    int left, top, width, height;
    int tab;

    const char *text = "";
    const char *tooltip = nullptr;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool checked = false;
    // Sliders and group boxes paint the window background behind them unless transparent.
    bool transparent = false;
    int minimum = 0, maximum = 0, value = 0;
    bool vertical = false;
    bool liveScroll = true;

    ControlSpec &withText(const char *t) { text = t; return *this; }
    ControlSpec &tip(const char *t) { tooltip = t; return *this; }
    ControlSpec &right() { alignment = Qt::AlignRight | Qt::AlignVCenter; return *this; }
    ControlSpec &centred() { alignment = Qt::AlignCenter; return *this; }
    ControlSpec &ticked(bool on = true) { checked = on; return *this; }
    ControlSpec &seeThrough() { transparent = true; return *this; }
    ControlSpec &range(int min, int max, int start) { minimum = min; maximum = max; value = start; return *this; }
    ControlSpec &upright() { vertical = true; return *this; }
    ControlSpec &releaseOnly() { liveScroll = false; return *this; }
};

// Pages of the tab panel, numbered from 1 in the order of their captions.
enum Page { PageGeneric = 1, PageBattery = 2, PageFunctions = 3, PageSpeed = 4, PageAcceleration = 5, PagePID = 6 };

// The two controls of the window itself that come first: the decoder caption and the tab panel.
std::vector<ControlSpec> frameControls();
// The speed table: rectangle, sliders, voltage labels, step legend and buttons.
std::vector<ControlSpec> speedPage();
// Factory reset, time-out and address.
std::vector<ControlSpec> genericPage();
std::vector<ControlSpec> accelerationPage();
std::vector<ControlSpec> pidPage();
std::vector<ControlSpec> batteryPage();
// The row above the tab panel: Program, Save Data, Load Data, the name and the version.
std::vector<ControlSpec> topRow();

// The Speed, Generic, Acceleration, PID and Battery pages, in creation order.
std::vector<ControlSpec> tablePages();

} // namespace carconfig
