// 16-bit arithmetic during play: results that tuning values could push out of
// range saturate at the 16-bit limits instead of failing or wrapping.
#pragma once

#include <cmath>
#include <cstdint>

#include "frame/Numbers.h"

namespace kestrava::numbers {

// Rounded down into 16 bits.
inline int16_t floor16(double value) { return saturateInt16(std::floor(value)); }
// Sums, differences and products of whole numbers, worked without wrapping.
inline int16_t add16(int a, int b) { return saturateInt16(static_cast<double>(a) + b); }
inline int16_t sub16(int a, int b) { return saturateInt16(static_cast<double>(a) - b); }
inline int16_t mul16(int a, int b) { return saturateInt16(static_cast<double>(a) * b); }

}  // namespace kestrava::numbers
