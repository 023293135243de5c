// Small rules the building and the bank share: how their windows show a
// number, and how their saved-game sections are read.
#pragma once

#include <functional>
#include <string>

namespace kestrava {

class LineReader;

namespace property {

// A number as the building and loans windows show it: its plain digits, the
// sign kept (a condition below 0 must not read as a good one).
std::string shownNumber(double value);

// Reads key=value lines up to and including the first line beginning "</",
// or to the end of the file: both sections end at either. Keys are passed in
// lower case, as both compare them without regard to letter case.
void readSectionPairs(LineReader& in,
                      const std::function<void(const std::string& key, const std::string& value)>& onPair);

}  // namespace property
}  // namespace kestrava
