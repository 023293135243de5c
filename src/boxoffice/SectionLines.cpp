/*
 * Reads saved-game field text through the frame's number helpers, as a 16-bit integer or a 1/0
 * flag.
 */
#include "boxoffice/SectionLines.h"

#include "frame/Numbers.h"

namespace kestrava::boxoffice {

int16_t int16Field(const std::string& value) {
    return numbers::toInt16Rounded(numbers::leadingNumber(value));
}

bool flagField(const std::string& value) { return numbers::leadingNumber(value) == 1; }

}  // namespace kestrava::boxoffice
