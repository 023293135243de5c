/*
 * Tests the number and text helpers. Covered are reading a leading number (blanks skipped, D as an
 * exponent, &H and &O forms), strict whole-text reading, and half-to-even rounding. Conversions to
 * 16- and 32-bit integers either throw on range or clamp, and 16-bit arithmetic stops at its
 * limits. Output covers 15- or 7-significant-digit texts and money texts. A large generated set of
 * amounts checks the direct texts against the exact:: versions. drawInt and the clock-seeded
 * random source are tested last.
 */
#include "frame/Numbers.h"
#include "frame/Arith16.h"
#include "frame/Ports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kestrava::numbers {
namespace {

// Overflowing input is expected to read as the largest finite double, not infinity.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct TextToNumber {
    std::string text;
    double expected;
};

// Blanks, tabs and newlines inside the number are skipped: "1 2" gives 12. Reading stops at a
// comma, a second point or a letter, and an exponent with no digits ("1E", "1E+") is dropped while
// the mantissa is kept. Overflow gives plus or minus the largest double and underflow gives 0. A 1
// with 400 zeros and e-395 still reads 1e5, so the digits and the exponent are combined before the
// value is formed.
TEST(NumbersTest, LeadingNumberReadsAsFarAsTheNumberGoes) {
    const std::vector<TextToNumber> cases = {
        {"42", 42},
        {"  -12.5", -12.5},
        {"+7", 7},
        {"1 2", 12},
        {"\t3\n4 . 5", 34.5},
        {"1,500", 1},
        {"1.2.3", 1.2},
        {"12abc", 12},
        {".5", 0.5},
        {"-.25", -0.25},
        {"5.", 5},
        {"1.5E3", 1500},
        {"1.5e-2", 0.015},
        {"2D2", 200},
        {"2d+2", 200},
        {"1 E - 2", 0.01},
        {"1E", 1},
        {"1E+", 1},
        {"1Ex", 1},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {".", 0},
        {"+-5", 0},
        {"$5", 0},
        {"E5", 0},
        {"1e400", kLargest},
        {"-1e400", -kLargest},
        {"1e99999999999999999999999999", kLargest},
        {"1e-400", 0},
        {"0.00000000000000000000e999999", 0},
        {"1" + std::string(400, '0'), kLargest},
        {"0." + std::string(400, '0') + "1", 0},
        {"1" + std::string(400, '0') + "e-395", 1e5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// "&HFFFF" gives -1 but "&H0FFFF" gives 65535, and "&H1FFFFFFFF" gives -1 as its low 32 bits do.
// An octal 8 ends the digits ("&O178" is 15), and a sign before "&" yields 0.
TEST(NumbersTest, LeadingNumberReadsHexAndOctal) {
    const std::vector<TextToNumber> cases = {
        {"&H10", 16},
        {"&h1f", 31},
        {"&HFF", 255},
        {"&H7FFF", 32767},
        {"&HFFFF", -1},
        {"&H8000", -32768},
        {"&H10000", 65536},
        {"&H0FFFF", 65535},
        {"&H8080FF", 8421631},
        {"&HFFFFFFFF", -1},
        {"&H7FFFFFFF", 2147483647},
        {"&H80000000", -2147483648.0},
        {"&H1FFFFFFFF", -1},
        {"&HFFx", 255},
        {"&H F F", 255},
        {"&H", 0},
        {"&HG", 0},
        {"&", 0},
        {"&X10", 0},
        {"-&H10", 0},
        {"&O17", 15},
        {"&o777", 511},
        {"&O177777", -1},
        {"&O100000", -32768},
        {"&O200000", 65536},
        {"&O37777777777", -1},
        {"&O178", 15},
        {"&O", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Both "-0" and an underflowing negative must come back as +0.
TEST(NumbersTest, LeadingNumberNeverGivesNegativeZero) {
    EXPECT_FALSE(std::signbit(leadingNumber("-0")));
    EXPECT_FALSE(std::signbit(leadingNumber("-1e-400")));
}

// Exact halves go to the even neighbour (12.5 to 12, 13.5 to 14, -0.5 to 0). Values off the half
// round to the nearest integer as usual.
TEST(NumbersTest, RoundHalfEvenGoesToTheEvenNeighbour) {
    const std::vector<std::pair<double, double>> cases = {
        {12.5, 12}, {13.5, 14}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4},
        {0.5, 0},   {-0.5, 0},  {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-1.2, -1},
        {1e300, 1e300},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(roundHalfEven(value), expected) << value;
    }
}

struct Int16Case {
    double value;
    std::optional<int16_t> expected;  // empty: RangeError
};

// Rounds half to even before the range check: 32767.5 becomes 32768 and throws, -32768.5 becomes
// -32768 and passes, and -32768.6 becomes -32769 and throws. NaN and infinity throw.
TEST(NumbersTest, ToInt16RoundedChecksTheRange) {
    const std::vector<Int16Case> cases = {
        {12.5, 12},          {13.5, 14},         {-2.5, -2},
        {32767, 32767},      {32767.4, 32767},   {32767.5, std::nullopt},
        {-32768, -32768},    {-32768.5, -32768}, {-32768.6, std::nullopt},
        {40000, std::nullopt}, {kNaN, std::nullopt}, {kInf, std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.expected) EXPECT_EQ(toInt16Rounded(c.value), *c.expected) << c.value;
        else EXPECT_THROW(toInt16Rounded(c.value), RangeError) << c.value;
    }
}

// Floors before the range check: -0.1 becomes -1, 32767.9 becomes 32767, and -32768.1 becomes
// -32769, which throws.
TEST(NumbersTest, ToInt16FlooredChecksTheRange) {
    const std::vector<Int16Case> cases = {
        {-1.5, -2},          {1.9, 1},           {-0.1, -1},
        {32767.9, 32767},    {32768, std::nullopt},
        {-32768, -32768},    {-32768.1, std::nullopt},
        {kNaN, std::nullopt}, {-kInf, std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.expected) EXPECT_EQ(toInt16Floored(c.value), *c.expected) << c.value;
        else EXPECT_THROW(toInt16Floored(c.value), RangeError) << c.value;
    }
}

// 2147483647.5 rounds to the even 2147483648, one past the int32 range, so it throws.
TEST(NumbersTest, ToInt32RoundedChecksTheRange) {
    const std::vector<std::pair<double, std::optional<int32_t>>> cases = {
        {2.5, 2},
        {70000.5, 70000},
        {2147483647.0, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.0, -2147483647 - 1},
        {-2147483649.0, std::nullopt},
        {kNaN, std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        if (expected) EXPECT_EQ(toInt32Rounded(value), *expected) << value;
        else EXPECT_THROW(toInt32Rounded(value), RangeError) << value;
    }
}

// Rounds half to even, then clamps to the int16 range instead of throwing; -7.5 goes to -8, and
// NaN gives 0.
TEST(NumbersTest, SaturateInt16ClampsInsteadOfThrowing) {
    const std::vector<std::pair<double, int16_t>> cases = {
        {12.5, 12}, {13.5, 14}, {32767.5, 32767}, {1e9, 32767},
        {-1e9, -32768}, {kInf, 32767}, {-kInf, -32768}, {kNaN, 0},
        {250, 250}, {-0.0, 0}, {32767, 32767}, {-32768, -32768}, {-32768.5, -32768}, {-7.5, -8},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(saturateInt16(value), expected) << value;
    }
}

// saturate cuts towards zero, unlike saturateInt16, which rounds, and clamps to whatever integer
// type it is given; 1e19 exceeds int64 and gives INT64_MAX.
TEST(NumbersTest, SaturateCutsTowardsZeroWithinTheLimitsOfItsInteger) {
    const std::vector<std::pair<double, int>> ints = {
        {-2.7, -2}, {2.7, 2}, {2147483646.5, 2147483646}, {3e9, 2147483647}, {-3e9, -2147483648},
        {kInf, 2147483647}, {-kInf, -2147483648}, {kNaN, 0}, {1e307, 2147483647},
    };
    for (const auto& [value, expected] : ints) EXPECT_EQ(saturate<int>(value), expected) << value;
    EXPECT_EQ(saturate<int16_t>(32767.9), 32767);
    EXPECT_EQ(saturate<int16_t>(-40000), -32768);
    EXPECT_EQ(saturate<int64_t>(1e19), INT64_MAX);
    EXPECT_EQ(saturate<int64_t>(-1e19), INT64_MIN);
}

// 300 x 300 = 90000 clamps to 32767, and 100 - -32767 = 32867 clamps the same way; floor16 floors
// first, then clamps.
TEST(NumbersTest, SixteenBitArithmeticStopsAtTheLimits) {
    struct Case {
        const char* what;
        int16_t result;
        int16_t expected;
    };
    const std::vector<Case> cases = {
        {"floor of 2.7", floor16(2.7), 2},
        {"floor of -1.5", floor16(-1.5), -2},
        {"floor of 32767.9", floor16(32767.9), 32767},
        {"floor of -32768.5", floor16(-32768.5), -32768},
        {"floor of 1e9", floor16(1e9), 32767},
        {"floor of NaN", floor16(kNaN), 0},
        {"32767 + 1", add16(32767, 1), 32767},
        {"-32768 + -1", add16(-32768, -1), -32768},
        {"100 + -30", add16(100, -30), 70},
        {"-32768 - 1", sub16(-32768, 1), -32768},
        {"100 - -32767", sub16(100, -32767), 32767},
        {"300 x 300", mul16(300, 300), 32767},
        {"-300 x 300", mul16(-300, 300), -32768},
        {"-12 x 12", mul16(-12, 12), -144},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

// Unlike leadingNumber, blanks are allowed only around the number, and any leftover text, inner
// blank or incomplete exponent gives no value.
TEST(NumbersTest, StrictNumberWantsTheWholeText) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases = {
        {"7", 7},
        {" 7 ", 7},
        {"\t-2.5\t", -2.5},
        {"1E3", 1000},
        {"&H10", 16},
        {" &O17 ", 15},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1 2", std::nullopt},
        {"1E", std::nullopt},
        {"1.2.3", std::nullopt},
        {"-", std::nullopt},
        {"&H", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(strictNumber(text), expected) << '"' << text << '"';
    }
}

struct NumberToText {
    double value;
    std::string expected;
};

// Keeps 15 significant digits. 999999999999999.9 rounds up to 16 digits and switches to the
// exponent form "1E+15". Plain form is used from 1E-04 up to below 1E+15, and exponents have at
// least two digits. Infinity prints as the largest double, NaN and -0 as "0".
TEST(NumbersTest, PlainWritesFifteenSignificantDigits) {
    const std::vector<NumberToText> cases = {
        {0, "0"},
        {-0.0, "0"},
        {1500, "1500"},
        {0.25, "0.25"},
        {-12.5, "-12.5"},
        {57, "57"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {-1.5e20, "-1.5E+20"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e100, "1E+100"},
        {1e-100, "1E-100"},
        {kLargest, "1.79769313486232E+308"},
        {kInf, "1.79769313486232E+308"},
        {-kInf, "-1.79769313486232E+308"},
        {kNaN, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plain(c.value), c.expected) << c.value;
    }
}

// These texts must read back through leadingNumber to the same double, in both the plain and the
// leading-blank form.
TEST(NumbersTest, PlainReadsBackAsTheSameNumber) {
    for (const double value : {1500.0, -12.5, 0.1, 123456789012345.0, 1.5e-7, 1e16, -0.25}) {
        EXPECT_DOUBLE_EQ(leadingNumber(plain(value)), value) << value;
        EXPECT_DOUBLE_EQ(leadingNumber(leadingBlank(value)), value) << value;
    }
}

// A leading blank takes the place of the plus sign. 0.9999999999999999 rounds to 15 digits and
// becomes " 1".
TEST(NumbersTest, LeadingBlankDropsTheZeroBeforeThePoint) {
    const std::vector<NumberToText> cases = {
        {0, " 0"},
        {-0.0, " 0"},
        {57, " 57"},
        {-4.5, "-4.5"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {1, " 1"},
        {-1, "-1"},
        {1.5, " 1.5"},
        {0.9999999999999999, " 1"},
        {1.5e-7, " 1.5E-07"},
        {-1.5e-7, "-1.5E-07"},
        {1e16, " 1E+16"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(leadingBlank(c.value), c.expected) << c.value;
    }
}

// Float values keep 7 significant digits, so 12345678 becomes " 1.234568E+07". The second loop
// checks that reading the text back and narrowing it to float gives the same float.
TEST(NumbersTest, LeadingBlankSingleWritesSevenSignificantDigits) {
    const float largest = std::numeric_limits<float>::max();
    const std::vector<NumberToText> cases = {
        {100.1f, " 100.1"},
        {480, " 480"},
        {-20, "-20"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {1.0f / 3.0f, " .3333333"},
        {3060.25f, " 3060.25"},
        {1234567, " 1234567"},
        {12345678, " 1.234568E+07"},
        {0.0001f, " .0001"},
        {0.00001f, " 1E-05"},
        {largest, " 3.402823E+38"},
        {static_cast<float>(kInf), " 3.402823E+38"},
        {static_cast<float>(-kInf), "-3.402823E+38"},
        {static_cast<float>(kNaN), " 0"},
        {-0.0f, " 0"},
    };
    for (const auto& c : cases) {
        const float value = static_cast<float>(c.value);
        EXPECT_EQ(leadingBlankSingle(value), c.expected) << c.value;
    }
    for (const float value : {100.1f, 0.1f, -3059.7f, 480.0f})
        EXPECT_EQ(static_cast<float>(leadingNumber(leadingBlankSingle(value))), value) << value;
}

// Whole amounts print with no cents, others with two. Halves of a cent round away from zero on the
// decimal value: 2.675, stored slightly below 2.675 as a double, still gives "$2.68". A sign is
// kept on "-$0.00". Beyond 15 significant digits the rest show as zeros.
TEST(NumbersTest, FormatMoneyShowsWholeOrTwoDecimals) {
    const std::vector<NumberToText> cases = {
        {0, "$0"},
        {-0.0, "$0"},
        {1234, "$1,234"},
        {-250, "-$250"},
        {999, "$999"},
        {1000, "$1,000"},
        {1234567, "$1,234,567"},
        {1234.5, "$1,234.50"},
        {0.25, "$0.25"},
        {0.001, "$0.00"},
        {-0.001, "-$0.00"},
        {0.005, "$0.01"},
        {-0.005, "-$0.01"},
        {2.675, "$2.68"},
        {999.995, "$1,000.00"},
        {-1234.567, "-$1,234.57"},
        {1234.0000000000002, "$1,234"},
        {1e20, "$100,000,000,000,000,000,000"},
        {1.2345678901234567e20, "$123,456,789,012,346,000,000"},
        {kNaN, "$0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMoney(c.value), c.expected) << c.value;
    }
}

// From 1000 up, the amount is divided by 1000 and shown with at most two decimals, trailing zeros
// dropped. So 1234 gives 1.234, shown as "$1.23k", and 1999.5 gives 1.9995, shown as "$2k". Below
// 1000, and for any negative, the plain money form is used.
TEST(NumbersTest, FormatMoneyKShowsThousands) {
    const std::vector<NumberToText> cases = {
        {1000, "$1k"},
        {2000, "$2k"},
        {1999.5, "$2k"},
        {1234000, "$1,234k"},
        {1500, "$1.5k"},
        {1234, "$1.23k"},
        {1235, "$1.24k"},
        {1005, "$1.01k"},
        {1004.9, "$1k"},
        {999.99, "$999.99"},
        {999, "$999"},
        {-5000, "-$5,000"},
        {-1500.5, "-$1,500.50"},
        {kNaN, "$0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatMoneyK(c.value), c.expected) << c.value;
    }
}

// Amounts as the game makes them and as a file may hold them: whole and cent
// values, sums of prices, halves of a cent, near-whole values, every order of
// magnitude, and both signs.
std::vector<double> manyAmounts() {
    std::vector<double> values;
    // Every 41 cents up to 3000 dollars.
    for (int cents = 0; cents <= 300000; cents += 41) values.push_back(cents / 100.0);
    for (int k = 0; k < 1000; ++k) {
        // Half cents, and half cents times 1000, which sit on the rounding edges of both money
        // forms.
        values.push_back((k + 0.5) / 100.0);
        values.push_back((k + 0.5) / 100.0 * 1000);
        // Whole numbers carrying a tiny error just above or below.
        values.push_back(k + 1e-12 * k);
        values.push_back(k - 3e-13 * k);
    }
    double sum = 0;
    // A running sum of 2.35 and -0.65 sales, which gathers binary error as it grows.
    for (int sale = 0; sale < 4000; ++sale) values.push_back(sum += sale % 3 ? 2.35 : -0.65);
    // Xorshift steps from a fixed seed, so the set is the same on every run.
    uint64_t seed = 88172645463325252u;
    for (int k = 0; k < 8000; ++k) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        // The top 53 bits divided by 2^53 give a mantissa in [0, 1).
        const double mantissa = static_cast<double>(seed >> 11) / 9007199254740992.0;
        // seed % 40 - 15 gives exponents from -15 to 24.
        values.push_back(mantissa * std::pow(10.0, static_cast<int>(seed % 40) - 15));
    }
    // Each power of ten from 1e9 to 1e20, with neighbours just below and above it.
    for (double big = 1e9; big <= 1e20; big *= 10) {
        for (const double near : {big, big - 0.5, big + 0.25, big * 0.9999999999999, big - 0.005}) values.push_back(near);
    }
    const std::size_t positive = values.size();
    // Adds the negation of every value so far, giving both signs.
    for (std::size_t i = 0; i < positive; ++i) values.push_back(-values[i]);
    return values;
}

// ASSERT stops at the first mismatch, and setprecision(17) prints the failing double with enough
// digits to rebuild it.
TEST(NumbersTest, DirectTextsMatchTheLongWayOverManyAmounts) {
    for (const double value : manyAmounts()) {
        ASSERT_EQ(formatMoney(value), exact::formatMoney(value)) << std::setprecision(17) << value;
        ASSERT_EQ(formatMoneyK(value), exact::formatMoneyK(value)) << std::setprecision(17) << value;
        ASSERT_EQ(plain(value), exact::plain(value)) << std::setprecision(17) << value;
    }
}

struct TextToText {
    std::string text;
    std::string expected;
};

// Only digits and points are kept, so signs, "$", "," and letters go and "1e5" becomes "15".
TEST(NumbersTest, DigitsOnlyKeepsDigitsAndPoints) {
    const std::vector<TextToText> cases = {
        {"-12 seats", "12"},
        {"", ""},
        {"$1,250.75", "1250.75"},
        {"1.2.3", "1.2.3"},
        {"abc", ""},
        {"1e5", "15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digitsOnly(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The number is first written as text and then stripped to digits and points: 1e15 is "1E+15",
// giving "115".
TEST(NumbersTest, DigitsOfShowsANumberAsBareDigits) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"}, {12, "12"}, {-12, "12"}, {2.5, "2.5"}, {-0.25, "0.25"},
        {32767, "32767"}, {-32768, "32768"}, {1e15, "115"}, {1.5e-7, "1.507"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(digitsOf(value), expected) << value;
}

// Reads the digits-only text: "&H10" becomes "10", giving 10, and "1.2.3" stops at 1.2.
TEST(NumbersTest, ValDigitsIgnoresSignsAndSeparators) {
    const std::vector<TextToNumber> cases = {
        {"$1,250.75", 1250.75},
        {"-5", 5},
        {"1.2.3", 1.2},
        {"no digits", 0},
        {"", 0},
        {"&H10", 10},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(valDigits(c.text), c.expected) << '"' << c.text << '"';
    }
}

// stripQuotes removes every double quote, not only the outer ones. trimTrailingSpaces removes
// spaces only, so a tab ends the trim. toLower changes ASCII letters only and leaves the UTF-8
// bytes of É alone.
TEST(NumbersTest, SmallTextHelpers) {
    const std::vector<TextToText> quotes = {
        {"\"C:\\games\\my.mth\"", "C:\\games\\my.mth"}, {"a\"b\"\"c", "abc"}, {"", ""}};
    for (const auto& c : quotes) EXPECT_EQ(stripQuotes(c.text), c.expected) << c.text;

    const std::vector<TextToText> trims = {
        {"  Lobby  ", "  Lobby"}, {"x\t ", "x\t"}, {"x \t", "x \t"}, {"   ", ""}, {"", ""}};
    for (const auto& c : trims) EXPECT_EQ(trimTrailingSpaces(c.text), c.expected) << c.text;

    const std::vector<TextToText> lowers = {
        {"FundsMin", "fundsmin"}, {"<CALENDAR>", "<calendar>"}, {"\xC3\x89T\xC3\x89", "\xC3\x89t\xC3\x89"}};
    for (const auto& c : lowers) EXPECT_EQ(toLower(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace kestrava::numbers

namespace kestrava {
namespace {

// A random source that returns the same value on every draw, so drawInt can be traced exactly.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(double value) : value_(value) {}
    double next() override { return value_; }

private:
    double value_;
};

TEST(DrawIntTest, TakesTheIntegerPartOfTheScaledDraw) {
    const std::vector<std::tuple<double, int, int>> cases = {
        {0.0, 100, 1},     {0.999999, 100, 100}, {0.5, 3, 2},  {0.995, 6, 6},
        {0.25, 4, 2},      {0.0, 1, 1},          {0.7, 0, 1},
        {std::nan(""), 5, 1},    {0.5, -4, -1},        {0.5, 2147483647, 1073741824},
    };
    for (const auto& [draw, n, expected] : cases) {
        ScriptedRandom random(draw);
        EXPECT_EQ(drawInt(random, n), expected) << draw << " x " << n;
    }
}

// Each tenth of [0, 1) must get 10000 of the 100000 draws, within 1000, and the draws must come
// within 0.001 of both ends.
TEST(ClockRandomTest, DrawsSpreadEvenlyOverZeroToOneAndNeverReachOne) {
    ClockRandom random;
    random.seedFromClock();
    constexpr int kDraws = 100000;
    int tenths[10] = {};
    double lowest = 1, highest = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double value = random.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        ++tenths[static_cast<int>(value * 10)];
    }
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
    for (int tenth = 0; tenth < 10; ++tenth) {
        EXPECT_NEAR(tenths[tenth], kDraws / 10, kDraws / 100) << "tenth " << tenth;
    }
}

// A source left unseeded and one seeded from the clock may agree on fewer than five of 100 draws.
TEST(ClockRandomTest, TheClockGivesAnotherSequence) {
    ClockRandom fixed, seeded;
    seeded.seedFromClock();
    int same = 0;
    for (int i = 0; i < 100; ++i) same += fixed.next() == seeded.next();
    EXPECT_LT(same, 5);
}

}  // namespace
}  // namespace kestrava
