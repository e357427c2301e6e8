// Game 033's side of the server check, on whole results as the entry hands them over: a result without board 0 and
// a cell from 8 to 15 on any board fail the check (the spin shows the login's board, no win, the meter as it stood;
// the money settles on the server's figures), each bad cell reported under the machine's service number; a
// differing win is reported alone; the next spin is read afresh.
#include <gtest/gtest.h>

#include <vector>

#include "base/protocol/GameMessages.h"
#include "games/033/GameData.h"
#include "games/033/rules/Messages.h"

using namespace GameService033;
using Problem = GameCommon::DataReport::Problem;

namespace {

const Board kLogin{3, betweenPictures(1, 4), 5};

base::ByteArray result(uint32_t win, int count, const std::vector<Board>& boards, const std::vector<int>& rates) {
    return base::ByteArray(
        base::protocol::writeResult(base::protocol::kMsgSpin, 1000, win, writeBoards(count, boards, rates)));
}

struct Fixture {
    GameData data;
    std::vector<Problem> titles;

    Fixture() {
        data.m_report = [this](const GameCommon::DataReport& finding) {
            EXPECT_EQ(finding.gameNo, 25088);
            titles.push_back(finding.problem);
        };
        ResultData login;
        login.m_iListAryIconData = {kLogin};
        login.m_byCount = 4;
        data.SetSpareData(login, 25088);
    }
    /// Parses, evaluates and checks as the controller does.
    void spin(const base::ByteArray& packet, int32_t bet = 100) {
        titles.clear();
        data.m_iBetMoney = bet;
        data.ParseData(packet, [&] {
            LineCheck().CheckData(bet, data.m_ResultData, [&](std::shared_ptr<AllWinData> w) { data.CheckData(w); });
        });
    }
    bool spare() const {
        return data.m_ResultData.m_iListAryIconData == std::vector<Board>{kLogin} && !data.m_AllWinData &&
               data.m_ResultData.m_iListRate.empty() && !data.m_ResultData.m_bPreRepot;
    }
};

}  // namespace

TEST(Data033, TheLoginIsTheSpareResultAndTheMachinesService) {
    Fixture f;
    EXPECT_EQ(f.data.m_iAryInitData, (std::array<int, 3>{3, 0x14, 5}));
    EXPECT_EQ(f.data.m_iServiceCode, 25088);
    EXPECT_TRUE(f.spare());
    EXPECT_EQ(f.data.m_ResultData.m_byCount, 4);
}

TEST(Data033, FailedChecksShowTheLoginBoardWithTheMeterAsItStood) {
    struct Case {
        const char* what;
        base::ByteArray packet;
        std::vector<Problem> titles;
        bool spare;
    };
    const std::vector<Case> cases{
        {"a quiet board", result(0, 5, {{2, 4, 5}}, {1}), {}, false},
        {"a win the client does not see", result(20, 5, {{2, 4, 5}}, {1}), {Problem::Win}, false},
        {"a cell of 8 on board 2",
         result(600, 10, {{4, 5, 6}, {4, 7, 4}, {8, 7, 5}}, {1, 1, 1}),
         {Problem::Symbol, Problem::Win},
         true},
        {"two cells out of range", result(0, 5, {{15, 4, 9}}, {1}), {Problem::Symbol, Problem::Symbol}, true},
        {"no board at all", result(0, 5, {}, {}), {Problem::Packet}, true},
        {"two bytes of a board",
         base::ByteArray(base::protocol::writeResult(base::protocol::kMsgSpin, 1, 0, std::vector<uint8_t>{5, 4, 4})),
         {Problem::Packet},
         true},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.spin(c.packet);
        EXPECT_EQ(f.titles, c.titles) << c.what;
        EXPECT_EQ(f.spare(), c.spare) << c.what;
        if (c.spare) EXPECT_EQ(f.data.m_ResultData.m_byCount, 4) << c.what << ": the meter shown at the login";
    }
}

TEST(Data033, ASpinAfterAFallbackIsReadAfreshAndTwoFallbacksBothShowTheLogin) {
    Fixture f;
    f.spin(result(0, 6, {{2, 7, 9}}, {1}));
    EXPECT_TRUE(f.spare());
    f.spin(result(0, 6, {{2, 7, 12}}, {1}));
    EXPECT_TRUE(f.spare());
    f.spin(result(4000, 6, {{4, 7, 1}}, {10}));
    EXPECT_TRUE(f.titles.empty());
    ASSERT_TRUE(f.data.m_AllWinData);
    EXPECT_EQ(f.data.m_iTotalMoney, 4000);
    EXPECT_EQ(f.data.m_ResultData.m_byCount, 6);
    EXPECT_TRUE(f.data.m_ResultData.m_bPreRepot);
    // A full meter has been cleared by its free game: a spin that falls back after it shows an empty meter.
    f.spin(result(400, 10, {{4, 4, 4}, {4, 7, 4}}, {1, 1}));
    f.spin(result(0, 1, {{2, 11, 4}}, {1}));
    EXPECT_TRUE(f.spare());
    EXPECT_EQ(f.data.m_ResultData.m_byCount, 0);
}
