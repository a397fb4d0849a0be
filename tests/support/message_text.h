#pragma once

#include "link/queue.h"

#include <QString>
#include <QStringList>

// Messages as short texts, for readable comparisons in tests, and their form checked.

// The message's Length data bytes as upper-case hex pairs: "28 0A 6E 03".
inline QString bytesOf(const Queue::QuorelMessage &m)
{
    QStringList parts;
    for (int i = 0; i < m.Length; ++i)
        parts << QStringLiteral("%1").arg(m.Data(i), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

// The message whose data bytes bytesOf shows as hex: "00 51 21 09" has Length 4.
inline Queue::QuorelMessage messageOf(const QString &hex)
{
    Queue::QuorelMessage m;
    const QStringList parts = hex.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    m.Length = static_cast<uint8_t>(parts.size());
    for (int i = 0; i < parts.size(); ++i)
        m.Data(i, static_cast<uint8_t>(parts[i].toUInt(nullptr, 16)));
    return m;
}

// The message as "Length: D0 D1 ...", the data bytes in decimal.
inline QString decimalOf(const Queue::QuorelMessage &m)
{
    QStringList bytes;
    for (int i = 0; i < m.Length; ++i)
        bytes << QString::number(m.Data(i));
    return QStringLiteral("%1: %2").arg(m.Length).arg(bytes.join(QLatin1Char(' ')));
}

// Takes every message out of the queue, in order, each as bytesOf shows it.
inline QStringList drain(Queue &q)
{
    QStringList out;
    while (q.Contents > 0)
        out << bytesOf(q.Get());
    return out;
}

// Every data byte behind Length up to D7 is 0, and every data byte is a 7-bit byte.
inline bool wellFormed(const Queue::QuorelMessage &m)
{
    for (int i = 0; i < 8; ++i) {
        if (i >= m.Length ? m.Data(i) != 0 : m.Data(i) > 127)
            return false;
    }
    return true;
}
