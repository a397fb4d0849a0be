#pragma once

#include "platform/port_list_cache.h"
#include "platform/serial_port.h"

#include <QSerialPort>

// SerialPort over QSerialPort: 19200 baud, 8 data bits, odd parity, 1 stop bit, no flow
// control, DTR and RTS off. A port that goes away while open (a USB adapter pulled) is
// closed at once, so the link stops reading and its reply time-out ends the connection.
// The port list is enumerated again only when the machine's terminal devices have changed.
class QtSerialPort : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject *parent = nullptr);
    // With the port list taken from other sources than the machine's.
    explicit QtSerialPort(PortListCache portList, QObject *parent = nullptr);

    QStringList portNames() const override;
    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override;
    qint64 bytesWaiting() const override;
    QByteArray peek(qint64 n) const override;
    int readByte() override;
    void write(const QByteArray &bytes) override;
    void discardInput() override;

private:
    void onError(QSerialPort::SerialPortError error);

    mutable QSerialPort m_port;
    mutable PortListCache m_portList;
};
