// Game 009's side of the server check, on whole results as the entry hands them over: the rounds read from byte 10
// 18 bytes each, the login board joining the spare result with multipliers of 1, and the strict check: a symbol
// above 7, a differing win, a result without a round and rounds that break their promise all fail (the spin shows
// the first login's board, no win, and settles on the server's figures).
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/009/GameData.h"
#include "games/009/rules/Messages.h"

using namespace GameService009;
using Problem = GameCommon::DataReport::Problem;

namespace {

/// No head runs: 5 in the side columns, 4 in the middle ones.
Board filler() {
    Board b{};
    for (int c = 0; c < kCells; ++c) b[size_t(c)] = (c <= 3 || c >= 15) ? 5 : 4;
    return b;
}

/// Head 0 runs symbol 6 over three columns (cells 0, 4, 8): at bet 100 and multiplier 1, 8.
Board winning() {
    Board b = filler();
    for (int c : {0, 4, 8}) b[size_t(c)] = 6;
    return b;
}

Rates rates(int first = 1) {
    Rates r{};
    r.fill(1);
    r[0] = first;
    return r;
}

std::vector<uint8_t> rounds(std::initializer_list<std::pair<Board, Rates>> list) {
    std::vector<uint8_t> out;
    for (const auto& [board, r] : list) {
        const auto bytes = encodeRound(board, r);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

struct Checked {
    std::vector<Problem> findings;
    bool spare = false;
    int32_t total = 0;
    int roundsRead = 0;
};

const Board kLogin = [] {
    Board b = filler();
    b[0] = 0;
    return b;
}();

Checked check(uint32_t serverWin, const std::vector<uint8_t>& board, int32_t bet = 100) {
    GameData data;
    Checked out;
    data.m_report = [&](const GameCommon::DataReport& finding) {
        EXPECT_EQ(finding.gameNo, 9);
        out.findings.push_back(finding.problem);
    };
    ResultData login;
    login.m_listAryiIconData = {kLogin};
    data.SetSpareData(login);
    data.m_iBetMoney = bet;
    const base::ByteArray packet(base::protocol::writeResult(base::protocol::kMsgSpin, 5000, serverWin, board));
    data.ParseData(packet, [&] {
        out.roundsRead = data.m_ResultData.DataCount;
        LineCheck().CheckData(bet, data.m_ResultData, [&](std::shared_ptr<AllWinData> wins) { data.CheckData(wins); });
    });
    const ResultData& shown = data.m_ResultData;
    out.spare = !data.m_AllWinData && shown.m_listAryiIconData.size() == 1 && shown.m_listAryiIconData[0] == kLogin &&
                shown.m_listAryiRateData[0] == rates();
    out.total = data.m_iTotalMoney;
    return out;
}

}  // namespace

TEST(Data009, AResultThatHoldsIsPlayedAndEveryFaultFailsTheCheck) {
    std::vector<uint8_t> cutShort = rounds({{winning(), rates()}, {filler(), rates()}});
    cutShort.resize(cutShort.size() - 1);
    std::vector<uint8_t> outOfRange = rounds({{filler(), rates()}});
    outOfRange[1] = 0x48;  // symbol 3 of the round (cell 11) is 8
    struct Case {
        const char* what;
        uint32_t serverWin;
        std::vector<uint8_t> board;
        std::vector<Problem> findings;
        bool spare;
        int rounds;
    };
    const std::vector<Case> cases{
        {"a win cascading into a round without one",
         8,
         rounds({{winning(), rates()}, {filler(), rates()}}),
         {},
         false,
         2},
        {"a round without a win alone", 0, rounds({{filler(), rates()}}), {}, false, 1},
        {"a multiplier of 3 on the winning head",
         24,
         rounds({{winning(), rates(3)}, {filler(), rates()}}),
         {},
         false,
         2},
        {"a differing win fails here", 9, rounds({{winning(), rates()}, {filler(), rates()}}), {Problem::Win}, true, 2},
        {"no round at all", 0, {}, {Problem::Packet}, true, 0},
        // The last round wins: the presentation would cascade into a round that is not there.
        {"a last round that wins", 8, rounds({{winning(), rates()}}), {Problem::Packet}, true, 1},
        {"a round without a win before the last",
         8,
         rounds({{filler(), rates()}, {winning(), rates()}}),
         {Problem::Packet},
         true,
         2},
        // A rest shorter than a round is not read: the winning round has no round to cascade into.
        {"a second round cut short", 8, cutShort, {Problem::Packet}, true, 1},
        {"a symbol above 7", 0, outOfRange, {Problem::Symbol}, true, 1},
    };
    for (const Case& c : cases) {
        const Checked got = check(c.serverWin, c.board);
        EXPECT_EQ(got.findings, c.findings) << c.what;
        EXPECT_EQ(got.spare, c.spare) << c.what;
        EXPECT_EQ(got.roundsRead, c.rounds) << c.what;
    }
    EXPECT_EQ(check(24, rounds({{winning(), rates(3)}, {filler(), rates()}})).total, 24) << "3 x 8";
}

TEST(Data009, EachLoginBoardJoinsTheSpareResultWithPlainMultipliers) {
    GameData data;
    ResultData first, second;
    first.m_listAryiIconData = {kLogin};
    second.m_listAryiIconData = {filler()};
    data.SetSpareData(first);
    data.SetSpareData(second);
    ASSERT_EQ(data.m_SpareResultData.m_listAryiIconData.size(), 2u);
    EXPECT_EQ(data.m_SpareResultData.m_listAryiIconData[0], kLogin) << "the first login stands in for a failed spin";
    EXPECT_EQ(data.m_SpareResultData.m_listAryiRateData, (std::vector<Rates>{rates(), rates()}));
}
