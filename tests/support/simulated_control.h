#pragma once

#include "link/queue.h"

#include <QStringList>

// What the system does with the commands of the Control page: the HFI level, block links and
// the JT58, NF58 and GY58 output commands. Each command the system understands is recorded
// as a line in plain words, the way the modules would act on it:
//   "HFI level 15"
//   "link block 200 to block 130 inverted", "unlink block 5 up, clearing"
//   "JT58 output 300 instruction 5 parameter 9", "JT58 module 3 output 17 instruction 5 parameter 9"
//   "NF58 device 200 thrown", "NF58 module 11 device 5 straight"
//   "GY58 module 5 pin 12 aspect 3", "GYX module 50 pin 12 aspect 3"
// Commands to KVD car decoders are recorded the same way, apart:
//   "decoder 300 speed code 21 acceleration 3", "decoder 1 functions Light F3",
//   "decoder 1 functions none", "decoder 4095 released"
struct SimulatedControl {
    QStringList outputs;
    QStringList decoders;

    // Records the request when it is one of these commands; false for any other request.
    bool take(const Queue::QuorelMessage &request);
};
