/*
 * Maps the monitor's 128 cells to feedback addresses for each grouping, keeps the base address in
 * range and on steps of 128, builds the state request for one address and picks a cell's colour. A
 * grouping outside 0..4 is clamped everywhere, so every function treats it as the nearest valid
 * one.
 */
#include "feedback/feedback_cells.h"

#include <algorithm>

namespace feedback {

namespace {

constexpr int Spans[Groupings] = {16, 32, 64, 128, 64};
constexpr int PairedRows = 4; // "32/128"

int validGrouping(int grouping)
{
    return std::clamp(grouping, 0, Groupings - 1);
}

} // namespace

int span(int grouping)
{
    return Spans[validGrouping(grouping)];
}

int highestBase(int grouping)
{
    // Example: span 16 gives 2048 - 128 = 1920, span 128 gives 1024. Every result is a multiple of
    // 128, so fitBase never rounds below a clamped maximum.
    return Addresses - Rows * span(grouping);
}

int64_t fitBase(int grouping, int64_t base)
{
    const int64_t b = std::clamp<int64_t>(base, 0, highestBase(grouping));
    return b / Page * Page;
}

int64_t baseUp(int grouping, int64_t base)
{
    return base < highestBase(grouping) ? base + Page : base;
}

int64_t baseDown(int64_t base)
{
    return base >= Page ? base - Page : base;
}

int cellAddress(int grouping, int64_t base, int cell)
{
    const int row = cell / Columns;
    const int column = cell % Columns;
    if (validGrouping(grouping) == PairedRows)
        return static_cast<int>(base) + 128 * (row / 2) + 16 * (row % 2) + column;
    return static_cast<int>(base) + span(grouping) * row + column;
}

Queue::QuorelMessage statusRequest(int address)
{
    Queue::QuorelMessage m;
    m.Length = 2;
    // Example: address 300 gives the bytes 0x60 + 2 and 44.
    m.Data(0, static_cast<uint8_t>(0x60 + address / 128));
    m.Data(1, static_cast<uint8_t>(address % 128));
    return m;
}

QRgb colourOf(int64_t state)
{
    if (state == 1)
        return Active;
    if (state == 0)
        return Inactive;
    return NoData;
}

} // namespace feedback
