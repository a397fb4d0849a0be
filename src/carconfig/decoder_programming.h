#pragma once

#include "carconfig/decoder_settings.h"
#include "link/queue.h"

#include <array>
#include <cstdint>
#include <vector>

// Programming a car decoder through the unit: the settings groups the user ticks, the CV writes
// each group makes, and the four messages of a programming sequence.
namespace decoderprog {

// The ten settings groups, in the order in which they are counted and written.
enum Group { Reset, Address, Timeout, Battery, Startup, Functions, Sequencer, Speed, Acceleration, PID, GroupCount };
using Selection = std::array<bool, GroupCount>;

struct CvWrite {
    uint8_t cv = 0;
    uint8_t value = 0;
    bool operator==(const CvWrite &) const = default;
};

// The CV writes of one group, in the order the decoder receives them.
std::vector<CvWrite> groupWrites(Group group, const DecoderSettings &s);
// The CV writes of every ticked group, in group order (a factory reset always comes first).
std::vector<CvWrite> selectedWrites(const Selection &ticked, const DecoderSettings &s);

// The messages of a programming sequence for decoder 0..4095; every data byte stays within 0..127.
Queue::QuorelMessage removeMessage(int decoder);
Queue::QuorelMessage startMessage(int decoder, uint8_t count);
Queue::QuorelMessage cvMessage(int decoder, CvWrite write);
Queue::QuorelMessage finishMessage(int decoder);

// Release, start with the number of writes, one message per write, finish.
std::vector<Queue::QuorelMessage> sequence(int decoder, const std::vector<CvWrite> &writes);

} // namespace decoderprog
