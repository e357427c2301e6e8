// The room's protocol without its screen: seat lists and their notices, the answers to likes and gifts, the pairs of
// seats that name the clips, the gift table's offer, the invitation rows and the rank board's scores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/tables/CSocialGiftList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "social/room/GiftData.h"
#include "social/room/InviteScrollMgr.h"
#include "social/room/RankItem.h"
#include "social/room/RankView.h"
#include "social/room/RevSocialData.h"
#include "social/room/SocialData.h"
#include "testkit/LogCapture.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using base::Bytes;
using Social::RevSocialData;
using Social::SocialData;

// The local player's id, which the parsers treat specially: it is never seated, and as the target
// of a like or gift it gives seat -1.
constexpr const char* kSelf = "100001";

// A player record as the server writes it: id, account, nickname, head, frame, online, VIP.
void putPlayer(base::ByteArray& m, const std::string& id, const std::string& name = "P") {
    m.writeS(id, true);
    m.writeS("3@" + id, true);
    m.writeS(name, true);
    m.writeI(2, 1);
    m.writeI(0, 1);
    m.writeI(255, 1);
    m.writeI(0, 1);
}
// One line of a seat list. Seats count from 1 in the message but from 0 in m_PlayerItemInfo, so
// seat 2 lands at index 1.
struct Entry {
    int seat;
    std::string id;
    int money;
};
// Sub 0 is the full list, which replaces all seats, and sub 7 names players who sat down; both
// share this layout of a count and then seat, player record and four bytes of money.
base::ByteArray seatList(uint8_t sub, const std::vector<Entry>& entries) {
    base::ByteArray m(Bytes{18, sub});
    m.writeI(int(entries.size()), 1);
    for (const Entry& e : entries) {
        m.writeI(e.seat, 1);
        putPlayer(m, e.id);
        m.writeI(e.money, 4);
    }
    return base::ByteArray(m.bytes());
}
base::ByteArray texts(Bytes head, const std::vector<std::string>& values) {
    base::ByteArray m(std::move(head));
    for (const std::string& v : values) m.writeS(v, true);
    return base::ByteArray(m.bytes());
}
// An empty seat becomes an empty text, so the result always has an entry for each seat and shows
// the position of every player.
std::vector<std::string> ids(const SocialData& data) {
    std::vector<std::string> found;
    for (const auto& seat : data.m_PlayerItemInfo) found.push_back(seat ? seat->sID() : "");
    return found;
}

class RoomProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        core::CPlayerMgr::instance().set_sID(kSelf);
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "12\tAlready liked today.\n36\tNo likes left today.\n1147\tYou can send {0} more like(s) today.\n"
            "30\tNot enough diamonds.\n");
        // Dialogs stay in the manager between tests, and a leftover one could satisfy a later
        // CheckMessage.
        ui::DialogMgr::Clear();
        data = SocialData{};
    }
    // The list needs a name of its own here because ParsePlayerInfo reads from a non-const
    // reference, which cannot bind to a temporary.
    void fill(const std::vector<Entry>& entries) {
        base::ByteArray m = seatList(0, entries);
        data.ParsePlayerInfo(m);
    }
    SocialData data;
    testkit::LogCapture log;
};

TEST_F(RoomProtocol, SeatListsFillSeatsByNumberWithoutTheLocalPlayer) {
    // The entries cover the special cases at once: the own id on seat 3 is skipped with a log
    // line, seat 4 lies outside the three seats and is ignored, and seat 2 is named twice.
    fill({{1, "7", 100}, {3, kSelf, 5}, {4, "9", 1}, {2, "8", 200}, {2, "6", 300}});
    EXPECT_EQ(ids(data), (std::vector<std::string>{"7", "6", ""})) << "the later entry for seat 2 wins";
    EXPECT_EQ(data.m_PlayerItemInfo[1]->Money, 300u);
    EXPECT_TRUE(log.contains("名單上有自己?!"));

    // A full list also empties the seats it does not name: 7 and 6 are gone although nobody
    // reported them leaving.
    fill({{3, "5", 1}});
    EXPECT_EQ(ids(data), (std::vector<std::string>{"", "", "5"})) << "a second list alone decides";

    base::ByteArray enter = seatList(7, {{3, "4", 10}, {1, "3", 20}});
    data.ParseNewEnterRoom(enter);
    EXPECT_EQ(ids(data), (std::vector<std::string>{"3", "", "4"})) << "players who sat down; the others stay";

    // A list cut short is given up whole: the seats stay as they were.
    base::ByteArray cut = seatList(0, {{1, "1", 1}, {2, "2", 2}});
    // The last entry ends in four bytes of money and four single bytes, so removing ten also takes
    // two from the nickname before them. The first entry stays complete, and the check below shows
    // that even it was not applied.
    Bytes shorter = cut.bytes();
    shorter.resize(shorter.size() - 10);  // into the last nickname
    base::ByteArray broken{Bytes(shorter)};
    EXPECT_THROW(data.ParsePlayerInfo(broken), base::CodecError);
    EXPECT_EQ(ids(data), (std::vector<std::string>{"3", "", "4"}));
}

TEST_F(RoomProtocol, SeatNoticesChangeTheSeatThatHoldsThePlayer) {
    fill({{1, "7", 100}, {2, "8", 200}, {3, "9", 300}});
    // 99 is neither a seat nor -1, so the checks prove that the parser wrote the result itself.
    int seat = 99;
    // The second text holds two numbers separated by a comma. The one after the comma becomes the
    // seat's money, so 8 goes from 200 to 20000, and the seat is returned as index 1.
    base::ByteArray win = texts({18, 5, 1}, {"8", "1500,20000"});
    data.ParsePlayerGotWinMoney(win, seat);
    EXPECT_EQ(seat, 1);
    EXPECT_EQ(data.m_PlayerItemInfo[1]->Money, 20000u);
    // An id that is on no seat gives -1, which callers must check before using it as an index.
    base::ByteArray nobody = texts({18, 5, 1}, {"42", "1500,30000"});
    data.ParsePlayerGotWinMoney(nobody, seat);
    EXPECT_EQ(seat, -1);
    base::ByteArray oneNumber = texts({18, 5, 1}, {"7", "1500"});
    data.ParsePlayerGotWinMoney(oneNumber, seat);
    EXPECT_EQ(data.m_PlayerItemInfo[0]->Money, 100u) << "a text without the new money changes nothing";

    struct Money {
        const char* text;
        // The cases run in order on the same seat: a negative amount is ignored and keeps the 555
        // set before it, while text that is no number is stored as 0.
        uint32_t after;
    } money[] = {{"555", 555}, {"-3", 555}, {"abc", 0}};
    for (const Money& m : money) {
        base::ByteArray notice = texts({18, 5, 2}, {"9", m.text});
        data.ParsePlayerMoney(notice);
        EXPECT_EQ(data.m_PlayerItemInfo[2]->Money, m.after) << m.text;
    }

    // Leaving: the seat that holds the id, else the seat text counted from 0.
    base::ByteArray byId = texts({18, 5, 0}, {"8", "2"});
    data.ParseLeaveRoom(byId);
    EXPECT_EQ(ids(data), (std::vector<std::string>{"7", "", "9"}));
    base::ByteArray byText = texts({18, 5, 0}, {"gone", "2"});
    data.ParseLeaveRoom(byText);
    EXPECT_EQ(ids(data), (std::vector<std::string>{"7", "", ""}));
    // Indexes run from 0 to 2, so 3 names no seat and the notice changes nothing.
    base::ByteArray outside = texts({18, 5, 0}, {"gone", "3"});
    data.ParseLeaveRoom(outside);
    EXPECT_EQ(ids(data), (std::vector<std::string>{"7", "", ""}));
}

TEST_F(RoomProtocol, LikeAndGiftNoticesNameSeatsAndTheLocalPlayerIsMinusOne) {
    fill({{1, "7", 1}, {2, "8", 1}, {3, "9", 1}});
    struct Case {
        std::string source, target;
        // In the last case the giver is not seated: an unknown source falls back to seat 0, unlike
        // the -1 that stands for the local player as target.
        int from, to;
    } cases[] = {{"8", kSelf, 1, -1}, {"9", "7", 2, 0}, {"elsewhere", "8", 0, 1}};
    for (const Case& c : cases) {
        // Both start at 5, a value no case expects, so a result left unwritten would fail.
        int from = 5, to = 5;
        base::ByteArray like = texts({18, 6, 1}, {c.source, c.target});
        data.ParseReceiveLike(like, from, to);
        EXPECT_EQ(std::pair(from, to), std::pair(c.from, c.to)) << c.source << " to " << c.target;
    }
    int from = 0, to = 0, gift = 0;
    base::ByteArray rose = texts({18, 6, 2}, {"7", kSelf, "5"});
    EXPECT_TRUE(data.ParseReceiveGift(rose, from, to, gift));
    EXPECT_EQ(gift, 5);
    base::ByteArray odd = texts({18, 6, 2}, {"7", kSelf, "five"});
    EXPECT_FALSE(data.ParseReceiveGift(odd, from, to, gift)) << "a gift number that is no number is dropped";
}

TEST_F(RoomProtocol, RefusedLikesAndGiftsShowTheServersMessage) {
    struct Case {
        // The third byte tells whether the like was accepted. A refusal goes on with a three-byte
        // message number and a two-byte count of likes left: with message 36 a count of 3 selects
        // the text with the count instead, while message 12 ignores its 7.
        Bytes answer;
        bool accepted;
        const char* shown;
    } likes[] = {
        {{18, 1, 1, 0, 9}, true, nullptr},
        {{18, 1, 0, 0, 0, 36, 0, 0}, false, "No likes left today."},
        {{18, 1, 0, 0, 0, 36, 0, 3}, false, "You can send 3 more like(s) today."},
        {{18, 1, 0, 0, 0, 12, 0, 7}, false, "Already liked today."},
    };
    for (const Case& c : likes) {
        ui::DialogMgr::Clear();
        base::ByteArray m{Bytes(c.answer)};
        EXPECT_EQ(data.ParseLikeResult(m), c.accepted);
        if (c.shown) EXPECT_TRUE(ui::DialogMgr::CheckMessage(c.shown)) << c.shown;
    }
    base::ByteArray paid{Bytes{18, 2, 1, 1, 0, 0, 0x25, 0x1C, 0, 1, 0xF4}};
    EXPECT_TRUE(data.ParseGiveGiftResult(paid));
    // A refused gift has the same flag and three-byte message number, but no count after it.
    base::ByteArray poor{Bytes{18, 2, 0, 0, 0, 30}};
    EXPECT_FALSE(data.ParseGiveGiftResult(poor));
    EXPECT_TRUE(ui::DialogMgr::CheckMessage("Not enough diamonds."));
    base::ByteArray refused{Bytes{18, 4, 0, 0, 0, 2}};
    EXPECT_FALSE(data.ParseInvitionResult(refused));
}

TEST_F(RoomProtocol, EveryPairOfSeatsHasItsClipNumber) {
    // Rows are givers and columns receivers. The six pairs of different seats are numbered row by
    // row from 1, so seat 2 to seat 0 is 5; a seat paired with itself gives 0.
    const int expected[3][3] = {{0, 1, 2}, {3, 0, 4}, {5, 6, 0}};
    for (int giver = 0; giver < 3; ++giver)
        for (int receiver = 0; receiver < 3; ++receiver)
            EXPECT_EQ(SocialData::PairClipNumber(giver, receiver), expected[giver][receiver]) << giver << receiver;
    // A receiver outside the three seats also gives 0, the value for no clip.
    EXPECT_EQ(SocialData::PairClipNumber(0, 3), 0);
}

// Stands in for the panel of a machine.
class Panel : public engine::Component, public Social::ISocialPanel {
public:
    // The length is recorded with the call so that the test can tell which of two waiting seat
    // lists was delivered; the other methods record just their name.
    void SetPlayerInfo(base::ByteArray& r) override { calls.push_back("seats " + std::to_string(r.length())); }
    void NewEnterRoom(base::ByteArray&) override { calls.push_back("enter"); }
    void GetLikeResult(base::ByteArray&) override { calls.push_back("like"); }
    void GetGiveGiftResult(base::ByteArray&) override { calls.push_back("gift"); }
    void ReceiveInviteList(base::ByteArray&) override { calls.push_back("list"); }
    void GetInvitationResult(base::ByteArray&) override { calls.push_back("invited"); }
    void PlayerLeaveRoom(base::ByteArray&) override { calls.push_back("leave"); }
    void UpdatePlayerGotWin(base::ByteArray&) override { calls.push_back("win"); }
    void UpdatePlayerMoney(base::ByteArray&) override { calls.push_back("money"); }
    void ReceiveLike(base::ByteArray&) override { calls.push_back("liked"); }
    void ReceiveGift(base::ByteArray&) override { calls.push_back("gifted"); }
    void GetBeInvitedFrined() override { calls.push_back("friends"); }
    std::vector<std::string> calls;
};

TEST_F(RoomProtocol, TheDispatcherKeepsASeatListForTheNextPanelAndCountsEveryLike) {
    engine::World world;
    RevSocialData& rev = RevSocialData::Instance();
    core::CPlayerMgr& self = core::CPlayerMgr::instance();
    // A known starting count, so that each like notice below shows up as exactly one more.
    self.set_iLickCount(4);
    {
        engine::Object& gone = world.createObject("Old");
        rev.Init(gone.addComponent<Panel>());
        // The dispatcher still remembers this panel when its object is destroyed; panel() must
        // then report null and not a dangling pointer.
        world.destroyImmediate(gone);
    }
    ASSERT_EQ(rev.panel(), nullptr) << "a panel whose scene ended counts as absent";
    rev.RevSocialSystemData(seatList(0, {{1, "7", 1}}));
    // One entry longer than the list before it, so the two differ in length. Seat lists that
    // arrive without a panel replace each other, and this later one is kept.
    const base::ByteArray second = seatList(0, {{1, "7", 1}, {2, "8", 1}});
    rev.RevSocialSystemData(second);
    // None of these is kept for the next panel. The like notice, 18, 6, 1, still raises the
    // player's count from 4 to 5, while the answer to a sent like, 18, 1, does not.
    for (Bytes m : {Bytes{18, 1, 1, 0, 0}, Bytes{18, 5, 2}, Bytes{18, 6, 1}, Bytes{18, 6, 2}, Bytes{18, 7, 0}})
        rev.RevSocialSystemData(base::ByteArray(m));
    EXPECT_EQ(self._iLickCount(), 5u) << "a like notice counts without a panel";

    Panel& panel = world.createObject("Panel").addComponent<Panel>();
    // Init hands over the waiting list before it returns, so a panel must be ready to take seats
    // when it registers.
    rev.Init(panel);
    EXPECT_EQ(panel.calls, std::vector<std::string>{"seats " + std::to_string(second.length())})
        << "the later waiting list, and nothing that came without a panel";
    EXPECT_FALSE(rev.hasWaitingSeats());

    panel.calls.clear();
    // Thirteen messages but ten calls: 18, 5, 9 and 18, 6, 3 have unknown kinds and 18, 8 an
    // unknown sub, and all three are passed over without a call.
    for (Bytes m :
         {Bytes{18, 5, 0}, Bytes{18, 5, 1}, Bytes{18, 5, 2}, Bytes{18, 5, 9}, Bytes{18, 6, 1}, Bytes{18, 6, 2},
          Bytes{18, 6, 3}, Bytes{18, 7}, Bytes{18, 1}, Bytes{18, 2}, Bytes{18, 3}, Bytes{18, 4}, Bytes{18, 8}})
        rev.RevSocialSystemData(base::ByteArray(m));
    rev.RevBeInvitedFrined();
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"leave", "win", "money", "liked", "gifted", "enter", "like",
                                                     "gift", "list", "invited", "friends"}));
    EXPECT_EQ(self._iLickCount(), 6u);
}

TEST_F(RoomProtocol, TheGiftListOffersTheRowsSwitchedOnInFileOrder) {
    // Each row holds a number, then type and price joined by a comma, then a switch. The comma is
    // no thousands separator: 1,500 means type 1 at price 500.
    const ReadFile::CSocialGiftList table(
        "1\t1,500\t1\n2\t1,1000\t1\n3\t1,2500\t0\n4\t2,2\t1\n5\t2,5\t1\n6\t1,70\t1\n7\t1,80\t0\n");
    Social::GiftData gifts;
    gifts.LoadGiftList(&table);
    std::vector<std::vector<int>> rows;
    // m_iNo is the row's number less one and is not renumbered when a row is switched off: without
    // row 3 the numbers go from 1 to 3.
    for (const auto& g : gifts.m_GiftListData) rows.push_back({g.m_iNo, g.m_Type, g.m_iPrice});
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{0, 1, 500}, {1, 1, 1000}, {3, 2, 2}, {4, 2, 5}, {5, 1, 70}}));
}

TEST_F(RoomProtocol, InvitablePlayersGoThreeToARow) {
    std::vector<std::shared_ptr<Social::InvitedPlayerInfo>> players;
    for (int i = 0; i < 7; ++i) {
        auto player = std::make_shared<Social::InvitedPlayerInfo>();
        player->m_friendInfo = std::make_shared<Public::CFriendInfo>();
        player->m_friendInfo->set_sID(std::to_string(i));
        players.push_back(player);
    }
    struct Case {
        size_t players;
        std::vector<int> filled;  // per row
    } cases[] = {{0, {}}, {3, {3}}, {7, {3, 3, 1}}, {5, {3, 2}}};
    for (const Case& c : cases) {
        const auto rows = Social::InviteScrollMgr::PackInfo({players.begin(), players.begin() + long(c.players)});
        std::vector<int> filled;
        // A row has three places and the unused ones are null, so the filled ones are counted
        // instead of taking the row's size.
        for (const auto& row : rows)
            filled.push_back(int(std::count_if(row.begin(), row.end(), [](auto& p) { return p != nullptr; })));
        EXPECT_EQ(filled, c.filled) << c.players;
        // The seventh player starts the third row, which shows that the order is kept across rows.
        if (c.players == 7) EXPECT_EQ(rows[2][0]->sID(), "6");
    }
}

TEST_F(RoomProtocol, RankScoresShortenToThousandsAndMillions) {
    struct Case {
        uint64_t score;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1.0K"},
                 {1500, "1.5K"},
                 {999'999, "1000.0K"},
                 {1'000'000, "1.0M"},
                 {25'340'000, "25.3M"}};
    for (const Case& c : cases) EXPECT_EQ(Social::RankItem::ScoreText(c.score), c.text) << c.score;
}

TEST_F(RoomProtocol, TheRankBoardAsksOnceAndAnAnswerWithoutItsMachineOnlyShows) {
    std::vector<Bytes> sent;
    // The hook is global and writes to a local vector by reference, so the hooks must be reset
    // before the test returns.
    ui::hooks().sendMessage.add([&](std::vector<uint8_t> m) { sent.push_back(m); });
    // The board takes the machine to ask for from here; the 5 comes back as the last two bytes of
    // the request, 0 and 5.
    LobbyMap::MapInfoMgr::set_iCurrentGameNo(5);
    engine::World world;

    LobbyMap::CGameMissionInfo::_instance().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Mission);
    world.createObject("Elsewhere").addComponent<Social::RankView>().Initial();
    EXPECT_TRUE(sent.empty()) << "no board outside machine mode";

    LobbyMap::CGameMissionInfo::_instance().SetGameMode(LobbyMap::CGameMissionInfo::EGameMode::Machine);
    auto& board = world.createObject("Board").addComponent<Social::RankView>();
    board.Initial();
    EXPECT_EQ(sent, std::vector<Bytes>{Bytes({253, 17, 1, 0, 5})});
    // Answers that name other machines only: shown again, never asked again.
    for (int answer = 0; answer < 3; ++answer) {
        // The answer is laid out like the request but names machine 9, followed by three places
        // with the id 0 and an own standing of zeros.
        base::ByteArray other(Bytes{253, 17, 1, 0, 9});
        for (int place = 0; place < 3; ++place) other.writeS("0", true);
        other.writeI(0, 1);
        other.writeI(0, 6);
        // The answers go through the manager, as received ones would. If the board asked again
        // whenever its own machine was missing, each such answer would cause another request
        // without end.
        Lobby::MachineRankMgr::_instance().HandleRankData(base::ByteArray(other.bytes()));
    }
    EXPECT_EQ(sent.size(), 1u);
    ui::hooks() = {};
}

}  // namespace
