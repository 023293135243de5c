#include "frame/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>

namespace kestrava::numbers {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kSignificantDigits = 15;
constexpr int kSingleDigits = 7;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// A number found at the start of a text; length 0 means there was none.
struct Scan {
    double value = 0.0;
    std::size_t length = 0;
};

int radixDigit(char c, int radix) {
    int d = -1;
    if (isDigit(c)) d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < radix ? d : -1;
}

// "&H"/"&O" integers. Hex: four digits or fewer (leading zeros count, so a
// zero-padded colour such as &H0000FFFF stays positive) form a 16-bit value,
// more digits a 32-bit one. Octal: a value up to 0xFFFF is 16-bit (&O177777 is
// -1), a larger one 32-bit. Digits past 32 bits keep only the low 32 bits.
Scan scanRadix(std::string_view s) {
    if (s.size() < 2 || s[0] != '&') return {};
    const char kind = s[1];
    const int radix = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    if (radix == 0) return {};
    uint64_t value = 0;
    bool beyond32 = false;
    std::size_t i = 2;
    for (int d = 0; i < s.size() && (d = radixDigit(s[i], radix)) >= 0; ++i) {
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
        beyond32 = beyond32 || value > 0xFFFFFFFFu;
        value &= 0xFFFFFFFFu;
    }
    const std::size_t digits = i - 2;
    if (digits == 0) return {};
    const bool sixteenBits = radix == 16 ? digits <= 4 : (!beyond32 && value <= 0xFFFFu);
    const double result = sixteenBits ? static_cast<int16_t>(static_cast<uint16_t>(value))
                                      : static_cast<int32_t>(static_cast<uint32_t>(value));
    return {result, i};
}

// Length of an "E"/"D" exponent at the start of s (marker, sign, digits);
// 0 when there is no complete exponent, which then simply ends the number.
std::size_t exponentLength(std::string_view s) {
    if (s.empty()) return 0;
    const char marker = s[0];
    if (marker != 'E' && marker != 'e' && marker != 'D' && marker != 'd') return 0;
    std::size_t i = 1;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i > digitsStart ? i : 0;
}

// Decimal exponent of the first significant digit, plus one, saturated; only
// its sign matters: it tells an overflow from an underflow.
long long magnitudeOrder(std::string_view mantissa, std::string_view exponent) {
    long long order = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    for (const char c : mantissa) {
        if (c == '.') { seenPoint = true; continue; }
        seenSignificant = seenSignificant || c != '0';
        if (!seenPoint && seenSignificant) ++order;
        if (seenPoint && !seenSignificant) --order;
    }
    long long exp = 0;
    const bool negative = !exponent.empty() && exponent[0] == '-';
    for (const char c : exponent) {
        if (isDigit(c)) exp = std::min(exp * 10 + (c - '0'), 1'000'000'000'000LL);
    }
    return order + (negative ? -exp : exp);
}

// Beyond the range of a double the value is clamped to the largest double
// (overflow) or to 0 (underflow) rather than becoming infinite.
double convertDecimal(bool negative, std::string_view mantissa, std::string_view exponent) {
    std::string cleaned(mantissa);
    if (!exponent.empty()) cleaned.append("e").append(exponent);
    double value = 0.0;
    const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range)
        value = magnitudeOrder(mantissa, exponent) > 0 ? kLargest : 0.0;
    if (value == 0.0) return 0.0;  // never a negative zero
    return negative ? -value : value;
}

Scan scanDecimal(std::string_view s) {
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++i;
    const std::size_t mantissaStart = i;
    bool point = false;
    bool digit = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) digit = true;
        else if (s[i] == '.' && !point) point = true;
        else break;
    }
    if (!digit) return {};
    const std::string_view mantissa = s.substr(mantissaStart, i - mantissaStart);
    const std::size_t expLength = exponentLength(s.substr(i));
    const std::string_view exponent = expLength ? s.substr(i + 1, expLength - 1) : std::string_view{};
    return {convertDecimal(negative, mantissa, exponent), i + expLength};
}

Scan scanNumber(std::string_view s) {
    if (!s.empty() && s[0] == '&') return scanRadix(s);
    return scanDecimal(s);
}

// Texts never show infinities or NaN: they become the largest double and 0.
double finiteForText(double value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) return value > 0 ? kLargest : -kLargest;
    return value == 0.0 ? 0.0 : value;
}

// A magnitude at a number of significant digits: digits without trailing
// zeros (empty for 0), the first one standing at 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude, int significantDigits) {
    Decimal d;
    if (magnitude == 0.0) return d;
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (isDigit(c)) d.digits += c;
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), d.exponent);
    return d;
}

Decimal toDecimal15(double magnitude) { return toDecimal(magnitude, kSignificantDigits); }

bool isWhole(const Decimal& d) {
    return static_cast<long long>(d.digits.size()) <= static_cast<long long>(d.exponent) + 1;
}

std::string exponentForm(const Decimal& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    const int magnitude = std::abs(d.exponent);
    out += d.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
}

std::string fixedForm(const Decimal& d) {
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const std::size_t intLength = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= intLength) return d.digits + std::string(intLength - d.digits.size(), '0');
    return d.digits.substr(0, intLength) + "." + d.digits.substr(intLength);
}

// Adds one unit in the last place of a digit string.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') { ++*it; return; }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

struct Fixed {
    std::string whole;     // at least "0"
    std::string fraction;  // exactly the requested decimals
};

// Rounds to a number of decimals, halves away from zero (the digits are a
// magnitude, so rounding a half up moves away from zero).
Fixed roundToDecimals(const Decimal& d, std::size_t decimals) {
    std::string whole;
    std::string fraction = d.digits;
    if (!d.digits.empty() && d.exponent >= 0) {
        const std::size_t intLength = static_cast<std::size_t>(d.exponent) + 1;
        whole = d.digits.substr(0, std::min(intLength, d.digits.size()));
        whole.append(intLength - whole.size(), '0');
        fraction = d.digits.size() > intLength ? d.digits.substr(intLength) : std::string{};
    } else if (!d.digits.empty()) {
        fraction.insert(0, static_cast<std::size_t>(-d.exponent - 1), '0');
    }
    const bool roundUp = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string kept = whole + fraction;
    if (roundUp) incrementDigits(kept);
    Fixed out{kept.substr(0, kept.size() - decimals), kept.substr(kept.size() - decimals)};
    if (out.whole.empty()) out.whole = "0";
    return out;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void checkRange(double rounded, double low, double high, const char* what, double value) {
    if (!(rounded >= low && rounded <= high))
        throw RangeError(std::string("number does not fit ") + what + ": " + plain(value));
}

// The plain form at a number of significant digits; the exponent form takes
// over from that many digits before the point.
std::string plainAt(double value, int significantDigits) {
    if (value == 0.0) return "0";
    const Decimal d = toDecimal(std::fabs(value), significantDigits);
    const bool exponential = d.exponent >= significantDigits || d.exponent < -4;
    return (value < 0 ? "-" : "") + (exponential ? exponentForm(d) : fixedForm(d));
}

std::string withLeadingBlank(std::string text) {
    if (text.starts_with("0.")) text.erase(0, 1);
    else if (text.starts_with("-0.")) text.erase(1, 1);
    return text[0] == '-' ? text : " " + text;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!isSkippedBlank(c)) compact += c;
    }
    return scanNumber(compact).value;
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double rest = value - below;  // exact for any finite double
    if (rest < 0.5) return below;
    if (rest > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

int16_t toInt16Rounded(double value) {
    const double rounded = roundHalfEven(value);
    checkRange(rounded, -32768.0, 32767.0, "16 bits", value);
    return static_cast<int16_t>(rounded);
}

int16_t toInt16Floored(double value) {
    const double floored = std::floor(value);
    checkRange(floored, -32768.0, 32767.0, "16 bits", value);
    return static_cast<int16_t>(floored);
}

int32_t toInt32Rounded(double value) {
    const double rounded = roundHalfEven(value);
    checkRange(rounded, -2147483648.0, 2147483647.0, "32 bits", value);
    return static_cast<int32_t>(rounded);
}

int16_t detail::roundAndSaturateInt16(double value) { return saturate<int16_t>(roundHalfEven(value)); }

std::optional<double> strictNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const std::string_view number = text.substr(first, last - first + 1);
    const Scan scan = scanNumber(number);
    if (scan.length == 0 || scan.length != number.size()) return std::nullopt;
    return scan.value;
}

namespace exact {

std::string plain(double value) { return plainAt(finiteForText(value), kSignificantDigits); }

std::string formatMoney(double amount) {
    amount = finiteForText(amount);
    const Decimal d = toDecimal15(std::fabs(amount));
    const Fixed f = roundToDecimals(d, isWhole(d) ? 0 : 2);
    std::string out = amount < 0 ? "-$" : "$";
    out += groupThousands(f.whole);
    if (!f.fraction.empty()) out.append(".").append(f.fraction);
    return out;
}

std::string formatMoneyK(double amount) {
    amount = finiteForText(amount);
    if (!(amount >= 1000.0)) return formatMoney(amount);
    Fixed f = roundToDecimals(toDecimal15(amount / 1000.0), 2);
    f.fraction.erase(f.fraction.find_last_not_of('0') + 1);
    std::string out = "$" + groupThousands(f.whole);
    if (!f.fraction.empty()) out.append(".").append(f.fraction);
    return out + "k";
}

}  // namespace exact

namespace {

// Below this a double and its 15 significant digits differ by a few parts in
// 10^15 at most, so the direct paths decide from the double itself; a value
// that close to a rounding edge goes the long way.
constexpr double kDirectBelow = 1e12;

// The magnitude in whole cents, rounded half away from zero as its 15
// significant digits would be; nothing when it lies too near a half cent.
std::optional<uint64_t> directCents(double magnitude) {
    if (!(magnitude < kDirectBelow)) return std::nullopt;
    const double cents = magnitude * 100;
    const double whole = std::floor(cents);
    const double rest = cents - whole;
    if (std::fabs(rest - 0.5) <= cents * 1e-14) return std::nullopt;
    return static_cast<uint64_t>(whole) + (rest > 0.5 ? 1u : 0u);
}

void appendGrouped(std::string& out, uint64_t value) {
    char digits[24];
    const auto count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += digits[i];
    }
}

// Dollars, the point and two decimals (or, trimmed, none to two).
void appendCents(std::string& out, uint64_t cents, bool trimZeros) {
    appendGrouped(out, cents / 100);
    const auto fraction = static_cast<unsigned>(cents % 100);
    if (trimZeros && fraction == 0) return;
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    if (!trimZeros || fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
}

// The "$#,##0" or "$#,##0.00" text of a magnitude; false when only its 15
// significant digits can tell whether it is whole or where it rounds.
bool appendDirectMoney(std::string& out, double magnitude) {
    if (!(magnitude < kDirectBelow)) return false;
    const double nearest = std::round(magnitude);
    if (nearest == magnitude) {
        appendGrouped(out, static_cast<uint64_t>(magnitude));
        return true;
    }
    if (std::fabs(magnitude - nearest) <= magnitude * 1e-14) return false;
    const std::optional<uint64_t> cents = directCents(magnitude);
    if (!cents) return false;
    appendCents(out, *cents, false);
    return true;
}

}  // namespace

// A whole number below 10^15 is its own 15 significant digits.
std::string plain(double value) {
    value = finiteForText(value);
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char text[24];
        return std::string(text, std::to_chars(text, text + sizeof text, static_cast<int64_t>(value)).ptr);
    }
    return exact::plain(value);
}

std::string leadingBlank(double value) { return withLeadingBlank(plain(value)); }

std::string leadingBlankSingle(float value) {
    constexpr float largest = std::numeric_limits<float>::max();
    if (std::isnan(value)) value = 0;
    else if (std::isinf(value)) value = value > 0 ? largest : -largest;
    return withLeadingBlank(plainAt(value == 0 ? 0.0 : static_cast<double>(value), kSingleDigits));
}

// A negative amount that rounds to nothing keeps its sign: -0.001 shows -$0.00.
std::string formatMoney(double amount) {
    amount = finiteForText(amount);
    std::string out = amount < 0 ? "-$" : "$";
    if (appendDirectMoney(out, std::fabs(amount))) return out;
    return exact::formatMoney(amount);
}

std::string formatMoneyK(double amount) {
    amount = finiteForText(amount);
    if (!(amount >= 1000.0)) return formatMoney(amount);
    const std::optional<uint64_t> cents = directCents(amount / 1000.0);
    if (!cents) return exact::formatMoneyK(amount);
    std::string out = "$";
    appendCents(out, *cents, true);
    out += 'k';
    return out;
}

std::string digitsOnly(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (isDigit(c) || c == '.') out += c;
    }
    return out;
}

std::string digitsOf(double value) { return digitsOnly(plain(value)); }

double valDigits(std::string_view text) { return leadingNumber(digitsOnly(text)); }

std::string stripQuotes(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != '"') out += c;
    }
    return out;
}

std::string trimTrailingSpaces(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string{} : std::string(text.substr(0, last + 1));
}

std::string toLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() != lowerCaseWord.size()) return false;
    if (text == lowerCaseWord) return true;  // the words are mostly written in lower case
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerCaseWord[i]) return false;
    }
    return true;
}

}  // namespace kestrava::numbers
