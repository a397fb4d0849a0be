/*
 * Packs the ZK-x page's requests into queue messages through makeMessage.
 */
#include "mainwindow/zkx_messages.h"

namespace zkxmessages {

Queue::QuorelMessage optionMessage(int index, const std::array<bool, 8> &ticks, bool permanent)
{
    int low = 0;
    int high = 0;
    for (int i = 0; i < 4; ++i) {
        // Ticks 0..3 form low and ticks 4..7 form high. For example, ticks 0, 2 and 5 give low 5
        // and high 2.
        low += ticks[i] ? 1 << i : 0;
        high += ticks[i + 4] ? 1 << i : 0;
    }
    return makeMessage({1, static_cast<uint8_t>((index != 0 ? 8 : 0) + 6 + (permanent ? 1 : 0)),
                        static_cast<uint8_t>(low), static_cast<uint8_t>(high)});
}

Queue::QuorelMessage transparentModeRequest(int index)
{
    return makeMessage({1, 5, static_cast<uint8_t>((index + 1) * 16)});
}

} // namespace zkxmessages
