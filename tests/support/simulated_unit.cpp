/*
 * Plays the unit's side of the line: bytes from an in-memory port or a pseudo-terminal descriptor
 * go to feed, which cuts them into frames, records each and calls answer; answer picks the frame's
 * fault, takes a queued report or the responder's reply, frames it with encodeReply and passes it
 * to transmit, which delivers it from a timer.
 */
#include "simulated_unit.h"

#include "memory_serial_port.h"

#include <QSocketNotifier>
#include <QTimer>
#include <unistd.h>

SimulatedUnit::SimulatedUnit(QObject *parent) : QObject(parent)
{
    // An empty reply still goes out as a framed answer, so requests are acknowledged before any
    // responder is set.
    respond = [](const Queue::QuorelMessage &) { return Queue::QuorelMessage{}; };
}

SimulatedUnit::~SimulatedUnit() = default;

void SimulatedUnit::attach(MemorySerialPort &port)
{
    m_port = &port;
    port.onWrite = [this](const QByteArray &bytes) { feed(bytes); };
}

void SimulatedUnit::attachFd(int fd)
{
    m_fd = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[256];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0)
            feed(QByteArray(buffer, static_cast<qsizetype>(n)));
    });
}

void SimulatedUnit::vanish()
{
    if (m_port)
        m_port->vanish();
    if (m_fd >= 0) {
        // The notifier goes before the descriptor is closed; m_fd = -1 then keeps pending
        // transmits from writing to it and makes a second vanish do nothing.
        delete m_notifier;
        m_notifier = nullptr;
        ::close(m_fd);
        m_fd = -1;
    }
}

QByteArray SimulatedUnit::encodeReply(const Queue::QuorelMessage &msg, int toggle) const
{
    const int n = msg.Length;
    uint8_t header;
    if (n < 8) {
        // Four data bytes with toggle 1 and no fault or hold give header 64 + 8 + 4 = 76.
        header = static_cast<uint8_t>(toggle * 64 + fault * 32 + hold * 16 + 8 + n);
    } else {
        const int extra = n - 8;           // low three bits plus the two high bits, added
        const int high = extra > 7 ? extra - 7 : 0;
        // Bit 3 stays clear in long frames: 17 data bytes give extra 9, high 2 and low 7, so
        // header toggle * 64 + 32 + 7.
        header = static_cast<uint8_t>(toggle * 64 + high * 16 + (extra - high));
    }
    QByteArray bytes;
    bytes.append(static_cast<char>(header));
    int sum = header;
    for (int i = 0; i < n; ++i) {
        bytes.append(static_cast<char>(msg.Data(i) | 0x80));
        sum += msg.Data(i);
    }
    // The check byte brings the sum to a multiple of 128: a sum of 300 leaves 44, so the check is
    // 84.
    bytes.append(static_cast<char>(((128 - sum % 128) % 128) | 0x80));
    return bytes;
}

void SimulatedUnit::feed(const QByteArray &bytes)
{
    m_input += bytes;
    for (;;) {
        // A frame from the program starts with its header, the only byte with bit 7 clear.
        while (!m_input.isEmpty() && (static_cast<uint8_t>(m_input.at(0)) & 0x80))
            m_input.remove(0, 1);
        if (m_input.isEmpty())
            return;
        const uint8_t header = static_cast<uint8_t>(m_input.at(0));
        const int n = header & 7;
        // A frame is the header, n data bytes and a check byte, which is not verified; an
        // incomplete frame waits for more input.
        if (m_input.size() < n + 2)
            return;
        Queue::QuorelMessage request;
        request.Length = static_cast<uint8_t>(n);
        for (int i = 0; i < n; ++i)
            request.Data(i, static_cast<uint8_t>(m_input.at(1 + i)) & 0x7F);
        m_input.remove(0, n + 2);
        requests << request;
        toggles << ((header >> 6) & 1);
        stops << (((header >> 5) & 1) != 0);
        // The signal comes before the answer so a handler can queue a report that becomes this
        // frame's reply.
        emit frameReceived();
        answer(request, (header >> 6) & 1);
    }
}

void SimulatedUnit::answer(const Queue::QuorelMessage &request, int toggle)
{
    const ReplyFault f = m_plan.isEmpty() ? standing : m_plan.takeFirst();
    // A silenced frame uses up its fault but neither a queued report nor the responder.
    if (f.kind == ReplyFault::Silent)
        return;

    const Queue::QuorelMessage reply = m_reports.isEmpty() ? respond(request) : m_reports.takeFirst();
    QByteArray bytes = encodeReply(reply, f.kind == ReplyFault::FlipToggle ? 1 - toggle : toggle);
    if (f.kind == ReplyFault::BadCheck)
        bytes[bytes.size() - 1] = static_cast<char>(((static_cast<uint8_t>(bytes.back()) + 1) & 0x7F) | 0x80);
    if (f.kind == ReplyFault::Noise)
        bytes.prepend(QByteArray(f.value, static_cast<char>(0xD8)));
    if (f.kind == ReplyFault::Merge)
        bytes += encodeReply(Queue::QuorelMessage{}, toggle);

    if (f.kind == ReplyFault::Split && f.value > 1) {
        const qsizetype pieces = qMin<qsizetype>(f.value, bytes.size());
        qsizetype at = 0;
        for (qsizetype k = 0; k < pieces; ++k) {
            // Each piece but the last is size / pieces long and the last takes the rest, so 7
            // bytes in 3 pieces give 2, 2 and 3, each from its own timer.
            const qsizetype len = k == pieces - 1 ? bytes.size() - at : bytes.size() / pieces;
            transmit(bytes.mid(at, len), 0);
            at += len;
        }
        return;
    }
    transmit(bytes, f.kind == ReplyFault::Late ? f.value : 0);
}

void SimulatedUnit::transmit(const QByteArray &bytes, int delayMs)
{
    // Like a real line, the answer arrives later, never inside the program's own write.
    QTimer::singleShot(delayMs, this, [this, bytes] {
        if (m_port)
            m_port->deliver(bytes);
        else if (m_fd >= 0)
            (void)!::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    });
}
