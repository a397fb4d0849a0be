#pragma once

#include "link/queue.h"

#include <array>

// The messages of the ZK-x page: the interface unit's option byte and its transparent modes.
namespace zkxmessages {

// Set (index 0) or Get (index 1) of the option byte, temporary or permanent: Length 4,
// 0x01, index × 8 + 6 + permanent, bits 0..3 of the ticks, bits 4..7 of the ticks.
// ticks[i] is the tick of option box i; a Get carries the ticks just as a Set does.
Queue::QuorelMessage optionMessage(int index, const std::array<bool, 8> &ticks, bool permanent);

// Transparent mode request of button index 0..2 (channel 1, channel 0, bootloader):
// Length 3, 0x01, 5, (index + 1) × 16.
Queue::QuorelMessage transparentModeRequest(int index);

} // namespace zkxmessages
