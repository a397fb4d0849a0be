#pragma once

#include "platform/serial_port.h"

#include <functional>

// An in-memory serial line with scripted faults: a port list, ports that refuse to open,
// bytes delivered to the program in any pieces, everything the program wrote, and a port
// that vanishes.
class MemorySerialPort : public SerialPort {
    Q_OBJECT
public:
    using SerialPort::SerialPort;

    QStringList portNames() const override { return ports; }
    bool open(const QString &name) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    qint64 bytesWaiting() const override { return m_input.size(); }
    QByteArray peek(qint64 n) const override { return m_input.left(n); }
    int readByte() override;
    void write(const QByteArray &bytes) override;
    void discardInput() override { m_input.clear(); }

    // Bytes arriving from the unit: appended and announced with one data event.
    void deliver(const QByteArray &bytes);
    // The device disappears: closed, nothing waiting, writes go nowhere.
    void vanish();

    QStringList ports{QStringLiteral("ttyUSB0")};
    QStringList refusing;           // names that fail to open
    QString openedName;
    QByteArray written;             // every byte the program wrote, in order
    QList<QByteArray> writes;       // one entry per write call
    int opens = 0;
    int closes = 0;
    // Called after every write with the bytes written (the simulated unit listens here).
    std::function<void(const QByteArray &)> onWrite;

private:
    bool m_open = false;
    bool m_gone = false;
    QByteArray m_input;
};
