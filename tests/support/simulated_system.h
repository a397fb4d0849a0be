#pragma once

#include "link/queue.h"
#include "simulated_control.h"
#include "simulated_wq_settings.h"
#include "simulated_feedback.h"
#include "simulated_nf58.h"

#include <map>
#include <optional>

// A whole system behind the simulated unit: the unit's protocol version, type, firmware,
// licence code and configuration byte, and the modules of every family. It answers the
// status requests, the WQ and NF58 module commands and the feedback status requests as a unit
// would; anything else gets an empty reply.
// Versions are decimal numbers whose digits are 0..7 (3200, 1234), as the unit encodes them.
struct SimulatedSystem {
    struct Module {
        int status = 1;  // status code: odd means present
        int kind = 0;    // WQ first halves: kind code, 0 WQ-P, 1 WQ71, 2 XIRE
        int version = 0;
    };

    int protocolVersion = 3200;
    int systemType = 1;
    int firmware = 1234;
    int licence = 0;
    int configuration = 0;

    std::map<int, Module> wq;        // WQ modules 0..31 (first halves)
    std::map<int, Module> wqSecond;  // second halves of WQ71 modules
    std::map<int, Module> nf;        // NF58 modules 0..15
    std::map<int, Module> gy;        // GY58 modules 0..31
    std::map<int, Module> gyx;       // GYX modules 0..95

    // The Control page's and the car decoders' commands the system received, in plain words.
    SimulatedControl control;

    // The option byte as a permanent Set leaves it; a temporary Set writes configuration.
    // (simulated_options.cpp)
    int permanentConfiguration = 0;
    std::optional<Queue::QuorelMessage> optionReply(const Queue::QuorelMessage &request);

    // The settings of the WQ modules, asked and written with WQ module commands; Check MS asks
    // them for the master/slave mode (parameter 11) and the clock state (parameter 15).
    SimulatedWQSettings wqSettings;
    // Whether WQ module row m (0..31, second halves 32..63) is present.
    bool wqPresent(int m) const;

    // The settings the NF58 modules hold; their commands change them while the system answers.
    SimulatedNF58 nfSettings;
    // The feedback inputs; their status requests are answered with feedback reports.
    SimulatedFeedback feedback;

    Queue::QuorelMessage respond(const Queue::QuorelMessage &request);

    // The two version bytes of a decimal version.
    static uint8_t versionHigh(int v) { return static_cast<uint8_t>((v / 1000) * 8 + (v / 100) % 10); }
    static uint8_t versionLow(int v) { return static_cast<uint8_t>(((v / 10) % 10) * 8 + v % 10); }
};
