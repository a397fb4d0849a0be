/*
 * Drives the in-memory line: open checks the port list and refusals, writes are recorded and
 * passed to onWrite, deliver queues input for readByte, and vanish blocks both ways until
 * reopened.
 */
#include "memory_serial_port.h"

bool MemorySerialPort::open(const QString &name)
{
    if (refusing.contains(name) || !ports.contains(name))
        return false;
    m_open = true;
    m_gone = false;
    openedName = name;
    m_input.clear();
    ++opens;
    return true;
}

void MemorySerialPort::close()
{
    if (m_open)
        ++closes;
    m_open = false;
    m_input.clear();
}

int MemorySerialPort::readByte()
{
    if (m_input.isEmpty())
        return -1;
    // Casts through unsigned char so that byte FF reads as 255, leaving -1 to mean no input.
    const int b = static_cast<unsigned char>(m_input.at(0));
    m_input.remove(0, 1);
    return b;
}

void MemorySerialPort::write(const QByteArray &bytes)
{
    if (!m_open || m_gone)
        return;
    written += bytes;
    writes << bytes;
    if (onWrite)
        onWrite(bytes);
}

void MemorySerialPort::deliver(const QByteArray &bytes)
{
    if (!m_open || m_gone)
        return;
    m_input += bytes;
    emit dataReceived();
}

void MemorySerialPort::vanish()
{
    m_gone = true;
    m_open = false;
    m_input.clear();
}
