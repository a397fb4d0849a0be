/*
 * Watches a simulated unit's incoming frames, keeps the block commands among them and can queue
 * block-speed reports on the unit; a block number travels as D0 bit 0 (its bit 7) plus D1.
 */
#include "simulated_blocks.h"

#include "simulated_unit.h"

SimulatedBlocks::SimulatedBlocks(SimulatedUnit &unit) : m_unit(unit)
{
    // The unit emits frameReceived before answering, so a report queued here answers this same
    // frame unless an earlier report is still waiting.
    connect(&unit, &SimulatedUnit::frameReceived, this, [this] {
        const Queue::QuorelMessage request = m_unit.requests.last();
        if (!isBlockCommand(request))
            return;
        commands << request;
        // An analogue speed command: D0 0x22 or 0x23, Length 4, D2 the speed code.
        if (reachSpeed && request.Length == 4 && (request.Data(0) & 0xFE) == 0x22)
            reportSpeed(blockOf(request), request.Data(2));
        emit commandReceived();
    });
}

Queue::QuorelMessage SimulatedBlocks::speedReport(int block, int code)
{
    // Block 200 gives D0 0x22 + 1 = 0x23 and D1 200 % 128 = 72.
    return makeMessage(
        {static_cast<uint8_t>(0x22 + block / 128), static_cast<uint8_t>(block % 128), static_cast<uint8_t>(code)});
}

bool SimulatedBlocks::isBlockCommand(const Queue::QuorelMessage &msg)
{
    return msg.Length >= 2 && msg.Data(0) >= 0x20 && msg.Data(0) <= 0x3F;
}

int SimulatedBlocks::blockOf(const Queue::QuorelMessage &msg)
{
    return (msg.Data(0) % 2) * 128 + msg.Data(1);
}

void SimulatedBlocks::reportSpeed(int block, int code)
{
    m_unit.report(speedReport(block, code));
}
