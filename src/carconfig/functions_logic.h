#pragma once

#include <QString>
#include <array>
#include <optional>

// The byte forms of the Functions page's settings and their designed defaults. A box mask
// carries eight check boxes (bit i: box i ticked); a level byte carries four three-level cells
// (bit i: cell i at level 1, bit i + 4: cell i at level 2, neither: level 0). A sequencer slot
// is the level byte of the four cells of one time slot, rows X2, X3, X4, X5 as cells 0 to 3.
namespace functions {

using Boxes = std::array<bool, 8>;
using Levels = std::array<int, 4>;

// Bit i set for every ticked box i.
int boxMask(const Boxes &ticked);
// Box i ticked when bit i is set; bits above 7 are not part of a mask.
Boxes boxesOfMask(int mask);

// Bit i for level 1, bit i + 4 for level 2; a cell at any other level sets neither bit.
int levelByte(const Levels &levels);
// Cell i at level 2 when bit i + 4 is set, else at 1 when bit i is set, else at 0.
Levels levelsOfByte(int byte);

// The level byte of one sequencer time slot from the levels of its X2, X3, X4 and X5 cells.
int sequencerSlotByte(int x2, int x3, int x4, int x5);

// The cycle time shown beside the sequencer's slider: value × 80 followed by " ms".
QString cycleTimeText(int sliderValue);

// Blink and blank boxes of one side exclude each other on the outputs X0 to X3. Ticking blink
// box i (0..3) unticks blank boxes i (Head) and i + 4 (F1); rows 4 to 7 have no blank boxes.
std::optional<std::array<int, 2>> blankBoxesClearedByBlink(int blinkIndex);
// Ticking blank box i unticks the blink box of its output: i for a Head box (0..3), i − 4
// for an F1 box (4..7).
int blinkBoxClearedByBlank(int blankIndex);

// Designed state of the sequencer: rows X2..X5, slots 0..15, and the cycle time slider.
constexpr std::array<std::array<int, 16>, 4> SequencerDefaultLevels{{
    {2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
    {1, 1, 1, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 1, 1, 1},
}};
constexpr int SequencerDefaultTime = 10;

// Designed start-up functions: "Head", "Left" and "Right".
constexpr int StartupDefaultMask = 0x0D;

// Designed state of the output grid, the blink and blank boxes and the light levels.
struct FunctionDefaults {
    int brake = 0xA2; // X1, X5, "Auto"
    int f2 = 0x80;    // "ABO"
    int f3 = 0x08;    // "X3 Seq"
    int f4 = 0x10;    // "X4 Seq"
    int left = 0x40;  // Y0
    int right = 0x80; // Y1
    int leftBlank = 0x00;
    int rightBlank = 0x00;
    Levels head{2, 1, 2, 0};
    Levels f1{2, 0, 0, 0};
};
constexpr FunctionDefaults Defaults{};

} // namespace functions
