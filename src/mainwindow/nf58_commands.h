#pragma once

#include "dispatch/subsystem_table.h"
#include "link/queue.h"

#include <QString>
#include <cstdint>
#include <vector>

// The NF58 module commands of the "NF58" page as pure logic: which commands each button gives,
// the message one command becomes for one module, and the modules a pop-up row addresses.
namespace nf58 {

// One module command as the page hands it on: count is 1 for the command alone, 2 with data1,
// 3 with data1 and data2.
struct Command {
    uint8_t count;
    uint8_t command;
    uint8_t data1;
    uint8_t data2;
    bool operator==(const Command &) const = default;
};

// Command codes; the permanent forms have 0x40 added.
inline constexpr uint8_t FactoryReset = 0x40;
inline constexpr uint8_t DefaultTime = 0x21;
inline constexpr uint8_t DeviceTime = 0x22;
inline constexpr uint8_t DevicePower = 0x2A;
inline constexpr uint8_t ReadDefaultTime = 0x30;
inline constexpr uint8_t ReadDeviceTime = 0x31;
inline constexpr uint8_t ReadDevicePower = 0x39;
inline constexpr uint8_t PermanentBit = 0x40;

// Codes of the setting replies to the read commands; the permanent forms have 0x40 added.
inline constexpr uint8_t DefaultTimeReply = 0x21;
inline constexpr uint8_t DeviceTimeReply = 0x32;
inline constexpr uint8_t DevicePowerReply = 0x3A;

inline constexpr int Modules = 16;
inline constexpr int Devices = 64;
inline constexpr int64_t MaxTime = 127;
inline constexpr int64_t MaxDevice = 63;

// The buttons of the page that send commands.
enum class Button { DefaultTime, DeviceTime, DevicePower, ClearDevice, FactoryReset, GetSettings };

// What the page's fields and choices hold when a button is pressed.
struct PageValues {
    bool permanent = false;
    uint8_t time = 9;    // 1/60 s
    uint8_t device = 0;  // 0..63
    uint8_t power = 0;   // 0 Normal, 1 Low, 2 High, 3 Unlimited
};

// The commands a button gives, in the order they are sent.
std::vector<Command> commandsOf(Button b, const PageValues &v);

// Address byte of NF58 module i (0..15): 0x40..0x47 for modules 0..7, 0x50..0x57 for 8..15.
uint8_t moduleAddress(int i);

// The message of one command for the module at address.
Queue::QuorelMessage message(const Command &c, uint8_t address);

// Whether a pop-up row addresses every registered module.
bool isAllRow(const QString &row);
// The module text of a single row: what stands between "NF58 (" and the closing parenthesis.
QString moduleText(const QString &row);
// The modules a row addresses: every module with a non-zero status for "(ALL)", else the
// module of the row text, within 0..15 whatever the text holds.
std::vector<int> modulesOf(const QString &row, const NFTable &table);

// Milliseconds of a time in 1/60 s, rounded half up: 9 gives 150.
int milliseconds(int64_t time);

// The header Get Settings writes above the read-out.
QString settingsHeader(const QString &row, bool permanent);

// The text one setting reply adds to the read-out of settings read as permanent or temporary:
// the default time on a line of its own; a device's time opening that device's line, which its
// power then ends. lastDevice is the device of the last device-time reply: such a reply sets it,
// and a power reply of another device opens its own "Device: d:" line first. A reply of another
// code, or of the other kind of settings, adds nothing and leaves lastDevice as it is.
QString settingsText(const Queue::QuorelMessage &reply, bool permanent, uint8_t &lastDevice);

} // namespace nf58
