#pragma once

#include "link/queue.h"

#include <QList>
#include <QObject>

class SimulatedUnit;

// The blocks behind a simulated unit. Every block command that reaches the unit (command
// bytes 0x20 to 0x3F, the block's bit 7 in bit 0) is recorded, and the blocks send their
// speed reports through the unit: a report goes out as the answer to the next frame.
// With reachSpeed set, a block that gets an analogue speed command reports that speed as
// reached, as a block does once it has accelerated or braked.
class SimulatedBlocks : public QObject {
    Q_OBJECT
public:
    explicit SimulatedBlocks(SimulatedUnit &unit);

    // The block-speed report of a block: Length 3, 0x22 + bit 7 of the block, its low seven
    // bits, the speed code.
    static Queue::QuorelMessage speedReport(int block, int code);
    static bool isBlockCommand(const Queue::QuorelMessage &msg);
    static int blockOf(const Queue::QuorelMessage &msg);

    void reportSpeed(int block, int code);

    // Block commands in the order the unit received them.
    QList<Queue::QuorelMessage> commands;
    bool reachSpeed = false;

signals:
    void commandReceived();

private:
    SimulatedUnit &m_unit;
};
