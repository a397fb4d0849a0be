#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The value rules of the car-decoder configurator: the texts its labels show for a setting,
// the speed table's defaults and straight line, the address field's bounds, and what each
// decoder version does to the battery page. None touches a control.
namespace carconfig {

// Decoder hardware versions.
constexpr int64_t V02 = 2;
constexpr int64_t V03 = 3;

// The decoder address is 1..4095.
constexpr int64_t AddressMin = 1;
constexpr int64_t AddressMax = 4095;

// The time-out slider's range: the setting is programmed as one byte.
constexpr int TimeoutMaximum = 255;
constexpr int TimeoutDefault = 128;

// Motor voltage of a speed step of value step, "0.00", no unit. V02 reads the battery warning
// level: below 92 one scale, from 92 on twice that; any other version has one rule.
QString speedVoltsText(int64_t version, int step, int batteryLow);
// Time-out in seconds at speed step 10, "0.00s"; a step 10 of 10 or less gives
// "Speedstep(10) to low".
QString timeoutText(int timeout, int step10);
// Critical battery voltage, "0.00V".
QString criticalVoltageText(int critical);
// Battery warning voltage, "0.00V": V02 from the warning level alone, any other version the
// critical voltage plus 20 mV per warning step.
QString warningVoltageText(int64_t version, int warning, int critical);
// Snooze time of value steps of 135 s: hours without leading zero, then ":mm:ss".
QString snoozeText(int value);

// Default value of speed step i (0..15) for a version: 12 per step in V02, 10 otherwise.
int speedDefault(int64_t version, int step);
// Steps 1 to 14 on the straight line from step 0 (first) to step 15 (last), each cut toward
// the value of step 0.
std::array<int, 14> linearFill(int first, int last);

// Address field: the value a text stands for (non-numbers count as 0), clamped to 1..4095.
int64_t addressValue(const QString &text);
// The up and down arrows: the next or previous address, a text out of range going to the
// nearer bound.
QString addressUp(const QString &text);
QString addressDown(const QString &text);
// The address text for a decoder number: empty for 0 and below (the field keeps its text),
// otherwise the number held to 1..4095.
QString decoderAddressText(int64_t decoder);

// What a version sets on the battery page's warning slider and label.
struct BatteryForm {
    int64_t version;
    int lowMaximum;
    int lowWidth;
    int lowValue;
    int lowLabelLeft;
    bool snoozeShown;
};
// The form of version v: V02 for 2, V03 for any other number.
BatteryForm batteryForm(int64_t v);

// Designed values of the pages, restored by their Defaults buttons.
constexpr std::array<int, 8> AccelerationDefaults{0, 1, 2, 4, 8, 16, 32, 64};
constexpr std::array<bool, 8> AccelerationBrakeDefaults{false, true, true, true, true, true, false, false};
struct PidSettings {
    int kp, ki, kd, emfTimeout;
    bool outputFilter, inputFilter;
};
constexpr PidSettings PidDefaults{16, 4, 8, 0, true, false};
struct BatterySettings {
    int critical, maxSpeed, acceleration, snooze;
};
constexpr BatterySettings BatteryDefaults{10, 6, 4, 19};
// The warning level a version starts from and returns to.
constexpr int batteryLowDefault(int64_t version) { return version == V02 ? 64 : 10; }

} // namespace carconfig
