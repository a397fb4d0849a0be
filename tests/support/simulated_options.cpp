/*
 * Handles the Set and Get of the unit's option byte, whose value travels as two nibbles, low in D2
 * and high in D3.
 */
#include "simulated_system.h"

// The unit's option byte: Set and Get, temporary and permanent.
std::optional<Queue::QuorelMessage> SimulatedSystem::optionReply(const Queue::QuorelMessage &r)
{
    if (r.Length == 4 && r.Data(0) == 1) {
        const int value = (r.Data(3) % 16) * 16 + r.Data(2) % 16;
        switch (r.Data(1)) {
        case 6:
            configuration = value;
            return Queue::QuorelMessage{};
        case 7:
            permanentConfiguration = value;
            return Queue::QuorelMessage{};
        case 15:
            return makeMessage({1, 15, static_cast<uint8_t>(permanentConfiguration % 16),
                                static_cast<uint8_t>(permanentConfiguration / 16)});
        default:
            // Returning nothing lets SimulatedSystem::respond handle the other D1 values, such as
            // the Get of 14.
            return std::nullopt;
        }
    }

    return std::nullopt;
}
