#include "status/status_texts.h"

namespace statustext {

QString VersionToString(int64_t v)
{
    if (v <= 0)
        return QStringLiteral("--");
    // Only the thousands, hundreds, tens and units digits are used: 1230 gives "1.23" with no
    // letter, and 51234 reads the same as 1234, "1.23D".
    QString text = QString::number((v / 1000) % 10) + QLatin1Char('.') + QString::number((v / 100) % 10) +
                   QString::number((v / 10) % 10);
    const int units = static_cast<int>(v % 10);
    // A units digit of 0 adds no letter.
    if (units != 0)
        text += QLatin1Char(static_cast<char>('A' + units - 1));
    return text;
}

std::optional<QString> systemStateText(int64_t state)
{
    switch (state) {
    case -1:
        return QStringLiteral("Disconn.");
    case 0:
        return QStringLiteral("OK");
    case 1:
        return QStringLiteral("Fault");
    case 2:
        return QStringLiteral("Hold");
    case 3:
        return QStringLiteral("Fault+Hold");
    default:
        return std::nullopt;
    }
}

QString systemTypeText(int64_t type)
{
    switch (type) {
    case 1:
        return QStringLiteral("ZK-P");
    case 2:
        return QStringLiteral("ZK-E");
    case 3:
        return QStringLiteral("ZK-L");
    case 10:
        return QStringLiteral("XIRE");
    default:
        return QStringLiteral("--");
    }
}

QString wqKindText(int64_t kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("WQ-P");
    case 2:
        return QStringLiteral("WQ71");
    case 3:
        return QStringLiteral("XIRE");
    default:
        return QStringLiteral("??");
    }
}

QString moduleStatusText(Family family, int64_t code)
{
    switch (code) {
    case 1:
        return QStringLiteral("OK");
    case 3:
        return QStringLiteral("Idle");
    case 5:
        if (family == Family::WQ)
            return QStringLiteral("Fault");
        if (family == Family::NF)
            return QStringLiteral("Hold");
        return QStringLiteral("??");
    case 7:
        return family == Family::GY ? QStringLiteral("??") : QStringLiteral("Idle");
    default:
        return QStringLiteral("??");
    }
}

} // namespace statustext
