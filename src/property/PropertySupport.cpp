/*
 * Writes the minus sign itself and hands digitsOf only the magnitude.
 */
#include "property/PropertySupport.h"

#include "frame/Numbers.h"

namespace kestrava::property {

std::string shownNumber(double value) {
    if (value < 0) return "-" + numbers::digitsOf(-value);
    return numbers::digitsOf(value);
}

}  // namespace kestrava::property
