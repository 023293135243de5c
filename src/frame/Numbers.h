// The one place where texts become numbers and numbers become texts.
// Every tuning value, saved-game field, content list and typed amount goes
// through these rules, so they must behave identically everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrava {

// Raised when a number does not fit the 16-bit field it is meant for.
// The saved-game reader turns it into a quiet end of the load.
class RangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace numbers {

// The leading number of a text: blanks, tabs and line feeds anywhere are
// skipped; then sign, digits with one '.', and an optional E/D exponent are
// read as far as they go ("1,500" is 1, "1.2.3" is 1.2, "1E" is 1). "&H"/"&O"
// read hexadecimal/octal integers: up to four hex digits, leading zeros
// included, form a 16-bit value (&HFFFF is -1), more digits a 32-bit one
// (&H0000FFFF is 65535); an octal value up to &O177777 is 16-bit, a larger
// one 32-bit; digits past 32 bits keep the low 32 bits.
// A text that does not begin with a number gives 0. Never throws: beyond the
// range of a double the result is clamped to the largest double, or to 0.
double leadingNumber(std::string_view text);

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double roundHalfEven(double value);

// Rounded half to even into 16 bits; throws RangeError outside -32768..32767.
int16_t toInt16Rounded(double value);
// Rounded down into 16 bits; throws RangeError outside -32768..32767.
int16_t toInt16Floored(double value);
// Rounded half to even into 32 bits; throws RangeError when out of range.
int32_t toInt32Rounded(double value);

// A computed number into an integer: cut towards zero as a conversion cuts,
// held at the integer's limits, and NaN taken as 0. Every conversion of a
// computed double to an integer goes through here, so that no number a file
// can hold makes one fail; where a rule rounds, round first.
template <class Int>
Int saturate(double value) {
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    if (std::isnan(value)) return 0;
    if (value <= lowest) return std::numeric_limits<Int>::min();
    if (value >= highest) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

namespace detail {
int16_t roundAndSaturateInt16(double value);
}  // namespace detail

// The same conversions, saturating at the 16-bit limits instead of throwing:
// for results during play that tuning values could push out of range.
// Rounded half to even first. Most values are whole already (counts, floors,
// sums of whole numbers) and need no rounding; the per-customer rules
// saturate thousands a day.
inline int16_t saturateInt16(double value) {
    if (value >= -32768.0 && value <= 32767.0) {
        const auto whole = static_cast<int16_t>(value);
        if (whole == value) return whole;
    }
    return detail::roundAndSaturateInt16(value);
}

// The strict form: the whole text must be one number (spaces and tabs around
// it allowed, none inside; "&H"/"&O" forms too). Empty optional when anything
// else is there, and for an empty text.
std::optional<double> strictNumber(std::string_view text);

// Saved-game number forms.
// Plain: at most 15 significant digits, '.' as the point, no trailing zeros,
// exponent form when the decimal exponent is 15 or more or below -4
// ("1E+15", "1.5E-07"; 123456789012345 and 0.0001 stay as they are).
// -0 and NaN write "0", infinities the largest double: the texts read back.
std::string plain(double value);
// Leading blank: plain with one blank in front when not negative, and no 0
// before the point for values strictly between -1 and 1 other than 0
// (" .5", "-.25", " 0", " 57").
std::string leadingBlank(double value);
// The leading-blank form of a single-precision value: its 7 significant
// digits, so 100.1 read into a single is written back as " 100.1"; the
// exponent form from 1E+07 on.
std::string leadingBlankSingle(float value);

// Money on screen, halves away from zero, "," grouping, "-" before "$".
// The amount is first taken to 15 significant digits, so 2.675 shows $2.68.
// A negative amount that rounds to nothing keeps its sign: -0.001 is "-$0.00".
std::string formatMoney(double amount);   // "$#,##0" when whole, else "$#,##0.00"
// >= 1000: "$#,##0k" or "$#,##0.##k" ($2k, $1.5k, $1.23k); else formatMoney.
std::string formatMoneyK(double amount);

// plain, formatMoney and formatMoneyK worked out the long way, through the
// 15-digit decimal text. Those above take a direct path wherever it gives
// the same text and this way otherwise; the tests hold the two together.
namespace exact {
std::string plain(double value);
std::string formatMoney(double amount);
std::string formatMoneyK(double amount);
}  // namespace exact

// Keeps only the characters 0-9 and '.'.
std::string digitsOnly(std::string_view text);
// A number shown as bare digits: digitsOnly of its plain form, so the sign
// goes and the point stays (-12 -> "12", 2.5 -> "2.5").
std::string digitsOf(double value);
// The leading number of digitsOnly(text): "$1,250.75" -> 1250.75, "-5" -> 5.
double valDigits(std::string_view text);

// Every double quote removed.
std::string stripQuotes(std::string_view text);
// Trailing spaces (the space character only) removed.
std::string trimTrailingSpaces(std::string_view text);

// ASCII lower case, as the tuning keys and saved-game tags are compared.
std::string toLower(std::string_view text);
// Whether the text is the lower-case word in any letter case (no copy made).
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCaseWord);

}  // namespace numbers
}  // namespace kestrava
