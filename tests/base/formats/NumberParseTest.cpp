/*
 * Checks that text parses completely or gives no value, and that halves round to the even
 * neighbour. Integer cases cover blanks, signs and the limits of several widths; floating-point
 * cases add exponents, named values and range errors. Parsers return an optional, so a refused
 * text stays distinct from a parsed zero.
 */
#include "base/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

TEST(NumberParse, Int32LenientButStrict) {
    // Blanks around the number and one leading sign are accepted, but nothing may stand between
    // sign and digits or after the number. Values one past either limit are refused instead of
    // wrapped or clamped.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"42", 42},
        {"  -42 \t", -42},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
        {"- 5", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(base::parseInt32(text), expected) << '"' << text << '"';
}

TEST(NumberParse, WidthsAndSignedness) {
    EXPECT_EQ(base::parseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(base::parseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(base::parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(base::parseInt64("-9223372036854775809"), std::nullopt);
    EXPECT_EQ(base::parseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(base::parseUInt32("4294967296"), std::nullopt);
    // Unsigned parsing judges the value, not the sign: -0 is 0, while -1 is out of range.
    EXPECT_EQ(base::parseUInt32("-0"), 0u);
    EXPECT_EQ(base::parseUInt32("-1"), std::nullopt);
    EXPECT_EQ(base::parseInteger<uint8_t>("256"), std::nullopt);
    EXPECT_EQ(base::parseInteger<int16_t>("-32768"), int16_t{-32768});
}

TEST(NumberParse, FloatsIgnoreTheLocale) {
    EXPECT_EQ(base::parseDouble("1.5"), 1.5);
    EXPECT_EQ(base::parseDouble(" -2.25e1 "), -22.5);
    EXPECT_EQ(base::parseDouble("+.5"), 0.5);
    EXPECT_EQ(base::parseFloat("2.1701"), 2.1701f);
    // Too small a magnitude becomes 0, whereas one too large, such as 1e400 below, is refused.
    EXPECT_EQ(base::parseDouble("1e-400"), 0.0);
    EXPECT_EQ(base::parseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(base::parseFloat("-infinity"), -std::numeric_limits<float>::infinity());
    // NaN compares unequal even to itself, so equality cannot check it.
    EXPECT_TRUE(std::isnan(*base::parseDouble("NaN")));
    for (const char* junk : {"", " ", "1,5", "abc", "1.5x", "0x1p3", "inf", "1e400", "1e39f", "--1", ". 5"})
        EXPECT_EQ(base::parseDouble(junk), std::nullopt) << '"' << junk << '"';
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_EQ(base::parseFloat("1e39"), std::nullopt);
}

TEST(NumberParse, RoundHalfEven) {
    // The -0.4 case accepts either zero, since 0 and -0 compare equal.
    const std::pair<double, double> whole[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                                               {1.5, 2}, {2.4999, 2}, {2.6, 3},   {-0.4, -0}, {1e300, 1e300}};
    for (const auto& [value, expected] : whole) EXPECT_EQ(base::roundHalfEven(value), expected) << value;
    // At two places the tie is judged on the hundredfold value: 267.5 goes to the even 268, 266.5
    // to the even 266. 1.0051 gives 100.51, which is no tie and rounds up to 101.
    EXPECT_EQ(base::roundHalfEven(2.675, 2), 2.68);
    EXPECT_EQ(base::roundHalfEven(2.665, 2), 2.66);
    EXPECT_EQ(base::roundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(base::roundHalfEven(-0.125, 2), -0.12);
    EXPECT_EQ(base::roundHalfEven(1.0051, 2), 1.01);
    EXPECT_EQ(base::roundHalfEven(9.995, 2), 10.0);
    EXPECT_EQ(base::roundHalfEven(1.5, 3), 1.5);
}

}  // namespace
