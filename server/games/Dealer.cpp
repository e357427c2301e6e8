/*
 * Supplies what dealers share unless they override it: reading a spin's bet, writing its result,
 * keeping the practice settings they honour, and drawing by weight.
 */
#include "server/games/Dealer.h"

#include <algorithm>

#include "base/protocol/GameMessages.h"

namespace server::games {

std::vector<uint8_t> Dealer::spinReply(uint8_t main, uint32_t wallet, int64_t, const Deal& deal) const {
    return base::protocol::writeResult(main, wallet, deal.win, deal.board);
}

std::optional<int64_t> Dealer::spinBet(std::span<const uint8_t> request) {
    // The bet fills bytes 1 to 3, so four bytes must be present before it is read.
    if (request.size() < 4) return 0;
    return base::protocol::readBigEndian(request, 1, 3);
}

void Dealer::practise(const PracticeSettings& settings) {
    // Each call replaces the earlier settings, so one left out is off again.
    m_practice.clear();
    const auto honoured = honours();
    for (const auto& [setting, value] : settings)
        if (std::find(honoured.begin(), honoured.end(), setting) != honoured.end()) m_practice[setting] = value;
}

std::optional<int> Dealer::forced(Practice setting) const {
    const auto found = m_practice.find(setting);
    return found == m_practice.end() ? std::nullopt : std::optional<int>(found->second);
}

int weightedPick(std::span<const int> weights, std::mt19937_64& random) {
    int total = 0;
    for (const int w : weights) total += w;
    // The weights must sum to at least 1. With weights 3, 4, 6, a draw of 5 drops to 2, then -2,
    // giving index 1.
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (size_t i = 0; i < weights.size(); ++i) {
        pick -= weights[i];
        if (pick < 0) return int(i);
    }
    return int(weights.size()) - 1;
}

}  // namespace server::games
