// Line-level reading and writing of the saved game's tagged sections.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrava {

// A line of a saved game that its section's reader cannot take. The text
// says what is wrong with the line in plain words, as they follow the line
// in the message the player reads: "holds a date outside its range". A file
// with such a line is not opened.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file ends before the section or block being read has closed.
class CutOffError : public LoadError {
public:
    CutOffError() : LoadError("ends before its section closes") {}
};

class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}
    bool atEnd();
    // The next line without its CR/LF; throws CutOffError past the end.
    std::string readLine();
    // The line last read and its number, counted from 1; 0 before the first.
    int lineNumber() const { return lineNumber_; }
    const std::string& lastLine() const { return lastLine_; }

private:
    std::istream& in_;
    int lineNumber_ = 0;
    std::string lastLine_;
};

// Writes lines ended by CR LF, as every saved game is.
class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}
    void line(std::string_view text);
    void keyValue(std::string_view key, std::string_view value);

private:
    std::ostream& out_;
};

// True for the line that ends a section or nested block ("</...").
bool isClosingLine(std::string_view line);

// A 16-bit field: the leading number, rounded half to even; throws
// RangeError when it does not fit.
int16_t int16Field(std::string_view value);
// A Boolean written as 1 or 0: true exactly when the value reads as 1.
bool flagField(std::string_view value);

// Splits "key=value" at the first '='. False when there is no '=' or it is
// the first character: such a line carries nothing.
bool splitKeyValue(std::string_view line, std::string& key, std::string& value);

// The index in a key such as "histfunds(7)": the number between the first
// "(" and the first ")", rounded into 16 bits. Missing brackets or an index
// outside lowest..highest are a read error.
int bracketIndex(const std::string& key, int lowest, int highest);

// Reads key=value lines up to and including the first line beginning "</".
// Keys are passed as written; a section that compares without regard to case
// lower-cases them itself.
void readKeyValues(LineReader& reader,
                   const std::function<void(const std::string& key, const std::string& value)>& onPair);

// The same for sections and blocks that compare keys without regard to
// letter case: keys are handed over in lower case.
void readLowerCaseKeyValues(LineReader& reader,
                            const std::function<void(const std::string& key, const std::string& value)>& onPair);

// The same for the blocks of a content file, whose last block may also end
// at the end of the file.
void readLowerCaseKeyValuesToCloseOrEnd(
    LineReader& reader, const std::function<void(const std::string& key, const std::string& value)>& onPair);

}  // namespace kestrava
