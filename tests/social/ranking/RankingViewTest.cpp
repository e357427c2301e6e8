// The ranking dialog on its packed screen: the cards of the first three (an empty slot emptied, a rank outside 1 to 3
// on its own place's card), the list from the fourth player on, and the own row of an unranked player.
#include <gtest/gtest.h>

#include <string>

#include "core/player/CPlayerInfo.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/SocialTypes.h"
#include "social/ranking/CWorldRankMgr.h"
#include "social/ranking/WorldRankView.h"
#include "testkit/PackedScreen.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace {

using Social::CWorldRankMgr;
using Social::WorldRankingData;
using Social::WorldRankPacket;
using Social::WorldRankView;

// A page of `count` players ranked from `firstRank` on.
std::shared_ptr<WorldRankingData> page(int count, int firstRank = 1) {
    // Builds the data directly, without the protocol. Entry i gets the name N followed by i and a
    // score of 1,000,000 - i, which the tests use to tell which entry a card or row shows. The own
    // standing stays at its default, which the view treats as unranked.
    auto data = std::make_shared<WorldRankingData>();
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<WorldRankPacket>();
        entry->m_iRank = firstRank + i;
        entry->m_PlayerInfo = std::make_shared<Public::CPlayerInfo>();
        entry->m_PlayerInfo->set_sID(std::to_string(800 + i));
        entry->m_PlayerInfo->set_sNickName("N" + std::to_string(i));
        entry->m_iScore = 1'000'000 - uint64_t(i);
        entry->m_iPrize = 500;
        data->m_listWorldRankPacket.push_back(entry);
        // Slots follow the position in the page, not the rank, so page(3, 7) puts ranks 7 to 9
        // into the three top slots.
        if (i < 3) data->m_AryTopThreeData[size_t(i)] = entry;
    }
    data->m_bRankCount = uint8_t(count);
    return data;
}

class RankingView : public testkit::PackedScreen<Social::registerSocialTypes> {
protected:
    void SetUp() override {
        PackedScreen::SetUp();
        CWorldRankMgr::DoDestroy();
        // The bundles have to be in place before show builds the canvas from them.
        useBundles({"kit", "preuiotherplayerinfo", "prelobbyworldrankingcanvas"});
        view = show("prelobbyworldrankingcanvas").getComponent<WorldRankView>();
        ASSERT_TRUE(view);
        view->Initial(&CWorldRankMgr::_instance());
    }
    // The screen goes first because the view was given a pointer to the manager; destroying the
    // manager earlier would leave a live view pointing at it.
    void TearDown() override {
        PackedScreen::TearDown();
        CWorldRankMgr::DoDestroy();
    }
    std::string digits(const std::string& path) {
        return at(path).getComponent<UITools::UIModifiedCharGenerator>()->_sWords();
    }
    // Returns the sprite's address, so the tests compare which picture a card uses and not what it
    // looks like.
    const engine::gfx::Sprite* background(int card) {
        return at("Window/Top/Card" + std::to_string(card)).getComponent<engine::Image>()->sprite().get();
    }
    WorldRankView* view = nullptr;
};

TEST_F(RankingView, TwoPlayersFillTwoCardsAndEmptyTheThirdWithNoListRows) {
    // Taken before any data is set, so this is the background the screen gives the third card by
    // default.
    const engine::gfx::Sprite* third = background(3);
    // Two players leave the third slot null and the list without a fourth player, so the content
    // height is 0 and the row objects are switched off.
    view->setRankData(page(2));
    frames(2);
    EXPECT_EQ(at("Window/Top/Card1/Name").getComponent<engine::Text>()->text(), "N0");
    EXPECT_EQ(digits("Window/Top/Card2/Score/Digits"), "999,999");
    EXPECT_EQ(at("Window/Top/Card3/Name").getComponent<engine::Text>()->text(), "");
    EXPECT_FALSE(at("Window/Top/Card3/BtnHead").getComponent<engine::Button>()->interactable());
    EXPECT_FALSE(at("Window/Top/Card3/BtnAdd").getComponent<engine::Button>()->interactable());
    EXPECT_EQ(background(3), third) << "its own place's background";
    EXPECT_EQ(at("Window/List/Scroll/Viewport/Content").transform().sizeDelta().y, 0);
    EXPECT_FALSE(at("Window/List/Scroll/Viewport/Content/0").activeSelf());
    // An own rank of 0 is drawn as 999, while score and prize become a dash instead of a zero.
    EXPECT_EQ(digits("Window/Own/Rank/Digits"), "999") << "unranked";
    EXPECT_EQ(digits("Window/Own/Score/Digits"), "-");
    EXPECT_EQ(digits("Window/Own/Prize/Digits"), "-");
}

TEST_F(RankingView, TenPlayersLeaveSevenRowsFromTheFourthAndOddRanksKeepTheirPlacesCard) {
    const engine::gfx::Sprite* first = background(1);
    const engine::gfx::Sprite* second = background(2);
    auto ten = page(10);
    // Rank, score and prize in that order; a rank above 0 makes the own row show real numbers.
    ten->m_PlayerData = {4, 123'456, 7};
    view->setRankData(ten);
    frames(2);
    // Three of the ten players are on the cards, which leaves seven rows of 92 units, 644 in all;
    // row 0 therefore shows entry 3 with rank 4.
    EXPECT_EQ(at("Window/List/Scroll/Viewport/Content").transform().sizeDelta().y, 7 * 92);
    EXPECT_EQ(at("Window/List/Scroll/Viewport/Content/0/Name").getComponent<engine::Text>()->text(), "N3");
    EXPECT_EQ(digits("Window/List/Scroll/Viewport/Content/0/Rank/Digits"), "4");
    EXPECT_EQ(digits("Window/Own/Score/Digits"), "123,456");

    view->setRankData(page(3, 7));  // ranks 7 to 9 in the top slots
    frames(1);
    EXPECT_EQ(background(1), first);
    EXPECT_EQ(background(2), second);
    // The first slot now holds rank 2 and takes the second card's background, so a rank from 1 to
    // 3 decides the picture before the slot's place does.
    view->setRankData(page(3, 2));  // ranks 2 to 4: the cards follow the ranks, the fourth its place
    frames(1);
    EXPECT_EQ(background(1), second);
}

}  // namespace
