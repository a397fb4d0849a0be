/*
 * Describes the block-control window as a fixed list of control designs: a tab panel, its Analog
 * and DCC pages, and two buttons on the window itself. Each entry gives its container, geometry,
 * text, alignment and its place in that container's keyboard order. Entries are pushed in creation
 * order, which is not the keyboard order. The list is built once, on the first call to
 * blockControls(), and the same list is returned after that.
 */
#include "control/block_layout.h"

#include <array>

namespace blocklayout {

namespace {

constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Right = Qt::AlignRight;

ControlDesign control(Kind kind, const char *name, Container container, int left, int top, int width, int height,
                      const char *text, int keyboard, Qt::Alignment align = Left, int index = -1)
{
    // The order must follow ControlDesign's fields; the defaults set here are not checked, maximum
    // 0 and no ticks above, which the helpers below override.
    return {kind,   QString::fromLatin1(name), index, container, left, top,   width,
            height, QString::fromLatin1(text), align, false,     0,    false, keyboard};
}

ControlDesign checkBox(const char *name, Container container, int left, int top, int width, const char *text,
                       bool checked, int keyboard)
{
    // Check boxes are always 20 pixels high.
    ControlDesign c = control(Kind::CheckBox, name, container, left, top, width, 20, text, keyboard);
    c.checked = checked;
    return c;
}

ControlDesign slider(const char *name, Container container, int left, int top, int width, int height, int maximum,
                     bool ticksAbove)
{
    // Sliders have no text and keyboard place 0, as the tab panel has.
    ControlDesign c = control(Kind::Slider, name, container, left, top, width, height, "", 0);
    c.maximum = maximum;
    c.ticksAbove = ticksAbove;
    return c;
}

ControlDesign pushButton(const char *name, int index, Container container, int left, int top, const char *text,
                         int keyboard)
{
    // Push buttons are always 125 by 20; the index tells apart "Stop" (0) and "E-Stop" (1), which
    // share a name.
    return control(Kind::PushButton, name, container, left, top, 125, 20, text, keyboard, Left, index);
}

// Function box n: "Light" beside the first rows, F1 to F12 four to a row on the left, F13 to
// F60 eight to a row in six rows below, whose spacing is not even.
ControlDesign functionBox(int n)
{
    // Tops of the six rows that hold F13 to F60.
    static constexpr std::array<int, 6> furtherRows{255, 280, 304, 327, 349, 374};
    int left = 269;
    int top = 180;
    int width = 100;
    QString caption = QStringLiteral("Light");
    if (n >= 1) {
        width = 46;
        caption = QStringLiteral("F%1").arg(n);
        // For example, n = 6 gives left 19 + 50 × 1 = 69 and top 180 + 25 × 1 = 205; n = 0 keeps
        // "Light" at 269, 180 with width 100.
        if (n <= 12) {
            left = 19 + 50 * ((n - 1) % 4);
            top = 180 + 25 * ((n - 1) / 4);
        } else {
            left = 19 + 50 * ((n - 13) % 8);
            // For example, n = 60 gives (60 − 13) % 8 = 7, so left is 369, and 47 / 8 = 5, so top
            // is 374; n = 13 gives 19, 255.
            top = furtherRows[static_cast<size_t>((n - 13) / 8)];
        }
    }
    // In the DCC page's keyboard order the boxes up to F28 follow "Stop" (place 6), the
    // others follow "More functions" (place 38).
    const int keyboard = n <= 28 ? 7 + n : 39 + (n - 29);
    ControlDesign c =
        control(Kind::CheckBox, "checkFunction", Container::DCC, left, top, width, 20, "", keyboard, Left, n);
    // The caption is a QString built above, so it replaces the empty text passed to control().
    c.text = caption;
    return c;
}

std::vector<ControlDesign> build()
{
    constexpr Container W = Container::Window;
    constexpr Container A = Container::Analog;
    constexpr Container D = Container::DCC;
    std::vector<ControlDesign> c;

    // The panel's height is PanelDesignedHeight.
    c.push_back(control(Kind::TabPanel, "tabpanelBlockControl", W, 10, 35, 428, PanelDesignedHeight, "", 0));
    c.push_back(slider("sliderAnalogSpeed", A, 22, 110, 401, 30, 63, true));

    // Page "DCC" in its keyboard order, up to F28.
    c.push_back(slider("sliderDCCspeed", D, 22, 110, 402, 28, 28, false));
    c.push_back(control(Kind::UpDown, "updownDCCdecoder", D, 194, 75, 13, 23, "", 1));
    c.push_back(control(Kind::TextField, "textDCCdecoder", D, 142, 75, 49, 22, "3", 2, Left));
    c.push_back(control(Kind::Label, "labelDCCdecoder", D, 22, 75, 109, 20, "Decoder Address", 3));
    c.push_back(checkBox("checkForward", D, 19, 145, 100, "Forward", true, 4));
    c.push_back(checkBox("checkLongDCCaddress", D, 227, 75, 114, "Long address", false, 5));
    c.push_back(pushButton("buttonDCCstop", 0, D, 162, 145, "Stop", 6));
    for (int n = 0; n <= 28; ++n)
        c.push_back(functionBox(n));
    // Keyboard place 36 comes right after F28's 35.
    c.push_back(pushButton("buttonDCCstop", 1, D, 299, 145, "E-Stop", 36));
    c.push_back(checkBox("check126speedsteps", D, 344, 75, 90, "126 Steps", false, 37));

    // The rest of page "Analog", in its keyboard order.
    c.push_back(pushButton("buttonStop", 0, A, 163, 145, "Stop", 1));
    c.push_back(checkBox("checkPositive", A, 19, 145, 100, "Forward", true, 2));
    c.push_back(control(Kind::TextField, "textAcceleration", A, 110, 75, 32, 22, "0", 3, Right));
    c.push_back(control(Kind::UpDown, "updownAcceleration", A, 145, 75, 13, 23, "", 4));
    c.push_back(control(Kind::Label, "labelAcceleration", A, 22, 75, 84, 20, "Acceleration", 5));
    c.push_back(pushButton("buttonStop", 1, A, 300, 145, "E-Stop", 6));
    c.push_back(checkBox("checkLight", A, 19, 180, 100, "Light", false, 7));
    c.push_back(control(Kind::Label, "labelAspeed", A, 398, 77, 25, 20, "0", 8, Right));
    c.push_back(control(Kind::TextField, "textKickstart", A, 110, 212, 32, 22, "0", 9, Right));
    c.push_back(control(Kind::Label, "labelKickstart", A, 22, 214, 78, 20, "Kickstart", 10));
    c.push_back(control(Kind::UpDown, "updownKickstart", A, 145, 212, 13, 23, "", 11));
    c.push_back(control(Kind::PushButton, "buttonKickstart", A, 170, 214, 125, 20, "Set Kickstart", 12));
    c.push_back(control(Kind::Label, "labelActualSpeed", A, 300, 77, 93, 20, "Actual speed:", 13, Right));

    // "More functions" and the boxes that it never shows.
    c.push_back(checkBox("checkMore", D, 269, 230, 155, "More functions", false, 38));
    for (int n = 29; n <= 60; ++n)
        c.push_back(functionBox(n));

    // Places 1 and 2 here count in the window's own keyboard order, apart from the pages' orders.
    c.push_back(control(Kind::PushButton, "buttonClearBlock", W, 10, 9, 103, 20, "Clear Block", 1));
    c.push_back(control(Kind::Label, "labelBlock", W, 326, 9, 112, 20, "Block", 2, Right));
    return c;
}

} // namespace

const std::vector<ControlDesign> &blockControls()
{
    // A function-local static is built once, on the first call, and that initialisation is
    // thread-safe in C++11; the reference stays valid for the program's life.
    static const std::vector<ControlDesign> controls = build();
    return controls;
}

} // namespace blocklayout
