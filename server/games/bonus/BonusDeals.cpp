/*
 * Keeps one dealing function per bonus type in a map and draws bonuses from it, by type or at
 * random. addToSpin goes through dealForSpin, which hands on to deal or dealAny, and then books
 * the result on the spin's deal. The caller's random generator is passed down to the chosen
 * function, so the draws follow its state.
 */
#include "server/games/bonus/BonusDeals.h"

#include <algorithm>
#include <climits>

#include "bonus/common/rules/BonusPacket.h"

namespace server::games {

std::vector<int> BonusDeals::types() const {
    std::vector<int> out;
    for (const auto& [type, deal] : m_deals) out.push_back(type);
    return out;
}

std::optional<BonusDeal> BonusDeals::deal(int type, int32_t bet, std::mt19937_64& random) const {
    const auto it = m_deals.find(type);
    if (it == m_deals.end()) return std::nullopt;
    return it->second(bet, random);
}

std::optional<BonusDeal> BonusDeals::dealAny(int32_t bet, std::mt19937_64& random) const {
    if (m_deals.empty()) return std::nullopt;
    auto it = m_deals.begin();
    // The map has no random access, so the iterator is stepped to the drawn place; the empty check
    // above keeps size() - 1 from wrapping round.
    std::advance(it, std::uniform_int_distribution<size_t>(0, m_deals.size() - 1)(random));
    return it->second(bet, random);
}

std::optional<BonusDeal> BonusDeals::dealForSpin(std::optional<int> forced, int64_t bet,
                                                 std::mt19937_64& random) const {
    // Packets hold a 32-bit bet: 3,000,000,000 becomes 2,147,483,647 and a negative bet 0.
    const auto bonusBet = static_cast<int32_t>(std::clamp<int64_t>(bet, 0, INT32_MAX));
    if (!forced) return dealAny(bonusBet, random);
    if (auto bonus = deal(*forced, bonusBet, random)) return bonus;
    return BonusDeal{0, Bonus::BonusPacket::write(static_cast<uint8_t>(*forced), bonusBet, 0, {})};
}

void BonusDeals::addToSpin(server::games::Deal& deal, std::optional<int> forced, int64_t bet,
                           std::mt19937_64& random) const {
    std::optional<BonusDeal> bonus = dealForSpin(forced, bet, random);
    if (!bonus) return;
    deal.bonus += bonus->win;
    // The first bonus takes the main packet place; the pay above is summed over both kinds.
    if (deal.bonusPacket.empty())
        deal.bonusPacket = std::move(bonus->packet);
    else
        deal.laterBonusPackets.push_back(std::move(bonus->packet));
}

BonusDeals standardBonusDeals() {
    // Only the types whose mini-game the client has: a bonus board deals one of these, or none at all.
    BonusDeals deals;
    addDiceDeal(deals);
    addColorBallDeal(deals);
    addCardHighLowDeal(deals);
    addPenguinSlideDeal(deals);
    addCupsDeal(deals);
    addShootingDeal(deals);
    addBoardWalkDeal(deals);
    return deals;
}

}  // namespace server::games
