#include "status/status_layout.h"

#include "ui/control.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace statuslayout {

namespace {

constexpr int labelHeight = 20;
constexpr int fieldHeight = 22;
constexpr int rowPitch = 25;

QString idText(int module)
{
    return QLatin1Char('#') + QString::number(module);
}

// Appends controls in creation order, each to the group box last opened (or to the window).
// A control may carry a focus value; orderByFocus puts a run of controls into that order.
class Builder {
public:
    // Gives the control added last its place in the focus order of its parent.
    void focus(int value) { m_focus.back() = value; }
    // Puts the controls added since `first` into the order of their focus values.
    void orderByFocus(std::size_t first)
    {
        std::vector<std::size_t> order(controls.size() - first);
        std::iota(order.begin(), order.end(), first);
        std::stable_sort(order.begin(), order.end(),
                         [this](std::size_t a, std::size_t b) { return m_focus[a] < m_focus[b]; });
        std::vector<ControlDesign> sorted;
        std::vector<int> sortedFocus;
        for (std::size_t i : order) {
            sorted.push_back(controls[i]);
            sortedFocus.push_back(m_focus[i]);
        }
        std::copy(sorted.begin(), sorted.end(), controls.begin() + static_cast<std::ptrdiff_t>(first));
        std::copy(sortedFocus.begin(), sortedFocus.end(), m_focus.begin() + static_cast<std::ptrdiff_t>(first));
    }
    std::size_t size() const { return controls.size(); }

    void group(const char *name, int index, int left, int top, int width, int height)
    {
        m_parent.clear();
        m_parentIndex = -1;
        add(Kind::GroupBox, name, index, left, top, width, height, QString());
        m_parent = QString::fromLatin1(name);
        m_parentIndex = index;
    }
    void onWindow()
    {
        m_parent.clear();
        m_parentIndex = -1;
    }
    void label(const char *name, int index, int left, int top, int width, const QString &text, bool centred = false)
    {
        add(Kind::Label, name, index, left, top, width, labelHeight, text, centred);
    }
    void field(const char *name, int index, int left, int top, int width)
    {
        add(Kind::TextField, name, index, left, top, width, fieldHeight, QString());
    }
    void checkBox(const char *name, int top, const char *caption)
    {
        add(Kind::CheckBox, name, -1, 20, top, 149, 20, QString::fromLatin1(caption));
    }

    std::vector<ControlDesign> controls;

private:
    void add(Kind kind, const char *name, int index, int left, int top, int width, int height, const QString &text,
             bool centred = false)
    {
        controls.push_back(ControlDesign{kind, QString::fromLatin1(name), index, m_parent, m_parentIndex, left, top,
                                         width, height, text, centred});
        m_focus.push_back(-1);
    }

    QString m_parent;
    std::vector<int> m_focus; // one per control; -1 where creation order is the focus order
    int m_parentIndex = -1;
};

const QString channelCaption[2] = {QStringLiteral("Channel 0"), QStringLiteral("Channel 1")};

// NF58: modules 0..7 in the channel-1 box, 8..15 in the channel-0 box; one row per module
// with its id, status and version, the first at Top 250.
struct NfGroup {
    int channel;
    int left;
    int width;
    int idLeft;
    int statusLeft;
    int versionLeft;
    int versionHeaderLeft;
    int firstModule;
};

void addNfGroup(Builder &b, const NfGroup &g)
{
    b.group("groupNF", g.channel, g.left, 206, g.width, 252);
    b.label(g.channel == 0 ? "lblNFch0" : "lblNFch1", -1, g.idLeft, 209, 73, channelCaption[g.channel]);
    b.label("lblNF", g.channel, g.idLeft, 227, 26, QStringLiteral("NF"));
    b.label("lblNFstatus", g.channel, g.statusLeft, 227, 38, QStringLiteral("Status"));
    b.label("lblNFversion", g.channel, g.versionHeaderLeft, 227, 46, QStringLiteral("Version"));
    for (int i = g.firstModule; i < g.firstModule + 8; ++i) {
        const int top = 250 + rowPitch * (i - g.firstModule);
        b.label("lblNFid", i, g.idLeft, top, 23, idText(i));
        b.field("txtNFstatus", i, g.statusLeft, top, 39);
        b.field("txtNFversion", i, g.versionLeft, top, 47);
    }
}

// WQ: modules 0..15 in the channel-1 box, 16..31 in the channel-0 box. A row holds the id,
// the type and the primary status and version (index n), then the secondary status and
// version of a WQ71's second half (index n + 32). The two boxes differ by a few pixels inside,
// so each keeps its own columns.
struct WqGroup {
    int channel;
    int left;
    int width;
    int captionLeft;
    int primaryLeft;
    int secondaryLeft;
    int secondaryWidth;
    int idLeft;
    int typeHeaderLeft;
    int typeLeft;
    int statusHeaderLeft;
    int statusLeft;
    int versionHeaderLeft;
    int versionLeft;
    int status2HeaderLeft;
    int status2Left;
    int version2HeaderLeft;
    int version2Left;
    int firstModule;
    int narrowIdModule; // the one id label that is 19 wide, not 22
};

void addWqGroup(Builder &b, const WqGroup &g)
{
    // Header indices: the primary columns' headers carry the channel, the secondary ones channel + 2.
    const int secondaryHeader = g.channel + 2;
    b.group("groupWQ", g.channel, g.left, 6, g.width, 452);
    b.label(g.channel == 0 ? "lblWQch0" : "lblWQch1", -1, g.captionLeft, 8, 73, channelCaption[g.channel]);
    b.label("lblWQprimary", g.channel, g.primaryLeft, 8, 56, QStringLiteral("Primary"), true);
    b.label("lblWQsecondary", g.channel, g.secondaryLeft, 8, g.secondaryWidth, QStringLiteral("Secondary"), true);
    b.label("lblWQ", g.channel, g.idLeft, 25, 25, QStringLiteral("WQ"));
    b.label("labelWQtype", g.channel, g.typeHeaderLeft, 25, 33, QStringLiteral("Type"));
    b.label("lblWQstatus", g.channel, g.statusHeaderLeft, 25, 42, QStringLiteral("Status"));
    b.label("labelWQversion", g.channel, g.versionHeaderLeft, 25, 43, QStringLiteral("Version"));
    b.label("lblWQstatus", secondaryHeader, g.status2HeaderLeft, 25, 42, QStringLiteral("Status"));
    b.label("labelWQversion", secondaryHeader, g.version2HeaderLeft, 25, 43, QStringLiteral("Version"));
    for (int n = g.firstModule; n < g.firstModule + 16; ++n) {
        const int top = 50 + rowPitch * (n - g.firstModule);
        b.label("lblWQid", n, g.idLeft, top, n == g.narrowIdModule ? 19 : 22, idText(n));
        b.field("txtWQtype", n, g.typeLeft, top, 45);
        b.field("txtWQstatus", n, g.statusLeft, top, 42);
        b.field("txtWQversion", n, g.versionLeft, top, 43);
        b.field("txtWQstatus", n + 32, g.status2Left, top, 42);
        b.field("txtWQversion", n + 32, g.version2Left, top, 43);
    }
}

// Focus order inside the GY58 boxes, per module: id label, status field, version field.
constexpr std::array<std::array<int, 3>, 32> gyFocus{{
    {2, 0, 1},    {7, 6, 8},    {10, 9, 15},  {13, 12, 14}, {17, 16, 27}, {19, 18, 26}, {21, 20, 24}, {23, 22, 25},
    {29, 28, 39}, {31, 30, 38}, {33, 32, 36}, {35, 34, 37}, {41, 40, 51}, {43, 42, 50}, {45, 44, 48}, {47, 46, 49},
    {48, 50, 49}, {46, 47, 45}, {43, 44, 39}, {41, 42, 40}, {37, 38, 27}, {35, 36, 28}, {33, 34, 30}, {31, 32, 29},
    {25, 26, 15}, {23, 24, 16}, {21, 22, 18}, {19, 20, 17}, {13, 14, 3},  {11, 12, 4},  {9, 10, 6},   {7, 8, 5},
}};
// Focus order inside the GYX boxes, per module: status field, id label, version field.
constexpr std::array<std::array<int, 3>, 96> gyxFocus{{
    {0, 2, 1},       {6, 7, 8},       {9, 10, 14},     {11, 12, 13},    {15, 16, 26},    {17, 18, 25},
    {19, 20, 23},    {21, 22, 24},    {27, 28, 38},    {29, 30, 37},    {31, 32, 35},    {33, 34, 36},
    {39, 40, 50},    {41, 42, 49},    {43, 44, 47},    {45, 46, 48},    {52, 54, 53},    {58, 59, 60},
    {61, 62, 65},    {63, 64, 66},    {67, 68, 75},    {69, 70, 76},    {71, 72, 77},    {73, 74, 78},
    {79, 80, 87},    {81, 82, 88},    {83, 84, 89},    {85, 86, 90},    {91, 92, 97},    {93, 94, 100},
    {95, 96, 98},    {102, 101, 99},  {103, 105, 150}, {109, 110, 152}, {112, 113, 153}, {114, 115, 154},
    {118, 119, 155}, {120, 121, 156}, {122, 123, 157}, {124, 125, 158}, {130, 131, 159}, {132, 133, 160},
    {134, 135, 161}, {136, 137, 162}, {142, 143, 163}, {144, 145, 166}, {146, 147, 164}, {149, 148, 165},
    {0, 2, 1},       {6, 7, 8},       {9, 10, 13},     {11, 12, 14},    {15, 16, 23},    {17, 18, 24},
    {19, 20, 25},    {21, 22, 26},    {27, 28, 35},    {29, 30, 36},    {31, 32, 37},    {33, 34, 38},
    {39, 40, 47},    {41, 42, 48},    {43, 44, 49},    {45, 46, 50},    {52, 54, 53},    {58, 59, 60},
    {61, 62, 65},    {63, 64, 66},    {67, 68, 75},    {69, 70, 76},    {71, 72, 77},    {73, 74, 78},
    {79, 80, 87},    {81, 82, 88},    {83, 84, 89},    {85, 86, 90},    {91, 92, 97},    {93, 94, 98},
    {95, 96, 99},    {102, 101, 100}, {103, 104, 137}, {107, 108, 139}, {109, 110, 140}, {111, 112, 141},
    {113, 114, 142}, {115, 116, 143}, {117, 118, 144}, {119, 120, 145}, {121, 122, 146}, {123, 124, 147},
    {125, 126, 148}, {127, 128, 149}, {129, 130, 150}, {131, 132, 151}, {133, 134, 152}, {136, 135, 153},
}};

// GY58: modules 0..15 in the channel-1 box, 16..31 in the channel-0 box. Inside each box the
// columns keep fixed distances from the id column; the "Version" header stands 2 px left of
// its fields.
struct GyGroup {
    int channel;
    int left;
    int idLeft;
    int firstModule;
};

void addGyGroup(Builder &b, const GyGroup &g)
{
    const int statusLeft = g.idLeft + 27;
    const int versionLeft = g.idLeft + 73;
    const bool channel1 = g.channel == 1;
    b.group("groupGY", g.channel, g.left, 6, 135, 449);
    const std::size_t first = b.size();
    b.label(channel1 ? "lblGYch1" : "lblGYch0", -1, g.idLeft, 8, 73, channelCaption[g.channel]);
    b.focus(channel1 ? 52 : 51);
    b.label("lblGY", g.channel, g.idLeft, 25, 25, QStringLiteral("GY"));
    b.focus(channel1 ? 3 : 0);
    b.label("lblGYstatus", g.channel, statusLeft, 25, 42, QStringLiteral("Status"));
    b.focus(channel1 ? 4 : 2);
    b.label("labelGYversion", g.channel, versionLeft - 2, 25, 43, QStringLiteral("Version"));
    b.focus(channel1 ? 5 : 1);
    for (int i = g.firstModule; i < g.firstModule + 16; ++i) {
        const int top = 50 + rowPitch * (i - g.firstModule);
        b.label("lblGYid", i, g.idLeft, top, 22, idText(i));
        b.focus(gyFocus[i][0]);
        b.field("txtGYstatus", i, statusLeft, top, 42);
        b.focus(gyFocus[i][1]);
        b.field("txtGYversion", i, versionLeft, top, 43);
        b.focus(gyFocus[i][2]);
    }
    b.orderByFocus(first);
}

// GYX: modules 0..47 in the channel-1 box, 48..95 in the channel-0 box, each box three columns
// of sixteen rows under their own headers (header indices 1..6, one per column). The channel-0
// box is the channel-1 box moved 392 px right. In the right-hand column the version column
// stands 1 px further left, and headers and rows 1 px higher, than the pattern says.
void addGyxGroup(Builder &b, int channel)
{
    const int box = channel == 1 ? 0 : 1; // 0: the left (channel-1) box, 1: the right one
    const int shift = 392 * box;
    // Focus values of each column's three headers; they differ only in the right-hand column.
    constexpr int headerFocus[2][3][3] = {{{3, 4, 5}, {55, 56, 57}, {106, 107, 151}},
                                          {{3, 4, 5}, {55, 56, 57}, {105, 106, 138}}};
    b.group("groupGYX", channel, 1140 + shift, 6, 389, 449);
    const std::size_t first = b.size();
    b.label(channel == 0 ? "lblGYXch0" : "lblGYXch1", -1, 1150 + shift, 8, 73, channelCaption[channel]);
    b.focus(51);
    for (int m = 0; m < 3; ++m) {
        const bool right = m == 2;
        const int idLeft = 1150 + shift + 128 * m;
        const int versionLeft = idLeft + 73 - (right ? 1 : 0);
        const int header = 3 * box + m + 1;
        const int headerTop = right ? 24 : 25;
        b.label("lblGYX", header, idLeft, headerTop, 25, QStringLiteral("GYX"));
        b.focus(headerFocus[box][m][0]);
        b.label("lblGYXstatus", header, idLeft + 29, headerTop, 42, QStringLiteral("Status"));
        b.focus(headerFocus[box][m][1]);
        b.label("labelGYXversion", header, versionLeft - 2, headerTop, 43, QStringLiteral("Version"));
        b.focus(headerFocus[box][m][2]);
        for (int r = 0; r < 16; ++r) {
            const int i = 48 * box + 16 * m + r;
            const int top = (right ? 49 : 50) + rowPitch * r;
            b.label("lblGYXid", i, idLeft, top, 22, idText(i));
            b.focus(gyxFocus[i][1]);
            b.field("txtGYXstatus", i, idLeft + 27, top, 42);
            b.focus(gyxFocus[i][0]);
            b.field("txtGYXversion", i, versionLeft, top, 43);
            b.focus(gyxFocus[i][2]);
        }
    }
    b.orderByFocus(first);
}

std::vector<ControlDesign> build()
{
    Builder b;
    // The window's own controls follow the designed focus order: NF58 boxes, "Show Channel 0",
    // the system box's captions and fields, WQ and GY58 boxes, the System Type row, the GYX
    // boxes and last "Show Channel 1".
    addNfGroup(b, NfGroup{.channel = 0,
                          .left = 145,
                          .width = 130,
                          .idLeft = 151,
                          .statusLeft = 178,
                          .versionLeft = 221,
                          .versionHeaderLeft = 221,
                          .firstModule = 8});
    addNfGroup(b, NfGroup{.channel = 1,
                          .left = 11,
                          .width = 132,
                          .idLeft = 20,
                          .statusLeft = 45,
                          .versionLeft = 88,
                          .versionHeaderLeft = 90,
                          .firstModule = 0});

    b.onWindow();
    b.checkBox("chkShowChannel0", 174, "Show Channel 0");
    b.label("lblSysStat", -1, 11, 20, 100, QStringLiteral("System Status"));
    b.label("lblProtVer", -1, 11, 45, 100, QStringLiteral("Protocol Version"));
    b.label("lblSysVer", -1, 11, 95, 100, QStringLiteral("System Version"));
    b.label("lblLicense", -1, 11, 120, 100, QStringLiteral("License Code"));
    b.field("txtSysStat", -1, 125, 20, 80);
    b.field("txtProtVer", -1, 125, 45, 80);
    b.field("txtSysVer", -1, 125, 95, 80);
    b.field("txtLicense", -1, 125, 120, 80);

    // clang-format off
    addWqGroup(b, WqGroup{.channel = 0, .left = 569, .width = 294,
                          .captionLeft = 580, .primaryLeft = 680, .secondaryLeft = 763, .secondaryWidth = 71,
                          .idLeft = 579, .typeHeaderLeft = 613, .typeLeft = 611,
                          .statusHeaderLeft = 660, .statusLeft = 666, .versionHeaderLeft = 708, .versionLeft = 711,
                          .status2HeaderLeft = 765, .status2Left = 766, .version2HeaderLeft = 809, .version2Left = 812,
                          .firstModule = 16, .narrowIdModule = 17});
    addWqGroup(b, WqGroup{.channel = 1, .left = 277, .width = 290,
                          .captionLeft = 286, .primaryLeft = 389, .secondaryLeft = 479, .secondaryWidth = 72,
                          .idLeft = 286, .typeHeaderLeft = 318, .typeLeft = 315,
                          .statusHeaderLeft = 371, .statusLeft = 371, .versionHeaderLeft = 414, .versionLeft = 416,
                          .status2HeaderLeft = 471, .status2Left = 471, .version2HeaderLeft = 514, .version2Left = 516,
                          .firstModule = 0, .narrowIdModule = 1});
    // clang-format on
    addGyGroup(b, GyGroup{.channel = 0, .left = 1002, .idLeft = 1011, .firstModule = 16});
    addGyGroup(b, GyGroup{.channel = 1, .left = 865, .idLeft = 875, .firstModule = 0});

    b.onWindow();
    b.label("lblSysType", -1, 11, 70, 100, QStringLiteral("System Type"));
    b.field("txtSysType", -1, 125, 70, 80);

    addGyxGroup(b, 1);
    addGyxGroup(b, 0);

    b.onWindow();
    b.checkBox("chkShowChannel1", 154, "Show Channel 1");
    return b.controls;
}

} // namespace

const std::vector<ControlDesign> &statusControls()
{
    static const std::vector<ControlDesign> controls = build();
    return controls;
}

QString objectName(const QString &name, int index)
{
    return index < 0 ? name : ui::indexedName(name, index);
}

} // namespace statuslayout
