// Game 017's side of the server check, on whole results as the entry hands them over: a result without a whole
// record, a first board that keeps a cell of no board before it, and symbols out of range fail the check (the spin
// shows the first login's board, no win, the money settles on the server's figures); the held seven passes, and a
// differing win is reported alone.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/017/GameData.h"
#include "games/017/rules/Messages.h"

using namespace GameService017;

namespace {

const Board kLogin{0, 1, 2, 3, 4, 5, 6, 0, 1};
const Board kQuiet{1, 2, 4, 1, 2, 3, 2, 3, 1};  // wins nothing

base::ByteArray result(uint32_t win, const std::vector<uint8_t>& records) {
    return base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, 1000, win, records));
}

using Problem = GameCommon::DataReport::Problem;

struct Checked {
    std::vector<Problem> titles;
    bool spare = false;
    int32_t total = 0;
    size_t boards = 0;
};

/// Parses, evaluates and checks as the controller does, on a data whose logins were `kLogin` and then `kQuiet`.
Checked check(GameData& data, const base::ByteArray& packet, int32_t bet = 80) {
    Checked out;
    data.m_report = [&](const GameCommon::DataReport& finding) {
        EXPECT_EQ(finding.gameNo, 17);
        out.titles.push_back(finding.problem);
    };
    data.m_iBetMoney = bet;
    data.ParseData(packet, [&] {
        LineCheck check;
        check.CheckData(bet, data.m_ResultData, [&](std::shared_ptr<AllWinData> wins) { data.CheckData(wins); });
    });
    out.spare = !data.m_ResultData.m_listAryiIconData.empty() && data.m_ResultData.m_listAryiIconData[0] == kLogin &&
                !data.m_AllWinData;
    out.total = data.m_iTotalMoney;
    out.boards = data.m_ResultData.m_listAryiIconData.size();
    return out;
}

GameData loggedIn() {
    GameData data;
    for (const Board& board : {kLogin, kQuiet}) {
        ResultData login;
        login.m_listAryiIconData = {board};
        data.SetSpareData(login);
    }
    return data;
}

std::vector<uint8_t> records(const std::vector<Round>& rounds) {
    return writeRounds(rounds);
}

}  // namespace

TEST(Data017, FailedChecksFallBackOnTheFirstLoginsBoardAndEachFaultIsReported) {
    const Problem icon = Problem::Symbol, win = Problem::Win, packet = Problem::Packet;
    std::vector<uint8_t> outOfRange = records({{kQuiet}});
    outOfRange[3] = 12;  // cell 2: symbol 11
    outOfRange[7] = 0xF0 + 5;
    std::vector<uint8_t> keepsNothing = records({{kQuiet}});
    keepsNothing[5] = 0;
    const Board held{0, kLockedSeven, 2, 3, kLockedSeven, 5, 6, kLockedSeven, 1};
    struct Case {
        const char* what;
        base::ByteArray packet;
        std::vector<Problem> titles;
        bool spare;
    };
    const std::vector<Case> cases{
        {"a quiet board", result(0, records({{kQuiet}})), {}, false},
        {"a server win the client does not see", result(20, records({{kQuiet}})), {win}, false},
        {"no record after the head", result(0, {}), {packet}, true},
        {"nine bytes: no whole record", result(0, {0, 1, 2, 3, 4, 5, 6, 7, 8}), {packet}, true},
        {"a first board holding 0", result(0, keepsNothing), {packet}, true},
        {"two cells out of range", result(0, outOfRange), {icon, icon}, true},
        {"the held seven is in range", result(0, records({{held}})), {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        GameData data = loggedIn();
        const Checked c = check(data, k.packet);
        EXPECT_EQ(c.titles, k.titles);
        EXPECT_EQ(c.spare, k.spare);
        if (k.spare) EXPECT_EQ(c.total, 0);
    }
}

TEST(Data017, AFailedCheckAffectsOnlyItsOwnSpin) {
    GameData data = loggedIn();
    EXPECT_TRUE(check(data, result(0, {})).spare);
    const Checked next = check(data, result(0, records({{kQuiet, true, kQuiet}})));
    EXPECT_TRUE(next.titles.empty());
    EXPECT_FALSE(next.spare);
    EXPECT_EQ(next.boards, 2u);
    EXPECT_TRUE(data.m_bDataCorrect);
}
