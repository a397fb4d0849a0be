/*
 * Turns raw setting values into the texts the configurator's labels show, gives the speed table's
 * default values and straight-line fill, bounds the address field through the shared field
 * helpers, and picks the battery page's form for each decoder version. Each function works from
 * its arguments and the header's constants alone.
 */
#include "carconfig/configurator_values.h"

#include "core/field_values.h"

#include <algorithm>

namespace carconfig {

namespace {
QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}
} // namespace

QString speedVoltsText(int64_t version, int step, int batteryLow)
{
    if (version == V02)
        return twoDecimals(double(step * (batteryLow < 92 ? 2 : 4)) / 240.0);
    // Step 255 reads 4.08 * 255 / 255 = "4.08".
    return twoDecimals(4.08 * step / 255.0);
}

QString timeoutText(int timeout, int step10)
{
    if (step10 <= 10)
        return QStringLiteral("Speedstep(10) to low");
    // Timeout 128 with step 10 at 60 gives 128 * 120 / (60 * 64) = 15360 / 3840 = "4.00s". The
    // guard also keeps the divisor away from zero.
    return twoDecimals(double(timeout * 120) / double(step10 * 64)) + QLatin1Char('s');
}

QString criticalVoltageText(int critical)
{
    // Critical 10 gives 3.0 + 0.2 = "3.20V".
    return twoDecimals(3.0 + 0.02 * critical) + QLatin1Char('V');
}

QString warningVoltageText(int64_t version, int warning, int critical)
{
    if (version == V02)
        return twoDecimals(warning * 4.2 / 256.0) + QLatin1Char('V');
    return twoDecimals(3.0 + 0.02 * (critical + warning)) + QLatin1Char('V');
}

QString snoozeText(int value)
{
    // The default of 19 gives 2565 s, shown as "0:42:45": 0 hours, 2565 / 60 % 60 = 42 minutes and
    // 2565 % 60 = 45 seconds.
    const int s = value * 135;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

int speedDefault(int64_t version, int step)
{
    return (version == V02 ? 12 : 10) * step;
}

std::array<int, 14> linearFill(int first, int last)
{
    std::array<int, 14> steps{};
    for (int i = 1; i <= 14; ++i)
        steps[i - 1] = int(int64_t(first) + (int64_t(i) * (last - first)) / 15);
    return steps;
}

int64_t addressValue(const QString &text)
{
    return VerifyText(text, AddressMin, AddressMax);
}

QString addressUp(const QString &text)
{
    return Increment(text, AddressMin, AddressMax);
}

QString addressDown(const QString &text)
{
    return Decrement(text, AddressMin, AddressMax);
}

QString decoderAddressText(int64_t decoder)
{
    if (decoder <= 0)
        return QString();
    // A decoder number of 5000 shows as "4095".
    return QString::number(std::min(decoder, AddressMax));
}

BatteryForm batteryForm(int64_t v)
{
    // Both forms take their warning value from batteryLowDefault, so a version switch lands on the
    // same level the Defaults button restores.
    if (v == V02)
        return {V02, 255, 256, batteryLowDefault(V02), 455, false};
    return {V03, 15, 120, batteryLowDefault(V03), 319, true};
}

} // namespace carconfig
