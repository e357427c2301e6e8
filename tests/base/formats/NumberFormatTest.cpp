/*
 * Checks number formatting in three layers: explicit format strings, the default text of
 * floating-point values, and composite strings with numbered places. Places reuse the same format
 * strings after their colon and fall back to default text without one. The first two layers run
 * from tables of value and expected text, and the format cases print value and format on failure.
 */
#include "base/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, IntegersInStandardAndCustomFormats) {
    // Sections split at semicolons: the second replaces the minus sign with its own text, so -5
    // under 0;(0) is (5), and the third takes zero. Two trailing commas divide by 1000 twice,
    // turning 1234567 into 1. The smallest int64_t is here because its magnitude does not fit the
    // signed type.
    const IntCase cases[] = {
        {1284500, "N0", "1,284,500"},
        {-1234567, "N0", "-1,234,567"},
        {0, "N0", "0"},
        {999, "N0", "999"},
        {-1000, "n0", "-1,000"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {1234, "N2", "1,234.00"},
        {512, "F0", "512"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {7, "00", "07"},
        {123, "00", "123"},
        {41, "000", "041"},
        {5, "00000", "00005"},
        {0, "0", "0"},
        {1234567, "#,##0", "1,234,567"},
        {12, "#,##0", "12"},
        {1234567, "0,,", "1"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;'zero'", "zero"},
        {5, "Level\\#00", "Level#05"},
        {3, "'P'00", "P03"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // Read as signed, this value would print as -1.
    EXPECT_EQ(base::formatNumber(std::numeric_limits<uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(base::formatNumber(uint32_t{0xcbf43926u}, "x8"), "cbf43926");
    EXPECT_EQ(base::formatNumber(uint32_t{255}, "X4"), "00FF");
}

struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, FloatsRoundHalfAwayFromZero) {
    // A # prints nothing for a missing digit, so 0 under ##.#% leaves just the percent sign, while
    // 0 forces a digit. Ties move away from zero in both directions: 2.5 gives 3 and -2.5 gives
    // -3.
    const FloatCase cases[] = {
        {0.1234f, "##.#%", "12.3%"},
        {160.0f / 360.0f, "##.#%", "44.4%"},
        {0.0f, "##.#%", "%"},
        {1.0f, "##.#%", "100%"},
        {1234.0f / 1000.0f, "0.0", "1.2"},
        {999.0f, "0.00", "999.00"},
        {2.1702f, "0.0000", "2.1702"},
        {2.5f, "0.", "3"},
        {-2.5f, "0", "-3"},
        {44.5f, "0", "45"},
        {-0.04f, "0.0", "0.0"},  // rounds to zero: no sign
        {-0.4f, "0;(0)", "0"},   // a negative that rounds to zero takes the first section
        {-0.4f, "0;(0);nil", "nil"},
        {0.4f, "0;(0);nil", "nil"},
        {-1.6f, "0;(0);nil", "(2)"},
        {1.5f, "F1", "1.5"},
        {1.0f, "F1", "1.0"},
        {3.25f, "F2", "3.25"},
        {1234.5f, "N0", "1,235"},
        {1234.5f, "N2", "1,234.50"},
        {0.5f, "#.##", ".5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::formatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    // A double is read at 15 significant digits, so 1.005 is the midpoint it was written as.
    EXPECT_EQ(base::formatNumber(1.005, "0.00"), "1.01");
    // The stored double lies slightly below 2.675; rounding its raw binary value would give 2.67.
    EXPECT_EQ(base::formatNumber(2.675, "F2"), "2.68");
    EXPECT_EQ(base::formatNumber(std::nan(""), "N0"), "NaN");
}

TEST(NumberFormat, DefaultTextIsShortestRoundTrip) {
    // The float nearest 123456789 is 123456792, and 123456790 is the shortest text that still
    // reads back as it. The switch to an exponent is pinned from both sides: 0.0001 stays plain
    // and 1e-5 does not.
    const std::pair<float, const char*> floats[] = {
        {2.1701f, "2.1701"},
        {0.1f, "0.1"},
        {-60.0f, "-60"},
        {16777216.0f, "16777216"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, expected] : floats) EXPECT_EQ(base::toText(value), expected);
    EXPECT_EQ(base::toText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(base::toText(1e17), "1E+17");
    // Widening first selects the double overload, which needs more digits to tell this value from
    // its neighbours.
    EXPECT_EQ(base::toText(static_cast<double>(2.1701f)), "2.170099973678589");
}

TEST(NumberFormat, CompositePlaces) {
    EXPECT_EQ(base::formatText("{0} x {1:N0}", {"Gold", 25000}), "Gold x 25,000");
    EXPECT_EQ(base::formatText("{0:00}:{1:00}:{2:00}", {1, 2, 3}), "01:02:03");
    EXPECT_EQ(base::formatText("P{0:00}", {1}), "P01");
    EXPECT_EQ(base::formatText("{0:000}Resources.{1}", {3, "en_us"}), "003Resources.en_us");
    EXPECT_EQ(base::formatText("{{0}} {0}", {7}), "{0} 7");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(base::formatText("[{0,5}|{0,-4}]", {42}), "[   42|42  ]");
    EXPECT_EQ(base::formatText("{0} {1} {2}", {true, 1.5f, -2}), "True 1.5 -2");
    // Missing or broken places stay as written, and nothing reads past the arguments.
    EXPECT_EQ(base::formatText("{1} {x} {0", {"a"}), "{1} {x} {0");
    EXPECT_EQ(base::formatText("{0}", {}), "{0}");
    // Arguments that are already text go in unchanged, and a place may be used twice.
    const std::vector<std::string> texts{"Bob", "25,000"};
    EXPECT_EQ(base::formatText("{0} won {1}, {0}!", texts), "Bob won 25,000, Bob!");
}

}  // namespace
