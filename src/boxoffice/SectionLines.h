// Reading helpers shared by the box office's saved-game sections, whose
// blocks may end at the end of the file instead of a closing line.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kestrava {

class LineReader;

namespace boxoffice {

// Reads key=value lines up to and including the first line beginning "</",
// or to the end of the file. Keys are handed over in lower case.
void readLowerPairs(LineReader& in,
                    const std::function<void(const std::string& key, const std::string& value)>& onPair);

// A 16-bit field read from a saved game: the leading number, rounded half to
// even; throws RangeError when it does not fit.
int16_t int16Field(const std::string& value);
// A Boolean written as 1 or 0: true exactly when the value reads as 1.
bool flagField(const std::string& value);

}  // namespace boxoffice
}  // namespace kestrava
