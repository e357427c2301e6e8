// Friends on the map: the store of the friends standing on levels (the first friend of a level stays, heads redraw
// the buttons, a new login starts empty) and the level's best friends' scores.
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "core/Hooks.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/LobbyMapTypes.h"
#include "lobbymap/friends/FriendLevelData.h"
#include "ui/Hooks.h"

namespace {

using namespace LobbyMap;

// One friend in the wire form of a player record: id, account, nickname, head, frame, online, VIP.
void writeFriend(base::ByteArray& m, int level, const std::string& id, const std::string& nickname, int head) {
    m.writeI(level, 2);
    m.writeS(id, true);
    m.writeS("1@" + id, true);
    m.writeS(nickname, true);
    m.writeByte(head);
    m.writeByte(0);
    m.writeByte(255);
    m.writeByte(0);
}

struct Friend {
    int level;
    std::string id;
    std::string nickname;
};

std::vector<uint8_t> reply(const std::vector<Friend>& friends) {
    base::ByteArray m(base::Bytes{253, 12, static_cast<uint8_t>(friends.size())});
    for (const Friend& f : friends) writeFriend(m, f.level, f.id, f.nickname, 3);
    return m.bytes();
}

class FriendsOnMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        registerLobbyMapTypes();
    }
    void SetUp() override {
        hooks() = {};
        ui::hooks() = {};
        core::hooks() = {};
        FriendLevelData::doDestroy();
        // Head pictures are asked by number; the test hands them out itself.
        core::hooks().watchBuiltInHeads.add(
            [this](base::Callback<core::SpritePtr, uint8_t> cb) { heads.push_back(cb); });
        core::hooks().getBuiltInHead.add([](int) {});
        FriendLevelData::Instance().SetRefresh([this] { ++refreshes; });
    }
    void TearDown() override {
        FriendLevelData::Instance().SetRefresh(nullptr);
        FriendLevelData::doDestroy();
        core::hooks() = {};
        hooks() = {};
        ui::hooks() = {};
    }
    FriendLevelData& store() { return FriendLevelData::Instance(); }

    int refreshes = 0;
    std::vector<base::Callback<core::SpritePtr, uint8_t>> heads;
};

TEST_F(FriendsOnMap, TheFirstFriendOfALevelStaysAndHeadsRedrawTheButtons) {
    store().RevFriendLevelData(reply({{8, "501", "Maya"}, {8, "502", "Theo"}, {9, "503", "Lena"}}));
    ASSERT_NE(store().GetFriendLevelData(8), nullptr);
    EXPECT_EQ(store().GetFriendLevelData(8)->m_playerInfo._sID(), "501");
    EXPECT_EQ(store().GetFriendLevelData(8)->m_playerInfo._sNickName(), "Maya");
    EXPECT_EQ(store().GetFriendLevelData(9)->Level, 9u);
    EXPECT_EQ(store().GetFriendLevelData(10), nullptr);
    EXPECT_EQ(store().levels(), (std::vector<int32_t>{8, 9}));
    EXPECT_EQ(refreshes, 2) << "once for each level that got its friend";

    // The same levels again: nothing changes and nothing redraws.
    store().RevFriendLevelData(reply({{8, "504", "Oskar"}}));
    EXPECT_EQ(store().GetFriendLevelData(8)->m_playerInfo._sID(), "501");
    EXPECT_EQ(refreshes, 2);

    // A head picture that arrives redraws the buttons again.
    auto picture = std::make_shared<engine::gfx::Sprite>();
    for (auto& watcher : std::vector(heads)) watcher(picture, 3);
    EXPECT_GE(refreshes, 3);
    EXPECT_EQ(store().GetFriendLevelData(8)->m_playerInfo._spriteHead(), picture);
}

TEST_F(FriendsOnMap, ANewLoginStartsWithoutThePreviousAccountsFriends) {
    store().RevFriendLevelData(reply({{4, "501", "Maya"}}));
    ASSERT_NE(store().GetFriendLevelData(4), nullptr);
    FriendLevelData::doDestroy();
    EXPECT_EQ(store().GetFriendLevelData(4), nullptr);
    EXPECT_TRUE(store().levels().empty());
    // The next account's friend may stand on the same level.
    store().RevFriendLevelData(reply({{4, "777", "Zoe"}}));
    EXPECT_EQ(store().GetFriendLevelData(4)->m_playerInfo._sID(), "777");
}

TEST_F(FriendsOnMap, AReplyCutInsideARecordKeepsTheFriendsBeforeIt) {
    std::vector<uint8_t> cut = reply({{5, "501", "Maya"}, {6, "502", "Theo"}});
    cut.resize(cut.size() - 12);  // the second record breaks off inside its nickname
    store().RevFriendLevelData(cut);
    EXPECT_NE(store().GetFriendLevelData(5), nullptr);
    EXPECT_EQ(store().GetFriendLevelData(6), nullptr);
    store().RevFriendLevelData(std::vector<uint8_t>{253, 12});
    EXPECT_EQ(store().levels(), (std::vector<int32_t>{5}));
}

TEST_F(FriendsOnMap, TheBestScoresOfALevelAreKeptOutsideTestMode) {
    base::ByteArray m(base::Bytes{253, 11});
    m.writeI(7, 2);
    for (auto [id, score] : {std::pair{"11", 900}, {"12", 800}, {"13", 700}}) {
        m.writeS(id, true);
        m.writeI(score, 4);
    }
    m.writeByte(2);
    m.writeI(850, 4);
    ui::hooks().testMode.connect([] { return true; });
    EXPECT_TRUE(FriendRanksDataMgr::_Instance().onRevRank(m.bytes()));
    EXPECT_TRUE(FriendRanksDataMgr::_Instance()._ExcellentUsers()[0].m_sID.empty()) << "test mode reads nothing";
    ui::hooks().testMode.connect([] { return false; });
    FriendRanksDataMgr::_Instance().onRevRank(m.bytes());
    EXPECT_EQ(FriendRanksDataMgr::_Instance()._ExcellentUsers()[0].m_sID, "11");
    EXPECT_EQ(FriendRanksDataMgr::_Instance()._ExcellentUsers()[2].m_lScore, 700u);
    // A message cut inside an id still counts as handled, with the rows before the cut.
    base::ByteArray cut(base::Bytes{253, 11, 0, 7, 0, 4, '2', 0, '1', 0, 0, 0, 1, 0, 0, 9, '3', 0});
    EXPECT_TRUE(FriendRanksDataMgr::_Instance().onRevRank(cut.bytes()));
    EXPECT_EQ(FriendRanksDataMgr::_Instance()._ExcellentUsers()[0].m_sID, "21");
    EXPECT_EQ(FriendRanksDataMgr::_Instance()._ExcellentUsers()[0].m_lScore, 256u);
}

}  // namespace
