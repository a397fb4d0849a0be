#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The texts the status window shows for the numbers the interface unit reports.
namespace statustext {

// A decimal version number as "1.23D": the last four digits, the units digit 1..9 as the
// letter A..I; "--" for 0 or less.
QString VersionToString(int64_t v);

// System state: -1 not connected, 0 normal, 1 fault, 2 hold, 3 fault and hold;
// no text for any other value (the field keeps what it shows).
std::optional<QString> systemStateText(int64_t state);

// System type: 1 ZK-P, 2 ZK-E, 3 ZK-L, 10 XIRE, "--" for anything else.
QString systemTypeText(int64_t type);

// WQ module kind: 1 WQ-P, 2 WQ71, 3 XIRE, "??" for anything else.
QString wqKindText(int64_t kind);

// Module families whose status codes read differently: WQ (both halves), NF58, and the
// output controllers (GY58 and GYX alike).
enum class Family { WQ, NF, GY };

// A module is present when its status code is odd.
inline bool isPresent(int64_t code)
{
    return code % 2 != 0;
}

// The status text of a present module's code: 1 "OK", 3 "Idle", 5 and 7 as the family says.
QString moduleStatusText(Family family, int64_t code);

// What an absent module shows in each of its fields.
inline QString absentText()
{
    return QStringLiteral("--");
}

} // namespace statustext
