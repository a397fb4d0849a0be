#pragma once

#include "dispatch/subsystem_table.h"
#include "link/queue.h"
#include "mainwindow/wq_format.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The WQ page's messages and the replies it takes, without the page: module rows of the
// pop-up, the setting groups' parameters and bounds, the module commands and the matching
// of parameter replies.

// The module row number of a single-module row of the pop-up ("WQ-P (3)", "WQ71 (12.1)",
// "XIRE (0)"): the text between "(" and ")", a ".1" suffix adding 32 for the second half of a
// WQ71. The kind word is not read; a text that is no number counts as 0. Only a module text
// longer than two characters is examined for ".0" and ".1". The number wraps to a byte, so
// any text gives a row number 0..255.
uint8_t wqModuleOfRow(const QString &row);

// Whether the row addresses every registered module of a kind ("WQxx (ALL)", "WQ71 (ALL)", ...).
bool wqIsAllRow(const QString &row);

// The WQ module command for the selected row: Length count + 2, D0 0, D1 the module address
// 32 + m mod 32, D2 the half × 16 + command, D3 data1 and D4 data2. One message for a
// single-module row; for an "(ALL)" row one per registered module of the kind, the first
// halves and WQ-P modules (rows 0..31) before the second halves (32..63). An "(ALL)" row of an
// unknown kind gives none.
QList<Queue::QuorelMessage> wqCommandMessages(const QString &row, const WQTable &table, uint8_t count, uint8_t command,
                                              uint8_t data1, uint8_t data2);

// The command code of every WQ setting message, and the reply code of its answers.
inline constexpr uint8_t WQSettingCommand = 8;
inline constexpr uint8_t WQSettingReply = 10;
// Added to a parameter number for the permanent setting; alone, it asks for the factory reset.
inline constexpr uint8_t WQPermanent = 64;

// The bounds of a setting group's number fields (HFI, AL, SW, DCS, LC, AD).
struct WQBounds {
    int64_t min;
    int64_t max;
};
WQBounds wqBounds(WQGroup group);

// The parameter number of a group's value: index is the field index of the AL and SW groups
// (Off-Delay 2, On-Delay 3; switch delays 4 + index) and the loop of the LC group (0 Loop A:
// 13, 1 Loop B: 14); the other groups have one parameter.
uint8_t wqParameter(WQGroup group, int index = 0);

// Where a reply's parameter is shown: the group and its field index (AL, SW) or 0. Parameters
// 13 and 14 are shown only while their loop is the selected one; 0 and 17..31 nowhere.
struct WQReplyTarget {
    WQGroup group;
    int index;
};
std::optional<WQReplyTarget> wqReplyTarget(int parameter, bool loopB);

// The module row of a parameter reply that belongs to what the page shows: a single-module
// row is selected (row is empty when none is), the reply comes from that module's address and
// half with the reply code, and its permanent bit is the page's. Anything else: none.
std::optional<uint8_t> wqReplyModule(const QString &row, bool permanent, const Queue::QuorelMessage &reply);
