/*
 * Formats bytes for the frame log and turns reply bytes and NF58 module numbers into numbers.
 */
#include "link/link_numbers.h"

QString strHex(uint8_t b)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    const QChar text[3] = {QLatin1Char(' '), QLatin1Char(digits[b >> 4]), QLatin1Char(digits[b & 0x0F])};
    return QString(text, 3);
}

int64_t getVersion(uint8_t a, uint8_t b)
{
    // Example: a = 10, b = 19 give 1000 + 200 + 20 + 3 = 1223.
    return (a / 8) * 1000 + (a % 8) * 100 + (b / 8) * 10 + (b % 8);
}

int64_t NFSSA(int64_t i)
{
    return (i / 8) * 16 + (i % 8);
}
