// The VIP ladder without its screens: the level the experience reaches, the progress bar's fill and text, the cost
// of a transfer beyond 32 bits, the help pages' wrap-around, when the level-up view shows, and when the own
// profile asks for its history again.
#include <gtest/gtest.h>

#include "core/messages/CLanguageManagement.h"

#include "core/tables/CVipLv.h"
#include "social/profile/CLobbyPlayerInfoMgr.h"
#include "social/profile/CModifyNickName.h"
#include "social/vip/CVipLevelUp.h"
#include "social/vip/CVipMgr.h"
#include "social/vip/CVipTranser.h"
#include "social/vip/CVipView.h"
#include "social/vip/GiveDiaView.h"

using Vip::CVipMgr;

// Thresholds stand in the table in whole points while the experience counts hundredths, so the row
// with 100 is reached at 10'000 and not at 9'999.
TEST(Vip, TheLevelIsTheLastRowWhoseThresholdTheExperienceInHundredthsReaches) {
    const ReadFile::CVipLv table("0\t0\t0\t0\t0\t0\t0\n1\t1\t100\t1\t0\t50\t10\n2\t2\t500\t2\t1\t100\t9\n");
    // Each threshold is tried one below and exactly on it. The last case lies above 2^31, so a
    // signed 32-bit comparison would see it as negative and miss level 2.
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {9'999, 0}, {10'000, 1}, {12'345, 1}, {49'999, 1}, {50'000, 2}, {4'000'000'000u, 2},
    };
    for (const auto& [experience, level] : cases) EXPECT_EQ(CVipMgr::levelOf(table, experience), level) << experience;
    // The zero row's threshold is reached by any experience. If levelOf counted it as a level,
    // 50'000 would give 0 instead of 2.
    EXPECT_EQ(table.size(), 4u) << "the trailing line break reads as a row of zeros, which is no level";
    // Without the trailing line break the last row is still a level.
    const ReadFile::CVipLv bare("0\t0\t0\t0\t0\t0\t0\n1\t1\t100\t1\t0\t50\t10\n2\t2\t500\t2\t1\t100\t9");
    EXPECT_EQ(CVipMgr::levelOf(bare, 50'000), 2u);
    EXPECT_EQ(CVipMgr::levelOf(bare, 49'999), 1u);
}

TEST(Vip, TheProgressBarRunsFromThisLevelsThresholdToTheNextAndIsFullAtTheTop) {
    using Vip::CVipLvUp;
    auto at = CVipLvUp::progressOf(100, 500, 10'000, false);
    EXPECT_FLOAT_EQ(at.fill, 0.0f) << "exactly at the threshold the bar starts again";
    EXPECT_EQ(at.text, "0/400");
    // 30'050 hundredths are 300.5 points, 200.5 past the threshold of 100. Over a span of 400 that
    // fills 0.50125, while the text drops the half point.
    at = CVipLvUp::progressOf(100, 500, 30'050, false);
    EXPECT_FLOAT_EQ(at.fill, 0.50125f);
    EXPECT_EQ(at.text, "200/400");
    // At the top there is no next level to measure against: the text gives the whole experience,
    // 9,123 of 8,000, and the fill stays at 1 rather than passing it.
    at = CVipLvUp::progressOf(8'000, 8'000, 912'345, true);
    EXPECT_FLOAT_EQ(at.fill, 1.0f);
    EXPECT_EQ(at.text, "9,123/8,000");
    EXPECT_FLOAT_EQ(CVipLvUp::progressOf(300, 300, 30'000, false).fill, 1.0f) << "a span of 0 fills the bar";
}

TEST(Vip, ATransferCostsTheExactProductAndTheHelpPagesWrapBothWays) {
    // 5'000'000'000 is above 4'294'967'295, so the product has to be formed in 64 bits, not
    // widened afterwards.
    EXPECT_EQ(Vip::CVipTranser::costOf(5'000'000, 1'000), 5'000'000'000ull);
    EXPECT_EQ(Vip::CVipTranser::costOf(12, -3), 0ull) << "a broken ratio costs nothing; the server decides";
    // Stepping back from page 0 gives -1, which the C++ remainder leaves negative, so wrap has to
    // bring it up to 2. With no pages at all the answer is 0, without a division by zero.
    EXPECT_EQ(Vip::CVipHelp::wrap(0, -1, 3), 2);
    EXPECT_EQ(Vip::CVipHelp::wrap(2, 1, 3), 0);
    EXPECT_EQ(Vip::CVipHelp::wrap(0, 1, 0), 0);
}

TEST(Vip, TheLevelUpShowsOnlyARiseThatHasAPicture) {
    using Vip::CVipLevelUp;
    EXPECT_TRUE(CVipLevelUp::showable(1, 2, 7));
    EXPECT_FALSE(CVipLevelUp::showable(2, 2, 7)) << "no rise";
    EXPECT_FALSE(CVipLevelUp::showable(3, 2, 7)) << "a fall";
    // Here the level does rise, from 6 to 7, so it is the bound that refuses it: the new level
    // must be below the third argument.
    EXPECT_FALSE(CVipLevelUp::showable(6, 7, 7)) << "no picture for level 7";
}

TEST(Vip, TheOwnHistoryIsAskedWhenNoneCameOrTheLastIsFiveMinutesOld) {
    using Social::CLobbyPlayerInfoMgr;
    EXPECT_TRUE(CLobbyPlayerInfoMgr::historyDue(nullptr));
    // The age is in seconds and the bound is inclusive: 300.0 is due, 299.9 is not.
    const float fresh = 299.9f, old = 300.0f;
    EXPECT_FALSE(CLobbyPlayerInfoMgr::historyDue(&fresh));
    EXPECT_TRUE(CLobbyPlayerInfoMgr::historyDue(&old));
}

TEST(Nickname, CapitalsAndEveryOtherUnitAbove127CountDoubleAndOnlyLettersDigitsIdeographsAndBlanksPass) {
    using Social::CInputFieldNickNameMgr;
    struct Case {
        std::string name;
        int count;
        std::vector<int> refusal;
    };
    // The limit is 20 counted units. One capital takes 20 letters to 21, and eleven ideographs
    // count 22. The emoji is two UTF-16 units of 2 each, so with "fox " it makes 8. An accepted
    // name gives an empty list, while an empty name gives a list holding 0.
    const Case cases[] = {
        {"abcdefghijklmnopqrst", 20, {}},
        {"Abcdefghijklmnopqrst", 21, {1204, 1228}},
        {"\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708", 20, {}},
        {"\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708\u6708", 22, {1204, 1228}},
        {"lucky_fox", 9, {1205}},
        {"lucky-fox", 9, {1205}},
        {"fox \xF0\x9F\xA6\x8A", 8, {1205}},
        {"Lucky Fox 7", 13, {}},
        {"", 0, {0}},
        {"lucky admin", 11, {1206}},
        {"lucky AdMiN", 14, {1206}},
        {"lucky \u00C0dmin", 12, {1206}},  // two-byte capitals are lowered too
        {"luckyadmin", 10, {}},
        {"admins", 6, {}},
    };
    auto& words = core::CLanguageManagement::getInstance();
    // The words match whole blank-separated parts of a name, whatever their case: "lucky AdMiN" is
    // refused, "luckyadmin" and "admins" are not.
    words.init("2\tadmin\n2\t\u00E0dmin\n");
    for (const Case& c : cases) {
        EXPECT_EQ(CInputFieldNickNameMgr::getCharCount(c.name), c.count) << c.name;
        EXPECT_EQ(CInputFieldNickNameMgr::refusalOf(c.name), c.refusal) << c.name;
    }
    // The word list belongs to a singleton, so it is emptied again to keep these words out of
    // later tests.
    words.init("");
    EXPECT_EQ(CInputFieldNickNameMgr::trim("  Fox  "), "Fox");
    EXPECT_EQ(CInputFieldNickNameMgr::trim("   "), "") << "blanks only trim to nothing";
}

TEST(DiamondGift, TheFeeIsRoundedUpIn64Bits) {
    using Vip::GiveDiaView;
    // 10 percent of 15 is 1.5, and the fee takes the next whole number. Amounts of zero or less
    // cost nothing.
    EXPECT_EQ(GiveDiaView::feeOf(15, 10), 2) << "1.5 rounded up";
    EXPECT_EQ(GiveDiaView::feeOf(1234, 0), 0);
    EXPECT_EQ(GiveDiaView::feeOf(0, 10), 0);
    EXPECT_EQ(GiveDiaView::feeOf(-5, 10), 0);
    EXPECT_EQ(GiveDiaView::feeOf(2'000'000'000, 10), 200'000'000) << "no wrap at 32 bits";
}
