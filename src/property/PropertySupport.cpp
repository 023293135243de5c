#include "property/PropertySupport.h"

#include "frame/Numbers.h"

namespace kestrava::property {

std::string shownNumber(double value) {
    if (value < 0) return "-" + numbers::digitsOnly(numbers::plain(-value));
    return numbers::digitsOnly(numbers::plain(value));
}

}  // namespace kestrava::property
