#pragma once

#include "link/queue.h"

#include <cstdint>

// The messages of a KVD car decoder and the speed codes of the car-control slider. The
// decoder number 0..4095 travels high seven bits first.
namespace carmessages {

// Speed code of a slider value. On 15 steps slider 0..15 gives 16..31. On 30 steps an even
// value v gives the full step 16 + v / 2, an odd value the half step (v + 1) / 2 (1..15).
// Code 16 is standstill, code 0 the emergency stop.
int speedCode(int slider, bool thirtySteps);

Queue::QuorelMessage speed(int64_t decoder, int code, int acceleration);
// mask: bit 0 "Light", 1 "Brake", 2 "Left", 3 "Right", 4..7 "F1".."F4".
Queue::QuorelMessage functions(int64_t decoder, int mask);
// Releases the decoder from this control.
Queue::QuorelMessage release(int64_t decoder);

// The slider after "30 Steps" is switched, from its value before the switch.
struct Rescale {
    int value;   // the new slider value
    int maximum; // 30 or 15
    bool send;   // whether the speed changed (a half step rounded up to the next full step)
};
Rescale rescale(int valueBefore, bool thirtySteps);

} // namespace carmessages
