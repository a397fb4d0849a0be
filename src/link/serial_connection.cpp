/*
 * Handles the port list, the Connect button and the link's reply time-out, all driven by
 * App().ConnectionStatus. From status 0 the button opens the selected port, locks the list, sets
 * status 1 and sends a probe frame; from status 2 it closes the port and restores the disconnected
 * controls. A time-out repeats the last frame up to four times and otherwise gives up, which
 * closes the port and empties the transmit queue. The 500 ms list timer runs only while no port is
 * open.
 */
#include "link/serial_connection.h"

#include "core/confirm_connection.h"
#include "core/log_writer.h"
#include "core/quorel_new_config.h"
#include "link/queue.h"
#include "link/quorel_link.h"
#include "platform/dialogs.h"
#include "platform/serial_port.h"
#include "ui/text_colour.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

SerialConnection::SerialConnection(SerialPort &port, QuorelLink &link, Queue &txq, Controls controls,
                                   QObject *parent)
    : QObject(parent), m_port(port), m_link(link), m_txq(txq), m_ui(controls)
{
    tmrDeviceListUpdater.setInterval(500);
    connect(&tmrDeviceListUpdater, &QTimer::timeout, this, &SerialConnection::tmrDeviceListUpdater_Action);
    connect(&m_link.tmrReceiveTimeout, &QTimer::timeout, this, &SerialConnection::tmrReceiveTimeout_Action);
    connect(m_ui.pumDevices, &QComboBox::currentIndexChanged, this, &SerialConnection::pumDevices_Change);
    connect(m_ui.btnConnect, &QPushButton::clicked, this, &SerialConnection::btnConnect_Action);
    tmrDeviceListUpdater.start();
}

void SerialConnection::fillPortList()
{
    refillPortList(m_port.portNames());
}

void SerialConnection::refillPortList(const QStringList &names)
{
    m_ui.pumDevices->clear();
    m_ui.pumDevices->addItems(names);
    // QComboBox selects its first row by itself; the user picks the port.
    m_ui.pumDevices->setCurrentIndex(-1);
    // Called directly, so Connect stays disabled until a row is picked.
    pumDevices_Change();
}

void SerialConnection::pumDevices_Change()
{
    m_ui.btnConnect->setEnabled(m_ui.pumDevices->currentIndex() != -1);
}

void SerialConnection::tmrDeviceListUpdater_Action()
{
    const QStringList names = m_port.portNames();
    // Only a change in the number of ports refills the list, and a refill drops the current
    // selection.
    if (m_ui.pumDevices->count() == names.size())
        return;
    refillPortList(names);
}

void SerialConnection::btnConnect_Action()
{
    QuorelNewConfig &app = App();
    if (app.ConnectionStatus == 0) {
        // The port named in the selected row, not an index into a list fetched again now.
        const QString name = m_ui.pumDevices->currentText();
        // An index below 0 means nothing is selected; either that or a failed open ends in a beep
        // and a box, and the status stays 0.
        if (m_ui.pumDevices->currentIndex() < 0 || !m_port.open(name)) {
            dialogs().beep();
            dialogs().messageBox(QStringLiteral("The selected serial device could not be opened."));
            return;
        }
        m_ui.pumDevices->setEnabled(false);
        // The list stays frozen while a port is open, so no refill can clear the selection in use.
        tmrDeviceListUpdater.stop();
        app.ConnectionStatus = 1;
        // Status 1 lasts until the first good reply, which the main window's reply handling uses
        // to complete the connection.
        m_link.SendQuorel(QuorelLink::Probe);
    } else if (app.ConnectionStatus == 2) {
        // The reply timer is stopped before the port closes, so no repeat is written to a closed
        // port.
        m_link.tmrReceiveTimeout.stop();
        m_port.close();
        app.ConnectionStatus = 0;
        app.ControlStatus = 0;
        m_ui.labelControlStatus->setText(QStringLiteral("System Status = Disconnected"));
        ui::setTextColour(m_ui.labelControlStatus, 0x000000);
        m_ui.btnConnect->setText(QStringLiteral("Connect"));
        m_ui.pumDevices->setEnabled(true);
        if (logOpen())
            logText(QStringLiteral("Disconnected") + lineEnd);
        tmrDeviceListUpdater.start();
    }
}

void SerialConnection::tmrReceiveTimeout_Action()
{
    // Retries counts repeats of the current frame: with 0..3 another repeat goes out, so a frame
    // is sent at most five times. At status 3 no repeat is tried.
    if (m_link.Retries < 4 && App().ConnectionStatus < 3) {
        if (logOpen())
            logText(QStringLiteral("Timeout, retry ") + QString::number(m_link.Retries + 1) + lineEnd);
        m_link.SendQuorel(QuorelLink::Repeat);
        return;
    }
    giveUp();
}

void SerialConnection::giveUp()
{
    QuorelNewConfig &app = App();
    {
        // No serial data reaches the link while the box is open: the port is about to close.
        QuorelLink::Hold hold(m_link);
        // With the log open, the message goes only to the log and no box appears, except at status
        // 3.
        if (app.ConnectionStatus == 3) {
            dialogs().messageBox(QStringLiteral("Your ZK-E/ZK-L is put in Transparent Mode") + lineEnd +
                                 QStringLiteral("Reboot your ZK-E/ZK-L to restart normal operation"));
        } else if (logOpen()) {
            logText(QStringLiteral("No response received, Disconnecting ...") + lineEnd);
        } else {
            dialogs().messageBox(QStringLiteral("No response received, Disconnecting ..."));
        }
    }
    m_port.close();
    m_ui.btnConnect->setText(QStringLiteral("Connect"));
    app.ConnectionStatus = 0;
    // The queue is cleared so that messages meant for the lost connection are not sent when the
    // next connection starts.
    m_txq.Clear();
    m_ui.pumDevices->setEnabled(true);
    tmrDeviceListUpdater.start();
}

void SerialConnection::ResetFault()
{
    if (!ConfirmConnectionStatus())
        return;
    const Queue::QuorelMessage msg = makeMessage({1, 0});
    if (logOpen())
        logText(QStringLiteral("Resetting Fault State") + lineEnd);
    // The message waits in the queue and goes out with a later Next frame; a full queue drops it.
    m_txq.Put(msg);
}
