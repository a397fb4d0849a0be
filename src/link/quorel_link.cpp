#include "link/quorel_link.h"

#include "core/log_writer.h"
#include "link/frame.h"
#include "platform/serial_port.h"

QuorelLink::QuorelLink(SerialPort &port, Queue &txq, std::function<bool()> stopTicked, QObject *parent)
    : QObject(parent), m_port(port), m_txq(txq), m_stopTicked(std::move(stopTicked))
{
    tmrReceiveTimeout.setInterval(250);
    tmrReceiveTimeout.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: a reply arriving in time would then meet a
    // needless repeat. The time-out never ends before its 250 ms.
    tmrReceiveTimeout.setTimerType(Qt::PreciseTimer);
    connect(&m_port, &SerialPort::dataReceived, this, &QuorelLink::Quorel_DataReceived);
}

void QuorelLink::setMessageHandler(std::function<void(const Queue::QuorelMessage &)> handler)
{
    m_handler = std::move(handler);
}

void QuorelLink::SendQuorel(int64_t mode)
{
    // Whatever is left of earlier replies can never be taken for the reply to this frame.
    m_port.discardInput();

    Queue::QuorelMessage m;
    if (mode == Repeat) {
        ++Retries;
        m = OutMessageBuffer;
    } else if (mode == Probe) {
        Toggle = 1 - Toggle;
        Retries = 0;
        OutMessageBuffer = m;
    } else {
        Toggle = 1 - Toggle;
        Retries = 0;
        m = m_txq.Get();
        OutMessageBuffer = m;
        if (m.Length > 0 && logOpen())
            logText(frame::txLine(m));
    }

    m_port.write(frame::encode(m, static_cast<int>(Toggle), m_stopTicked()));
    tmrReceiveTimeout.start();
}

void QuorelLink::Quorel_DataReceived()
{
    if (m_holds > 0)
        return;

    // Resynchronise on the next header: bytes with bit 7 set are the tail of something else.
    while (m_port.bytesWaiting() > 0) {
        const uint8_t first = static_cast<uint8_t>(m_port.peek(1).at(0));
        if (!(first & 0x80))
            break;
        m_port.readByte();
        if (logOpen())
            logText(frame::flushLine(first));
    }
    if (m_port.bytesWaiting() <= 0)
        return;

    const uint8_t header = static_cast<uint8_t>(m_port.peek(1).at(0));
    const int size = frame::dataLength(header) + 2;
    if (m_port.bytesWaiting() < size)
        return;

    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(m_port.readByte());

    const frame::Reply reply = frame::judge(bytes, static_cast<int>(Toggle));
    if (!reply.good) {
        if (logOpen())
            logText(frame::rxErrorLine(reply));
        return;
    }

    if (reply.isShort()) {
        SystemFault = reply.fault();
        SystemHold = reply.hold();
    }
    tmrReceiveTimeout.stop();

    Hold hold(*this);
    if (m_handler)
        m_handler(reply.msg);
}
