#include "server/games/Dealer.h"

#include <algorithm>

#include "base/protocol/GameMessages.h"

namespace server::games {

std::vector<uint8_t> Dealer::spinReply(uint8_t main, uint32_t wallet, int64_t, const Deal& deal) const {
    return base::protocol::writeResult(main, wallet, deal.win, deal.board);
}

void Dealer::practise(const PracticeSettings& settings) {
    m_practice.clear();
    const auto honoured = honours();
    for (const auto& [setting, value] : settings)
        if (std::find(honoured.begin(), honoured.end(), setting) != honoured.end()) m_practice[setting] = value;
}

std::optional<int> Dealer::forced(Practice setting) const {
    const auto found = m_practice.find(setting);
    return found == m_practice.end() ? std::nullopt : std::optional<int>(found->second);
}

}  // namespace server::games
