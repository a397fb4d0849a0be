#pragma once

#include <QString>
#include <array>

// Which module kinds the selected row of the WQ page's module pop-up addresses.
struct WQKinds {
    bool kindWQP = false;  // the selection includes WQ-P modules
    bool kindWQ71 = false; // the selection includes WQ71 halves
    bool kindXIRE = false; // the selection is an XIRE or all XIREs
    bool all = false;      // the selection is an "(ALL)" row
};

// The kinds of a row from its text: "WQ-P (3)", "WQ71 (5.1)", "XIRE (2)", "WQxx (ALL)",
// "WQ71 (ALL)" and so on. An empty text (no row selected) addresses nothing.
WQKinds wqKindsOfRow(const QString &text);

// The setting groups of the WQ page, top to bottom.
enum class WQGroup { HFI, AL, SW, DCS, PWMM, OCD, MS, PC, DM, LC, AD };
inline constexpr int WQGroupCount = 11;

// What the WQ page shows for a selection.
struct WQFormat {
    std::array<bool, WQGroupCount> group{}; // by WQGroup
    bool getButtons = false;                // the Get buttons of every group but MS and AD
    bool setMS = false;                     // btnMS(0)
    bool getMS = false;                     // btnMS(1), which stands beside its group
    bool checkMS = false;                   // btnMS(1) reads "Check MS" instead of "Get MS Mode"
    bool erase = false;                     // btnWQ_Erase
    bool twoBanks = false;                  // both switch-delay rows, else Bank0 only
};

WQFormat wqFormat(const WQKinds &kinds);
