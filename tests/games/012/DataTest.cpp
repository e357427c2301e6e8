// Game 012's side of the server check, on whole results as the entry hands them over: a result without its whole
// base board, free-game records that do not number what the scatters give, and symbols out of range on the base
// chain all fail the check (the spin shows the first login's board, no win, the money settles on the server's
// figures); a differing win is reported alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/012/GameData.h"
#include "games/012/rules/Messages.h"

using namespace GameService012;

namespace {

const Board kLogin{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6};
const Board kQuiet{0, 4, 6, 0, 4, 2, 3, 2, 3, 2, 1, 5, 7, 1, 5};  // wins nothing

/// A result of status 1 with these figures and rounds after the head.
base::ByteArray result(uint32_t win, const std::vector<uint8_t>& rounds) {
    return base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, 1000, win, rounds));
}

using Problem = GameCommon::DataReport::Problem;

struct Checked {
    std::vector<Problem> titles;  // the findings filed, in order
    bool spare = false;
    int32_t total = 0;
};

/// Parses, evaluates and checks as the controller does, on a fresh data whose first login was `kLogin`.
Checked check(const base::ByteArray& packet, int32_t bet = 150) {
    GameData data;
    Checked out;
    data.m_report = [&](const GameCommon::DataReport& finding) {
        EXPECT_EQ(finding.gameNo, 12);
        out.titles.push_back(finding.problem);
    };
    ResultData login;
    login.m_iListAryIconData = {kLogin};
    data.SetSpareData(login);
    ResultData later;
    later.m_iListAryIconData = {kQuiet};
    data.SetSpareData(later);  // a later login joins the spare chain behind the first
    data.m_iBetMoney = bet;
    data.ParseData(packet, [&] {
        LineCheck check;
        check.CheckData(bet, data.m_ResultData, [&](std::shared_ptr<AllWinData> wins) { data.CheckData(wins); });
    });
    out.spare = !data.m_ResultData.m_iListAryIconData.empty() && data.m_ResultData.m_iListAryIconData[0] == kLogin &&
                !data.m_AllWinData;
    out.total = data.m_iTotalMoney;
    return out;
}

}  // namespace

TEST(Data012, FailedChecksFallBackOnTheFirstLoginsBoardAndEachFaultIsReported) {
    const Problem icon = Problem::Symbol, win = Problem::Win, packetTitle = Problem::Packet;
    Board fiveScatters = kQuiet;
    for (int cell = 0; cell < 5; ++cell) fiveScatters[size_t(cell)] = kScatter;
    const std::vector<int> frameAgain{2, 3, 2, 3, 2, 1, 5, 7, 1, 5};  // the base chain ends on board 1, five kept
    Board outOfRange = kQuiet;
    outOfRange[3] = 12;
    outOfRange[11] = 15;

    struct Case {
        const char* what;
        base::ByteArray packet;
        std::vector<Problem> titles;
        bool spare;
    };
    const std::vector<Round> fiveGames(5, Round{kQuiet, {}});
    const std::vector<Round> fourGames(4, Round{kQuiet, {}});
    const std::vector<Case> cases{
        {"a quiet board", result(0, writeRounds({kQuiet, {}}, {})), {}, false},
        {"a server win the client does not see", result(20, writeRounds({kQuiet, {}}, {})), {win}, false},
        {"the base board cut short", result(0, {15, 0x10, 0x32, 0x54}), {packetTitle}, true},
        {"five scatters with their five records",
         result(0, writeRounds({fiveScatters, frameAgain}, fiveGames)),
         {},
         false},
        {"five scatters with four records",
         result(0, writeRounds({fiveScatters, frameAgain}, fourGames)),
         {packetTitle},
         true},
        {"records without the scatters", result(0, writeRounds({kQuiet, {}}, fiveGames)), {packetTitle}, true},
        {"two cells out of range", result(0, writeRounds({outOfRange, {}}, {})), {icon, icon}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Checked c = check(k.packet);
        EXPECT_EQ(c.titles, k.titles);
        EXPECT_EQ(c.spare, k.spare);
        if (k.spare) EXPECT_EQ(c.total, 0);
    }

    // A symbol out of range on a free game's board is not checked; an empty respin cell passes.
    std::vector<Round> strange = fiveGames;
    strange[2].board[4] = 13;
    EXPECT_TRUE(check(result(0, writeRounds({fiveScatters, frameAgain}, strange))).titles.empty());
    // Four 3s on the middle row, no respin symbols at all: the respin board is empty but for the held cells, and the
    // chain ends there paying 0.5 × 150.
    Board three = kQuiet;
    three[5] = three[6] = three[7] = 3;
    const Checked empty = check(result(75, writeRounds({three, {}}, {})));
    EXPECT_TRUE(empty.titles.empty());
    EXPECT_FALSE(empty.spare);
}
