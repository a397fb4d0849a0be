#pragma once

#include <QString>
#include <cstdint>

// The value routines of numeric input fields. None changes a field: the caller writes the
// result back, stores it or sends it. Every result lies within [min, max].

// The field's value truncated toward zero and clamped; text that is not wholly a number counts as 0.
// In all four routines a number beyond the 64-bit range counts as the smallest 64-bit integer.
int64_t VerifyText(const QString &text, int64_t min, int64_t max);
// Text of the value at the start of the field plus one, within [min, max] (the up arrow).
QString Increment(const QString &text, int64_t min, int64_t max);
// Text of the value at the start of the field minus one, within [min, max] (the down arrow).
QString Decrement(const QString &text, int64_t min, int64_t max);
// Text of the value at the start of the field, within [min, max].
QString MinMax(const QString &text, int64_t min, int64_t max);

namespace fieldvalue {
// The number at the start of text (0 when there is none); never NaN.
double leadingNumber(const QString &text);
// Whether the whole text is one decimal number (sign, digits, point, exponent).
bool isNumeric(const QString &text);
// Truncates toward zero; a value beyond the 64-bit range (or NaN) gives the smallest 64-bit integer.
int64_t truncateToInt64(double v);
} // namespace fieldvalue
