#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

// The serial line as the link sees it: a port chosen by name, bytes that can be looked at
// before they are taken, and a signal when bytes arrive. The desktop adapter wraps
// QSerialPort; tests use an in-memory double.
class SerialPort : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Names of the machine's serial ports, in the platform's order.
    virtual QStringList portNames() const = 0;
    // Opens the named port with the fixed line settings; false when it cannot be opened.
    virtual bool open(const QString &name) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual qint64 bytesWaiting() const = 0;
    // The first n waiting bytes, left waiting.
    virtual QByteArray peek(qint64 n) const = 0;
    // Takes one waiting byte; -1 when none is waiting.
    virtual int readByte() = 0;
    virtual void write(const QByteArray &bytes) = 0;
    virtual void discardInput() = 0;

signals:
    void dataReceived();
};
