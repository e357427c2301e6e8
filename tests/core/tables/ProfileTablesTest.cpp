// The VIP ladder, head icons, gifts, the question bank, game settings, item settings and loading tips.
#include <gtest/gtest.h>

#include <set>

#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CItemSetting.h"
#include "core/tables/CLoadingPoint.h"
#include "core/tables/CPatchQuestionList.h"
#include "core/tables/CPlayerIconList.h"
#include "core/tables/CReadGameSetting.h"
#include "core/tables/CSocialGiftList.h"
#include "core/tables/CVipLv.h"
#include "testkit/LogCapture.h"

namespace {

using ReadFile::CVipData;

TEST(VipLadder, LevelFromExperience) {
    const ReadFile::CVipLv vip("0\t0\t0\n1\t1\t100\t5\n2\t2\t500\t8\t3\t900\t10");
    EXPECT_EQ(vip.GetVipLevel(0), 0u);
    EXPECT_EQ(vip.GetVipLevel(99), 0u);
    EXPECT_EQ(vip.GetVipLevel(100), 1u);
    EXPECT_EQ(vip.GetVipLevel(10000), 2u);
    EXPECT_EQ(vip._MaxVipLv(), 2u);
    ASSERT_NE(vip.GetVipData(2), nullptr);
    EXPECT_EQ(vip.GetVipData(2)->GetItem(CVipData::E_ITEM::DiamondTransferLimit), 900u);
    EXPECT_EQ(vip.GetVipData(1)->GetItem(CVipData::E_ITEM::DiamondRebate), 0u);  // missing fields stay 0
    EXPECT_EQ(vip.GetVipData(3), nullptr);
    EXPECT_EQ(vip.GetVipData(-1), nullptr);
}

TEST(VipLadder, EmptyLinesAreRowsAndLongLinesEndTheTable) {
    const ReadFile::CVipLv trailing("0\t0\t0\n1\t1\t100\n");
    EXPECT_EQ(trailing.size(), 3u);
    EXPECT_EQ(trailing._MaxVipLv(), 0u);
    EXPECT_EQ(trailing.GetVipLevel(1000), 0u);  // the row of zeros needs no experience and gives level 0

    const ReadFile::CVipLv cut("0\t0\t0\n1\t1\t100\t1\t2\t3\t4\t5\n2\t2\t500");
    EXPECT_EQ(cut.size(), 1u);

    const ReadFile::CVipLv junk("x\t1\t-5");
    EXPECT_EQ(junk.GetVipData(0)->m_aryData, (std::array<uint32_t, 7>{0, 1, 0, 0, 0, 0, 0}));
}

TEST(PlayerIcons, KeyedByNumberFirstRowWins) {
    testkit::LogCapture log;
    const ReadFile::CPlayerIconList icons("0\t0\n5\t30\n5\t99\n7\n9\t1");
    const auto& list = icons.getIconList();
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(5)._iUnlockStar(), 30);
    EXPECT_FALSE(list.contains(9));  // after the short line
    EXPECT_TRUE(log.contains("initCGameDataMgr false"));
}

TEST(SocialGifts, KindAndPriceAndOffer) {
    testkit::LogCapture log;
    const ReadFile::CSocialGiftList gifts("1\t2,300\t1\n2\t1,50\t0\n3\t7,20\t1\n4\t400\t1\n5\t1,1\t1");
    ASSERT_EQ(gifts.rows().size(), 3u);  // the line without a comma ends the table
    const auto* diamond = gifts.getSocialGiftDataByNo(1);
    ASSERT_NE(diamond, nullptr);
    EXPECT_EQ(diamond->_eBuyITEM(), ReadFile::EBUY_ITEM::DIAMOND);
    EXPECT_EQ(diamond->_iMoney(), 300);
    EXPECT_EQ(gifts.getSocialGiftDataByNo(2)->_eBuyITEM(), ReadFile::EBUY_ITEM::MONEY);
    EXPECT_EQ(gifts.getSocialGiftDataByNo(3)->_eBuyITEM(), ReadFile::EBUY_ITEM::MONEY);
    EXPECT_EQ(gifts.getSocialGiftDataByNo(5), nullptr);
    const auto offered = gifts._listSocialGiftData();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]._byteNo(), 1);
    EXPECT_EQ(offered[1]._byteNo(), 3);
}

TEST(QuestionBank, StrictNumbersEndTheTable) {
    testkit::LogCapture log;
    const ReadFile::CPatchQuestionList bank(
        "1\t0\tTea or coffee?\tTea\tCoffee\tWater\r\n"
        "2\t1\tOff?\ta\tb\tc\n"
        "3\t0\tDogs or cats?\tDogs\tCats\tBoth\n"
        "x\t0\tBroken\ta\tb\tc\n"
        "5\t0\tLate\ta\tb\tc");
    ASSERT_EQ(bank.rows().size(), 3u);
    EXPECT_EQ(bank.getPatchQuestionDataByNo(1)->m_sAnswer[2], "Water");  // carriage return dropped
    const auto inUse = bank._listPatchQuestionData();
    ASSERT_EQ(inUse.size(), 2u);
    EXPECT_EQ(inUse[1].m_sQuestion, "Dogs or cats?");
    EXPECT_EQ(bank.getPatchQuestionDataByNo(5), nullptr);
}

TEST(GameSettings, LineNumberIsTheSetting) {
    using E = ReadFile::CReadGameSetting::E_ITEM;
    std::string text;
    for (int line = 1; line <= 13; ++line)
        text += "s" + std::to_string(line) + "\tnote\t" + std::to_string(line * 10) + "\n";
    text.pop_back();
    const ReadFile::CReadGameSetting thirteen(text);
    EXPECT_EQ(thirteen.GetItemToInt(E::ModifyNickNameDiamond), 10);
    EXPECT_EQ(thirteen.GetItemToInt(E::MoneyToDiamondRatio), 130);
    EXPECT_EQ(thirteen.GetItemToInt(E::DailyMissionUnlockLv), 0);

    const ReadFile::CReadGameSetting cut("a\tb\t5\na\tb\nc\td\t7");
    EXPECT_EQ(cut.GetItemToInt(E::ModifyNickNameDiamond), 5);
    EXPECT_EQ(cut.GetItemToInt(E::WheelCD_Time), 0);  // after the short line
    const ReadFile::CReadGameSetting junk("a\tb\tmany");
    EXPECT_EQ(junk.GetItemToInt(E::ModifyNickNameDiamond), 0);
}

class ItemSettings : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        ReadFile::CItemSetting::reset();
        ReadFile::CLoadingPoint::reset();
        core::hooks() = {};
    }
};

TEST_F(ItemSettings, EachReadReplacesTheRowsAndHandsThemToTheirConsumers) {
    std::vector<std::vector<std::string>> banners;
    core::hooks().receiveBanner.add([&](std::vector<std::string> row) { banners.push_back(std::move(row)); });
    auto& items = ReadFile::CItemSetting::_Instance();
    items.setData("loading_point\t11,12\nlonely\nbanner\t1,a.png,3");
    EXPECT_EQ(items.m_dataList().size(), 2u);  // the single-field line is skipped
    EXPECT_EQ(ReadFile::CLoadingPoint::_Instance().m_iListSystemId(), (std::vector<int32_t>{11, 12}));
    // The start-up reads the file again after the patch check: the same banner row must reach the lobby once.
    items.setData("loading_point\t21,x,22\nbanner\t1,a.png,3\nother\tz");
    EXPECT_EQ(items.m_dataList().size(), 3u);
    EXPECT_EQ(ReadFile::CLoadingPoint::_Instance().m_iListSystemId(), (std::vector<int32_t>{21, 22}));
    EXPECT_TRUE(banners.empty());  // banners wait for the lobby
    items.sendDataToService("banner");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0], (std::vector<std::string>{"banner", "1,a.png,3"}));
}

TEST_F(ItemSettings, LoadingTipsNeverRepeatBackToBack) {
    auto& tips = ReadFile::CLoadingPoint::_Instance();
    tips.setData({"loading_point", "11,12,13", "extra"});
    EXPECT_FALSE(tips.getNextId());  // a row of three fields is ignored
    tips.setData({"loading_point", "11,12,13"});
    std::set<int32_t> seen;
    int32_t previous = *tips.getNextId();
    seen.insert(previous);
    for (int i = 0; i < 60; ++i) {
        const int32_t next = *tips.getNextId();
        EXPECT_NE(next, previous);
        previous = next;
        seen.insert(next);
    }
    EXPECT_EQ(seen.size(), 3u);

    // The pool keeps every tip but the last shown: drawing the first slot each time alternates two of them.
    tips.setData({"loading_point", "11,12,13"});
    tips.setRandom([](size_t) { return size_t{0}; });
    std::vector<int32_t> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(*tips.getNextId());
    EXPECT_EQ(drawn, (std::vector<int32_t>{11, 12, 11, 12}));

    tips.setData({"loading_point", "42"});
    EXPECT_EQ(tips.getNextId(), 42);
    EXPECT_EQ(tips.getNextId(), 42);
    core::CMessageLibrary::getInstance().SetLibraryTranslation("42\tTip: spin often.");
    EXPECT_EQ(tips.getNextText(), "Tip: spin often.");
    core::CMessageLibrary::ClearLibrary();
    tips.setData({"loading_point", ""});
    EXPECT_EQ(tips.getNextText(), "");
}

}  // namespace
