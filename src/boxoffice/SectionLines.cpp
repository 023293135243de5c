#include "boxoffice/SectionLines.h"

#include "frame/Numbers.h"
#include "frame/SavedGameIO.h"

namespace kestrava::boxoffice {

void readLowerPairs(LineReader& in,
                    const std::function<void(const std::string&, const std::string&)>& onPair) {
    while (!in.atEnd()) {
        const std::string line = in.readLine();
        if (isClosingLine(line)) return;
        std::string key, value;
        if (splitKeyValue(line, key, value)) onPair(numbers::toLower(key), value);
    }
}

int16_t int16Field(const std::string& value) {
    return numbers::toInt16Rounded(numbers::leadingNumber(value));
}

bool flagField(const std::string& value) { return numbers::leadingNumber(value) == 1; }

}  // namespace kestrava::boxoffice
