// How the building and loans windows show a number.
#pragma once

#include <string>

namespace kestrava {

namespace property {

// A number as the building and loans windows show it: its plain digits, the
// sign kept (a condition below 0 must not read as a good one).
std::string shownNumber(double value);

}  // namespace property
}  // namespace kestrava
