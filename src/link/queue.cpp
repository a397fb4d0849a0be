/*
 * Bounds-checked message bytes and the transmit ring: Put writes at WritePointer, Get reads at
 * ReadPointer, each wrapping at 1024, and Contents counts the messages between them.
 */
#include "link/queue.h"

#include <stdexcept>
#include <string>

namespace {
void checkIndex(int i)
{
    if (i < 0 || i >= Queue::QuorelMessage::Capacity)
        throw std::out_of_range("QuorelMessage data index " + std::to_string(i) + " outside 0..38");
}
} // namespace

uint8_t Queue::QuorelMessage::Data(int i) const
{
    checkIndex(i);
    return m_data[static_cast<size_t>(i)];
}

void Queue::QuorelMessage::Data(int i, uint8_t value)
{
    checkIndex(i);
    m_data[static_cast<size_t>(i)] = value;
}

Queue::Queue()
{
    Clear();
}

void Queue::Put(const QuorelMessage &msg)
{
    if (Contents >= Slots)
        return;
    m_slots[static_cast<size_t>(WritePointer)] = msg;
    // Example: after writing slot 1023 the pointer wraps to slot 0.
    WritePointer = (WritePointer + 1) % Slots;
    ++Contents;
}

Queue::QuorelMessage Queue::Get()
{
    if (Contents <= 0)
        return {};
    QuorelMessage msg = m_slots[static_cast<size_t>(ReadPointer)];
    ReadPointer = (ReadPointer + 1) % Slots;
    --Contents;
    return msg;
}

void Queue::Clear()
{
    // Only the counters are reset; old messages stay in their slots until they are overwritten.
    Contents = 0;
    ReadPointer = 0;
    WritePointer = 0;
}

Queue::QuorelMessage makeMessage(std::initializer_list<uint8_t> bytes)
{
    Queue::QuorelMessage msg;
    int i = 0;
    // More than 39 bytes throw from Data before Length is set.
    for (uint8_t b : bytes)
        msg.Data(i++, b);
    msg.Length = static_cast<uint8_t>(i);
    return msg;
}
