#pragma once

#include <cstdint>

// One row per addressable module, as the status replies fill it.
struct SubSystemTable {
    uint8_t Kind = 0;        // WQ rows: 1 WQ-P, 2 WQ71, 3 XIRE, 0 none
    uint8_t Status = 0;      // status code; above 0 means present
    int64_t Version = 0;     // decimal version number
    uint8_t MSMode = 0;      // 0 Auto, 1 Master, 2 Slave, 255 not yet reported
    uint8_t ClockState = 0;  // 0 OK, 1 no clock, 2 bad clock, 4 degraded, 255 not yet reported

    bool operator==(const SubSystemTable &) const = default;
};

#include <array>

// The main window's module tables: NF58 modules 0..15, WQ modules 0..31 with the second halves
// of WQ71 modules at n + 32, GY58 modules 0..31 and GYX modules 0..95; each has one spare row.
using NFTable = std::array<SubSystemTable, 17>;
using WQTable = std::array<SubSystemTable, 65>;
using GYTable = std::array<SubSystemTable, 33>;
using GYXTable = std::array<SubSystemTable, 97>;
