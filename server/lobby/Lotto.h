#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ByteArray.h"
#include "server/Xorshift.h"
#include "server/lobby/LobbyService.h"

namespace server::lobby {

/// Main 251, sub 2: the lotto. A ticket draw [251, 2, 1] spends one lotto ticket; the again draw [251, 2, 2] spends
/// diamonds on one more draw of the same ticket, offered only after a ticket draw that matched nothing; [251, 2, 0]
/// (the lotto closed) forgets that offer and has no reply.
///
/// A draw picks the ticket's six numbers and the six drawn numbers from 0 to 99, each six distinct, and pays the
/// fixed prize of the count of drawn numbers on the ticket (no coins without a match). The reply is
/// [251, 2, kind, 1, coins (4), ticket (6), the previous ticket (6, again draw only), drawn (6), again cost (3), text];
/// a refusal [251, 2, kind, 0, message (3)] reads, from byte 3 on, as the number of a system message. Tickets,
/// diamonds, coins and the pending again draw change in one transaction before the reply, which is followed by the
/// player data [10, 1] with the new counts.
class Lotto {
public:
    static constexpr uint8_t kMain = 251;
    static constexpr uint8_t kSub = 2;
    static constexpr uint8_t kEnd = 0, kTicketDraw = 1, kAgainDraw = 2;
    static constexpr int kNumbers = 6;
    static constexpr int kHighest = 99;
    static constexpr uint32_t kAgainCost = 10;  // diamonds
    static constexpr int kNoTicket = 34;
    static constexpr int kTooFewDiamonds = 30;
    static constexpr int kNoAgainDraw = 1024;
    /// Coins by matched numbers, 0 to 6.
    static constexpr std::array<uint32_t, kNumbers + 1> kPrizes{0,         50'000,     100'000,    250'000,
                                                                1'000'000, 10'000'000, 100'000'000};
    /// The ticket of a pending again draw, as "n,n,n,n,n,n"; empty: none is offered.
    static constexpr std::string_view kAgainTicket = "lotto.againTicket";

    using Numbers = std::array<uint8_t, kNumbers>;

    /// Practice settings: `matches` makes every ticket draw match that many numbers (0 to 6; again draws stay
    /// random); `tickets` tops a player's lotto tickets up to that many at each arrival in the lobby.
    struct Practice {
        std::optional<int> matches;
        std::optional<int> tickets;
    };

    Lotto(LobbyService& lobby, uint64_t seed, Practice practice = {})
        : m_lobby(lobby), m_random(seed), m_matches(practice.matches) {}

    void receive(Request& request);

    /// Drawn numbers on the ticket.
    static int matched(const Numbers& ticket, const Numbers& drawn);

private:
    void draw(Request& request, bool again);
    Numbers distinct(std::vector<uint8_t> avoid = {});
    Numbers drawFor(const Numbers& ticket, std::optional<int> matches);

    LobbyService& m_lobby;
    Xorshift m_random;
    std::optional<int> m_matches;
};

/// Registers [251, 2] ahead of the daily round's main 251, and the practice top-up of tickets.
std::shared_ptr<Lotto> registerLotto(LobbyService& lobby, uint64_t seed, Lotto::Practice practice = {});

}  // namespace server::lobby
