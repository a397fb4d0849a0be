/*
 * Keeps one programming session per decoder number: a release opens a fresh session, the start
 * announces how many CV writes follow, and the finish copies them into cvs only when the count
 * matches; a step out of order erases the session and counts as refused.
 */
#include "simulated_decoders.h"

void SimulatedDecoders::refuse(int decoder)
{
    if (m_sessions.erase(decoder))
        ++sequencesRefused;
}

void SimulatedDecoders::receive(const Queue::QuorelMessage &m)
{
    if (m.Data(0) != 5 || (m.Length != 3 && m.Length != 5))
        return;
    const int command = m.Data(1) / 32;
    // D1 divided by 32 selects the step, and D1's low five bits with D2 form the decoder number.
    const int decoder = (m.Data(1) % 32) * 128 + m.Data(2);
    if (m.Length == 3) {
        if (command != 0)
            return;
        // A release first drops any session already open, counting it refused.
        refuse(decoder);
        m_sessions[decoder].released = true;
        return;
    }
    auto it = m_sessions.find(decoder);
    if (it == m_sessions.end())
        return;
    Session &s = it->second;
    switch (command) {
    case 1:
        if (s.announced >= 0)
            return refuse(decoder);
        s.announced = m.Data(4);
        return;
    case 2:
        if (s.announced < 0)
            return refuse(decoder);
        // D3 0x12 and D4 0x34 write CV 1 * 8 + 3 = 11 with value 2 * 16 + 4 = 36.
        s.writes.emplace_back((m.Data(3) / 16) * 8 + m.Data(4) / 16, (m.Data(3) % 16) * 16 + m.Data(4) % 16);
        return;
    case 3:
        if (s.announced < 0 || static_cast<int>(s.writes.size()) != s.announced)
            return refuse(decoder);
        {
            auto [slot, fresh] = cvs.try_emplace(decoder);
            if (fresh)
                slot->second.fill(-1);
            for (const auto &[cv, value] : s.writes)
                slot->second[cv] = value;
        }
        ++sequencesTaken;
        m_sessions.erase(it);
        return;
    default:
        return refuse(decoder);
    }
}
