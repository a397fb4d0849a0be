#pragma once

#include "link/queue.h"

#include <array>
#include <map>
#include <optional>

// The settings of the NF58 power modules behind the simulated unit: a default time and, for
// each of 64 devices, a time and a power, kept apart for the temporary (0) and the permanent
// (1) settings. It takes the module commands addressed to a present module, stores what they
// set and answers the read requests with the module's setting replies.
struct SimulatedNF58 {
    struct Settings {
        int defaultTime = 0;
        std::array<int, 64> time{};
        std::array<int, 64> power{};
    };
    struct Module {
        std::array<Settings, 2> settings{}; // 0 temporary, 1 permanent
    };

    std::map<int, Module> modules;  // by module number 0..15, created by the first command

    // The answer to a module command for a present NF58 module; nothing for any other message.
    // present: whether module i answers.
    template <class Present>
    std::optional<Queue::QuorelMessage> respond(const Queue::QuorelMessage &r, Present present)
    {
        const int module = moduleOf(r);
        if (module < 0 || !present(module))
            return std::nullopt;
        return command(module, r);
    }

    // The module number of an NF58 module command, or -1.
    static int moduleOf(const Queue::QuorelMessage &r);

private:
    Queue::QuorelMessage command(int module, const Queue::QuorelMessage &r);
};
