#pragma once

#include <QString>
#include <cstdint>

// A blank and two upper-case hexadecimal digits: the unit of every frame-log line.
QString strHex(uint8_t b);
// The decimal version number carried by two 7-bit bytes, two decimal digits each.
int64_t getVersion(uint8_t a, uint8_t b);
// Address bits of NF58 module i: modules 0..7 take 0..7, modules 8..15 take 16..23.
int64_t NFSSA(int64_t i);
