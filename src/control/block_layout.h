#pragma once

#include <QString>
#include <Qt>
#include <vector>

// The designed controls of a block-control window: "Clear Block" and the block label above a
// tab panel with the pages "Analog" and "DCC". Positions are window content coordinates, also
// for the controls on the pages.
namespace blocklayout {

enum class Kind { TabPanel, Label, TextField, UpDown, Slider, CheckBox, PushButton };
enum class Container { Window, Analog, DCC };

struct ControlDesign {
    Kind kind;
    QString name;
    int index; // member of a control array; -1 for a single control
    Container container;
    int left;
    int top;
    int width;
    int height;
    QString text;        // caption or text
    Qt::Alignment align; // labels and text fields
    bool checked;        // check boxes
    int maximum;         // sliders: 0 to maximum
    bool ticksAbove;     // sliders: tick marks above the track, else below
    int keyboard;        // place in its container's keyboard order
};

// Every control in creation order.
const std::vector<ControlDesign> &blockControls();

inline constexpr int WindowWidth = 450;
inline constexpr int DesignedHeight = 412;
inline constexpr int PanelDesignedHeight = 368;
// Without and with the further function rows ("More functions").
inline constexpr int ShortHeight = 266;
inline constexpr int ShortPanelHeight = 222;
inline constexpr int TallHeight = 316;
inline constexpr int TallPanelHeight = 270;

inline constexpr int FunctionBoxes = 61; // "Light" and F1 to F60
inline constexpr int FirstFurtherFunction = 13;
inline constexpr int LastShownFunction = 28;

} // namespace blocklayout
