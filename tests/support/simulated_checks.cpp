#include "simulated_system.h"

// The unit's option byte (Set and Get, temporary and permanent) and the WQ modules' answers
// to the Check MS requests.
std::optional<Queue::QuorelMessage> SimulatedSystem::optionAndCheckReply(const Queue::QuorelMessage &r)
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
            return std::nullopt;
        }
    }

    // A WQ Get (command 8) of parameter 11 or 15: the module answers with reply code 10.
    if (r.Length == 4 && r.Data(0) == 0 && r.Data(1) >= 32 && r.Data(1) < 64 && r.Data(2) % 16 == 8) {
        const int half = (r.Data(2) / 16) % 2;
        const int row = half * 32 + r.Data(1) % 32;
        const int parameter = r.Data(3) % 32;
        const std::map<int, int> *answers = parameter == 11 ? &msMode : parameter == 15 ? &clockState : nullptr;
        if (!answers)
            return std::nullopt;
        const auto it = answers->find(row);
        if (it == answers->end())
            return Queue::QuorelMessage{};
        return makeMessage(
            {0, r.Data(1), static_cast<uint8_t>(half * 16 + 10), r.Data(3), static_cast<uint8_t>(it->second)});
    }
    return std::nullopt;
}
