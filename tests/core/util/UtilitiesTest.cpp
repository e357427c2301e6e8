// Texts of arrays, numbers, sizes and durations, and the per-frame interpolation rules.
#include <gtest/gtest.h>

#include <memory>

#include "core/util/CArrays.h"
#include "core/util/CStringConversionTool.h"
#include "core/util/CTextCalculator.h"
#include "core/util/CTimeTransform.h"
#include "core/util/CUpdataImplementationRules.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StandardFonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFonts.h"

namespace {

using core::CArrays;
using core::CStringConversionTool;

TEST(CArrays, ArraysAsLogText) {
    const std::vector<uint8_t> bytes{10, 0, 255};
    // Bytes print as numbers, not as characters.
    EXPECT_EQ(CArrays::ToString(std::span<const uint8_t>(bytes)), "[10, 0, 255]");
    EXPECT_EQ(CArrays::ToString(std::span<const int32_t>()), "[]");
    // A null array and an empty one stay distinguishable in a log: "null" against "[]".
    EXPECT_EQ(CArrays::ToString(nullptr), "null");
    const bool raw[] = {true, false};
    EXPECT_EQ(CArrays::ToString(std::span<const bool>(raw)), "[True, False]");
    const float floats[] = {1.5f, 0.1f};
    EXPECT_EQ(CArrays::ToString(std::span<const float>(floats)), "[1.5, 0.1]");
    const int16_t shorts[] = {-3, 7};
    EXPECT_EQ(CArrays::ToString(std::span<const int16_t>(shorts)), "[-3, 7]");

    engine::World world;
    engine::Object* a = &world.createObject("A");
    engine::Object* b = &world.createObject("B");
    engine::Object* const objects[] = {a, b, nullptr};
    // A null element prints as empty text but keeps its separator, so the number of entries can
    // still be read off.
    EXPECT_EQ(CArrays::ToString(std::span<engine::Object* const>(objects)), "[A, B, ]");
    const std::string first = "first";
    const std::string* const texts[] = {&first, nullptr};
    EXPECT_EQ(CArrays::ToString(std::span<const std::string* const>(texts)), "[first, ]");
}

TEST(CArrays, SplitJoinAndMessagePlaces) {
    auto pieces = CArrays::stringToAryObject("a,,b", ',');
    // Empty pieces are kept, so joining gives back the same number of fields.
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(CArrays::ToString(pieces, "|"), "a||b");
    EXPECT_EQ(CArrays::ToString(std::span<const std::string>(), "|"), "");
    // Works in place and changes only text that is a whole number within 32 bits. Spaces around
    // such a number are dropped, while 99999999999 is too large and stays as it is, like "abc" and
    // "1.5".
    std::vector<std::string> places{"25000", "abc", "1.5", " -1234567 ", "99999999999"};
    CArrays::fillComma(places);
    EXPECT_EQ(places, (std::vector<std::string>{"25,000", "abc", "1.5", "-1,234,567", "99999999999"}));
}

TEST(CStringConversionTool, NumberTexts) {
    struct Case {
        int32_t value;
        int decimals;
        const char* expected;
    };
    // The decimals apply after scaling, with rounding: 1234 becomes 1.234 and shows as 1.2K, and
    // 1500 with no decimals shows as 2K. Values below 1000 keep their decimals but get no letter,
    // and the negative case is not shortened.
    for (const Case& c : {Case{999, 2, "999.00"}, Case{1000000, 0, "1M"}, Case{1234, 1, "1.2K"}, Case{1500, 0, "2K"},
                          Case{2'000'000'000, 1, "2.0G"}, Case{-5000, 0, "-5000"}}) {
        EXPECT_EQ(CStringConversionTool::convertThousandToKMG(c.value, c.decimals), c.expected) << c.value;
    }
    EXPECT_EQ(CStringConversionTool::convertThousandToComma(-1234567), "-1,234,567");
    EXPECT_EQ(CStringConversionTool::digitalZeroFilling(7, 3), "007");
    // The width is a minimum: longer numbers are not cut.
    EXPECT_EQ(CStringConversionTool::digitalZeroFilling(1234, 3), "1234");
}

TEST(CStringConversionTool, ByteSizes) {
    struct Case {
        int64_t bytes;
        const char* expected;
    };
    // Steps are 1024, and the decimals grow with the unit: none for B, one for KB, two from MB on.
    // So 3407872 / 1048576 gives 3.25MB. TB is the largest unit, which is why 5 * 1024 TB stays
    // 5120.00TB. Negative sizes read as 0B.
    for (const Case& c : {Case{0, "0B"}, Case{-4, "0B"}, Case{512, "512B"}, Case{1023, "1023B"}, Case{1024, "1.0KB"},
                          Case{1536, "1.5KB"}, Case{3407872, "3.25MB"}, Case{int64_t{1} << 30, "1.00GB"},
                          Case{int64_t{5} << 50, "5120.00TB"}}) {
        EXPECT_EQ(CStringConversionTool::BytesToString(c.bytes), c.expected) << c.bytes;
    }
}

TEST(CTextCalculator, CutsWhatTheLabelCannotShow) {
    auto library = std::make_shared<engine::text::FontLibrary>();
    // The label is measured with real fonts, so the exact cut depends on what is installed in this
    // folder. The checks below therefore fix the form of the result and not its length.
    const std::filesystem::path folders[] = {"/usr/share/fonts"};
    engine::text::loadStandardFonts(*library, folders);
    engine::UiFonts::setLibrary(library);
    engine::World world;
    engine::Object& object = world.createObject("Name");
    object.transform().setRect(true);
    object.transform().setAnchorMin(glm::vec2(0.5f));
    object.transform().setAnchorMax(glm::vec2(0.5f));
    object.transform().setSizeDelta({120, 40});
    auto& label = object.addComponent<engine::Text>();
    label.setFontSize(24);
    label.setVerticalOverflow(engine::text::VerticalOverflow::Truncate);

    EXPECT_EQ(core::CTextCalculator::getTextLimit("Ann", &label), "Ann");
    EXPECT_EQ(core::CTextCalculator::getTextLimit("", &label), "");
    EXPECT_EQ(core::CTextCalculator::getTextLimit("Ann", nullptr), "Ann");
    const std::string cut = core::CTextCalculator::getTextLimit("Maximilian Wolfgang", &label);
    // Guards the lines below: with fewer than three characters, size() - 3 would wrap around and
    // substr would throw.
    ASSERT_GT(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    // rfind with position 0 tests for a prefix: what stands before the dots must be the unchanged
    // start of the name.
    EXPECT_EQ(std::string("Maximilian Wolfgang").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
    core::CTextCalculator::setShowTextLimit("Maximilian Wolfgang", &label);
    EXPECT_EQ(label.text(), cut);
    // The library is shared through a static setter, so it is taken out again before other tests
    // run.
    engine::UiFonts::setLibrary(nullptr);
}

TEST(CTimeTransform, LargestUnitOnly) {
    EXPECT_EQ(core::CTimeTransform::SecondsToLargestVauleString(86400), "1天");
    // The remainder is dropped, not rounded: one second short of four days still reads as three.
    EXPECT_EQ(core::CTimeTransform::SecondsToLargestVauleString(3 * 86400 + 86399), "3天");
    EXPECT_EQ(core::CTimeTransform::SecondsToLargestVauleString(7200), "2小時");
    EXPECT_EQ(core::CTimeTransform::SecondsToLargestVauleString(3599), "59分");
    EXPECT_EQ(core::CTimeTransform::SecondsToLargestVauleString(90), "1分");
    EXPECT_EQ(core::CTimeTransform::SecondsToLargestVauleString(0), "0秒");
}

TEST(CUpdataImplementationRules, WaitsAndSwings) {
    using R = core::CUpdataImplementationRules;
    float running = 0;
    EXPECT_TRUE(R::getWaitTimeRules(0, running, 0.1f));
    EXPECT_TRUE(R::getWaitTimeRules(0, running, 0.1f));
    // The frame is added first and then compared: 0.1 and 0.2 are short of 0.25, 0.3 is past it.
    // Success sets the running time back to 0, so the surplus 0.05 is not carried over.
    EXPECT_FALSE(R::getWaitTimeRules(0.25f, running, 0.1f));
    EXPECT_FALSE(R::getWaitTimeRules(0.25f, running, 0.1f));
    EXPECT_TRUE(R::getWaitTimeRules(0.25f, running, 0.1f));
    EXPECT_EQ(running, 0);

    float fraction = 0;
    bool ended = false;
    // The value comes from the fraction before this frame is added, so the first call gives the
    // start. When the addition reaches 1, the end value is returned at once: the third call goes
    // from 0.75 to 1 and gives 10, not 7.5. The fraction is then back at 0 for another run.
    EXPECT_FLOAT_EQ(R::getUnidirectionalRules(1, 0, 10, fraction, ended, 0.5f), 0);
    EXPECT_FLOAT_EQ(R::getUnidirectionalRules(1, 0, 10, fraction, ended, 0.25f), 5);
    EXPECT_FALSE(ended);
    EXPECT_FLOAT_EQ(R::getUnidirectionalRules(1, 0, 10, fraction, ended, 0.25f), 10);
    EXPECT_TRUE(ended);
    EXPECT_EQ(fraction, 0);

    float start = 0, end = 4;
    fraction = 0;
    // start and end are passed by reference and swapped at the turn, so a caller must keep both
    // between calls. The turning value appears twice: 4 as the end of one swing and again as the
    // start of the next.
    EXPECT_FLOAT_EQ(R::getCycleRules(1, start, end, fraction, 0.5f), 0);
    EXPECT_FLOAT_EQ(R::getCycleRules(1, start, end, fraction, 0.5f), 4);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 0);
    EXPECT_FLOAT_EQ(R::getCycleRules(1, start, end, fraction, 0.5f), 4);
    EXPECT_FLOAT_EQ(R::getCycleRules(1, start, end, fraction, 0.5f), 0);
}

}  // namespace
