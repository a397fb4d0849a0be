#include "control/car_messages.h"

#include <algorithm>

namespace carmessages {

namespace {

// The decoder number within 0..4095, so both of its bytes keep seven bits.
int64_t decoderNumber(int64_t decoder)
{
    return std::clamp<int64_t>(decoder, 0, 4095);
}

uint8_t byte(int64_t v)
{
    return static_cast<uint8_t>(v);
}

} // namespace

int speedCode(int slider, bool thirtySteps)
{
    if (thirtySteps)
        return ((slider + 1) % 2) * 16 + (slider + 1) / 2;
    return slider + 16;
}

Queue::QuorelMessage speed(int64_t decoder, int code, int acceleration)
{
    const int64_t d = decoderNumber(decoder);
    return makeMessage(
        {0x06, byte(d / 128), byte(d % 128), byte(std::clamp(code, 0, 31)), byte(std::clamp(acceleration, 0, 7))});
}

Queue::QuorelMessage functions(int64_t decoder, int mask)
{
    const int64_t d = decoderNumber(decoder);
    const int m = mask & 0xFF;
    return makeMessage({0x07, byte(d / 128), byte(d % 128), byte(m % 16), byte(m / 16)});
}

Queue::QuorelMessage release(int64_t decoder)
{
    const int64_t d = decoderNumber(decoder);
    return makeMessage({0x05, byte(d / 128), byte(d % 128)});
}

Rescale rescale(int valueBefore, bool thirtySteps)
{
    // Doubling on 30 steps keeps the code; halving keeps it for an even value and rounds a
    // half step up to the next full step.
    if (thirtySteps)
        return {2 * valueBefore, 30, false};
    return {(valueBefore + 1) / 2, 15, valueBefore % 2 != 0};
}

} // namespace carmessages
