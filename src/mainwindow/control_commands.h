#pragma once

#include "link/queue.h"

#include <cstdint>

// The messages of the Control page's commands and the split and merge of its JT58 and NF58
// numbers when "Module select" is switched. Every message keeps its data bytes within 0..127
// whatever numbers it is given: each number is first brought into the range of its field.
namespace controlcommands {

// "Set HFI level": level 0..15.
Queue::QuorelMessage hfiLevel(int64_t level);
// "Link Blocks" (inverted false) or "Link Inverted": the source block is linked to the target
// block; blocks 0..255, their bit 7 travels in the command byte and in D2.
Queue::QuorelMessage link(bool inverted, int64_t sourceBlock, int64_t targetBlock);
// "Unlink Down" (up false) or "Unlink Up" of the target block, optionally clearing the blocks
// that become unlinked.
Queue::QuorelMessage unlink(bool up, bool clearUnlinked, int64_t targetBlock);

// JT58 command. Without module select the output is a running number 0..511; with it the
// output 0..31 lies within module 0..31.
Queue::QuorelMessage jt58(bool moduleSelect, int64_t module, int64_t output, int64_t instruction, int64_t parameter);
// NF58 command, thrown false "Send Straight", true "Send Thrown". Without module select the
// device is a running number 0..511; with it the device 0..63 lies within module 0..15.
Queue::QuorelMessage nf58(bool moduleSelect, bool thrown, int64_t module, int64_t device);
// GY58 aspect for a pin 0..127 of an output controller: modules 0..31 in the normal range,
// 0..95 (two banks of 48) with extended addressing. A module above 31 in the normal range is
// sent as 31: the short form cannot carry it.
Queue::QuorelMessage gy58(bool extendedAddress, int64_t module, int64_t pin, int64_t aspect);

// A module number and an output within it.
struct ModuleOutput {
    int64_t module;
    int64_t output;
};

// JT58: 32 outputs per module. The split takes a running number apart; the merge uses the
// module number modulo 16, since a running number reaches only 511.
ModuleOutput jtSplit(int64_t output);
int64_t jtMerge(int64_t module, int64_t output);

// NF58: devicesPerModule is 64 or 32, as the unit's option is at the moment of the switch.
// With 64 the merge uses the module number modulo 8; with 32 it keeps the module number.
ModuleOutput nfSplit(int64_t device, int devicesPerModule);
int64_t nfMerge(int64_t module, int64_t device, int devicesPerModule);

// GY58 module number when extended addressing is switched off: at most 31.
int64_t gyNormalModule(int64_t module);

} // namespace controlcommands
