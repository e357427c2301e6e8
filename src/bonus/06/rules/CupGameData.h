#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace Bonus06 {

/// The cup game's rounds: four cups a round, and a sun for each of at most three rounds.
class CupGameData {
public:
    static constexpr int CUP_NUM = 4;
    using Odds = std::array<int, CUP_NUM>;

    /// Reads the game's own bytes (the packet from byte 10: the round count, then four values a round, the first
    /// being what the pick reveals) under the head's bet and server win. Of the rounds the count names, those whose
    /// four bytes are all there are played, so a short packet never makes up rounds it does not hold.
    void unpackData(int32_t bet, int32_t finalScore, std::span<const uint8_t> gameData);

    /// The current round's values in packet order.
    Odds getNowCupOdds() const;
    /// The values as they lie on the cups once cup `pick` is chosen: the pick takes the round's first value, each
    /// other cup in index order a uniformly random one of the rest.
    Odds getSelectedCupOddsResult(int pick, std::mt19937_64& random) const;
    /// Whether the current pick reveals a multiplier rather than the collect picture.
    bool getSelectResultGoodOrBad() const { return getNowCupOdds()[0] != 0; }
    /// The current round's reward: its first value × bet (wrapping 32-bit, as the wallet's figures are).
    int32_t getRoundReward() const;
    void addRoundReard() {
        m_iNowReward = static_cast<int32_t>(static_cast<uint32_t>(m_iNowReward) + getRoundReward());
    }
    void nextRound() { ++m_iNowRound; }
    bool bHasNextRound() const { return m_iNowRound < rounds(); }

    int rounds() const { return static_cast<int>(m_iListCupResult.size()); }
    int32_t m_iBet = 0;
    int32_t m_iFinalScore = 0;
    int m_iPlayTimes = 0;  // as the packet says; `rounds()` is what is played
    std::vector<Odds> m_iListCupResult;
    int m_iNowRound = 0;
    int32_t m_iNowReward = 0;
};

/// The label of a value: "x" and the number for 1 to 999; empty (the collect picture) otherwise.
std::string oddsText(int value);
/// The round record: the pick, " : " and the values as they lie, "[a, b, c, d]"; rounds joined by " , ".
std::string roundRecord(int pick, const CupGameData::Odds& arranged);

}  // namespace Bonus06
