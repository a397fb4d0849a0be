#include "core/field_values.h"

#include <cmath>
#include <limits>

namespace fieldvalue {

namespace {

// Length of the decimal number at text[from..]: an optional sign, digits with at most one
// point (at least one digit), an optional exponent. 0 when no number starts there.
qsizetype numberLength(const QString &text, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype k) { return k < n && text[k] >= QLatin1Char('0') && text[k] <= QLatin1Char('9'); };
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (isDigit(i)) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (isDigit(i)) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype k = i + 1;
        if (k < n && (text[k] == QLatin1Char('+') || text[k] == QLatin1Char('-')))
            ++k;
        if (isDigit(k)) {
            while (isDigit(k))
                ++k;
            i = k;
        }
    }
    return i - from;
}

qsizetype skipBlanks(const QString &text, qsizetype from)
{
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from;
}

} // namespace

double leadingNumber(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype len = numberLength(text, start);
    if (len == 0)
        return 0.0;
    QString number = text.mid(start, len);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    // toDouble gives +-inf for an exponent out of range: that is clamped later, never NaN.
    const double v = QStringView(number).toDouble();
    return std::isnan(v) ? 0.0 : v;
}

bool isNumeric(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    const qsizetype len = numberLength(text, start);
    return len > 0 && skipBlanks(text, start + len) == text.size();
}

int64_t truncateToInt64(double v)
{
    // 2^63 is exactly representable. A value outside (-2^63, 2^63), or NaN, becomes the
    // smallest 64-bit integer, so a field given an absurdly long number falls to its lower
    // bound. The test comes before the cast, so the conversion is always defined.
    constexpr double limit = 9223372036854775808.0;
    if (!(v > -limit && v < limit))
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(v));
}

} // namespace fieldvalue

using fieldvalue::leadingNumber;
using fieldvalue::truncateToInt64;

int64_t VerifyText(const QString &text, int64_t min, int64_t max)
{
    const double v = fieldvalue::isNumeric(text) ? leadingNumber(text) : 0.0;
    int64_t r = truncateToInt64(v);
    if (r < min)
        r = min;
    if (r > max)
        r = max;
    return r;
}

QString Increment(const QString &text, int64_t min, int64_t max)
{
    const int64_t v = truncateToInt64(leadingNumber(text));
    int64_t r = v < max ? v + 1 : max;
    if (r < min)
        r = min;
    return QString::number(r);
}

QString Decrement(const QString &text, int64_t min, int64_t max)
{
    const int64_t v = truncateToInt64(leadingNumber(text));
    int64_t r = v > min ? v - 1 : min;
    if (r > max)
        r = max;
    return QString::number(r);
}

QString MinMax(const QString &text, int64_t min, int64_t max)
{
    const int64_t v = truncateToInt64(leadingNumber(text));
    int64_t r = v;
    if (v < min)
        r = min;
    if (r > max)
        r = max;
    return QString::number(r);
}
