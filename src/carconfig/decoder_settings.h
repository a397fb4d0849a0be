#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Every setting of one car decoder as a configurator window holds it, in the form in which the
// configuration file and the decoder take it: check-box rows as masks (bit i is box i) and rows
// of level cells as level bytes (bit i is cell i at level 1, bit i + 4 cell i at level 2).
struct DecoderSettings {
    int version = 3;          // 2 for a V02 decoder; any other value is a V03 decoder
    QString name;             // decoder name field
    int64_t address = 0;      // the address field's text as a number, fraction dropped
    int timeout = 0;          // emergency-stop time-out when communication is lost
    int batteryCritical = 0;  // V03 only
    int batteryWarning = 0;   // 0..15 on V03, 0..255 on V02
    int warningMaxSpeed = 0;
    int warningAcceleration = 0;
    bool warningAlarmlights = false;
    int snoozeTime = 0;       // V03 only
    bool hibernateEnable = false; // V03 only
    bool sleepEnable = false;     // V03 only
    uint8_t startupFunctions = 0;
    uint8_t leftBlank = 0;
    uint8_t rightBlank = 0;
    uint8_t head = 0;         // level byte of the Head cells
    uint8_t brake = 0;
    uint8_t left = 0;
    uint8_t right = 0;
    uint8_t f1 = 0;           // level byte of the F1 cells
    uint8_t f2 = 0;
    uint8_t f3 = 0;
    uint8_t f4 = 0;
    int sxTime = 4;           // sequencer cycle in steps of 80 ms
    std::array<uint8_t, 16> sx{};   // one level byte per sequencer time slot
    std::array<int, 16> speed{};
    std::array<int, 8> acceleration{};
    std::array<bool, 8> accelerationBrake{};
    int pidKp = 0;
    int pidKi = 0;
    int pidKd = 0;
    int emfTimeout = 0;
    bool emfInputFilter = false;
    bool emfOutputFilter = false;

    bool isV02() const { return version == 2; }
    bool operator==(const DecoderSettings &) const = default;
};

// The ranges of the configurator's sliders, which every loaded value keeps to (the address and
// time-out bounds are the configurator's own, in configurator_values.h).
namespace decoderrange {
inline constexpr int BatteryLevelMax = 15;
inline constexpr int BatteryWarningMaxV02 = 255;
inline constexpr int WarningMaxSpeedMax = 15;
inline constexpr int WarningAccelerationMax = 7;
inline constexpr int SnoozeTimeMax = 63;
inline constexpr int SxTimeMin = 4;
inline constexpr int SxTimeMax = 16;
inline constexpr int SpeedMax = 255;
inline constexpr int AccelerationMax = 127;
inline constexpr int PidKpMax = 63;
inline constexpr int PidKiMax = 7;
inline constexpr int PidKdMax = 63;
inline constexpr int EmfTimeoutMax = 15;
} // namespace decoderrange
