// What every dealer of the registry keeps, read back by its game's own rules as the client reads them: the login
// board is whole and starts nothing, each practice setting it honours forces its feature on every spin, the big-win
// setting deals at least the game's threshold, and over a million seeded spins the machine returns 94 to 97 % of the
// bets with every feature coming up. A new game adds its reader to `kRows`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "bonus/common/rules/BonusPacket.h"
#include "games/003/rules/Messages.h"
#include "games/003/rules/RoundData.h"
#include "games/004/rules/CGameService004Checker.h"
#include "games/004/rules/Messages.h"
#include "games/005/rules/LinesData.h"
#include "games/005/rules/Messages.h"
#include "games/010/rules/Messages.h"
#include "games/010/rules/RoundData.h"
#include "games/032/rules/Messages.h"
#include "games/032/rules/Rules.h"
#include "server/games/Games.h"

namespace {

using server::games::Deal;
using server::games::DealerKind;
using server::games::Practice;

/// A spin as the client's rules read it.
struct Reading {
    int64_t win = 0;           // what the rules pay
    bool startsBonus = false;  // the board starts a bonus game
    int freeGames = 0;         // free games won, retriggers included
    bool ownFeature = false;   // the game's own feature (see `Row`) shows
};

/// The whole result the game service would send around a deal's board.
std::vector<uint8_t> resultOf(const Deal& deal) {
    return base::protocol::writeResult(base::protocol::kMsgSpin, 0, deal.win, deal.board);
}

// ---- Each game's reading: none when the board is not whole or breaks a promise of the game's rules ----

std::optional<Reading> read003(const Deal& deal, int64_t bet) {
    using namespace GameService003;
    const auto result = readResult(resultOf(deal));
    const auto board = result ? decodeBoard(result->board) : std::nullopt;
    if (!board || deal.board.size() != size_t(kBoardBytes)) return std::nullopt;
    return Reading{RoundData(*board, bet).totalWin(), int(bonusCells(*board).size()) > kBonusTrigger, 0,
                   !wildReelCells(*board).empty()};
}

bool login003(std::span<const uint8_t> login) {
    using namespace GameService003;
    const auto bytes = readLoginBoard(login);
    const auto board = bytes ? decodeBoard(*bytes) : std::nullopt;
    return login.size() == size_t(kLoginLength) && board && int(bonusCells(*board).size()) <= kBonusTrigger;
}

bool bonusLine004(const GameService004::LineCodes& codes) {
    return std::count(codes.begin(), codes.end(), GameService004::CGameService004Checker::BONUS_LINE) > 0;
}

std::optional<Reading> read004(const Deal& deal, int64_t bet) {
    using namespace GameService004;
    const auto packet = resultOf(deal);
    const auto result = readResult(packet);
    // The server's line codes are the shared rules' own, and nine bonus symbols (which pay and start nothing)
    // never come.
    if (!result || packet.size() != size_t(kResultLength) || !boardInRange(result->board) ||
        result->codes != lineCodesOf(result->board) ||
        std::all_of(result->board.begin(), result->board.end(), [](int s) { return s == kBonus; }))
        return std::nullopt;
    const int64_t win = CGameService004Checker::evaluate(result->board, result->codes, bet).m_iPlayerWin;
    return Reading{win, bonusLine004(result->codes), 0};
}

bool login004(std::span<const uint8_t> login) {
    using namespace GameService004;
    const Board board = readLoginBoard(login);
    return login.size() == size_t(kLoginLength) && boardInRange(board) && !bonusLine004(lineCodesOf(board));
}

std::optional<Reading> read005(const Deal& deal, int64_t bet) {
    using namespace GameService005;
    const auto packet = resultOf(deal);
    const auto result = readResult(packet);
    const auto board = result ? validBoard(result->cells) : std::nullopt;
    if (!board || packet.size() != size_t(kResultLength)) return std::nullopt;
    for (const int reel : {0, kReels - 1})  // the outer reels hold no wild
        for (int row = 0; row < kRows[size_t(reel)]; ++row)
            if ((*board)[size_t(cellIndex(reel, row))] == kWild) return std::nullopt;
    std::vector<LinesData> records;
    const int count = calculateScore(*board, bet, records);
    return Reading{totalWin(records, count), hasBonusPattern(*board), 0};
}

bool login005(std::span<const uint8_t> login) {
    using namespace GameService005;
    const auto board = readLoginBoard(login);
    return board && !hasBonusPattern(*board);
}

std::optional<Reading> read010(const Deal& deal, int64_t bet) {
    using namespace GameService010;
    const auto result = readResult(resultOf(deal));
    if (!result || result->trailingBytes) return std::nullopt;
    const auto main = decodeBoard(result->board);
    if (!main) return std::nullopt;
    std::vector<Board> free;
    for (const auto& bytes : result->freeBoards) {
        const auto board = decodeBoard(bytes);
        if (!board) return std::nullopt;
        free.push_back(*board);
    }
    const RoundData round(*main, free, bet);
    // Every free game won, retriggers included, has its board, and no more.
    int owed = round.mainResult().m_FreeGameCount;
    for (const auto& r : round.m_listFreeGameResult()) owed += r.m_FreeGameCount - 1;
    if (owed != 0) return std::nullopt;
    return Reading{round.m_iTotalWin(), false, int(free.size())};
}

bool login010(std::span<const uint8_t> login) {
    using namespace GameService010;
    const auto bytes = readLoginBoard(login);
    const auto board = bytes ? decodeBoard(*bytes) : std::nullopt;
    return login.size() == size_t(kLoginLength) && board && RoundData::evaluate(*board, 0).m_FreeGameCount == 0;
}

std::optional<Reading> read032(const Deal& deal, int64_t bet) {
    using namespace GameService032;
    if (deal.board.size() != size_t(kBoardBytes) || (deal.board.back() & 0x0F) != 0) return std::nullopt;
    const Board board = decodeBoard(deal.board);
    for (const int s : board)
        if (s > kMaxSymbol) return std::nullopt;
    const auto wins = LineCheck::evaluate(int32_t(bet), board);
    if (!wins) return Reading{};
    const SingleWinData& first = wins->m_WinData.m_listSingleWinData.front();
    const bool prize = !first.m_bLeft && !first.m_bRight && first.m_listAryiWinUnit.size() == size_t(kCells);
    return Reading{wins->AllWinScore, wins->m_WinData.m_bBonus, 0, prize};
}

bool login032(std::span<const uint8_t> login) {
    using namespace GameService032;
    if (login.size() != size_t(1 + kBoardBytes)) return false;
    const Board board = decodeLogin(login);
    const auto wins = LineCheck::evaluate(900, board);
    return std::all_of(board.begin(), board.end(), [](int s) { return s <= kMaxSymbol; }) &&
           !(wins && wins->m_WinData.m_bBonus);
}

struct Row {
    int game;
    int64_t bet;  // a bet the game takes
    std::optional<Reading> (*spin)(const Deal& deal, int64_t bet);
    bool (*login)(std::span<const uint8_t> login);  // whole, and starts no feature
    const char* ownFeature = nullptr;               // a feature of the game's own that the measure must see
};

const Row kRows[] = {
    {3, 100, read003, login003, "a whole wild reel"},
    {4, 400, read004, login004},
    {5, 100, read005, login005},
    {10, 1'000, read010, login010},
    {32, 900, read032, login032, "a whole-board prize"},
};

const Row& rowOf(const DealerKind& kind) {
    const auto* row =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.game == kind.game; });
    if (row == std::end(kRows)) ADD_FAILURE() << "game " << kind.game << " has no reader in kRows";
    return row == std::end(kRows) ? kRows[0] : *row;
}

bool honours(const DealerKind& kind, Practice setting) {
    return std::find(kind.practice.begin(), kind.practice.end(), setting) != kind.practice.end();
}

/// Spins a dealer, checking that each spin reads back whole and pays what the rules pay.
template <typename Check>
void spinChecked(server::games::Dealer& dealer, const DealerKind& kind, int spins, std::mt19937_64& random,
                 Check check) {
    const Row& row = rowOf(kind);
    for (int i = 0; i < spins; ++i) {
        const Deal deal = dealer.spin(row.bet, random);
        const auto reading = row.spin(deal, row.bet);
        ASSERT_TRUE(reading) << "game " << kind.game << ", spin " << i << ": not a whole board";
        ASSERT_EQ(reading->win, int64_t(deal.win)) << "game " << kind.game << ", spin " << i;
        ASSERT_EQ(reading->startsBonus, !deal.bonusPacket.empty()) << "game " << kind.game << ", spin " << i;
        check(deal, *reading);
    }
}

/// The measure's spin count, under the sanitizers too: a million take some five seconds in the plain build and
/// some 25 under either sanitizer.
constexpr int kSpinsOfTheMeasure = 1'000'000;

}  // namespace

TEST(DealerContract, EveryRegisteredGameHasItsReaderAndMachines) {
    std::set<int> machines;
    for (const DealerKind& kind : server::games::dealerKinds()) {
        rowOf(kind);
        EXPECT_FALSE(kind.machines.empty()) << "game " << kind.game;
        for (const int machine : kind.machines) EXPECT_TRUE(machines.insert(machine).second) << "machine " << machine;
    }
}

TEST(DealerContract, TheLoginBoardIsWholeAndStartsNothing) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        auto dealer = kind.make(server::games::standardBonusDeals());
        std::mt19937_64 random(uint64_t(kind.game));
        for (int i = 0; i < 1'000; ++i) {
            const auto login = dealer->login(random);
            ASSERT_FALSE(login.empty());
            ASSERT_EQ(login[0], base::protocol::kMsgLogin);
            ASSERT_TRUE(rowOf(kind).login(login)) << "game " << kind.game << ", login " << i;
        }
    }
}

TEST(DealerContract, AForcedBonusComesOnEverySpinOfTheForcedType) {
    const auto dealt = server::games::standardBonusDeals().types();
    std::vector<int> types(dealt.begin(), dealt.end());
    types.push_back(9);  // a type the server does not deal
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::Bonus)) continue;
        std::mt19937_64 random(9);
        for (const int type : types) {
            auto dealer = kind.make(server::games::standardBonusDeals());
            dealer->practise({{Practice::Bonus, type}});
            spinChecked(*dealer, kind, 20, random, [&](const Deal& deal, const Reading&) {
                const Bonus::BonusPacket packet(deal.bonusPacket);
                EXPECT_EQ(packet.type(), type) << "game " << kind.game;
                EXPECT_EQ(packet.bet(), rowOf(kind).bet);
                EXPECT_EQ(uint32_t(packet.serverWin()), deal.bonus);
                if (type == 9) EXPECT_EQ(packet.size(), size_t(base::protocol::kBonusDataAt)) << "the head alone";
            });
        }
    }
}

TEST(DealerContract, ForcedFreeGamesComeOnEverySpin) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::FreeGames)) continue;
        auto dealer = kind.make(server::games::standardBonusDeals());
        dealer->practise({{Practice::FreeGames, 1}});
        std::mt19937_64 random(3);
        spinChecked(*dealer, kind, 100, random, [&](const Deal&, const Reading& reading) {
            EXPECT_GT(reading.freeGames, 0) << "game " << kind.game;
        });
    }
}

TEST(DealerContract, TheBigWinSettingDealsAtLeastTheGamesThresholdOnEverySpin) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        if (!honours(kind, Practice::BigWins)) continue;
        const int64_t bet = rowOf(kind).bet;
        // Alone, and with the other settings the dealer honours, save a forced bonus, which takes its own row.
        server::games::PracticeSettings all;
        for (const Practice setting : kind.practice)
            if (setting != Practice::Bonus) all[setting] = 1;
        for (const auto& settings : {server::games::PracticeSettings{{Practice::BigWins, 1}}, all}) {
            auto dealer = kind.make(server::games::standardBonusDeals());
            dealer->practise(settings);
            std::mt19937_64 random(12);
            spinChecked(*dealer, kind, 200, random, [&](const Deal& deal, const Reading& reading) {
                EXPECT_TRUE(kind.bigWin.reached(deal.win, bet))
                    << "game " << kind.game << ": " << deal.win << " at a bet of " << bet;
                if (settings.count(Practice::FreeGames)) EXPECT_GT(reading.freeGames, 0);
            });
        }
    }
}

TEST(DealerContract, WithoutBonusGamesNoBoardStartsOne) {
    for (const DealerKind& kind : server::games::dealerKinds()) {
        auto dealer = kind.make({});
        std::mt19937_64 random(11);
        spinChecked(*dealer, kind, 20'000, random, [&](const Deal& deal, const Reading& reading) {
            EXPECT_FALSE(reading.startsBonus) << "game " << kind.game;
            EXPECT_EQ(deal.bonus, 0u);
        });
    }
}

TEST(DealerContract, ReturnsNinetyFourToNinetySevenPercentOverAMillionSeededSpinsWithEveryFeature) {
    const int spins = kSpinsOfTheMeasure;
    const auto standard = server::games::standardBonusDeals();
    const auto dealt = standard.types();
    for (const DealerKind& kind : server::games::dealerKinds()) {
        auto dealer = kind.make(standard);
        std::mt19937_64 random(uint64_t(kind.game));
        const int64_t bet = rowOf(kind).bet;
        int64_t wins = 0, bonusWins = 0;
        int bonuses = 0, freeGames = 0, bigWins = 0, ownFeatures = 0;
        std::set<int> types;
        spinChecked(*dealer, kind, spins, random, [&](const Deal& deal, const Reading& reading) {
            wins += int64_t(deal.win) + deal.bonus;
            bigWins += kind.bigWin.reached(int64_t(deal.win) + (kind.bigWin.lineWinOnly ? 0 : deal.bonus), bet);
            freeGames += reading.freeGames > 0;
            ownFeatures += reading.ownFeature;
            if (deal.bonusPacket.empty()) return;
            const Bonus::BonusPacket packet(deal.bonusPacket);
            ASSERT_EQ(uint32_t(packet.serverWin()), deal.bonus);
            ASSERT_EQ(packet.bet(), bet);
            types.insert(packet.type());
            bonusWins += deal.bonus;
            ++bonuses;
        });
        const double bets = double(bet) * spins;
        const double rtp = double(wins) / bets;
        RecordProperty("rtp" + std::to_string(kind.game), std::to_string(rtp));
        std::printf(
            "game %03d: return %.4f over %d spins, bonus share %.4f, a bonus once in %d spins, free games once "
            "in %d, a big win once in %d\n",
            kind.game, rtp, spins, double(bonusWins) / bets, spins / std::max(bonuses, 1),
            spins / std::max(freeGames, 1), spins / std::max(bigWins, 1));
        EXPECT_GE(rtp, 0.94) << "game " << kind.game;
        EXPECT_LE(rtp, 0.97) << "game " << kind.game;
        EXPECT_GT(bigWins, spins / 10'000) << "game " << kind.game << ": big wins come now and then";
        if (honours(kind, Practice::Bonus)) {
            EXPECT_EQ(types, std::set<int>(dealt.begin(), dealt.end())) << "game " << kind.game << ": every bonus game";
            EXPECT_GT(bonuses, spins / 2'000) << "game " << kind.game;
        }
        if (honours(kind, Practice::FreeGames)) EXPECT_GT(freeGames, spins / 1'000) << "game " << kind.game;
        if (const char* own = rowOf(kind).ownFeature) EXPECT_GT(ownFeatures, spins / 1'000) << own;
    }
}
