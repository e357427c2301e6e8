// Player records from the wire, their copies and order, accounts, and the head-picture loader.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/ByteArray.h"
#include "core/Hooks.h"
#include "core/player/CAccountInfo.h"
#include "core/player/CFriendInfo.h"
#include "engine/gfx/Sprite.h"

namespace {

using Public::CFriendInfo;
using Public::E_FRIEND_INFO_TYPE;

// Writes one public record in wire order: id, account, nickname, then head, frame, online state
// and VIP level as single bytes. Changing that order means changing the reader under test too.
void writeRecord(base::ByteArray& out, const std::string& id, const std::string& account = "3@7",
                 const std::string& nick = "Nina", int head = 4, int frame = 1, int online = 255, int vip = 2) {
    out.writeS(id, true);
    // The id "0" marks an empty slot and ends the record, so the reader must not expect the other
    // fields after it.
    if (id == "0") return;
    out.writeS(account, true);
    out.writeS(nick, true);
    for (int b : {head, frame, online, vip}) out.writeByte(b);
}

class Records : public ::testing::Test {
protected:
    // Several tests connect functions that refer to their own local objects, so the hooks are
    // emptied before the next test can call them.
    void TearDown() override { core::hooks() = {}; }
};

TEST_F(Records, PublicRecordFromTheWire) {
    base::ByteArray wire;
    writeRecord(wire, "0");
    writeRecord(wire, "1001", "2@fb42", "Ödön", 200, 3, 255, 255);
    // Writing has moved the position to the end, and reading starts from the current position.
    wire.setPosition(0);

    Public::CPlayerData nobody;
    // Set beforehand to show that an empty slot changes nothing but the id.
    nobody._sNickName = "kept";
    nobody.setPlayerData(wire);
    EXPECT_EQ(nobody._sID(), "0");
    EXPECT_EQ(nobody._sNickName, "kept");
    EXPECT_EQ(wire.position(), 4) << "an empty slot is its id alone";

    // Continues in the same stream right behind the empty slot, so a byte too many or too few read
    // there would garble this record. Head 200 and VIP 255 also show that the bytes are read as
    // unsigned.
    Public::CPlayerInfo info(wire);
    EXPECT_EQ(info._sID(), "1001");
    EXPECT_EQ(info._sNickName(), "Ödön");
    EXPECT_EQ(info._iHeadNo(), 200);
    EXPECT_EQ(info._VipLV(), 255);
    EXPECT_EQ(info._byteHeadFrame(), 3);
    EXPECT_TRUE(info._bOnline());
    EXPECT_TRUE(info._account()->_bFacebookLogin());
    EXPECT_EQ(info._account()->_sPictureID(), "fb42");
    // The second record used up the stream exactly.
    EXPECT_EQ(wire.available(), 0);

    // A record never filled still has an account object to ask, and that account counts as an
    // instance login.
    const Public::CPlayerData fresh;
    EXPECT_FALSE(fresh.hasID());
    EXPECT_EQ(fresh._account()->AccountType(), Login::E_ACCOUNT_TYPE::InstanceLogin);
}

TEST_F(Records, AccountText) {
    struct Case {
        const char* text;
        Login::E_ACCOUNT_TYPE type;
        const char* picture;
    };
    using T = Login::E_ACCOUNT_TYPE;
    // The first character gives the type, the second is a separator that may be @ or a colon, and
    // the rest is the picture id. An unknown type such as x falls back to an instance login but
    // keeps its picture id 55. A lone "2" is too short to be parsed, so its type is not taken
    // either.
    for (const Case& c :
         {Case{"2@1234", T::FacebookLogin, "1234"}, Case{"1@", T::DRAVIK, ""}, Case{"4:g", T::GoogleLogin, "g"},
          Case{"x@55", T::InstanceLogin, "55"}, Case{"2", T::InstanceLogin, ""}, Case{"", T::InstanceLogin, ""}}) {
        const Login::CAccountInfo account(c.text);
        EXPECT_EQ(account.AccountType(), c.type) << c.text;
        EXPECT_EQ(account._sPictureID(), c.picture) << c.text;
    }
    Login::CAccountInfo kept("2@9");
    kept.setAccountInfo("7");
    EXPECT_EQ(kept._sAccount(), "2@9") << "a text too short is ignored";
}

TEST_F(Records, EntryKindsReadWhatFollows) {
    base::ByteArray wire;
    writeRecord(wire, "11");
    writeRecord(wire, "12");
    // The friend's additional byte, here saying that a gift may be sent.
    wire.writeByte(1);
    // A marker behind the last record. Reading it back at the end shows that the friend entry
    // stopped exactly where it should.
    wire.writeByte(0x77);
    wire.setPosition(0);
    const CFriendInfo suggested(wire, E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND);
    // Both records have the same length because their ids do, so this position doubles as the
    // length of one record. The second entry must then advance by that length plus one.
    const int afterFirst = wire.position();
    const CFriendInfo friendEntry(wire, E_FRIEND_INFO_TYPE::TYPE_FRIEND);
    EXPECT_EQ(suggested._sID(), "11");
    EXPECT_FALSE(suggested._bEnableSendGift);
    EXPECT_TRUE(friendEntry._bEnableSendGift);
    EXPECT_EQ(wire.position() - afterFirst, afterFirst + 1) << "a friend carries one more byte";
    EXPECT_EQ(wire.readUnsignedByte(), 0x77);
}

TEST_F(Records, LookedUpPlayerCarriesBaseNumbersAndHistory) {
    base::ByteArray wire;
    writeRecord(wire, "31");
    // Pairs of value and width in bytes. The widths have to match what the reader takes, or each
    // later field would be read from the wrong place. Level 12 comes first, then money as 100000,
    // and the closing 6 is the number of achievements.
    for (auto [value, width] :
         std::initializer_list<std::pair<int, int>>{{12, 2}, {100000, 4}, {55, 4}, {3, 2}, {9, 2}, {40, 2}, {6, 2}}) {
        wire.writeI(value, width);
    }
    // Three numbers of six bytes each with the highest byte first, so 0 0 0 0 0 7 reads as 7.
    for (int v : {0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 9}) wire.writeByte(v);  // games, bet, win
    wire.writeI(5000, 4);
    wire.writeI(20, 4);
    for (int place : {1, 2, 3}) wire.writeI(place, 2);
    for (int place : {4, 5, 6}) wire.writeByte(place);
    // Machine and score alternate on the wire: 3 and 1000, 4 and 2000, 5 and 3000. The reader
    // sorts them into two arrays, which are compared separately below.
    for (int i : {0, 1, 2}) {
        wire.writeI(3 + i, 2);
        wire.writeI(1000 * (i + 1), 4);
    }
    // Three bytes wide, and 70000 is more than two bytes could hold, so a reader that takes too
    // few would show a wrong count.
    wire.writeI(70000, 3);
    wire.setPosition(0);

    // Connected before the record is read, because the wire carries neither the friendship nor the
    // gift flag for a looked-up player. Only id 31 counts as a friend, which also proves that the
    // right id is passed.
    core::hooks().friendStatus.connect(
        [](std::string id) { return id == "31" ? E_FRIEND_INFO_TYPE::TYPE_FRIEND : E_FRIEND_INFO_TYPE::NONE; });
    core::hooks().friendGiftEnabled.connect([](std::string) { return true; });
    const CFriendInfo looked(wire, E_FRIEND_INFO_TYPE::TYPE_ASK_PLAYER_INFO);
    // Nothing is left over, so the widths above add up to what the reader consumed.
    EXPECT_EQ(wire.available(), 0);
    EXPECT_EQ(looked.baseData().m_ushortLV, 12);
    EXPECT_EQ(looked.baseData().m_iMoney, 100000u);
    EXPECT_EQ(looked.baseData().m_ushortAchievements, 6);
    EXPECT_EQ(looked.baseData().m_iLikeCount, 70000u);
    EXPECT_EQ(looked.history().m_lTotalGameCount, 7u);
    EXPECT_EQ(looked.history().m_lTotalScore, 9u);
    EXPECT_EQ(looked.history().m_aryByteWeekRanding, (std::array<uint8_t, 3>{4, 5, 6}));
    EXPECT_EQ(looked.history().m_aryUshortBiggestWinMachine, (std::array<uint16_t, 3>{3, 4, 5}));
    EXPECT_EQ(looked.history().m_aryUshortBiggestTotalScore, (std::array<uint32_t, 3>{1000, 2000, 3000}));
    EXPECT_TRUE(looked._bEnableSendGift) << "a friend's gift flag comes from the friends list";
    EXPECT_TRUE(looked._bAlreadyFrined());
    EXPECT_FALSE(looked._bCanAddFriend());
}

TEST_F(Records, CopiesShareNumbersButNotTheRecord) {
    base::ByteArray wire;
    writeRecord(wire, "5", "3@5", "Ann");
    wire.writeByte(1);
    wire.setPosition(0);
    const CFriendInfo original(wire, E_FRIEND_INFO_TYPE::TYPE_FRIEND);
    // The entry is const, yet its base numbers can be written, since they are kept in a separate
    // object that the entry only refers to.
    original.baseData().m_ushortLV = 9;
    CFriendInfo copy(original);
    EXPECT_EQ(copy._eType(), E_FRIEND_INFO_TYPE::TYPE_FRIEND);
    // Written through the copy and seen in the original: both refer to the same numbers. The
    // nickname changed next belongs to each entry's own record, so the original stays "Ann".
    copy.baseData().m_ushortLV = 10;
    copy.set_sNickName("Bob");
    EXPECT_EQ(original.baseData().m_ushortLV, 10);
    EXPECT_EQ(original._sNickName(), "Ann");
    EXPECT_TRUE(copy._bEnableSendGift);
    EXPECT_EQ(copy._account(), original._account()) << "the account record is shared";
}

TEST_F(Records, FriendListOrder) {
    std::vector<std::unique_ptr<CFriendInfo>> entries;
    // Status decides first, from low to high, and the nickname breaks ties: 1 Lia, then the two
    // with 3 as Abe and Max, then 255 Zed.
    for (auto [status, nick] :
         std::initializer_list<std::pair<int, const char*>>{{255, "Zed"}, {3, "Max"}, {1, "Lia"}, {3, "Abe"}}) {
        auto entry = std::make_unique<CFriendInfo>();
        entry->playerInfo().set_byteOnlineStatus(static_cast<uint8_t>(status));
        entry->set_sNickName(nick);
        entries.push_back(std::move(entry));
    }
    // The comparer returns a negative, zero or positive number. Testing for < 0 gives std::sort
    // the strict order it requires, in which an entry never comes before itself.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return CFriendInfo::ComparerFirnedInfo(*a, *b) < 0; });
    std::vector<std::string> order;
    for (const auto& e : entries) order.push_back(e->_sNickName());
    EXPECT_EQ(order, (std::vector<std::string>{"Lia", "Abe", "Max", "Zed"}));
    EXPECT_EQ(CFriendInfo::ComparerFirnedInfo(*entries[0], *entries[0]), 0);
}

// A head source that records what it is asked and delivers when told.
struct HeadSources {
    std::vector<int> builtInAsked;
    std::vector<std::string> socialAsked;
    // Stand for the picture sources: a test raises one of these to deliver a picture, and its size
    // shows how many loaders are still listening.
    base::Event<core::SpritePtr, uint8_t> builtIn;
    base::Event<core::SpritePtr, std::string> social;

    // The hooks keep the address of this object, so it has to outlive each player that asks for a
    // picture or stops listening. The tests declare it before their players, which makes it go
    // last.
    HeadSources() {
        auto& h = core::hooks();
        h.getBuiltInHead.add([this](int no) { builtInAsked.push_back(no); });
        h.watchBuiltInHeads.add([this](base::Callback<core::SpritePtr, uint8_t> cb) { builtIn.add(cb); });
        h.unwatchBuiltInHeads.add([this](base::Callback<core::SpritePtr, uint8_t> cb) { builtIn.remove(cb); });
        h.getSocialHead.add([this](std::string id) { socialAsked.push_back(id); });
        h.watchSocialHeads.add([this](base::Callback<core::SpritePtr, std::string> cb) { social.add(cb); });
        h.unwatchSocialHeads.add([this](base::Callback<core::SpritePtr, std::string> cb) { social.remove(cb); });
    }
};

TEST_F(Records, HeadLoaderAsksItsSourceOnceAndTakesOnlyItsOwnPicture) {
    HeadSources sources;
    auto fallback = std::make_shared<engine::gfx::Sprite>();
    core::hooks().defaultHead.connect([fallback] { return fallback; });

    Public::CPlayerInfo player;
    // Has both a social account and a head number, to show which of the two decides.
    player.set_account(std::make_shared<Login::CAccountInfo>("2@fb7"));
    player.set_iHeadNo(3);
    int told = 0;
    player.AddEventLoadingHeadEnd([&] { ++told; });
    EXPECT_EQ(player._spriteHead(), fallback);

    player.getHeadDownload();
    // The second call, made while the first is still waiting, must neither ask again nor add a
    // second listener.
    player.getHeadDownload();
    EXPECT_EQ(sources.builtInAsked, (std::vector<int>{3})) << "social account, but a head number: built in";
    EXPECT_TRUE(sources.socialAsked.empty());

    auto other = std::make_shared<engine::gfx::Sprite>();
    // Pictures are announced to all listeners together with their number. Number 5 is not this
    // player's 3, so the loader ignores it and goes on waiting.
    sources.builtIn.raise(other, 5);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(sources.builtIn.size(), 1u) << "still listening after someone else's head";
    auto mine = std::make_shared<engine::gfx::Sprite>();
    // The matching number ends the wait: the picture replaces the fallback, the listener is told
    // once, and the loader takes itself off the event.
    sources.builtIn.raise(mine, 3);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(player._spriteHead(), mine);
    EXPECT_TRUE(sources.builtIn.empty());

    // The same account without a head number set: now the social source is asked, using the
    // picture id from behind the @, and the delivery is matched by that text.
    Public::CPlayerInfo networkPlayer;
    networkPlayer.set_account(std::make_shared<Login::CAccountInfo>("2@fb7"));
    networkPlayer.getHeadDownload();
    EXPECT_EQ(sources.socialAsked, (std::vector<std::string>{"fb7"}));
    sources.social.raise(mine, "fb7");
    EXPECT_EQ(networkPlayer._spriteHead(), mine);
    EXPECT_TRUE(sources.social.empty());
}

TEST_F(Records, DiscardedLoaderHearsNothing) {
    HeadSources sources;
    {
        // The inner scope destroys the player while its request is still open, which is the case
        // under test. Its destructor has to take the listener off the event, or the later delivery
        // would call into a player that no longer exists.
        Public::CPlayerInfo player;
        player.getHeadDownload();
        EXPECT_EQ(sources.builtIn.size(), 1u);
    }
    EXPECT_TRUE(sources.builtIn.empty());
    sources.builtIn.raise(nullptr, 0);  // no dangling listener
}

}  // namespace
