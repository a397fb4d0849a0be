#include "platform/qt_serial_port.h"

#include <QDir>
#include <QSerialPortInfo>

#include <utility>

namespace {
// Every port the enumeration reports is a device of the tty class, so the entry names of
// /sys/class/tty differ whenever one appears or goes (a USB adapter plugged or pulled).
// Where there is no such folder, the names of the device nodes in /dev stand in.
QStringList deviceSignature()
{
    const QDir::Filters entries = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    QStringList names = QDir(QStringLiteral("/sys/class/tty")).entryList(entries);
    if (names.isEmpty())
        names = QDir(QStringLiteral("/dev")).entryList(entries);
    return names;
}

QStringList enumeratePorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}
} // namespace

QtSerialPort::QtSerialPort(QObject *parent) : QtSerialPort(PortListCache(deviceSignature, enumeratePorts), parent) {}

QtSerialPort::QtSerialPort(PortListCache portList, QObject *parent)
    : SerialPort(parent), m_portList(std::move(portList))
{
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::dataReceived);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

QStringList QtSerialPort::portNames() const
{
    return m_portList.names();
}

bool QtSerialPort::open(const QString &name)
{
    if (m_port.isOpen())
        m_port.close();
    m_port.setPortName(name);
    m_port.setBaudRate(QSerialPort::Baud19200);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::OddParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite))
        return false;
    // Pseudo-terminals refuse the modem lines with UnsupportedOperationError: harmless.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
    m_port.clearError();
    discardInput();
    return true;
}

void QtSerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
}

bool QtSerialPort::isOpen() const
{
    return m_port.isOpen();
}

qint64 QtSerialPort::bytesWaiting() const
{
    return m_port.isOpen() ? m_port.bytesAvailable() : 0;
}

QByteArray QtSerialPort::peek(qint64 n) const
{
    return m_port.isOpen() ? m_port.peek(n) : QByteArray();
}

int QtSerialPort::readByte()
{
    char c = 0;
    if (!m_port.isOpen() || !m_port.getChar(&c))
        return -1;
    return static_cast<unsigned char>(c);
}

void QtSerialPort::write(const QByteArray &bytes)
{
    if (m_port.isOpen())
        m_port.write(bytes);
}

void QtSerialPort::discardInput()
{
    if (!m_port.isOpen())
        return;
    m_port.clear(QSerialPort::Input);
    m_port.readAll();
}

void QtSerialPort::onError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::PermissionError:
        // The device is gone: stop reading instead of spinning on a dead descriptor.
        if (m_port.isOpen())
            m_port.close();
        break;
    default:
        break;
    }
}
