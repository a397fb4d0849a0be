#pragma once

#include "core/window_registry.h"
#include "dispatch/subsystem_table.h"
#include "link/queue.h"

#include <QColor>
#include <QMainWindow>
#include <QTimer>
#include <memory>

class NF58Page;
class QCheckBox;
class QComboBox;
class ControlPage;
class QLabel;
class QPushButton;
class QuorelLink;
class SerialConnection;
class SerialPort;
class TabPanel;
class WQPage;
class ZKxPage;

// The main window: the top bar, the tab panel with its four pages, and the program's shared
// state: the transmit queue, the link, the system state, the module tables and the
// registries of the per-block and per-decoder windows. The link lives in QuorelLink and the
// top bar's connection behaviour in SerialConnection; both are parts of this window. The other
// windows reach it through core/reach.h: the window, its transmit queue and its registries.
class windowMain : public QMainWindow, public WindowRegistries {
    Q_OBJECT
public:
    // port: the serial line to use; nullptr uses the machine's serial ports.
    explicit windowMain(SerialPort *port = nullptr, QWidget *parent = nullptr);
    ~windowMain() override;

    // Top bar.
    QLabel *labelSerialDevices;
    QComboBox *pumDevices;
    QPushButton *btnConnect;
    QPushButton *btnResetFault;
    QPushButton *btnStatus;
    QCheckBox *chkStop;
    TabPanel *tabMain;
    enum Page { PageZKx, PageWQ, PageNF58, PageControl };
    QWidget *page(Page p) const;

    // The module pages.
    ZKxPage &zkx() { return *m_zkx; }
    WQPage &wq() { return *m_wq; }
    NF58Page &nf58() { return *m_nf58; }

    // Control page: the system state line; the page builds it with its other controls.
    QLabel *labelControlStatus;
    ControlPage &controlPage() { return *m_controlPage; }

    // The serial line and the link over it.
    SerialPort &Quorel();
    QuorelLink &link() { return *m_link; }
    SerialConnection &connection() { return *m_connection; }
    QTimer tmrClockCheck;

    // The transmit queue: every message for the unit is put here.
    Queue TXQ;

    void SendQuorel(int64_t mode);
    // Handles every good reply frame and always ends by sending the next frame.
    void ProcessMessage(const Queue::QuorelMessage &msg);

    // Status discovery: the Status button starts it; replies move it on.
    void btnStatus_Action();
    void GetSystemStatus();

    // Replies to the WQ and NF58 pages' parameter requests.
    void AnalyseWQpar(const Queue::QuorelMessage &msg);
    void AnalyseNFpar(const Queue::QuorelMessage &msg);

    // Check MS (ms_check.cpp). The WQ page's btnMS(1), captioned "Check MS", starts the sweep
    // (CheckMS); while GetSubSystemClockCounter is above 0, AnalyseWQpar hands every reply to
    // AnalyseWQsweepReply; AnalyseWQclockData ends the sweep and writes the report, when the
    // last answer is in or when tmrClockCheck runs out.
    void CheckMS();
    void AnalyseWQsweepReply(const Queue::QuorelMessage &msg);
    void AnalyseWQclockData();
    void tmrClockCheck_Action();

    // System state as the unit reports it.
    int64_t ProtocolVersion = 0;
    int64_t SystemType = 0;
    int64_t SystemVersion = 0;
    int64_t SystemLicense = 0;
    int64_t GYXenabled = 0;
    int64_t GetSystemStatusState = 0;
    int64_t GetSubSystemStatusCounter = 0;
    int64_t GetSubSystemClockCounter = 0;

    // Module tables: NF58 0..15, WQ 0..31 with second halves at n + 32, GY58 0..31, GYX 0..95.
    NFTable NFtable{};
    WQTable WQtable{};
    GYTable GYtable{};
    GYXTable GYXtable{};

    // The registries of the open per-block and per-decoder windows (BlockControlWindow,
    // CarControlWindow, CarConfiguratorWindow) are WindowRegistries; each window empties its
    // entry as it closes.
    // "Open KVD Configurator": opens or brings forward the configurator of decoder Car.
    void buttonOpenCarConfigurator_Action();
    // "Open Block Control": opens the window of the block in the Block field, or shows it again.
    void buttonOpenBlockControl_Action();

    // Page state.
    QColor DefaultBackground;
    int64_t ControlOffset = 7;
    uint8_t Block = 0;
    int64_t Car = 1;
    uint8_t HFIlevel = 0;
    uint8_t SourceBlock = 0;
    uint8_t DestinationBlock = 0;
    uint8_t JTmodule = 0;
    uint8_t JTinstruction = 0;
    uint8_t JTparameter = 0;
    int64_t JToutput = 0;
    uint8_t NFmodule = 0;
    int64_t NFoutput = 0;
    uint8_t GYmodule = 0;
    uint8_t GYpin = 0;
    uint8_t GYaspect = 0;
    uint8_t NFtime = 0;
    int64_t NFdevice = 0;
    uint8_t LastNFdevice = 0;

    // Closes every other window: the single-instance windows, then the block-control windows
    // by block number, then for each decoder its car-control and its configurator window.
    void Event_Close();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTopBar(QWidget *content);

    // Handling of received messages.
    void showSystemState();
    void protocolVersionReply(const Queue::QuorelMessage &msg);
    void systemTypeReply(const Queue::QuorelMessage &msg);
    void licenceCodeReply(const Queue::QuorelMessage &msg);
    void countModuleReply();
    void wqStatusReply(const Queue::QuorelMessage &msg);
    void wqSecondStatusReply(const Queue::QuorelMessage &msg);
    void nfStatusReply(const Queue::QuorelMessage &msg);
    void gyStatusReply(const Queue::QuorelMessage &msg);
    void gyxStatusReply(const Queue::QuorelMessage &msg);
    void completeStatusDiscovery();
    void unitConfigurationReply(const Queue::QuorelMessage &msg);
    // What the replies show on the pages.
    void clearZKxConfigMark();
    void showSystemType(const QString &text);
    void showZKxConfig(int value);
    void rebuildModulePopups();

    std::unique_ptr<SerialPort> m_ownPort;
    SerialPort *m_port;
    std::unique_ptr<QuorelLink> m_link;
    std::unique_ptr<SerialConnection> m_connection;
    std::unique_ptr<ControlPage> m_controlPage;
    ZKxPage *m_zkx;   // owned by their tab pages
    WQPage *m_wq;
    NF58Page *m_nf58;
};
