/*
 * Handles each reply from the unit. It first completes a pending connection and refreshes the
 * shown system state, then logs the frame and routes identification and module status replies.
 * After that it checks whether status discovery has finished, and last it routes speed, feedback,
 * overcurrent, parameter and configuration replies. Status replies decrement
 * GetSubSystemStatusCounter and fill the WQ, NF, GY and GYX tables; once the counter is zero in
 * state 3, completeStatusDiscovery turns the tables into the status window and the module pop-ups.
 * A FinalSend guard sends the next frame after each message.
 */
#include "core/log_writer.h"
#include "core/quorel_new_config.h"
#include "dispatch/message_patterns.h"
#include "dispatch/module_status.h"
#include "dispatch/receivers.h"
#include "feedback/window_fbmonitor.h"
#include "link/frame.h"
#include "link/link_numbers.h"
#include "link/quorel_link.h"
#include "log/window_ocdlog.h"
#include "mainwindow/window_main.h"
#include "mainwindow/windows.h"
#include "status/window_status.h"
#include "ui/show_in_front.h"
#include "ui/text_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Sends the next frame when the handling of a reply ends, however it ends: a reply is always
// followed by exactly one frame, or the link would stall.
class FinalSend {
public:
    explicit FinalSend(windowMain &w) : m_w(w) {}
    // SendQuorel(0) runs in the destructor, so it happens on every return path and also while an
    // exception unwinds.
    ~FinalSend() { m_w.SendQuorel(0); }
    FinalSend(const FinalSend &) = delete;
    FinalSend &operator=(const FinalSend &) = delete;

private:
    windowMain &m_w;
};

// One of the three shown states: the ControlStatus code it stores, the label text and its colour.
struct ShownState {
    int64_t controlStatus;
    const char *text;
    QRgb colour;
};

} // namespace

void windowMain::ProcessMessage(const Queue::QuorelMessage &msg)
{
    // Declared first so it is destroyed last, after every handler below has run.
    FinalSend finalSend(*this);
    QuorelNewConfig &app = App();

    // A pending connection is complete with the first good reply, whatever it holds.
    if (app.ConnectionStatus == 1) {
        // 1 means pending and 2 connected.
        app.ConnectionStatus = 2;
        btnConnect->setText(QStringLiteral("Disconnect"));
        clearZKxConfigMark();
        if (logOpen())
            logText(QStringLiteral("Connected ...") + lineEnd);
    }

    if (app.ConnectionStatus == 2)
        showSystemState();

    // Messages of zero length are not logged.
    if (msg.Length > 0 && logOpen())
        logText(frame::rxLine(msg));

    // Classified once; the two switches split the kinds around the discovery check.
    const MessageKind kind = classify(msg);
    switch (kind) {
    case MessageKind::ProtocolVersion:
        protocolVersionReply(msg);
        break;
    case MessageKind::SystemType:
        systemTypeReply(msg);
        break;
    case MessageKind::LicenceCode:
        licenceCodeReply(msg);
        break;
    case MessageKind::WQStatus:
        wqStatusReply(msg);
        break;
    case MessageKind::WQSecondStatus:
        wqSecondStatusReply(msg);
        break;
    case MessageKind::NFStatus:
        nfStatusReply(msg);
        break;
    case MessageKind::GYStatus:
        gyStatusReply(msg);
        break;
    case MessageKind::GYXStatus:
        gyxStatusReply(msg);
        break;
    default:
        break;
    }

    // Completion of the status discovery is checked on every message, after the module replies.
    if (GetSystemStatusState == 3 && GetSubSystemStatusCounter == 0)
        completeStatusDiscovery();

    switch (kind) {
    case MessageKind::BlockSpeed:
        // A block window that is empty or not a BlockSpeedReceiver is skipped.
        if (auto *receiver = dynamic_cast<BlockSpeedReceiver *>(BlockControlWindow[blockOf(msg)].data()))
            receiver->SetAnalogSpeed(msg.Data(2));
        break;
    case MessageKind::Feedback:
        // Feedback is forwarded only while the monitor option is on and existingFbMonitor returns
        // a window.
        if (app.FBmonitor) {
            if (FeedbackReceiver *receiver = Windows::existingFbMonitor())
                receiver->UpdateFeedback(feedbackAddress(msg), feedbackState(msg));
        }
        break;
    case MessageKind::Overcurrent:
        // The log comes up in front; the keyboard stays with whatever window the user types in.
        Windows::ocdLog()->AddLog(blockOf(msg), overcurrentState(msg));
        ui::showWithoutFocus(Windows::ocdLog());
        break;
    case MessageKind::WQParameter:
        AnalyseWQpar(msg);
        break;
    case MessageKind::NFParameter:
        AnalyseNFpar(msg);
        break;
    case MessageKind::UnitConfiguration:
        unitConfigurationReply(msg);
        break;
    default:
        break;
    }
}

void windowMain::showSystemState()
{
    static constexpr ShownState fault{1, "System Status = Fault", 0xFF0000};
    static constexpr ShownState stop{2, "System Status = Stop", 0x0000FF};
    static constexpr ShownState run{3, "System Status = Run", 0x00A000};

    const int64_t fault_ = m_link->SystemFault;
    // The status window gets hold × 2 + fault: hold 1 with no fault gives 2.
    Windows::status()->SetStatus(m_link->SystemHold * 2 + fault_);
    // A fault wins over Stop; without a fault, the Stop box chooses between Stop and Run.
    const ShownState &shown = fault_ != 0 ? fault : chkStop->isChecked() ? stop : run;
    // The label and its colour are rewritten only when the shown state changes.
    if (App().ControlStatus == shown.controlStatus)
        return;
    App().ControlStatus = shown.controlStatus;
    labelControlStatus->setText(QString::fromLatin1(shown.text));
    ui::setTextColour(labelControlStatus, shown.colour);
}

void windowMain::protocolVersionReply(const Queue::QuorelMessage &msg)
{
    ProtocolVersion = getVersion(msg.Data(2), msg.Data(3));
    Windows::status()->SetProtocolVersion(ProtocolVersion);
    // In discovery state 1 the version reply lets GetSystemStatus take its next step.
    if (GetSystemStatusState == 1)
        GetSystemStatus();
}

void windowMain::systemTypeReply(const Queue::QuorelMessage &msg)
{
    SystemType = msg.Data(2);
    SystemVersion = getVersion(msg.Data(3), msg.Data(4));
    windowStatus *status = Windows::status();
    showSystemType(status->SetSystemType(SystemType));
    status->SetSystemVersion(SystemVersion);
    // In state 10 with system type 10, the unit itself fills WQ slot 0, and its second-half slot
    // 32 is marked absent.
    if (GetSystemStatusState == 10 && SystemType == 10) {
        // An XIRE that is itself the unit is WQ module 0.
        WQtable[0].Status = 1;
        WQtable[0].Kind = 3;
        WQtable[0].Version = SystemVersion;
        WQtable[32].Status = 0;
        WQtable[32].Kind = 0;
        WQtable[32].Version = 0;
        status->SetWQPrimary(0, WQtable[0].Status, WQtable[0].Kind, WQtable[0].Version);
        status->SetWQSecondary(0, WQtable[32].Status, WQtable[32].Version);
    }
}

void windowMain::licenceCodeReply(const Queue::QuorelMessage &msg)
{
    SystemLicense = msg.Data(3);
    Windows::status()->SetSystemLicense(SystemLicense);
    // For such a unit the licence reply moves discovery to state 3, where the completion check in
    // ProcessMessage can end it.
    if (GetSystemStatusState == 10 && SystemType == 10)
        GetSystemStatusState = 3;
}

void windowMain::countModuleReply()
{
    // The counter never goes below zero, even for replies that were never requested.
    if (GetSubSystemStatusCounter > 0)
        --GetSubSystemStatusCounter;
}

void windowMain::wqStatusReply(const Queue::QuorelMessage &msg)
{
    countModuleReply();
    // The module number wraps into the 32 primary slots; slots 32..63 hold the second halves.
    const int i = msg.Data(2) % 32;
    SubSystemTable &row = WQtable[i];
    if (modulestatus::store(row, msg.Data(3), msg.Data(4), msg.Data(5))) {
        // Kind is the low three bits of byte 3 plus one, so 1..8.
        row.Kind = static_cast<uint8_t>(msg.Data(3) % 8 + 1);
        if (row.Kind == 2) {
            // A WQ71: its second half answers at its own address.
            TXQ.Put(modulestatus::wqSecondHalfRequest(i));
            // The extra request is counted, so discovery also waits for its reply.
            ++GetSubSystemStatusCounter;
        }
    }
    // Each primary reply resets the second half's status, kind and version but keeps its MSMode
    // and ClockState; a WQ71's second-half reply fills them again.
    WQtable[i + 32] = SubSystemTable{0, 0, 0, WQtable[i + 32].MSMode, WQtable[i + 32].ClockState};
    windowStatus *status = Windows::status();
    status->SetWQPrimary(i, row.Status, row.Kind, row.Version);
    status->SetWQSecondary(i, WQtable[i + 32].Status, WQtable[i + 32].Version);
}

void windowMain::wqSecondStatusReply(const Queue::QuorelMessage &msg)
{
    countModuleReply();
    const int i = msg.Data(2);
    SubSystemTable &row = WQtable[i + 32];
    if (modulestatus::store(row, msg.Data(3), msg.Data(4), msg.Data(5)))
        row.Kind = 2;
    Windows::status()->SetWQSecondary(i, row.Status, row.Version);
}

void windowMain::nfStatusReply(const Queue::QuorelMessage &msg)
{
    countModuleReply();
    const int d = msg.Data(2);
    // Addresses map onto 16 slots: d 0..7 gives 0..7 and 16..23 gives 8..15. For example, 19 gives
    // 19 % 8 = 3 plus 8 = 11.
    const int i = (d % 8) + ((d / 16) % 2) * 8;
    SubSystemTable &row = NFtable[i];
    modulestatus::store(row, msg.Data(3), msg.Data(4), msg.Data(5));
    Windows::status()->SetNF(i, row.Status, row.Version);
}

void windowMain::gyStatusReply(const Queue::QuorelMessage &msg)
{
    countModuleReply();
    const int i = msg.Data(2) % 32;
    SubSystemTable &row = GYtable[i];
    modulestatus::store(row, msg.Data(3), msg.Data(4), msg.Data(5));
    Windows::status()->SetGY(i, row.Status, row.Version);
}

void windowMain::gyxStatusReply(const Queue::QuorelMessage &msg)
{
    countModuleReply();
    // GYX replies carry the slot in byte 3 and their status fields one byte later than the other
    // kinds.
    const int i = msg.Data(3);
    SubSystemTable &row = GYXtable[i];
    modulestatus::store(row, msg.Data(4), msg.Data(5), msg.Data(6));
    Windows::status()->SetGYX(i, row.Status, row.Version);
}

void windowMain::completeStatusDiscovery()
{
    // Reset first, so the completion check in ProcessMessage does not fire again on the next
    // message.
    GetSystemStatusState = 0;
    if (logOpen())
        logText(QStringLiteral("Status Complete") + lineEnd);
    windowStatus *status = Windows::status();
    status->chkShowChannel0->setChecked(modulestatus::channel0Present(WQtable, GYtable, NFtable, GYXtable));
    status->SetWindowSize();
    ui::showInFront(status);
    // Rebuilding the pop-ups makes the newly found modules selectable on the WQ and NF58 pages.
    rebuildModulePopups();
}

void windowMain::unitConfigurationReply(const Queue::QuorelMessage &msg)
{
    const int v = configurationValue(msg);
    // In discovery state 1, a configuration reply with byte 1 = 14 sets the GYX flag instead of
    // being shown: GYXenabled = v / 128, so v from 128 to 255 gives 1.
    if (GetSystemStatusState == 1 && msg.Data(1) == 14) {
        GYXenabled = v / 128;
        GetSystemStatusState = 2;
        GetSystemStatus();
        return;
    }
    showZKxConfig(v);
}
