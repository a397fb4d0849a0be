#include "mainwindow/window_main.h"

#include "link/quorel_link.h"
#include "link/reach.h"
#include "link/serial_connection.h"
#include "mainwindow/control_page.h"
#include "mainwindow/main_menu_bar.h"
#include "mainwindow/nf58_page.h"
#include "mainwindow/windows.h"
#include "mainwindow/wq_page.h"
#include "mainwindow/zkx_page.h"
#include "platform/qt_serial_port.h"
#include "ui/background.h"
#include "ui/caption_fit.h"
#include "ui/control.h"
#include "ui/mark_button.h"
#include "ui/place.h"
#include "ui/tab_panel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

windowMain::windowMain(SerialPort *port, QWidget *parent) : QMainWindow(parent)
{
    reach::setMain(this, &TXQ, this);
    setMenuBar(&mainMenuBar());
    setWindowTitle(QStringLiteral("QuorelNewConfig 1.0 Build 04"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);

    auto *content = new QWidget(this);
    content->setFixedSize(550, 520);
    ui::markContentRoot(content);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    if (!port) {
        m_ownPort = std::make_unique<QtSerialPort>();
        port = m_ownPort.get();
    }
    m_port = port;

    buildTopBar(content);

    m_link = std::make_unique<QuorelLink>(*m_port, TXQ, [this] { return chkStop->isChecked(); });
    m_link->setMessageHandler([this](const Queue::QuorelMessage &msg) { ProcessMessage(msg); });

    m_zkx = new ZKxPage(page(PageZKx), TXQ);
    m_wq = new WQPage(page(PageWQ), *this);
    m_nf58 = new NF58Page(page(PageNF58), *this);

    // Control page, with the system state line that the connection writes.
    m_controlPage = std::make_unique<ControlPage>(*this);
    connect(m_controlPage->buttonOpenCarConfigurator, &QPushButton::clicked, this,
            &windowMain::buttonOpenCarConfigurator_Action);
    connect(m_controlPage->buttonOpenBlockControl, &QPushButton::clicked, this,
            &windowMain::buttonOpenBlockControl_Action);

    tmrClockCheck.setInterval(1000);
    tmrClockCheck.setSingleShot(true);
    // The end of the Check MS sweep's countdown: never before its second, or an answer that is
    // still in time would be reported missing.
    tmrClockCheck.setTimerType(Qt::PreciseTimer);
    connect(&tmrClockCheck, &QTimer::timeout, this, &windowMain::tmrClockCheck_Action);

    m_connection = std::make_unique<SerialConnection>(
        *m_port, *m_link, TXQ, SerialConnection::Controls{pumDevices, btnConnect, labelControlStatus});
    connect(btnResetFault, &QPushButton::clicked, m_connection.get(), &SerialConnection::ResetFault);
    connect(btnStatus, &QPushButton::clicked, this, &windowMain::btnStatus_Action);

    // Construction proper: the queue exists empty; the port list is filled with no row selected.
    m_connection->fillPortList();

    // The WQ page starts formatted for no module; its fields' designed background becomes the
    // default one; the contents of its setting groups stand ControlOffset below each group's top.
    m_wq->FormatWQtab(false, false, false, false);
    DefaultBackground = ui::background(m_wq->txtHFI);
    m_wq->alignGroupContents(int(ControlOffset));

    // Captions the top bar and the Control page show later, then the content's font.
    ui::alsoShows(btnConnect, {QStringLiteral("Disconnect")});
    ui::alsoShows(labelControlStatus, {QStringLiteral("System Status = Fault"), QStringLiteral("System Status = Stop"),
                                       QStringLiteral("System Status = Run")});
    ui::fitCaptions(this);
}

windowMain::~windowMain()
{
    reach::forgetMain(this);
    // The link and the connection refer to the port: they go first.
    m_connection.reset();
    m_link.reset();
}

void windowMain::buildTopBar(QWidget *content)
{
    labelSerialDevices = ui::control<QLabel>(content, "labelSerialDevices", 13, 11, 65, 20);
    labelSerialDevices->setText(QStringLiteral("Serial Port:"));

    pumDevices = ui::control<QComboBox>(content, "pumDevices", 88, 9, 106, 22);

    btnConnect = ui::control<QPushButton>(content, "btnConnect", 204, 9, 90, 22);
    btnConnect->setText(QStringLiteral("Connect"));
    btnConnect->setEnabled(false);

    btnResetFault = ui::control<QPushButton>(content, "btnResetFault", 362, 9, 91, 22);
    btnResetFault->setText(QStringLiteral("Reset Fault"));

    btnStatus = ui::control<QPushButton>(content, "btnStatus", 458, 9, 80, 22);
    btnStatus->setText(QStringLiteral("Status"));

    chkStop = ui::control<QCheckBox>(content, "chkStop", 300, 11, 58, 20);
    chkStop->setText(QStringLiteral("Stop"));
    chkStop->setChecked(true);

    tabMain = new TabPanel({QStringLiteral("ZK-x"), QStringLiteral("WQxx/XIRE-s"), QStringLiteral("NF58"),
                            QStringLiteral("Control")},
                           content);
    tabMain->setObjectName(QStringLiteral("tabMain"));
    ui::place(tabMain, 13, 43, 525, 468);

    for (QPushButton *b : {btnConnect, btnResetFault, btnStatus})
        b->setAutoDefault(false);

    // Keyboard order: port, Connect, Reset Fault, Status, Stop, then the tab panel.
    QWidget::setTabOrder(pumDevices, btnConnect);
    QWidget::setTabOrder(btnConnect, btnResetFault);
    QWidget::setTabOrder(btnResetFault, btnStatus);
    QWidget::setTabOrder(btnStatus, chkStop);
    QWidget::setTabOrder(chkStop, tabMain->tabBar());
}

QWidget *windowMain::page(Page p) const
{
    return tabMain->page(p);
}

SerialPort &windowMain::Quorel()
{
    return *m_port;
}

void windowMain::SendQuorel(int64_t mode)
{
    m_link->SendQuorel(mode);
}

void windowMain::Event_Close()
{
    Windows::closeSingleInstances();
    for (const QPointer<QWidget> &w : BlockControlWindow) {
        if (w)
            w->close();
    }
    for (size_t n = 0; n < CarControlWindow.size(); ++n) {
        if (QPointer<QWidget> w = CarControlWindow[n])
            w->close();
        if (QPointer<QWidget> w = CarConfiguratorWindow[n])
            w->close();
    }
}

void windowMain::closeEvent(QCloseEvent *event)
{
    Event_Close();
    event->accept();
}
