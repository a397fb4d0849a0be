#pragma once

#include <QObject>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
class Queue;
class QuorelLink;
class SerialPort;

// The top bar's connection behaviour: the port list and its 500 ms refresher, Connect and
// Disconnect, the reply time-out that repeats a frame four times and then gives up, and
// Reset Fault.
class SerialConnection : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QComboBox *pumDevices;
        QPushButton *btnConnect;
        QLabel *labelControlStatus;
    };

    SerialConnection(SerialPort &port, QuorelLink &link, Queue &txq, Controls controls, QObject *parent = nullptr);

    // Fills the port pop-up once, with no row selected.
    void fillPortList();

    void pumDevices_Change();
    void tmrDeviceListUpdater_Action();
    void btnConnect_Action();
    void tmrReceiveTimeout_Action();
    void ResetFault();

    QTimer tmrDeviceListUpdater;

private:
    void refillPortList(const QStringList &names);
    void giveUp();

    SerialPort &m_port;
    QuorelLink &m_link;
    Queue &m_txq;
    Controls m_ui;
};
