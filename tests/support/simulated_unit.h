#pragma once

#include "link/queue.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>

class MemorySerialPort;
class QSocketNotifier;

// How the unit answers one frame. The simulated unit applies one planned fault per frame
// received, then its standing fault (normally none).
struct ReplyFault {
    enum Kind {
        None,
        Silent,     // no answer at all
        Late,       // the answer comes value milliseconds later
        Noise,      // value bytes with bit 7 set come before the answer
        Split,      // the answer arrives in value pieces, one data event each
        Merge,      // a second, unrelated frame arrives in the same data event
        FlipToggle, // the answer carries the other toggle
        BadCheck,   // the check byte is off by one
    };
    Kind kind = None;
    int value = 0;
};

// A simulated interface unit: it decodes the frames the program sends and answers each with
// a correctly framed reply carrying the same toggle and its fault and hold bits. What it
// answers is its responder's business (an empty reply by default); unsolicited reports
// queued with report() go out as the answers to the following frames. Attach it to an
// in-memory port, or to the master side of a pseudo-terminal.
class SimulatedUnit : public QObject {
    Q_OBJECT
public:
    explicit SimulatedUnit(QObject *parent = nullptr);
    ~SimulatedUnit() override;

    void attach(MemorySerialPort &port);
    void attachFd(int fd);

    // The unit's reply to a request; by default an empty reply.
    std::function<Queue::QuorelMessage(const Queue::QuorelMessage &)> respond;

    void report(const Queue::QuorelMessage &msg) { m_reports << msg; }
    void plan(const QList<ReplyFault> &faults) { m_plan += faults; }
    ReplyFault standing;   // applied to every frame once the plan is used up
    int fault = 0;         // fault bit of short replies
    int hold = 0;          // hold bit of short replies

    // The unit is unplugged: its port goes away under the program.
    void vanish();

    // Every frame received, decoded, and the toggle each carried.
    QList<Queue::QuorelMessage> requests;
    QList<int> toggles;
    QList<bool> stops;

    // A reply frame as the unit sends it (long frames for 8 data bytes or more).
    QByteArray encodeReply(const Queue::QuorelMessage &msg, int toggle) const;

signals:
    void frameReceived();

private:
    void feed(const QByteArray &bytes);
    void answer(const Queue::QuorelMessage &request, int toggle);
    void transmit(const QByteArray &bytes, int delayMs);

    MemorySerialPort *m_port = nullptr;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_input;
    QList<ReplyFault> m_plan;
    QList<Queue::QuorelMessage> m_reports;
};
