#include "property/PropertySupport.h"

#include "frame/Numbers.h"
#include "frame/SavedGameIO.h"

namespace kestrava::property {

std::string shownNumber(double value) {
    if (value < 0) return "-" + numbers::digitsOnly(numbers::plain(-value));
    return numbers::digitsOnly(numbers::plain(value));
}

void readSectionPairs(LineReader& in,
                      const std::function<void(const std::string&, const std::string&)>& onPair) {
    while (!in.atEnd()) {
        const std::string line = in.readLine();
        if (isClosingLine(line)) return;
        std::string key, value;
        if (splitKeyValue(line, key, value)) onPair(numbers::toLower(key), value);
    }
}

}  // namespace kestrava::property
