// The desktop's system colours as the windows' colour values write them:
// 0x80000000 + the colour's number. The windows map them to the palette.
#pragma once

#include <cstdint>

namespace kestrava {

inline constexpr uint32_t kWindowBackground = 0x80000005;
inline constexpr uint32_t kWindowText = 0x80000008;
inline constexpr uint32_t kButtonFace = 0x8000000F;

}  // namespace kestrava
