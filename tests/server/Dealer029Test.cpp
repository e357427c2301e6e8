// Game 029's dealer: a spin request carries the left and the right bet, which the next spin is dealt and paid at
// (a side off the thousands places nothing); a spin at another total plays its halves; a forced big win reads from
// the side with the larger bet.
#include <gtest/gtest.h>

#include <random>

#include "games/029/rules/CGameService029Checker.h"
#include "games/029/rules/Messages.h"
#include "server/games/Dealer029.h"

using namespace server::games;
using namespace GameService029;

namespace {

std::vector<int32_t> boardOf(const Deal& deal) {
    const auto read = readResult(base::protocol::writeResult(121, 0, deal.win, deal.board));
    EXPECT_TRUE(read);
    return read ? read->board : std::vector<int32_t>{};
}

}  // namespace

TEST(Dealer029, ARequestPlacesBothBetsAndTheSpinPaysAtThem) {
    Dealer029 dealer;
    dealer.practise({{Practice::BigWins, 1}});
    std::mt19937_64 random(5);
    EXPECT_EQ(dealer.spinBet(writeRequest({6000, 0})), 6000);
    const Deal deal = dealer.spin(6000, random);
    const auto board = boardOf(deal);
    EXPECT_EQ(board[5], HUNTER) << "the big win reads from the left, the side with the bet";
    EXPECT_EQ(int64_t(deal.win), CGameService029Checker::evaluate(board, 6000, 0).second.m_iTotalReward);
    EXPECT_TRUE(kBigWin.reached(deal.win, 6000));

    // Without a request of the same total the spin plays the halves, and the right side's lions pay then.
    EXPECT_EQ(dealer.spinBet(writeRequest({0, 4000})), 4000);
    const Deal free = dealer.spin(2000, random);
    EXPECT_EQ(int64_t(free.win), CGameService029Checker::evaluate(boardOf(free), 1000, 1000).second.m_iTotalReward);
}

TEST(Dealer029, AMalformedRequestPlacesNothing) {
    Dealer029 dealer;
    for (const auto& request : std::vector<std::vector<uint8_t>>{
             writeRequest({2500, 1000}), {121, 0, 0x07, 0xD0}, {121, 0, 0x03, 0xE8, 0, 0x03, 0xE8, 0}})
        EXPECT_EQ(dealer.spinBet(request), 0);
}
