#include "mainwindow/control_commands.h"

#include <algorithm>

namespace controlcommands {

namespace {

uint8_t byte(int64_t v)
{
    return static_cast<uint8_t>(v);
}

// The number brought into its field's range 0..max.
int64_t within(int64_t v, int64_t max)
{
    return std::clamp<int64_t>(v, 0, max);
}

} // namespace

Queue::QuorelMessage hfiLevel(int64_t level)
{
    return makeMessage({0x01, 0x01, byte(within(level, 15))});
}

Queue::QuorelMessage link(bool inverted, int64_t sourceBlock, int64_t targetBlock)
{
    const int64_t source = within(sourceBlock, 255);
    const int64_t target = within(targetBlock, 255);
    // D2: bit 0 the source's bit 7, bit 1 always set, bit 2 an inverted link.
    return makeMessage({byte(0x3A + target / 128), byte(target % 128), byte((inverted ? 4 : 0) + 2 + source / 128),
                        byte(source % 128)});
}

Queue::QuorelMessage unlink(bool up, bool clearUnlinked, int64_t targetBlock)
{
    const int64_t target = within(targetBlock, 255);
    // D2: bit 1 clears the unlinked blocks, bit 2 unlinks upwards.
    return makeMessage(
        {byte(0x38 + target / 128), byte(target % 128), byte((up ? 4 : 0) + (clearUnlinked ? 2 : 0)), 0});
}

Queue::QuorelMessage jt58(bool moduleSelect, int64_t module, int64_t output, int64_t instruction, int64_t parameter)
{
    const int64_t out = within(output, 511);
    const uint8_t instr = byte(within(instruction, 63));
    const uint8_t param = byte(within(parameter, 127));
    if (moduleSelect)
        return makeMessage({0x00, byte(0x60 + within(module, 31)), instr, byte(out % 128), param});
    // The output's bits 7 and 8 go into bits 0 and 1 of the command byte.
    return makeMessage({byte(0x18 + out / 128), byte(out % 128), instr, param});
}

Queue::QuorelMessage nf58(bool moduleSelect, bool thrown, int64_t module, int64_t device)
{
    const int64_t dev = within(device, 511);
    if (moduleSelect) {
        // The module address carries the module's bit 3 in its bit 4.
        const int64_t m = within(module, 15);
        return makeMessage({0x00, byte(0x40 + (m / 8) * 16 + m % 8), byte((thrown ? 8 : 0) + 0x11), byte(dev % 64)});
    }
    return makeMessage({byte(0x10 + (thrown ? 4 : 0) + dev / 128), byte(dev % 128)});
}

Queue::QuorelMessage gy58(bool extendedAddress, int64_t module, int64_t pin, int64_t aspect)
{
    const uint8_t p = byte(within(pin, 127));
    const uint8_t a = byte(within(aspect, 11));
    if (extendedAddress) {
        // Two banks of 48: the bank in bit 4 of the address, the module within it in D4.
        const int64_t m = within(module, 95);
        return makeMessage({0x00, byte(0x60 + (m / 48) * 16), 0x73, 0x01, byte(m % 48), p, a});
    }
    return makeMessage({0x00, byte(0x60 + gyNormalModule(module)), 0x63, 0x01, p, a});
}

ModuleOutput jtSplit(int64_t output)
{
    return {output / 32, output % 32};
}

int64_t jtMerge(int64_t module, int64_t output)
{
    return output % 32 + (module % 16) * 32;
}

ModuleOutput nfSplit(int64_t device, int devicesPerModule)
{
    return {device / devicesPerModule, device % devicesPerModule};
}

int64_t nfMerge(int64_t module, int64_t device, int devicesPerModule)
{
    if (devicesPerModule == 64)
        return device % 64 + (module % 8) * 64;
    return device % 32 + module * 32;
}

int64_t gyNormalModule(int64_t module)
{
    return within(module, 31);
}

} // namespace controlcommands
