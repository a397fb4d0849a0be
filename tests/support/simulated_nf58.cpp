/*
 * Decodes NF58 module commands: moduleOf maps the module address to a number, and command applies
 * a reset, set or read to that module's temporary or permanent settings, giving a setting reply
 * for reads and an empty reply otherwise.
 */
#include "simulated_nf58.h"

int SimulatedNF58::moduleOf(const Queue::QuorelMessage &r)
{
    if (r.Length < 3 || r.Data(0) != 0)
        return -1;
    const int a = r.Data(1);
    if (a >= 0x40 && a <= 0x47)
        return a - 0x40;
    if (a >= 0x50 && a <= 0x57)
        return a - 0x50 + 8;
    return -1;
}

Queue::QuorelMessage SimulatedNF58::command(int module, const Queue::QuorelMessage &r)
{
    // operator[] creates the module's entry on its first command.
    Module &m = modules[module];
    const uint8_t address = r.Data(1);
    const int code = r.Data(2);
    if (code == 0x40 && r.Length == 3) {
        m = Module{};
        return {};
    }
    // Codes 0x40 and above reach the permanent settings with the same layout: 0x61 sets the
    // permanent default time as 0x21 sets the temporary one.
    const int p = code >= 0x40 ? 1 : 0;
    Settings &s = m.settings[static_cast<size_t>(p)];
    const int base = code - 0x40 * p;
    const int device = r.Data(3);
    const bool deviceOk = device < 64;
    switch (base) {
    case 0x21:
        if (r.Length == 4)
            s.defaultTime = r.Data(3);
        return {};
    case 0x22:
        if (r.Length == 5 && deviceOk)
            s.time[static_cast<size_t>(device)] = r.Data(4);
        return {};
    case 0x2A:
        if (r.Length == 5 && deviceOk && r.Data(4) <= 3)
            s.power[static_cast<size_t>(device)] = r.Data(4);
        return {};
    case 0x30:
        if (r.Length == 3)
            return makeMessage({0, address, static_cast<uint8_t>(0x21 + 0x40 * p), static_cast<uint8_t>(s.defaultTime)});
        return {};
    case 0x31:
        if (r.Length == 4 && deviceOk)
            return makeMessage({0, address, static_cast<uint8_t>(0x32 + 0x40 * p), static_cast<uint8_t>(device),
                                static_cast<uint8_t>(s.time[static_cast<size_t>(device)])});
        return {};
    case 0x39:
        if (r.Length == 4 && deviceOk)
            return makeMessage({0, address, static_cast<uint8_t>(0x3A + 0x40 * p), static_cast<uint8_t>(device),
                                static_cast<uint8_t>(s.power[static_cast<size_t>(device)])});
        return {};
    default:
        return {};
    }
}
