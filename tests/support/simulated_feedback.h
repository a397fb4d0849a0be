#pragma once

#include "link/queue.h"

#include <array>
#include <optional>

// The feedback inputs behind the simulated unit: 2048 addresses, each inactive (0) or active
// (1). A status request for an address is answered with that address's feedback report.
struct SimulatedFeedback {
    std::array<int, 2048> state{};

    // The feedback report of an address as the unit sends it.
    static Queue::QuorelMessage report(int address, int state)
    {
        return makeMessage({static_cast<uint8_t>(0x40 + 16 * state + address / 128), static_cast<uint8_t>(address % 128)});
    }

    // The answer to a status request; nothing for any other message.
    std::optional<Queue::QuorelMessage> respond(const Queue::QuorelMessage &r) const
    {
        if (r.Length != 2 || r.Data(0) < 0x60 || r.Data(0) > 0x6F)
            return std::nullopt;
        const int address = (r.Data(0) - 0x60) * 128 + r.Data(1);
        return report(address, state[static_cast<size_t>(address)]);
    }
};
