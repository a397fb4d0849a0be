/*
 * Builds the byte messages for one block and holds the small rules of the block-control window's
 * fields. Every command starts from blockMessage, which packs the block number into the first two
 * bytes and appends the data bytes. The DCC builders then call appendAddress, so the locomotive
 * address always comes last. functionBits turns a run of function states into the bit field that a
 * function group carries. The address helpers decide the "Long address" box from the number typed.
 */
#include "control/block_messages.h"

#include "core/field_values.h"

#include <algorithm>
#include <initializer_list>

namespace blockcommand {

namespace {

// A block command: the command byte with the block's bit 7 in its bit 0, the block's low
// seven bits, then the data bytes.
Queue::QuorelMessage blockMessage(int command, int block, std::initializer_list<int> data)
{
    // Block 200 gives command byte command + 1 and second byte 72; the clamp keeps the block
    // within what the two bytes can carry.
    block = std::clamp(block, 0, 255);
    Queue::QuorelMessage msg;
    msg.Data(0, static_cast<uint8_t>(command + block / 128));
    msg.Data(1, static_cast<uint8_t>(block % 128));
    int i = 2;
    for (int d : data)
        msg.Data(i++, static_cast<uint8_t>(d));
    // Length counts the two block bytes plus each data byte, so appendAddress writes at Length and
    // then grows it.
    msg.Length = static_cast<uint8_t>(i);
    return msg;
}

// The address bytes behind a DCC command: the low seven bits, then in the long form the rest.
void appendAddress(Queue::QuorelMessage &msg, DccAddress address)
{
    // Address 300 gives the bytes 44 then 2 in the long form; the short form sends only the 44.
    const int64_t a = std::clamp(address.decoder, MinAddress, MaxAddress);
    msg.Data(msg.Length, static_cast<uint8_t>(a % 128));
    msg.Length = static_cast<uint8_t>(msg.Length + 1);
    if (address.longForm) {
        msg.Data(msg.Length, static_cast<uint8_t>(a / 128));
        msg.Length = static_cast<uint8_t>(msg.Length + 1);
    }
}

int bit(bool b)
{
    return b ? 1 : 0;
}

// Functions first..last of f as bits 0 upwards.
int functionBits(const FunctionStates &f, int first, int last)
{
    int bits = 0;
    // Walks from the highest function down, doubling at each step, so the highest function lands
    // in the highest bit: for 1..4, F1 alone gives 1 and F4 alone gives 8.
    for (int n = last; n >= first; --n)
        bits = bits * 2 + bit(f[static_cast<size_t>(n)]);
    return bits;
}

} // namespace

int speedCode(int speed, bool forward)
{
    // Speed 20 gives 84 forward and 20 in reverse; speeds above 63 count as 63.
    return std::clamp(speed, 0, 63) + 64 * bit(forward);
}

QString speedText(int code)
{
    const QString speed = QString::number(code % 64);
    // Code 84 reads "20" and code 20 reads "-20".
    return code / 64 == 1 ? speed : QStringLiteral("-") + speed;
}

Queue::QuorelMessage analogSpeed(int block, int speed, bool forward, int acceleration, bool estop)
{
    // The speed code becomes byte 2 and the acceleration byte 3; SendAnalogSpeed reads byte 3
    // back.
    return blockMessage(0x22, block, {speedCode(speed, forward), estop ? 0 : std::clamp(acceleration, 0, 127)});
}

Queue::QuorelMessage light(int block, bool on)
{
    return blockMessage(0x20, block, {on ? 0x10 : 0});
}

Queue::QuorelMessage kickstart(int block, int value)
{
    return blockMessage(0x3C, block, {std::clamp(value, 0, 63)});
}

Queue::QuorelMessage clearBlock(int block)
{
    return blockMessage(0x3E, block, {0x12});
}

Queue::QuorelMessage dccSpeed28(int block, DccAddress address, int step, bool forward, bool estop)
{
    // Step 10 forward gives 0x40 + 32 + 10 = 106; an emergency stop sends 31, outside 0..28.
    const int speed = estop ? 31 : std::clamp(step, 0, 28);
    Queue::QuorelMessage msg = blockMessage(0x28, block, {0x40 + 32 * bit(forward) + speed});
    appendAddress(msg, address);
    return msg;
}

Queue::QuorelMessage dccSpeed126(int block, DccAddress address, int step, bool forward, bool estop)
{
    // Here the direction and the step travel in two separate bytes, and 127 marks the emergency
    // stop.
    const int speed = estop ? 127 : std::clamp(step, 0, 126);
    Queue::QuorelMessage msg = blockMessage(0x2C, block, {bit(forward), speed});
    appendAddress(msg, address);
    return msg;
}

FunctionGroup functionGroup(int function)
{
    // F0 and any lower number fall into the first group, and anything above 20 falls into the
    // last.
    if (function <= 4)
        return FunctionGroup::F0toF4;
    if (function <= 8)
        return FunctionGroup::F5toF8;
    if (function <= 12)
        return FunctionGroup::F9toF12;
    if (function <= 20)
        return FunctionGroup::F13toF20;
    return FunctionGroup::F21toF28;
}

Queue::QuorelMessage dccFunctions(int block, DccAddress address, FunctionGroup group, const FunctionStates &f)
{
    Queue::QuorelMessage msg;
    switch (group) {
    case FunctionGroup::F0toF4:
        // F0 goes to bit 4 and F1 to F4 to bits 0 to 3, so F0 and F2 on give 16 + 2 = 18.
        msg = blockMessage(0x28, block, {16 * bit(f[0]) + functionBits(f, 1, 4)});
        break;
    case FunctionGroup::F5toF8:
        msg = blockMessage(0x28, block, {0x30 + functionBits(f, 5, 8)});
        break;
    case FunctionGroup::F9toF12:
        msg = blockMessage(0x28, block, {0x20 + functionBits(f, 9, 12)});
        break;
    case FunctionGroup::F13toF20:
        // Eight function bits: the highest joins the group code, the other seven follow.
        msg = blockMessage(0x2C, block, {4 + bit(f[20]), functionBits(f, 13, 19)});
        break;
    case FunctionGroup::F21toF28:
        msg = blockMessage(0x2C, block, {6 + bit(f[28]), functionBits(f, 21, 27)});
        break;
    }
    appendAddress(msg, address);
    return msg;
}

int convertSteps(int value, bool to126)
{
    // Integer division truncates: step 14 of 28 becomes 63 of 126 and goes back to 14, but step 1
    // of 126 becomes 0.
    return to126 ? value * 126 / 28 : value * 28 / 126;
}

void addressTextChanged(AddressField &field, const QString &text)
{
    field.Decoder = VerifyText(text, MinAddress, MaxAddress);
    if (field.Decoder > MaxShortAddress)
        field.longAddress = true;
    // Only crossing from above 127 down to 127 or below unticks the box: 200 then 50 unticks it,
    // while 50 then 60 keeps the user's choice.
    if (field.Decoder <= MaxShortAddress && field.WasDecoder > MaxShortAddress)
        field.longAddress = false;
    field.WasDecoder = field.Decoder;
}

bool longAddressAfterClick(const QString &text, bool clicked)
{
    // Text "300" keeps the box ticked even when the user unticks it; text "50" takes the click as
    // it is.
    return fieldvalue::leadingNumber(text) > double(MaxShortAddress) ? true : clicked;
}

} // namespace blockcommand
