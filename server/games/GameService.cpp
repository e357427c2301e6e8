/*
 * Plays one slot machine for the connections that join it: receive() sorts messages by their first
 * byte, and spin() and own() settle a result with the wallet before pushing the reply that reports
 * it. Joins and waiting bonus packets are held by session and go when the client leaves, while
 * free spins and the dealer's values are kept with the player through Wallets. One dealer object
 * serves all players, so it is bound to one player's values for the login, own and spin calls. The
 * readers at the end turn tab-separated table rows into bet limits.
 */
#include "server/games/GameService.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "base/protocol/GameMessages.h"

namespace server::games {

using namespace base::protocol;

namespace {

// Empty parts in the middle are kept, but one after a final separator is not: "1,,3" gives three
// parts, "1,2," gives two and an empty text none. Callers therefore check the count before they
// index.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, by);) parts.push_back(part);
    return parts;
}

// Reads the leading digits and ignores what follows, so a carriage return at the end of a row does
// no harm. Text that does not start with a number, or one too large for 64 bits, leaves the 0.
int64_t number(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The wallet goes out in four bytes: a balance above 4294967295 is shown as that value instead of
// wrapping round to a small one. The stored balance is not touched.
uint32_t clampWallet(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

/// The values a player keeps with one machine, for its dealer while it deals for them.
class MachineValues final : public PlayerValues {
public:
    MachineValues(Wallets& wallets, int64_t player, int game) : m_wallets(wallets), m_player(player), m_game(game) {}

    std::string value(const std::string& key) override { return m_wallets.value(m_player, keyOf(key)); }
    void setValue(const std::string& key, const std::string& value) override {
        m_wallets.setValue(m_player, keyOf(key), value);
    }

private:
    // The machine number keeps two machines of one dealer type apart: "bullMeter" is stored as
    // "machine.33.bullMeter" on one and "machine.88.bullMeter" on the other.
    std::string keyOf(const std::string& key) const { return "machine." + std::to_string(m_game) + "." + key; }

    Wallets& m_wallets;
    int64_t m_player;
    int m_game;
};

/// The dealer deals for the player while it lives.
class DealingFor {
public:
    // The dealer gets a pointer to an object on the caller's stack, so the values must be declared
    // before this guard; they are then destroyed after it. The destructor clears the pointer on
    // early returns too, and copying is barred because a copy's end would unbind the dealer too
    // soon.
    DealingFor(Dealer& dealer, PlayerValues& values) : m_dealer(dealer) { m_dealer.dealFor(&values); }
    ~DealingFor() { m_dealer.dealFor(nullptr); }
    DealingFor(const DealingFor&) = delete;
    DealingFor& operator=(const DealingFor&) = delete;

private:
    Dealer& m_dealer;
};

}  // namespace

GameService::GameService(int game, std::unique_ptr<Dealer> dealer, Wallets& wallets, Limits limits, uint64_t seed)
    : m_game(game), m_dealer(std::move(dealer)), m_wallets(wallets), m_limits(std::move(limits)), m_random(seed) {}

std::string GameService::freeSpinKey(int game) {
    return "freeSpins." + std::to_string(game);
}

// Replaces the stored record, it does not add to it: a grant of 5 to a player who holds 3 leaves
// 5. spin() relies on this to write the lowered count back.
void GameService::grantFreeSpins(Wallets& wallets, int64_t player, int game, int count, int64_t bet) {
    wallets.setValue(player, freeSpinKey(game), std::to_string(count) + "," + std::to_string(bet));
}

// A player without a record yields no parts and so no free spins. The count is held to 255 because
// onJoin() sends it in one byte.
GameService::FreeSpins GameService::freeSpins(int64_t player) {
    const auto parts = split(m_wallets.value(player, freeSpinKey(m_game)), ',');
    if (parts.size() != 2) return {};
    return {static_cast<int>(std::clamp<int64_t>(number(parts[0]), 0, 255)), number(parts[1])};
}

void GameService::onJoin(const Client& client) {
    m_joined.insert_or_assign(client.session(), client);
    const auto player = m_wallets.playerOf(client);
    if (!player) {
        // Only a signed-in player plays; the client shows the refusal and goes back.
        client.push(base::ByteArray(base::Bytes{kMsgLoginRefused}));
        return;
    }
    // Granted once: the record stays, at a count of 0, when the spins are used up.
    if (m_freeSpinGift && m_wallets.value(*player, freeSpinKey(m_game)).empty())
        grantFreeSpins(m_wallets, *player, m_game, m_freeSpinGift->count, m_freeSpinGift->bet);
    if (const FreeSpins free = freeSpins(*player); free.count > 0) {
        std::vector<uint8_t> out{kMsgFreeSpins, static_cast<uint8_t>(free.count)};
        writeBigEndian(out, static_cast<uint32_t>(free.bet), 3);
        client.push(base::ByteArray(std::move(out)));
    }
    // Bound before the login call, so that the board can depend on what this player has stored
    // with the machine.
    MachineValues values(m_wallets, *player, m_game);
    const DealingFor dealing(*m_dealer, values);
    const auto login = m_dealer->login(m_random);
    client.push(base::ByteArray(login));
}

bool GameService::pushTo(uint32_t session, const base::ByteArray& payload) const {
    auto found = m_joined.find(session);
    return found != m_joined.end() && found->second.push(payload);
}

// Dropping unfetched bonus packets costs the player nothing, since spin() has already added the
// bonus to the wallet.
void GameService::onLeave(const Client& client) {
    m_dealer->spinOver(client.session());
    m_pendingBonus.erase(client.session());
    m_joined.erase(client.session());
}

void GameService::receive(const Client& client, const base::ByteArray& payload) {
    if (payload.empty()) return;
    const uint8_t main = payload[0];
    switch (main) {
        case kMsgSpin:
        case kMsgGemSpin:
            // A message without a readable bet goes on as 0, which a least bet above 0 turns away;
            // a free spin replaces it with the stored bet anyway.
            spin(client, main, m_dealer->spinBet(payload.bytes()).value_or(0));
            return;
        case kMsgBonus: {
            auto it = m_pendingBonus.find(client.session());
            if (it == m_pendingBonus.end() || it->second.empty()) return refuse(client, main, kMessageNoBonus);
            // Only shows the next bonus game; the wallet is not changed here. The emptied queue is
            // erased, so a further request is refused.
            client.push(base::ByteArray(std::move(it->second.front())));
            it->second.pop_front();
            if (it->second.empty()) m_pendingBonus.erase(it);
            return;
        }
        // Listed so that it does not fall through to the dealer and log a warning.
        case kMsgBonusRecord:
            return;
        case kMsgSpinEnd:
            m_dealer->spinOver(client.session());
            return;
        default:
            // The dealer may recognise a spin in a message of its game's own. It then runs as a
            // coin spin, with the same checks and settlement, and is answered under the ordinary
            // spin number.
            if (const auto bet = m_dealer->ownSpin(payload.bytes())) return spin(client, kMsgSpin, *bet);
            own(client, payload);
    }
}

void GameService::own(const Client& client, const base::ByteArray& payload) {
    const auto player = m_wallets.playerOf(client);
    if (!player) return;
    MachineValues values(m_wallets, *player, m_game);
    std::optional<OwnReply> reply;
    {
        const DealingFor dealing(*m_dealer, values);
        reply = m_dealer->own(client.session(), payload.bytes(), m_random);
    }
    if (!reply) {
        base::log::warn("game {}: message {} is not one the game answers now", m_game, int(payload[0]));
        return;
    }
    // Runs even for a delta of 0, because the reply may need the current balance. Only coins move
    // here.
    const auto wallet = m_wallets.add(*player, reply->walletDelta, false);
    if (!wallet) return;
    if (reply->walletAfter) writeBigEndian(reply->bytes, clampWallet(*wallet), 4);
    // Overwrites four bytes inside the reply, if they fit: an offset of 6 needs at least 10 bytes.
    // The size checked includes a wallet just appended by walletAfter.
    if (reply->walletAt && *reply->walletAt + 4 <= reply->bytes.size()) {
        std::vector<uint8_t> money;
        writeBigEndian(money, clampWallet(*wallet), 4);
        std::copy(money.begin(), money.end(), reply->bytes.begin() + std::ptrdiff_t(*reply->walletAt));
    }
    client.push(base::ByteArray(std::move(reply->bytes)));
}

void GameService::refuse(const Client& client, uint8_t main, int code) {
    client.push(base::ByteArray(writeError(main, code)));
}

// Every check on player, bet and balance comes before the deal, so a refusal there draws nothing
// from the generator and uses up no free spin.
void GameService::spin(const Client& client, uint8_t main, int64_t bet) {
    const bool gems = main == kMsgGemSpin;
    const auto player = m_wallets.playerOf(client);
    if (!player) return refuse(client, main, kMessageNotSignedIn);
    if (gems && !m_dealer->gemMachine()) return refuse(client, main, kMessageBetRefused);
    // Diamond spins leave the player's free spins alone; a coin spin takes a waiting one first,
    // whatever bet the client sent.
    FreeSpins free = gems ? FreeSpins{} : freeSpins(*player);
    const bool freeSpin = free.count > 0;
    if (freeSpin) {
        bet = free.bet;
    } else {
        const BetLimits limits = gems && m_gemLimits ? *m_gemLimits : m_limits(*player);
        // Both limits are allowed bets themselves. With a step of 5, a bet of 100 passes and 102
        // is refused.
        if (bet < limits.min || bet > limits.max || bet % m_dealer->betStep() != 0)
            return refuse(client, main, kMessageBetRefused);
        const auto wallet = m_wallets.balance(*player, gems);
        if (!wallet || *wallet < bet) return refuse(client, main, gems ? kMessageNoDiamonds : kMessageNoCoins);
    }

    MachineValues values(m_wallets, *player, m_game);
    // Stays bound to the end of the method, so the reply, dealt() and the listeners also run while
    // the dealer holds this player's values.
    const DealingFor dealing(*m_dealer, values);
    const Deal deal = m_dealer->spin(bet, m_random);
    // Bet, win and bonus settle together, and are stored before the reply that reports them.
    const int64_t delta = (freeSpin ? 0 : -bet) + (deal.winLater ? 0 : deal.win) + deal.bonus;
    // With bet 100, win 250 and bonus 40 the wallet changes by +190, by +290 on a free spin, and
    // by -60 on a paid spin whose win comes later.
    const auto wallet = m_wallets.add(*player, delta, gems);
    if (!wallet) return refuse(client, main, kMessageNotSignedIn);
    // Counted down only once the wallet has accepted the result.
    if (freeSpin) {
        --free.count;
        grantFreeSpins(m_wallets, *player, m_game, free.count, free.bet);
    }

    if (!deal.bonusPacket.empty()) {
        auto& pending = m_pendingBonus[client.session()];
        // Replaces whatever an earlier spin left unfetched, so the next request always shows this
        // spin's first bonus game.
        pending.assign({deal.bonusPacket});
        pending.insert(pending.end(), deal.laterBonusPackets.begin(), deal.laterBonusPackets.end());
    } else {
        m_pendingBonus.erase(client.session());
    }

    client.push(base::ByteArray(m_dealer->spinReply(main, clampWallet(*wallet), bet, deal)));
    // own() settles in coins, so the dealer is not told of diamond results that a later message
    // could build on.
    if (!gems) m_dealer->dealt(client.session(), bet, deal);

    const int64_t paid = freeSpin ? 0 : bet;
    const SpinRecord record{*player,    m_game,   paid, deal.win,
                            deal.bonus, freeSpin, gems, m_bigWin.reached(m_bigWin.judged(deal.win, deal.bonus), paid)};
    for (const auto& listener : m_listeners) listener(client, record);
}

BetLimits tableLimits(const std::filesystem::path& tables, int game) {
    BetLimits limits;
    bool found = false;
    // Only the machine's own row sets the least bet; the others can just raise the greatest. A
    // machine row "100,50,1000,50" gives 50 to 1000, and a stage's "500,200,5000,100" makes that
    // 50 to 5000. Fields without exactly four parts are skipped.
    const auto widen = [&](const std::string& bets, bool takeMin) {
        const auto parts = split(bets, ',');  // default,min,max,step
        if (parts.size() != 4) return;
        if (takeMin) limits.min = number(parts[1]);
        limits.max = std::max(limits.max, number(parts[2]));
    };
    // A table that cannot be opened reads as one without rows, here and below.
    std::ifstream machines(tables / "readGameMachine.ver");
    for (std::string line; std::getline(machines, line);) {
        const auto fields = split(line, '\t');
        if (fields.size() >= 3 && number(fields[0]) == game) {
            widen(fields[2], true);
            found = true;
        }
    }
    std::ifstream stages(tables / "readMaplevel.ver");
    for (std::string line; std::getline(stages, line);) {
        const auto fields = split(line, '\t');
        if (fields.size() >= 6 && number(fields[1]) == game)
            for (int tier = 3; tier <= 5; ++tier) widen(fields[tier], false);
    }
    // The machine-mode lobbies bet higher than the map: a machine row there widens the greatest bet by its own.
    for (const char* lobby : {"readLobbys.ver", "readGemLobby.ver"}) {
        std::ifstream rows(tables / lobby);
        for (std::string line; std::getline(rows, line);) {
            const auto fields = split(line, '\t');
            if (fields.size() < 2 || number(fields[1]) != game) continue;
            // The bets are recognised by their three commas, not by a column number, so any such
            // field of the row counts.
            for (const auto& field : fields)
                if (std::count(field.begin(), field.end(), ',') == 3) widen(field, false);
        }
    }
    // Stage or lobby rows alone do not open a game: without a machine row the limits stay zero.
    return found ? limits : BetLimits{};
}

BetLimits gemTableLimits(const std::filesystem::path& tables, int game) {
    constexpr size_t kGameColumn = 1, kBetColumn = 6;  // machine, game, service, on, VIP level, limit, bets, ...
    std::ifstream rooms(tables / "readGemLobby.ver");
    for (std::string line; std::getline(rooms, line);) {
        const auto fields = split(line, '\t');
        if (fields.size() <= kBetColumn || number(fields[kGameColumn]) != game) continue;
        const auto bets = split(fields[kBetColumn], ',');  // default,min,max,step
        // A malformed bet field ends the search with zero limits; later rows of the same game are
        // not tried.
        if (bets.size() != 4) return {};
        return {number(bets[1]), number(bets[2])};  // the first row of a game is its room, as the client reads it
    }
    return {};
}

}  // namespace server::games
