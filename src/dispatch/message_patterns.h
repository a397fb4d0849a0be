#pragma once

#include "link/queue.h"

// What a message from the unit is. Every pattern tests Length first and then only the data
// bytes it names; no two patterns match the same message.
enum class MessageKind {
    Unknown,
    ProtocolVersion,   // [4: 1, 2, a, b]
    SystemType,        // [5: 1, 10, t, a, b]
    LicenceCode,       // [4: 1, 3, 31, x]
    WQStatus,          // [6: 1, 11, 32 + i, s, a, b]
    WQSecondStatus,    // [6: 1, 11, i, s, a, b]
    NFStatus,          // [6: 1, 11, &h40 + NFSSA(i), s, a, b]
    GYStatus,          // [6: 1, 11, &h60 + i, s, a, b]
    GYXStatus,         // [7: 1, 11, 96, i, s, a, b]
    BlockSpeed,        // [3: &h22 + h, l, v]
    Feedback,          // [2: &h40 + 16e + h, l]
    Overcurrent,       // [2: &h30 + 2e + h, l]
    WQParameter,       // [5: 0, 32..63, ...]
    NFParameter,       // [4 or 5: 0, 64..95, ...]
    UnitConfiguration, // [4: 1, 14 or 15, lo, hi] with lo and hi below 16
};

MessageKind classify(const Queue::QuorelMessage &msg);

// Fields of the reports.
int blockOf(const Queue::QuorelMessage &msg);          // speed and overcurrent reports, 0..255
int feedbackAddress(const Queue::QuorelMessage &msg);  // 0..2047
int feedbackState(const Queue::QuorelMessage &msg);    // 0 or 1
int overcurrentState(const Queue::QuorelMessage &msg); // 1 detected, 0 released
int configurationValue(const Queue::QuorelMessage &msg);
