#pragma once
#include <array>
#include <optional>

#include "games/013/rules/Messages.h"
#include "games/013/rules/Reading.h"
#include "server/games/Dealer.h"

namespace server::games {

/// Game 013, the scratch card: a ticket is bought with [21, bet ÷ 1000, the player's nine winning codes] and settled
/// at once as a spin (bet and prize in one store write), answered with the ticket's nine card codes [121, ...]. The
/// player's scratches [22, spot + 1] are kept with the ticket and go unanswered until the ninth, which is answered
/// with the whole card, the k-th dealt code on the k-th scratched spot. A ticket left unfinished comes back at the
/// next login with the spots scratched so far; one with nine spots never does, since the ninth finishes it.
class Dealer013 final : public DealerOf<Dealer013> {
public:
    static constexpr int kGame = 13;
    static constexpr int kBetStep = GameService013::kBetUnit;
    static constexpr std::array<int, 1> kMachines{kGame};
    /// A forced big win deals a card that completes four lines of the table: 60 times the bet at least.
    static constexpr std::array kPractice{Practice::BigWins};
    static constexpr base::BigWinRule kBigWin = GameService013::kBigWin;
    static constexpr const base::ResultReading& kReading = GameService013::kReading;
    /// The key of the ticket in progress among the player's values.
    static constexpr const char* kTicketKey = "ticket";

    std::vector<uint8_t> login(std::mt19937_64& random) override;
    Deal spin(int64_t bet, std::mt19937_64& random) override;
    std::optional<int64_t> ownSpin(std::span<const uint8_t> message) override;
    std::vector<uint8_t> spinReply(uint8_t main, uint32_t wallet, int64_t bet, const Deal& deal) const override;
    std::optional<OwnReply> own(uint32_t session, std::span<const uint8_t> message, std::mt19937_64& random) override;

    /// A ticket as dealt for winning codes: a random card of nine codes (a forced big win lays lines on purpose),
    /// its lines, a special code and the prize.
    GameService013::Dealt deal(const GameService013::Codes& winning, std::mt19937_64& random) const;

private:
    /// The winning codes of the purchase being settled, when it came with them.
    std::optional<GameService013::Codes> m_purchase;
};

}  // namespace server::games
