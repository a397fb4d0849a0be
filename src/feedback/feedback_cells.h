#pragma once

#include "link/queue.h"

#include <QRgb>
#include <cstdint>

// Which feedback addresses the monitor's 128 cells show, and what it asks and paints.
// Cell i lies in row i / 16 and column i % 16. A grouping shows 16 consecutive addresses per
// row and starts the rows span apart ("32/128" pairs its rows: two rows of 16 every 128).
namespace feedback {

inline constexpr int Addresses = 2048;
inline constexpr int Cells = 128;
inline constexpr int Columns = 16;
inline constexpr int Rows = 8;
inline constexpr int Groupings = 5;
inline constexpr int Page = 128; // the step of the base address

// Groupings by the index of their radio button: "128/128", "16/32", "16/64", "16/128", "32/128".
int span(int grouping);
// The highest base address of a grouping: the last 8 spans end at 2047.
int highestBase(int grouping);
// The base a grouping accepts for a wanted base: at most the highest base, at least 0,
// rounded down to a multiple of 128.
int64_t fitBase(int grouping, int64_t base);
// The arrows: one page forward while below the highest base, one back from 128 on.
int64_t baseUp(int grouping, int64_t base);
int64_t baseDown(int64_t base);

// The address cell (0..127) shows with that grouping from that base.
int cellAddress(int grouping, int64_t base, int cell);

// The request for the state of one feedback address (0..2047).
Queue::QuorelMessage statusRequest(int address);

// Fill colour of a cell for a state: -1 no data, 0 inactive, 1 active.
inline constexpr QRgb NoData = 0xC0C0C0;
inline constexpr QRgb Inactive = 0xFFFFFF;
inline constexpr QRgb Active = 0xFF8000;
QRgb colourOf(int64_t state);

// Whether a report can be taken: an address 0..2047 with state 0 or 1.
inline bool validReport(int64_t address, int64_t state)
{
    return address >= 0 && address < Addresses && (state == 0 || state == 1);
}

} // namespace feedback
