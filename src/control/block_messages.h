#pragma once

#include "link/queue.h"

#include <QString>
#include <array>
#include <cstdint>

// The commands a block-control window sends for one block, and the small rules behind its
// fields. Every command names the block in its first two bytes: bit 7 of the block number in
// bit 0 of the command byte, bits 0 to 6 in the second byte. Every builder keeps its inputs
// within their ranges, so no data byte is ever above 127.
namespace blockcommand {

// Analogue speed and direction in one byte: speed 0..63 in bits 0 to 5, bit 6 set forward.
int speedCode(int speed, bool forward);
// What the actual-speed label shows for a speed code: the speed, with "-" in reverse
// (64 reads "0", 0 reads "-0", 5 reads "-5").
QString speedText(int code);

// Analogue commands. The speed command carries acceleration 0 during an emergency stop.
Queue::QuorelMessage analogSpeed(int block, int speed, bool forward, int acceleration, bool estop);
Queue::QuorelMessage light(int block, bool on);
Queue::QuorelMessage kickstart(int block, int value);
Queue::QuorelMessage clearBlock(int block);

// A DCC locomotive address 1..10239, in the short (one byte) or long (two byte) form.
struct DccAddress {
    int64_t decoder = 3;
    bool longForm = false;
};

inline constexpr int64_t MinAddress = 1;
inline constexpr int64_t MaxAddress = 10239;
inline constexpr int64_t MaxShortAddress = 127;

// DCC speed in 28 steps (0..28, 31 for an emergency stop) or 126 steps (0..126, 127).
Queue::QuorelMessage dccSpeed28(int block, DccAddress address, int step, bool forward, bool estop);
Queue::QuorelMessage dccSpeed126(int block, DccAddress address, int step, bool forward, bool estop);

// Functions travel in five groups: FL (F0) to F4, F5 to F8, F9 to F12, F13 to F20, F21 to F28.
enum class FunctionGroup { F0toF4, F5toF8, F9toF12, F13toF20, F21toF28 };
inline constexpr int FunctionCount = 29; // F0 to F28
FunctionGroup functionGroup(int function);
// State of F0 (the light) to F28; a group's command carries every function of that group.
using FunctionStates = std::array<bool, FunctionCount>;
Queue::QuorelMessage dccFunctions(int block, DccAddress address, FunctionGroup group, const FunctionStates &f);

// The speed slider's value when switching between 28 and 126 steps, truncated.
int convertSteps(int value, bool to126);

// The address field and its "Long address" box. A text change sets the address from the
// text (1 for text that is no number, clamped to 1..10239); an address above 127 ticks the
// box, and coming back to 127 or below from above unticks it; staying at 127 or below leaves
// a box that the user ticked alone.
struct AddressField {
    int64_t Decoder = 3;
    int64_t WasDecoder = 3;
    bool longAddress = false;
};
void addressTextChanged(AddressField &field, const QString &text);
// The box after the user clicked it to `clicked`: it stays ticked while the text reads a
// number above 127, since such an address has only the long form.
bool longAddressAfterClick(const QString &text, bool clicked);

} // namespace blockcommand
