// The friends manager reading message 12: the lists and who may be invited, answers moving players between the
// relations, change notices reaching both the relation and the cached profile, and the redraw after every message.
#include <gtest/gtest.h>

#include <string>

#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/friends/CFriendsMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "testkit/LoadingOverlay.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"

using Public::E_FRIEND_INFO_TYPE;
using Social::CFriendsMgr;

namespace {

constexpr const char* kOwn = "100001";

// Writes one player as the lists carry it: id, account and nickname as counted strings, then four
// bytes. The third of them, 255 here, is the online status. The order is part of the format, since
// no field is tagged.
void record(base::ByteArray& m, const std::string& id, const std::string& nickname, int head = 4) {
    m.writeS(id, true);
    m.writeS("1@" + id, true);
    m.writeS(nickname, true);
    for (int b : {head, 0, 255, 2}) m.writeByte(b);
}

// [12, sub, count, records]; a friend's record carries its gift flag.
base::ByteArray list(uint8_t sub, std::initializer_list<std::pair<std::string, std::string>> players,
                     bool gift = true) {
    // The count goes out as one byte, so a list built here must stay under 256 players.
    base::ByteArray m(base::Bytes{12, sub, static_cast<uint8_t>(players.size())});
    for (const auto& [id, nickname] : players) {
        record(m, id, nickname);
        // Sub 11 alone has this extra byte. Written after a record of another list, it would sit
        // where the next record's id begins.
        if (sub == 11) m.writeByte(gift ? 1 : 0);
    }
    return m;
}

// Puts an id between fixed bytes: the head {12, 1, 2} with "900003" and the tail {0} reads as sub
// 1, result 2, the id, then gift flag 0. An empty tail adds nothing.
base::ByteArray withId(base::Bytes head, const std::string& id, base::Bytes tail = {}) {
    base::ByteArray m(std::move(head));
    m.writeS(id, true);
    m.writeBytes(tail);
    return m;
}

// The managers are reached through static calls, so what one test leaves would be seen by the
// next. The fixture empties them on both sides of each test and counts the redraws in between.
class Friends : public ::testing::Test {
protected:
    Friends() {
        ui::DialogMgr::DoDestroy();
        core::CGameMgr::_instacne().clear();
        Social::COtherPlayerData::DoDestroy();
        core::CPlayerMgr::instance().set_sID(kOwn);
        // The lambda captures the fixture, which is gone after the test, so the callback is bound
        // to m_life, a member of that same fixture.
        CFriendsMgr::viewsRefresh().add(base::Callback<>(m_life, [this] { ++refreshes; }));
    }
    ~Friends() override {
        ui::DialogMgr::DoDestroy();
        // The library is emptied here too, because a test may load its own message texts.
        core::CMessageLibrary::ClearLibrary();
        core::CGameMgr::_instacne().clear();
        Social::COtherPlayerData::DoDestroy();
    }
    // Expects true for every message passed, the unknown sub 77 included: being handled does not
    // depend on the sub being known.
    static void receive(const base::ByteArray& m) { EXPECT_TRUE(CFriendsMgr::onRevFriendInfo(m)); }

    base::Lifetime m_life;
    int refreshes = 0;
};

TEST_F(Friends, TheListsDecideEachRelationAndWhoMayBeInvited) {
    // The own id is put among the friends on purpose. It must come out as TYPE_PLAYER_SELF and
    // must not be counted.
    receive(list(11, {{"900001", "Rosa"}, {"900002", "Kenji"}, {kOwn, "Me"}}));
    receive(list(13, {{"900003", "Mia"}}));
    // 900001 comes a second time under another nickname. The friends were received first, so this
    // shows that a suggestion takes neither the relation nor the name away.
    receive(list(10, {{"900004", "Tobias"}, {"900001", "Rosa again"}}));
    receive(list(12, {{"900005", "Lucía"}}));
    struct Case {
        const char* id;
        E_FRIEND_INFO_TYPE status;
        bool canInvite;
    };
    // One row for each outcome. Only the suggestion and 555, an id that is in none of the lists,
    // may be invited.
    const Case cases[] = {
        {"900001", E_FRIEND_INFO_TYPE::TYPE_FRIEND, false},
        {"900005", E_FRIEND_INFO_TYPE::TYPE_INVITED, false},
        {"900003", E_FRIEND_INFO_TYPE::TYPE_BE_INVITED, false},
        {"900004", E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND, true},
        {kOwn, E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF, false},
        {"555", E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFriendsMgr::getFriendStatus(c.id), c.status) << c.id;
        EXPECT_EQ(CFriendsMgr::isIdCanAddFriend(c.id), c.canInvite) << c.id;
    }
    EXPECT_EQ(CFriendsMgr::getFriendList().at("900001")->_sNickName(), "Rosa") << "a suggestion never overrides";
    // Three records came in the friend list; without the own one, two are left.
    EXPECT_EQ(core::CPlayerMgr::instance()._iFriendsCount(), 2);
    EXPECT_TRUE(Lobby::CLobbyToolbarPingingTipMgr::getToolBarUpTip(Lobby::E_LOBBY_PINYING::FRIEND_REUEST));
    EXPECT_EQ(refreshes, 4) << "every message 12 redraws once";
}

TEST_F(Friends, AListedFriendKeepsItsRecordAndAnInvitationFromAFriendMovesThem) {
    receive(list(11, {{"900001", "Rosa"}, {"900002", "Kenji"}}, false));
    // Both the nickname and the gift flag differ from the first list, so either one tells which of
    // the two records was kept.
    receive(list(11, {{"900001", "Rosa renamed"}}, true));
    EXPECT_EQ(CFriendsMgr::getFriendList().at("900001")->_sNickName(), "Rosa");
    EXPECT_FALSE(CFriendsMgr::getFriendList().at("900001")->_bEnableSendGift) << "the old record, gift flag and all";
    receive(list(13, {{"900002", "Kenji"}}));
    EXPECT_EQ(CFriendsMgr::getFriendStatus("900002"), E_FRIEND_INFO_TYPE::TYPE_BE_INVITED);
    // Two friends less Kenji, who now waits among those inviting the player, leaves Rosa.
    EXPECT_EQ(core::CPlayerMgr::instance()._iFriendsCount(), 1);
}

TEST_F(Friends, AnswersMovePlayersBetweenTheRelations) {
    receive(list(10, {{"900004", "Tobias"}}));
    receive(list(13, {{"900003", "Mia"}}));
    // A delivered invitation: the suggestion moves with its nickname; an id known to nobody comes with nothing else.
    receive(withId({12, 2, 1}, "900004"));
    receive(withId({12, 2, 1}, "900009"));
    EXPECT_EQ(CFriendsMgr::getInviteList().at("900004")->_sNickName(), "Tobias");
    EXPECT_FALSE(CFriendsMgr::getSuggestList().contains("900004"));
    EXPECT_EQ(CFriendsMgr::getInviteList().at("900009")->_sNickName(), "");
    // Accepted, both ways, said with its message for result 1 only; an acceptance for someone neither invited nor
    // inviting adds no friend.
    core::CMessageLibrary::getInstance().SetLibraryTranslation("1109\tYou are friends now.\n");
    // Mia had invited the player, so this accepts in one direction. Result 2 makes her a friend
    // without a message, and the last byte 0 becomes her gift flag.
    receive(withId({12, 1, 2}, "900003", {0}));
    EXPECT_FALSE(ui::DialogMgr::CheckMessage("You are friends now."));
    // The other direction: the player had invited Tobias. Result 1 brings the message, and the
    // last byte 1 allows gifts.
    receive(withId({12, 1, 1}, "900004", {1}));
    EXPECT_TRUE(ui::DialogMgr::CheckMessage("You are friends now."));
    receive(withId({12, 1, 2}, "900777", {1}));
    EXPECT_EQ(CFriendsMgr::getFriendList().size(), 2u);
    EXPECT_FALSE(CFriendsMgr::getFriendList().at("900003")->_bEnableSendGift);
    EXPECT_TRUE(CFriendsMgr::getFriendList().at("900004")->_bEnableSendGift);
    // The acceptance carries no nickname. "Tobias" came with the suggestion and was handed on
    // through the invitation to the friend.
    EXPECT_EQ(CFriendsMgr::getFriendList().at("900004")->_sNickName(), "Tobias");
    EXPECT_FALSE(CFriendsMgr::getBeInviteList().contains("900003"));
    // Removed: by the player's own request, and by the other side.
    receive(withId({12, 3}, "900003"));
    receive(withId({12, 4}, "900004"));
    EXPECT_TRUE(CFriendsMgr::getFriendList().empty());
    EXPECT_EQ(core::CPlayerMgr::instance()._iFriendsCount(), 0);
    receive(base::ByteArray(base::Bytes{12, 77}));
    // Two lists, two delivered invitations, three acceptances, two removals and the unknown sub
    // make ten.
    EXPECT_EQ(refreshes, 10) << "an unknown sub redraws too";
}

TEST_F(Friends, InvitingSomeoneWithNoRelationMakesThemASuggestionFirst) {
    auto info = std::make_shared<Public::CPlayerInfo>();
    info->set_sID("900006");
    info->set_sNickName("小雨");
    CFriendsMgr::SendAddFriend(info);
    ASSERT_TRUE(CFriendsMgr::getSuggestList().contains("900006"));
    // Compares addresses, not contents: the suggestion holds the very object that was passed in,
    // not a copy of it.
    EXPECT_EQ(&CFriendsMgr::getSuggestList().at("900006")->playerInfo(), info.get()) << "the caller's own record";
    // The answer brings the id alone. The nickname can be shown afterwards because the invited
    // player was first stored as a suggestion.
    receive(withId({12, 2, 1}, "900006"));
    EXPECT_EQ(CFriendsMgr::getInviteList().at("900006")->_sNickName(), "小雨");
    // A friend is never invited again.
    receive(list(11, {{"900001", "Rosa"}}));
    auto rosa = std::make_shared<Public::CPlayerInfo>();
    rosa->set_sID("900001");
    CFriendsMgr::SendAddFriend(rosa);
    EXPECT_FALSE(CFriendsMgr::getSuggestList().contains("900001"));
}

TEST_F(Friends, AChangeNoticeReachesTheRelationAndTheCachedProfile) {
    receive(list(11, {{"900001", "Rosa"}}));
    // A separate object from the friend's record, so the notice has to be applied twice, once to
    // each.
    auto cached = std::make_shared<Public::CFriendInfo>();
    cached->set_sID("900001");
    Social::COtherPlayerData::AddPlayerInfo(cached);
    // [12, 9, id, 3 changes: online 4 days, nickname, likes 300]
    base::ByteArray m = withId({12, 9}, "900001", {3, 1, 4, 8});
    m.writeS("Rosa M.", true);
    // Kind 25 is followed by three bytes, highest first: 0, 1, 44 is 1 * 256 + 44 = 300.
    m.writeBytes(base::Bytes{25, 0, 1, 44});
    receive(m);
    // A reference into the friend list, read again after the second notice. It stays good because
    // neither notice removes the friend.
    const auto& friendRecord = CFriendsMgr::getFriendList().at("900001");
    EXPECT_EQ(friendRecord->_sNickName(), "Rosa M.");
    EXPECT_EQ(friendRecord->_byteOnlineStatus(), 4);
    EXPECT_EQ(friendRecord->baseData().m_iLikeCount, 300u);
    EXPECT_EQ(cached->_sNickName(), "Rosa M.");
    EXPECT_EQ(cached->_byteOnlineStatus(), 4);
    // An id in neither changes nothing.
    receive(withId({12, 9}, "555", {1, 1, 255}));
    // The notice for 555 carried 255, so a 4 here shows that it did not land on Rosa.
    EXPECT_EQ(friendRecord->_byteOnlineStatus(), 4);
}

}  // namespace

TEST_F(Friends, AHistoryThatLandsWithTheOwnProfileClosedIsKeptButNotCountedFresh) {
    auto& player = core::CPlayerMgr::instance();
    // Emptied first, so that a value found at the end could only have been set by the history's
    // arrival.
    player.m_timeLapseForHistory.reset();
    base::ByteArray history(base::Bytes{12, 16});
    // The number takes six bytes, highest first, so the last byte alone makes 7.
    history.writeBytes(base::Bytes{0, 0, 0, 0, 0, 7});  // seven games played
    receive(history);
    EXPECT_EQ(player.m_friendInfo->history().m_lTotalGameCount, 7u);
    EXPECT_FALSE(player.m_timeLapseForHistory) << "the next opening of the own profile asks again";
}

TEST(FriendPages, APageThatCannotBeReadStillEndsTheWaitOfItsRequest) {
    engine::registerSceneTypes();
    engine::registerUiTypes();
    engine::registerAnimTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    engine::World world;
    testkit::TemplateShelf shelf;
    testkit::installLoadingOverlay(world.createObject("Start"), shelf);
    world.step(false);
    ui::UILoading::ShowSimple(0);  // as the request for a player's page does
    // Without this check the test would also pass if the overlay had never been shown.
    ASSERT_TRUE(ui::UILoading::IsShow());
    // After the sub and one more byte there is nothing but two bytes of 0xFF, so the read throws.
    // The wait has to end on that way out as well.
    EXPECT_ANY_THROW(CFriendsMgr::onRevFriendInfo(base::ByteArray(base::Bytes{12, 15, 1, 0xFF, 0xFF})));
    EXPECT_FALSE(ui::UILoading::IsShow()) << "the screen is free again";
    ui::DialogMgr::DoDestroy();
}
