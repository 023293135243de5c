/*
 * Reads and writes the saved game one line at a time. LineReader counts lines and keeps the last
 * one, so a refused line can be quoted in the player's message, and LineWriter ends every line
 * with CR LF. The free helpers split key=value lines, turn values into numbers, and run a
 * section's loop up to its closing line. The three loop helpers differ only in the letter case of
 * the keys they hand over and in whether the end of the file also closes a block.
 */
#include "frame/SavedGameIO.h"

#include "frame/Numbers.h"

namespace kestrava {

// peek consumes nothing, so a readLine that follows still gets the whole line.
bool LineReader::atEnd() {
    return in_.peek() == std::char_traits<char>::eof();
}

std::string LineReader::readLine() {
    std::string line;
    if (!std::getline(in_, line)) throw CutOffError();
    // Dropping one trailing '\r' makes CR LF lines read the same as LF lines, whatever mode the
    // stream was opened in.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++lineNumber_;
    lastLine_ = line;
    return line;
}

void LineWriter::line(std::string_view text) {
    out_ << text << "\r\n";
}

void LineWriter::keyValue(std::string_view key, std::string_view value) {
    out_ << key << '=' << value << "\r\n";
}

// substr on a line shorter than two characters gives the whole line, so "" or "<" does not count
// as closing.
bool isClosingLine(std::string_view line) {
    return line.substr(0, 2) == "</";
}

int16_t int16Field(std::string_view value) {
    return numbers::toInt16Rounded(numbers::leadingNumber(value));
}

bool flagField(std::string_view value) { return numbers::leadingNumber(value) == 1; }

bool splitKeyValue(std::string_view line, std::string& key, std::string& value) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return false;
    key = std::string(line.substr(0, equals));
    value = std::string(line.substr(equals + 1));
    return true;
}

int bracketIndex(const std::string& key, int lowest, int highest) {
    const auto open = key.find('(');
    const auto close = key.find(')');
    // Only the first "(" and the first ")" are looked at, so a key such as "x)(3)" has close 1 <
    // open 2 and is refused.
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw LoadError("has no place in brackets after its key");
    // For "histfunds(7)", open is 9 and close is 11, so the text between them is "7" and the index
    // is 7.
    const int16_t index = int16Field(std::string_view(key).substr(open + 1, close - open - 1));
    if (index < lowest || index > highest) throw LoadError("names a place outside its table");
    return index;
}

void readKeyValues(LineReader& reader,
                   const std::function<void(const std::string&, const std::string&)>& onPair) {
    for (;;) {
        const std::string line = reader.readLine();
        if (isClosingLine(line)) return;
        std::string key, value;
        if (splitKeyValue(line, key, value)) onPair(key, value);
    }
}

void readLowerCaseKeyValues(LineReader& reader,
                            const std::function<void(const std::string&, const std::string&)>& onPair) {
    for (;;) {
        const std::string line = reader.readLine();
        if (isClosingLine(line)) return;
        std::string key, value;
        if (splitKeyValue(line, key, value)) onPair(numbers::toLower(key), value);
    }
}

void readLowerCaseKeyValuesToCloseOrEnd(
    LineReader& reader, const std::function<void(const std::string&, const std::string&)>& onPair) {
    // Checking atEnd before each read lets the last block end at the end of the file, where
    // readLine would otherwise throw CutOffError.
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        if (isClosingLine(line)) return;
        std::string key, value;
        if (splitKeyValue(line, key, value)) onPair(numbers::toLower(key), value);
    }
}

}  // namespace kestrava
