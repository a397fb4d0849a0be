/*
 * Recognises unit messages by length and leading bytes, and takes report fields from them in
 * base-128 arithmetic.
 */
#include "dispatch/message_patterns.h"

MessageKind classify(const Queue::QuorelMessage &m)
{
    const int n = m.Length;
    auto d = [&m](int i) { return int(m.Data(i)); };
    if (n == 4 && d(0) == 1 && d(1) == 2)
        return MessageKind::ProtocolVersion;
    if (n == 5 && d(0) == 1 && d(1) == 10)
        return MessageKind::SystemType;
    if (n == 4 && d(0) == 1 && d(1) == 3 && d(2) == 31)
        return MessageKind::LicenceCode;
    if (n == 6 && d(0) == 1 && d(1) == 11) {
        // The third byte splits status replies: 32..63 is WQ, 0..31 the second WQ half; NF and GY
        // are tested only from 64 up and cannot overlap, because NF requires bit 0x20 clear while
        // GY requires it set.
        if (d(2) / 32 == 1)
            return MessageKind::WQStatus;
        if (d(2) / 32 == 0)
            return MessageKind::WQSecondStatus;
        if ((d(2) & 0x40) == 0x40 && (d(2) & 0xA8) == 0)
            return MessageKind::NFStatus;
        if ((d(2) & 0xE0) == 0x60)
            return MessageKind::GYStatus;
        return MessageKind::Unknown;
    }
    if (n == 7 && d(0) == 1 && d(1) == 11 && d(2) == 96 && d(3) < 96)
        return MessageKind::GYXStatus;
    // First byte 34 or 35, whose low bit is the block's high bit.
    if (n == 3 && d(0) / 2 == 17)
        return MessageKind::BlockSpeed;
    if (n == 2 && d(0) / 64 == 1)
        return MessageKind::Feedback;
    if (n == 2 && d(0) / 4 == 12)
        return MessageKind::Overcurrent;
    if (n == 5 && d(0) == 0 && d(1) / 32 == 1)
        return MessageKind::WQParameter;
    if ((n == 4 || n == 5) && d(0) == 0 && d(1) / 32 == 2)
        return MessageKind::NFParameter;
    if (n == 4 && d(0) == 1 && (d(1) == 14 || d(1) == 15) && (d(2) & 0x70) == 0 && (d(3) & 0x70) == 0)
        return MessageKind::UnitConfiguration;
    return MessageKind::Unknown;
}

int blockOf(const Queue::QuorelMessage &m)
{
    // First byte 35 with second byte 5 gives 1 * 128 + 5 = 133.
    return (m.Data(0) % 2) * 128 + m.Data(1);
}

int feedbackAddress(const Queue::QuorelMessage &m)
{
    // First byte 83 (0x53) with second byte 10 gives 3 * 128 + 10 = 394; feedbackState is then (83
    // / 16) % 2 = 1.
    return (m.Data(0) % 16) * 128 + m.Data(1);
}

int feedbackState(const Queue::QuorelMessage &m)
{
    return (m.Data(0) / 16) % 2;
}

int overcurrentState(const Queue::QuorelMessage &m)
{
    return (m.Data(0) / 2) % 2;
}

int configurationValue(const Queue::QuorelMessage &m)
{
    // Data(2) = 5 with Data(3) = 3 gives 3 * 16 + 5 = 53.
    return (m.Data(3) % 16) * 16 + (m.Data(2) % 16);
}
