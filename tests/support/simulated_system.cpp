/*
 * Answers a request by trying the responders in a fixed order (control, option byte, WQ settings,
 * NF58 settings, feedback) and then the unit's own status requests with D0 = 1; the first that
 * claims a request decides the reply, so a command the control records never reaches the later
 * ones.
 */
#include "simulated_system.h"

namespace {

Queue::QuorelMessage statusReply(Queue::QuorelMessage reply, const std::map<int, SimulatedSystem::Module> &family,
                                 int index)
{
    const auto it = family.find(index);
    // A module absent from the map reports status 0, which is even and so reads as not present.
    const SimulatedSystem::Module m = it == family.end() ? SimulatedSystem::Module{0, 0, 0} : it->second;
    const int at = reply.Length;
    reply.Data(at, static_cast<uint8_t>(m.status * 8 + m.kind));
    reply.Data(at + 1, SimulatedSystem::versionHigh(m.version));
    reply.Data(at + 2, SimulatedSystem::versionLow(m.version));
    reply.Length = static_cast<uint8_t>(at + 3);
    return reply;
}

} // namespace

bool SimulatedSystem::wqPresent(int m) const
{
    const std::map<int, Module> &family = m < 32 ? wq : wqSecond;
    const auto it = family.find(m % 32);
    return it != family.end() && it->second.status % 2 == 1;
}

Queue::QuorelMessage SimulatedSystem::respond(const Queue::QuorelMessage &r)
{
    if (control.take(r))
        return {};
    if (const std::optional<Queue::QuorelMessage> reply = optionReply(r))
        return *reply;
    if (auto answer = wqSettings.respond(r, wqPresent(SimulatedWQSettings::rowOf(r))))
        return *answer;
    const auto nfPresent = [this](int i) { return nf.count(i) != 0 && nf.at(i).status % 2 == 1; };
    if (const auto reply = nfSettings.respond(r, nfPresent))
        return *reply;
    if (const auto reply = feedback.respond(r))
        return *reply;
    const int n = r.Length;
    if (n < 2 || r.Data(0) != 1)
        return {};
    const int what = r.Data(1);
    // Versions go out as two bytes of two octal digits each: 3200 gives 3 * 8 + 2 = 26 and 0.
    if (n == 2 && what == 2)
        return makeMessage({1, 2, versionHigh(protocolVersion), versionLow(protocolVersion)});
    if (n == 4 && what == 14)
        return makeMessage({1, 14, static_cast<uint8_t>(configuration % 16), static_cast<uint8_t>(configuration / 16)});
    if (n == 2 && what == 10)
        return makeMessage({1, 10, static_cast<uint8_t>(systemType), versionHigh(firmware), versionLow(firmware)});
    if (n == 3 && what == 3 && r.Data(2) == 31)
        return makeMessage({1, 3, 31, static_cast<uint8_t>(licence)});
    if (n == 3 && what == 11) {
        const int d = r.Data(2);
        const Queue::QuorelMessage head = makeMessage({1, 11, static_cast<uint8_t>(d)});
        // Status numbers 0..31 are the WQ second halves and 32..63 the first halves, the reverse
        // of wqPresent's rows.
        if (d < 32)
            return statusReply(head, wqSecond, d);
        if (d < 64)
            return statusReply(head, wq, d - 32);
        // NF58 status numbers follow the module addresses: 82 (0x52) gives 82 % 8 + ((82 / 16) %
        // 2) * 8 = 2 + 8 = 10.
        if (d < 96)
            return statusReply(head, nf, (d % 8) + ((d / 16) % 2) * 8);
        return statusReply(head, gy, d - 96);
    }
    if (n == 4 && what == 11 && r.Data(2) == 96)
        return statusReply(makeMessage({1, 11, 96, r.Data(3)}), gyx, r.Data(3));
    return {};
}
