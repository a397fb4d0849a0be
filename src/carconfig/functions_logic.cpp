/*
 * Converts the Functions page's check boxes and three-level cells to and from their byte forms. It
 * also gives the cycle-time text and the index pairs by which blink and blank boxes exclude each
 * other. The functions keep no state.
 */
#include "carconfig/functions_logic.h"

namespace functions {

int boxMask(const Boxes &ticked)
{
    int mask = 0;
    for (int i = 0; i < 8; ++i)
        if (ticked[i])
            mask |= 1 << i;
    return mask;
}

Boxes boxesOfMask(int mask)
{
    Boxes boxes{};
    for (int i = 0; i < 8; ++i)
        boxes[i] = (mask >> i) & 1;
    return boxes;
}

int levelByte(const Levels &levels)
{
    int byte = 0;
    for (int i = 0; i < 4; ++i) {
        // Example: levels {2, 1, 0, 1} set bits 4, 1 and 3, giving 0x1A.
        if (levels[i] == 1)
            byte |= 1 << i;
        else if (levels[i] == 2)
            byte |= 1 << (i + 4);
    }
    return byte;
}

Levels levelsOfByte(int byte)
{
    Levels levels{};
    for (int i = 0; i < 4; ++i) {
        // Level 2 is tested first, so a byte with both bits of a cell set, such as 0x11, reads
        // cell 0 as level 2.
        if ((byte >> (i + 4)) & 1)
            levels[i] = 2;
        else if ((byte >> i) & 1)
            levels[i] = 1;
    }
    return levels;
}

int sequencerSlotByte(int x2, int x3, int x4, int x5)
{
    return levelByte({x2, x3, x4, x5});
}

QString cycleTimeText(int sliderValue)
{
    // Widening to qint64 keeps the product from overflowing int. A slider value of 10 gives "800
    // ms".
    return QString::number(qint64(sliderValue) * 80) + QStringLiteral(" ms");
}

std::optional<std::array<int, 2>> blankBoxesClearedByBlink(int blinkIndex)
{
    // Only blink boxes 0..3 have blank partners; any other index clears nothing.
    if (blinkIndex < 0 || blinkIndex > 3)
        return std::nullopt;
    return std::array<int, 2>{blinkIndex, blinkIndex + 4};
}

int blinkBoxClearedByBlank(int blankIndex)
{
    // Example: blank box 6 (F1 on X2) maps to blink box 2.
    return blankIndex < 4 ? blankIndex : blankIndex - 4;
}

} // namespace functions
