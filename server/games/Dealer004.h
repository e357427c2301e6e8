#pragma once
#include <array>
#include <optional>
#include <random>

#include "games/004/rules/Symbols.h"
#include "server/games/Dealer.h"
#include "server/games/bonus/BonusDeals.h"

namespace server::games {

/// Game 004, the fruit machine, and its second dress (machine 44): each column shows three places of its strip,
/// the server gives each line its code by the shared line rules, and a line of three bonus symbols deals a bonus
/// game. Without bonus types no board holds a bonus line.
class Dealer004 final : public Dealer {
public:
    static constexpr int kGame = 4;
    static constexpr int kService = 25'004;
    /// The machines that deal game 004: its own and the dress with the animated cell effects (services 25000 + each).
    static constexpr std::array<int, 2> kMachines{kGame, 44};
    static constexpr int kBetStep = 80;

    explicit Dealer004(BonusDeals bonuses = {}) : m_bonuses(std::move(bonuses)) {}

    /// Every spin deals a bonus line (the middle row) and a bonus of `type`; a type the server does not deal comes
    /// as a packet of its head alone, with no win.
    void forceBonus(std::optional<int> type) { m_forcedBonus = type; }
    /// Every spin deals nine equal symbols (40 to 700 bets), so each one shows the big win (a practice setting). A
    /// forced bonus still takes the middle row.
    void forceBigWins(bool on) { m_forcedBigWins = on; }

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    int betStep() const override { return kBetStep; }

    /// A board from the strips; never nine bonus symbols.
    static GameService004::Board board(std::mt19937_64& random);
    static bool hasBonusLine(const GameService004::Board& board);

private:
    BonusDeals m_bonuses;
    std::optional<int> m_forcedBonus;
    bool m_forcedBigWins = false;
};

}  // namespace server::games
