// The packed VIP, head-icon, gift, question, game-setting and item-setting tables hold values the game can use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables/CItemSetting.h"
#include "core/tables/CLoadingPoint.h"
#include "core/tables/CPatchQuestionList.h"
#include "core/tables/CPlayerIconList.h"
#include "core/tables/CReadGameSetting.h"
#include "core/tables/CSocialGiftList.h"
#include "core/tables/CVipLv.h"
#include "testkit/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Parses a table afresh inside each test instead of sharing loaded singletons, so the tests don't
// depend on one another. The exceptions are the item settings and loading tips, which exist only
// as singletons and are reset around their use.
class ProfileTables : public ::testing::Test {
protected:
    void SetUp() override {
        const char* packed = std::getenv("MARLOWEN_PACKED");
        // Has to come before the path is built, because constructing a path from a null pointer is
        // undefined. The fatal failure also keeps the test body from running.
        if (!packed) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
        app = fs::path(packed) / "app";
    }
    // As the file store reads it: trimmed at both ends.
    std::string table(const std::string& name) const {
        // A file that is missing gives an empty string here. The tests notice it through their
        // checks on sizes and required rows, not through an error at this point.
        std::ifstream in(app / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const auto first = s.find_first_not_of(" \t\r\n");
        return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
    }

    // Listens from the construction of the fixture to its end, so a test can ask at its close
    // whether any table it parsed caused a warning.
    testkit::LogCapture log;
    fs::path app;
};

TEST_F(ProfileTables, VipLineNIsLevelNWithRisingExperience) {
    const ReadFile::CVipLv vip(table("readVip.ver"));
    using E = ReadFile::CVipData::E_ITEM;
    // With at least two rows the comparison between neighbours runs at least once.
    ASSERT_GE(vip.size(), 2u);
    for (size_t n = 0; n < vip.size(); ++n) {
        const auto* row = vip.GetVipData(static_cast<int>(n));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetItem(E::VipLv), n);
        // Feeds a level's own threshold back in: reaching the exact experience must already grant
        // the level. One level too low here would mean that the limit is treated as exclusive.
        EXPECT_EQ(vip.GetVipLevel(row->GetItem(E::LvEXP)), n);
        // Strictly rising, because two levels with the same threshold could not both be the answer
        // for that experience.
        if (n > 0) EXPECT_GT(row->GetItem(E::LvEXP), vip.GetVipData(static_cast<int>(n) - 1)->GetItem(E::LvEXP));
    }
    // Levels start at 0, so a table of ten rows has 9 as its highest level.
    EXPECT_EQ(vip._MaxVipLv(), vip.size() - 1);
}

TEST_F(ProfileTables, EveryNamedGameSettingIsSet) {
    const ReadFile::CReadGameSetting settings(table("readgameSetting.ver"));
    using E = ReadFile::CReadGameSetting::E_ITEM;
    // A setting that reads as zero or less fails, and the number printed is its position in the
    // enumeration. A new setting the game relies on should be added to this list.
    for (E item : {E::ModifyNickNameDiamond, E::DailyGiftCount, E::WheelCD_Time, E::DiamondWheelDiamond,
                   E::WheelTimesGetLottoTicket, E::NormalFriendLimit, E::BindingFriendLimit, E::BindingSuccessBonus,
                   E::InitalGameMoney, E::NoviceFinishBonus, E::MachineModeUnlockLv, E::GemMahcineModeUnlockLV,
                   E::MoneyToDiamondRatio, E::DailyMissionUnlockLv}) {
        EXPECT_GT(settings.GetItemToInt(item), 0) << static_cast<int>(item);
    }
    EXPECT_LT(settings.GetItemToInt(E::NormalFriendLimit), settings.GetItemToInt(E::BindingFriendLimit));
}

TEST_F(ProfileTables, IconsGiftsAndQuestionsToOffer) {
    const ReadFile::CPlayerIconList icons(table("readPlayerIcon.ver"));
    int32_t stars = 0;
    // Fatal, because at(0) further down throws when the first head is missing.
    ASSERT_TRUE(icons.getIconList().contains(0)) << "the first head needs no stars";
    for (const auto& [number, icon] : icons.getIconList()) {
        // Follows the list in its own order and lets the star requirement stay level or rise,
        // never fall. Starting from 0 also rules out a negative requirement on the first icon.
        EXPECT_GE(icon._iUnlockStar(), stars) << int(number);
        stars = icon._iUnlockStar();
    }
    EXPECT_EQ(icons.getIconList().at(0)._iUnlockStar(), 0);

    const ReadFile::CSocialGiftList gifts(table("readSocialGift.ver"));
    const auto offered = gifts._listSocialGiftData();
    // An empty list would pass the loop below without a single check.
    ASSERT_FALSE(offered.empty());
    bool diamonds = false;
    for (const auto& gift : offered) {
        EXPECT_GT(gift._iMoney(), 0);
        // Collects over the whole list: one gift priced in diamonds is enough, and the others may
        // use another currency.
        diamonds |= gift._eBuyITEM() == ReadFile::EBUY_ITEM::DIAMOND;
    }
    EXPECT_TRUE(diamonds) << "some gifts cost diamonds";

    const ReadFile::CPatchQuestionList bank(table("readQuestionBank.ver"));
    const auto questions = bank._listPatchQuestionData();
    ASSERT_GE(questions.size(), 3u);
    for (const auto& q : questions) {
        EXPECT_FALSE(q.m_sQuestion.empty());
        for (const auto& answer : q.m_sAnswer) EXPECT_FALSE(answer.empty()) << q.m_iNo;
    }
    // Covers the icon, gift and question tables together, since they were all parsed while the
    // capture was listening.
    EXPECT_TRUE(log.warnings().empty()) << log.warnings().front();
}

TEST_F(ProfileTables, AtLeastTwoLoadingTips) {
    // The tips are drawn from the item settings, so both singletons are reset before the settings
    // are loaded. Tips already built by another test would otherwise be measured instead. The
    // resets at the end leave nothing behind for the tests that follow.
    ReadFile::CLoadingPoint::reset();
    ReadFile::CItemSetting::reset();
    ReadFile::CItemSetting::_Instance().setData(table("readItemSetting.ver"));
    EXPECT_GE(ReadFile::CLoadingPoint::_Instance().m_iListSystemId().size(), 2u);
    ReadFile::CItemSetting::reset();
    ReadFile::CLoadingPoint::reset();
}

TEST_F(ProfileTables, TheBannerRowNamesPicturesTheHostServes) {
    ReadFile::CItemSetting::reset();
    ReadFile::CItemSetting::_Instance().setData(table("readItemSetting.ver"));
    std::vector<std::string> pictures;
    for (const auto& row : ReadFile::CItemSetting::_Instance().m_dataList()) {
        if (row.sKey != "banner") continue;
        // The pictures are in the second field of the row, so a shorter row has to stop the test
        // before that field is read.
        ASSERT_GE(row.sArrItem.size(), 2u);
        // The field is itself a comma-separated list in which only names ending in .png count.
        // "a.png,b.png,7" gives two pictures and passes over the 7.
        std::stringstream list(row.sArrItem[1]);
        for (std::string item; std::getline(list, item, ',');)
            if (item.ends_with(".png")) pictures.push_back(item);
    }
    // Done before the next assertion, which may leave the test early. The names are copies and
    // survive the reset.
    ReadFile::CItemSetting::reset();
    ASSERT_FALSE(pictures.empty()) << "the lobby shows the settings' banners";
    // app is the "app" folder inside the packed directory, so its parent leads to the neighbouring
    // "host" folder where each picture must exist as a regular file.
    for (const std::string& picture : pictures)
        EXPECT_TRUE(fs::is_regular_file(app.parent_path() / "host" / "Banner" / picture)) << picture;
}

}  // namespace
