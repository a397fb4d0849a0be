/*
 * Builds the status window from the designed control list, keeps every control in a name-and-index
 * map, and binds the typed member pointers from that map. The row setters turn reported codes into
 * texts through statustext and, for each present module, set that family's channel flag and tick
 * the matching "Show Channel" box. Ticking or unticking a box runs its handler, which keeps at
 * least one channel ticked and calls SetWindowSize. That method packs the shown NF58, WQ and
 * GY58-or-GYX boxes left to right and sets the window width, guarded against the re-entry its own
 * ticking causes.
 */
#include "status/window_status.h"

#include "link/reach.h"
#include "status/status_layout.h"
#include "ui/caption_fit.h"
#include "ui/group_frame.h"
#include "ui/place.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
constexpr int designedWidth = 1932;
constexpr int designedHeight = 464;
} // namespace

windowStatus::windowStatus(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("QuorelNewConfig Status"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    ui::markContentRoot(this);
    // The height stays 464 from here on; the width is only a starting value, replaced by the width
    // SetWindowSize computes.
    setFixedSize(designedWidth, designedHeight);
    // Controls must exist and be placed before fitCaptions measures their captions and before the
    // binds below look them up by name.
    createControls();
    // "#17" has 19 designed pixels: it must never read "#1".
    ui::fitCaptions(this);

    // Each bind reads m_controls; a name not in the design, or a control of another class, leaves
    // the pointer null through qobject_cast.
    txtSysStat = single<QLineEdit>("txtSysStat");
    txtProtVer = single<QLineEdit>("txtProtVer");
    txtSysType = single<QLineEdit>("txtSysType");
    txtSysVer = single<QLineEdit>("txtSysVer");
    txtLicense = single<QLineEdit>("txtLicense");
    chkShowChannel0 = single<QCheckBox>("chkShowChannel0");
    chkShowChannel1 = single<QCheckBox>("chkShowChannel1");
    bindArray(groupNF, "groupNF");
    bindArray(groupWQ, "groupWQ");
    bindArray(groupGY, "groupGY");
    bindArray(groupGYX, "groupGYX");
    bindArray(txtNFstatus, "txtNFstatus");
    bindArray(txtNFversion, "txtNFversion");
    bindArray(txtWQtype, "txtWQtype");
    bindArray(txtWQstatus, "txtWQstatus");
    bindArray(txtWQversion, "txtWQversion");
    bindArray(txtGYstatus, "txtGYstatus");
    bindArray(txtGYversion, "txtGYversion");
    bindArray(txtGYXstatus, "txtGYXstatus");
    bindArray(txtGYXversion, "txtGYXversion");

    // Bound after the design values are in place, so building the window runs no handler.
    // toggled also fires when the program ticks a box, as the design expects.
    connect(chkShowChannel0, &QCheckBox::toggled, this, [this] { chkShowChannel0_Action(chkShowChannel0); });
    connect(chkShowChannel1, &QCheckBox::toggled, this, [this] { chkShowChannel1_Action(chkShowChannel1); });

    ui::placeBesideMain(this, reach::mainWidget());

    // The window opens as it is built, hidden or not: its open event lays the groups out, so a
    // window that has seen no module yet already shows "Show Channel 1" ticked.
    Event_Open();
}

void windowStatus::createControls()
{
    using statuslayout::Kind;
    for (const statuslayout::ControlDesign &design : statuslayout::statusControls()) {
        // Relies on each group box coming earlier in the list than its children, so its entry is
        // already in m_controls.
        QWidget *parent = design.parentName.isEmpty() ? this : control(design.parentName, design.parentIndex);
        QWidget *w = nullptr;
        switch (design.kind) {
        case Kind::Label: {
            auto *label = new QLabel(design.text, parent);
            if (design.centred)
                label->setAlignment(Qt::AlignCenter);
            w = label;
            break;
        }
        case Kind::TextField: {
            auto *field = new QLineEdit(parent);
            // Fields only display reported values; the user cannot edit them.
            field->setReadOnly(true);
            w = field;
            break;
        }
        case Kind::GroupBox:
            // The frame is the outline of the designed rectangle: the channel captions stand
            // just below its top edge.
            w = new GroupFrame(parent);
            break;
        case Kind::CheckBox:
            w = new QCheckBox(design.text, parent);
            break;
        }
        // Object name and map key use the same name and index, so control(name, index) finds the
        // control that statuslayout::objectName names.
        w->setObjectName(statuslayout::objectName(design.name, design.index));
        ui::place(w, design.left, design.top, design.width, design.height);
        // A single control sits under index -1; a repeated name and index would replace the
        // earlier entry.
        m_controls[design.name][design.index] = w;
    }
}

template <class T, std::size_t N> void windowStatus::bindArray(std::array<T *, N> &array, const char *name)
{
    // Member i binds to the control stored as name and index i; a GroupFrame casts to QGroupBox
    // because it derives from it.
    for (std::size_t i = 0; i < N; ++i)
        array[i] = qobject_cast<T *>(control(QString::fromLatin1(name), static_cast<int>(i)));
}

template <class T> T *windowStatus::single(const char *name)
{
    return qobject_cast<T *>(control(QString::fromLatin1(name)));
}

QWidget *windowStatus::control(const QString &name, int index) const
{
    // Two lookups: the name selects the array, then the index selects its member; a single control
    // is member -1.
    const auto array = m_controls.find(name);
    if (array == m_controls.end())
        return nullptr;
    const auto member = array->second.find(index);
    return member == array->second.end() ? nullptr : member->second;
}

void windowStatus::SetStatus(int64_t s)
{
    if (const std::optional<QString> text = statustext::systemStateText(s))
        txtSysStat->setText(*text);
}

void windowStatus::SetProtocolVersion(int64_t v)
{
    txtProtVer->setText(VersionToString(v));
}

QString windowStatus::SetSystemType(int64_t t)
{
    // The returned string is the text just shown, e.g. 10 gives "XIRE" and 4 gives "--".
    txtSysType->setText(statustext::systemTypeText(t));
    return txtSysType->text();
}

void windowStatus::SetSystemVersion(int64_t v)
{
    txtSysVer->setText(VersionToString(v));
}

void windowStatus::SetSystemLicense(int64_t n)
{
    // Shown as a plain decimal number, sign included, without version formatting.
    txtLicense->setText(QString::number(n));
}

bool windowStatus::writeRow(statustext::Family family, QLineEdit *statusField, QLineEdit *versionField, int64_t code,
                            int64_t version)
{
    // Even codes, including 0 and -2, mean absent: both fields show "--" and the version is not
    // read. Since -1 % 2 is -1, a code of -1 counts as present.
    if (!statustext::isPresent(code)) {
        statusField->setText(statustext::absentText());
        versionField->setText(statustext::absentText());
        return false;
    }
    statusField->setText(statustext::moduleStatusText(family, code));
    versionField->setText(VersionToString(version));
    return true;
}

void windowStatus::markChannel(bool channel1, bool &channel1Flag, bool &channel0Flag)
{
    QCheckBox *box = channel1 ? chkShowChannel1 : chkShowChannel0;
    (channel1 ? channel1Flag : channel0Flag) = true;
    // An already ticked box is left alone, so no handler or layout runs for a channel already
    // shown.
    if (!box->isChecked())
        box->setChecked(true);
}

void windowStatus::SetWQPrimary(int64_t i, int64_t status, int64_t kind, int64_t version)
{
    if (i < 0 || i >= static_cast<int64_t>(txtWQtype.size()))
        return;
    // A primary row also sets the type field; an absent module shows "--" there instead of its
    // kind.
    const bool present = writeRow(statustext::Family::WQ, txtWQstatus[i], txtWQversion[i], status, version);
    txtWQtype[i]->setText(present ? statustext::wqKindText(kind) : statustext::absentText());
    // WQ modules 0..15 belong to channel 1 and 16..31 to channel 0.
    if (present)
        markChannel(i < 16, WQch1_Active, WQch0_Active);
}

void windowStatus::SetWQSecondary(int64_t i, int64_t status, int64_t version)
{
    if (i < 0 || i >= static_cast<int64_t>(txtWQtype.size()))
        return;
    // The second half writes fields 32..63 and leaves the type field, channel flags and boxes
    // untouched.
    writeRow(statustext::Family::WQ, txtWQstatus[i + 32], txtWQversion[i + 32], status, version);
}

void windowStatus::SetNF(int64_t i, int64_t status, int64_t version)
{
    if (i < 0 || i >= static_cast<int64_t>(txtNFstatus.size()))
        return;
    // NF58 modules 0..7 are channel 1 and 8..15 channel 0.
    if (writeRow(statustext::Family::NF, txtNFstatus[i], txtNFversion[i], status, version))
        markChannel(i < 8, NFch1_Active, NFch0_Active);
}

void windowStatus::SetGY(int64_t i, int64_t status, int64_t version)
{
    if (i < 0 || i >= static_cast<int64_t>(txtGYstatus.size()))
        return;
    // GY58 modules 0..15 are channel 1 and 16..31 channel 0.
    if (writeRow(statustext::Family::GY, txtGYstatus[i], txtGYversion[i], status, version))
        markChannel(i < 16, GYch1_Active, GYch0_Active);
}

void windowStatus::SetGYX(int64_t i, int64_t status, int64_t version)
{
    if (i < 0 || i >= static_cast<int64_t>(txtGYXstatus.size()))
        return;
    // GYX modules 0..47 are channel 1 and 48..95 channel 0; GYX codes read like GY58 ones.
    if (writeRow(statustext::Family::GY, txtGYXstatus[i], txtGYXversion[i], status, version))
        markChannel(i < 48, GYXch1_Active, GYXch0_Active);
}

int windowStatus::layOutPair(const std::array<QGroupBox *, 2> &boxes, int x)
{
    // Channel 1 goes left of channel 0. A shown box keeps its y and moves to x, then x grows by
    // its width plus a 5-pixel gap, e.g. x 282 and width 300 give 587. A hidden box takes no room.
    for (int channel : {1, 0}) {
        QGroupBox *box = boxes[channel];
        if ((channel == 1 ? chkShowChannel1 : chkShowChannel0)->isChecked()) {
            box->move(x, box->y());
            x += box->width() + 5;
            box->show();
        } else {
            box->hide();
        }
    }
    // The result includes the gap after the last shown box, so the window ends 5 pixels to its
    // right.
    return x;
}

void windowStatus::SetWindowSize()
{
    // Ticking "Show Channel 1" below runs its handler, which asks for this layout again; the
    // run already under way reads the boxes after the tick and finishes the job.
    if (m_layingOut)
        return;
    // The rollback clears the flag on every return path.
    const QScopedValueRollback<bool> guard(m_layingOut, true);

    // At least one channel is ticked before laying out; with both unticked, channel 1 is chosen.
    if (!chkShowChannel0->isChecked())
        chkShowChannel1->setChecked(true);

    // NF58 boxes in the left column under the system box; the WQ groups start at a fixed x.
    int x;
    if (chkShowChannel1->isChecked()) {
        groupNF[1]->move(11, groupNF[1]->y());
        groupNF[1]->show();
        if (chkShowChannel0->isChecked()) {
            // Channel 1 starts at 11, so channel 0 stands 5 pixels to its right.
            groupNF[0]->move(groupNF[1]->width() + 16, groupNF[0]->y());
            groupNF[0]->show();
            x = 282;
        } else {
            groupNF[0]->hide();
            x = 225;
        }
    } else {
        groupNF[1]->hide();
        groupNF[0]->move(11, groupNF[0]->y());
        groupNF[0]->show();
        x = 225;
    }

    x = layOutPair(groupWQ, x);
    // A reported GYX module in either channel replaces both GY58 boxes with the GYX pair.
    if (GYXch1_Active || GYXch0_Active) {
        groupGY[0]->hide();
        groupGY[1]->hide();
        x = layOutPair(groupGYX, x);
    } else {
        groupGYX[0]->hide();
        groupGYX[1]->hide();
        x = layOutPair(groupGY, x);
    }
    // The width follows the shown boxes; the height keeps its designed value.
    setFixedSize(x, height());
}

void windowStatus::ResetWindow()
{
    // The "Show Channel" ticks stay, so the next layout keeps the same channels; only the
    // GY58-or-GYX choice can change, back to GY58.
    NFch0_Active = false;
    NFch1_Active = false;
    WQch0_Active = false;
    WQch1_Active = false;
    GYch0_Active = false;
    GYch1_Active = false;
    GYXch0_Active = false;
    GYXch1_Active = false;
}

void windowStatus::chkShowChannel0_Action(QCheckBox *)
{
    // Unticking channel 0 while channel 1 is unticked ticks channel 1. That tick runs
    // chkShowChannel1_Action, which lays out once, and the call below then lays out again.
    if (!chkShowChannel0->isChecked())
        chkShowChannel1->setChecked(true);
    SetWindowSize();
}

void windowStatus::chkShowChannel1_Action(QCheckBox *)
{
    // The same rule the other way round keeps one channel ticked at all times.
    if (!chkShowChannel1->isChecked())
        chkShowChannel0->setChecked(true);
    SetWindowSize();
}

void windowStatus::Event_Open()
{
    SetWindowSize();
}
