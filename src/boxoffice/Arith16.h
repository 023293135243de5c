// The box office's 16-bit arithmetic during play: results that tuning values
// could push out of range saturate instead of failing.
#pragma once

#include <cmath>
#include <cstdint>

#include "frame/Numbers.h"

namespace kestrava::boxoffice {

// Rounded down into 16 bits.
inline int16_t floor16(double value) { return numbers::saturateInt16(std::floor(value)); }
// Rounded half to even into 16 bits.
inline int16_t nearest16(double value) { return numbers::saturateInt16(value); }
inline int16_t add16(int a, int b) { return numbers::saturateInt16(static_cast<double>(a) + b); }
inline int16_t sub16(int a, int b) { return numbers::saturateInt16(static_cast<double>(a) - b); }
inline int16_t mul16(int a, int b) { return numbers::saturateInt16(static_cast<double>(a) * b); }

}  // namespace kestrava::boxoffice
