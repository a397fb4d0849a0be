#pragma once

#include "link/queue.h"

#include <array>
#include <map>
#include <optional>
#include <set>

// The settings of the WQ modules behind the simulated unit. Each module row (0..31, and
// 32..63 for the second half of a WQ71) keeps its parameters 1..16 twice: the temporary value,
// which a Set writes and a Get reads, and the permanent one, which a Set and a Get with the
// permanent bit (64) reach. Both start at the factory values; a factory reset (parameter 0
// with the permanent bit) puts both back.
class SimulatedWQSettings {
public:
    static constexpr int Parameters = 17; // 1..16; 0 is the factory reset
    using Values = std::array<int, Parameters>;

    // The factory value of every parameter.
    static Values factory();

    // The answer to a WQ module command [0, 32 + m mod 32, half × 16 + 8, parameter + 64 × permanent,
    // value] of a module that is present: a Get (Length 4) is answered with
    // [5: 0, address, half × 16 + 10, parameter + 64 × permanent, value]; a Set (Length 5) and
    // the factory reset are answered with an empty reply. Anything else: no answer of this kind.
    std::optional<Queue::QuorelMessage> respond(const Queue::QuorelMessage &request, bool present);

    int value(int row, int parameter, bool permanent) const;
    // A module row that hears its commands but never answers (a module gone quiet).
    void silence(int row) { m_silent.insert(row); }
    void setValue(int row, int parameter, bool permanent, int value);

    // The module row a command addresses.
    static int rowOf(const Queue::QuorelMessage &request);

private:
    struct Module {
        Values temporary = factory();
        Values permanent = factory();
    };
    Module &module(int row) { return m_modules[row]; }

    std::map<int, Module> m_modules;
    std::set<int> m_silent;
};
