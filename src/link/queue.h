#pragma once

#include <array>
#include <cstdint>

// The program's transmit queue: a fixed ring of 1024 messages, first in first out.
// A message put into a full queue is dropped without notice; Get on an empty queue
// gives the all-zero message, which goes on the line as the empty (polling) frame.
class Queue {
public:
    // One message of the link: a count and 39 data bytes, copied whenever it is passed on.
    struct QuorelMessage {
        static constexpr int Capacity = 39;

        uint8_t Length = 0;

        // The data bytes; an index outside 0..38 throws std::out_of_range and changes nothing.
        uint8_t Data(int i) const;
        void Data(int i, uint8_t value);

        bool operator==(const QuorelMessage &other) const = default;

    private:
        std::array<uint8_t, Capacity> m_data{};
    };

    static constexpr int64_t Slots = 1024;

    Queue();

    void Put(const QuorelMessage &msg);
    QuorelMessage Get();
    void Clear();

    int64_t WritePointer = 0;
    int64_t ReadPointer = 0;
    int64_t Contents = 0;

private:
    std::array<QuorelMessage, Slots> m_slots{};
};

// Builds an outgoing message from its data bytes; bytes behind the last one stay 0.
Queue::QuorelMessage makeMessage(std::initializer_list<uint8_t> bytes);
