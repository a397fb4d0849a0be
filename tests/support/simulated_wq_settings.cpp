#include "simulated_wq_settings.h"

SimulatedWQSettings::Values SimulatedWQSettings::factory()
{
    // Chosen apart from the page's designed field texts, so that a value on the page shows
    // where it came from.
    // By parameter: 1 HFI level, 2 and 3 alarm delays, 4 to 7 switch delays, 8 DCS level,
    // 9 PWM multiplier, 10 OCD mode, 11 MS mode, 12 power control, 13 and 14 loop currents,
    // 15 address (clock state of a WQ-P or WQ71), 16 decay mode.
    return {0, 3, 20, 10, 6, 6, 2, 2, 1, 4, 1, 0, 0, 40, 45, 9, 0};
}

int SimulatedWQSettings::rowOf(const Queue::QuorelMessage &request)
{
    return ((request.Data(2) / 16) % 2) * 32 + request.Data(1) % 32;
}

std::optional<Queue::QuorelMessage> SimulatedWQSettings::respond(const Queue::QuorelMessage &r, bool present)
{
    if ((r.Length != 4 && r.Length != 5) || r.Data(0) != 0 || r.Data(1) < 32 || r.Data(1) > 63 || r.Data(2) % 16 != 8)
        return std::nullopt;
    const int row = rowOf(r);
    if (!present || m_silent.count(row))
        return Queue::QuorelMessage{};

    const int parameter = r.Data(3) % 32;
    const bool permanent = r.Data(3) / 64 == 1;
    Module &m = module(row);

    if (r.Length == 4 && parameter == 0 && permanent) {
        m = Module{};
        return Queue::QuorelMessage{};
    }
    if (parameter < 1 || parameter >= Parameters)
        return Queue::QuorelMessage{};
    Values &values = permanent ? m.permanent : m.temporary;
    if (r.Length == 5) {
        values[parameter] = r.Data(4);
        return Queue::QuorelMessage{};
    }
    return makeMessage(
        {0, r.Data(1), static_cast<uint8_t>((row / 32) * 16 + 10), r.Data(3), static_cast<uint8_t>(values[parameter])});
}

int SimulatedWQSettings::value(int row, int parameter, bool permanent) const
{
    const auto it = m_modules.find(row);
    const Module m = it == m_modules.end() ? Module{} : it->second;
    return (permanent ? m.permanent : m.temporary)[parameter];
}

void SimulatedWQSettings::setValue(int row, int parameter, bool permanent, int value)
{
    Module &m = module(row);
    (permanent ? m.permanent : m.temporary)[parameter] = value;
}
