// Field readers shared by the box office's saved-game sections.
#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

namespace boxoffice {

// A 16-bit field read from a saved game: the leading number, rounded half to
// even; throws RangeError when it does not fit.
int16_t int16Field(const std::string& value);
// A Boolean written as 1 or 0: true exactly when the value reads as 1.
bool flagField(const std::string& value);

}  // namespace boxoffice
}  // namespace kestrava
