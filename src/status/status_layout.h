#pragma once

#include <QString>
#include <vector>

// The designed controls of the status window: the system box with the two channel switches,
// and one group box per module family and channel (NF58, WQ, GY58, GYX) holding a channel
// caption, column headers and one row per module. Positions are window content coordinates,
// also for controls inside a group box.
namespace statuslayout {

enum class Kind { Label, TextField, GroupBox, CheckBox };

struct ControlDesign {
    Kind kind;
    QString name;
    int index;          // member of a control array; -1 for a single control
    QString parentName; // the group box it stands in; empty: directly in the window
    int parentIndex;
    int left;
    int top;
    int width;
    int height;
    QString text; // label text or check-box caption; fields and group boxes start empty
    bool centred; // label text centred (the WQ "Primary" and "Secondary" headers)
};

// Every control of the window in creation order; each group box comes before its children.
// Within a parent this is also the focus order, which inside the GY58 and GYX boxes follows
// the design's own sequence rather than the module numbers.
const std::vector<ControlDesign> &statusControls();

// A control's object name: "name" for a single control, "name(3)" for an array member.
QString objectName(const QString &name, int index);

} // namespace statuslayout
