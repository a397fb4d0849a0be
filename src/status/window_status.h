#pragma once

#include "status/status_texts.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>

class QCheckBox;
class QGroupBox;
class QLineEdit;

// The status window: the system box (state, protocol version, type, firmware version and
// licence code) and, right of it, one group box per module family and channel with a row per
// module. The main window's reply handling writes the rows through the setters; the two
// "Show Channel" boxes choose which channels are shown, and SetWindowSize lays the shown groups
// out side by side.
// A single instance, created hidden: it becomes visible only when shown.
class windowStatus : public QWidget {
    Q_OBJECT
public:
    explicit windowStatus(QWidget *parent = nullptr);

    // Channel flags: true once a present module of that family and channel was reported,
    // false again only by ResetWindow. The GYX pair chooses the GYX groups over the GY58 ones.
    bool NFch0_Active = false;
    bool NFch1_Active = false;
    bool WQch0_Active = false;
    bool WQch1_Active = false;
    bool GYch0_Active = false;
    bool GYch1_Active = false;
    bool GYXch0_Active = false;
    bool GYXch1_Active = false;

    // -1 not connected, 0 normal, 1 fault, 2 hold, 3 fault and hold; other values change nothing.
    void SetStatus(int64_t s);
    void SetProtocolVersion(int64_t v);
    // Returns the text shown.
    QString SetSystemType(int64_t t);
    void SetSystemVersion(int64_t v);
    void SetSystemLicense(int64_t n);
    // Module rows: an odd status code is a present module. Rows outside the family's range
    // (WQ 0..31, NF58 0..15, GY58 0..31, GYX 0..95) are ignored.
    void SetWQPrimary(int64_t i, int64_t status, int64_t kind, int64_t version);
    void SetWQSecondary(int64_t i, int64_t status, int64_t version);
    void SetNF(int64_t i, int64_t status, int64_t version);
    void SetGY(int64_t i, int64_t status, int64_t version);
    void SetGYX(int64_t i, int64_t status, int64_t version);
    static QString VersionToString(int64_t v) { return statustext::VersionToString(v); }

    // Places the shown group boxes left to right and sets the window's width.
    void SetWindowSize();
    // Clears the eight channel flags; texts, boxes and layout stay.
    void ResetWindow();

    void chkShowChannel0_Action(QCheckBox *box);
    void chkShowChannel1_Action(QCheckBox *box);
    // The window's open event: runs once, when the window is built (it is built hidden).
    void Event_Open();

    // A control by its designed name (and index for an array member); nullptr when there is none.
    QWidget *control(const QString &name, int index = -1) const;

    // The controls the window's logic works with.
    QLineEdit *txtSysStat;
    QLineEdit *txtProtVer;
    QLineEdit *txtSysType;
    QLineEdit *txtSysVer;
    QLineEdit *txtLicense;
    QCheckBox *chkShowChannel0;
    QCheckBox *chkShowChannel1;
    // Index = channel.
    std::array<QGroupBox *, 2> groupNF;
    std::array<QGroupBox *, 2> groupWQ;
    std::array<QGroupBox *, 2> groupGY;
    std::array<QGroupBox *, 2> groupGYX;
    // Index = module; the WQ status and version fields of a WQ71's second half at module + 32.
    std::array<QLineEdit *, 16> txtNFstatus;
    std::array<QLineEdit *, 16> txtNFversion;
    std::array<QLineEdit *, 32> txtWQtype;
    std::array<QLineEdit *, 64> txtWQstatus;
    std::array<QLineEdit *, 64> txtWQversion;
    std::array<QLineEdit *, 32> txtGYstatus;
    std::array<QLineEdit *, 32> txtGYversion;
    std::array<QLineEdit *, 96> txtGYXstatus;
    std::array<QLineEdit *, 96> txtGYXversion;

private:
    void createControls();
    template <class T, std::size_t N> void bindArray(std::array<T *, N> &array, const char *name);
    template <class T> T *single(const char *name);

    // Writes a module row; returns whether the module is present.
    static bool writeRow(statustext::Family family, QLineEdit *statusField, QLineEdit *versionField, int64_t status,
                         int64_t version);
    // Marks a present module's channel: its flag, and its "Show Channel" box ticked.
    void markChannel(bool channel1, bool &channel1Flag, bool &channel0Flag);
    // Lays a family's two boxes out from x, channel 1 first; returns the next free x.
    int layOutPair(const std::array<QGroupBox *, 2> &boxes, int x);

    std::map<QString, std::map<int, QWidget *>> m_controls;
    bool m_layingOut = false;
};
