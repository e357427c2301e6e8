#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "base/protocol/GameMessages.h"

namespace BonusGame04 {

/// The bonus type of the penguin slide in the bonus packet [19, type, bet (4), win (4), odds × 3].
inline constexpr int kBonusType = 4;
inline constexpr int kPacketLength = 13;
inline constexpr int kOddsOffset = base::protocol::kBonusDataAt;  // the first odds byte

inline constexpr int kLevels = 3;
inline constexpr int kTableLength = 8;
using OddsTable = std::array<int, kTableLength>;

/// The odds of the lane by level, in lane order; a label stores an index into its level's table. A 0 raises the
/// level instead of paying; the richest table has none.
inline constexpr std::array<OddsTable, kLevels> kOddsRule{{
    {1, 3, 5, 7, 10, 15, 30, 0},
    {10, 15, 20, 30, 45, 60, 75, 0},
    {45, 60, 75, 100, 125, 150, 200, 250},
}};

/// Cumulative chances of the table indices 0 to 7 (20, 20, 15, 15, 10, 10, 5 and 5 per cent).
inline constexpr std::array<float, kTableLength> kRandomRule{0.2f, 0.4f, 0.55f, 0.7f, 0.8f, 0.9f, 0.95f, 1.0f};

/// The table index a label drawn at random shows, for r drawn evenly in [0, 1]: the first index whose cumulative
/// chance reaches r. In the third slide (round 2) at levels 0 and 1 the first index gives way to the second, so no
/// random label shows the smallest odds there.
int randomTableIndex(float r, int level, int round);

/// The last index of `table` holding `odds`, or -1.
int oddsIndex(const OddsTable& table, int odds);

/// Odds of a slide that the table of the level reached by then does not hold. The game plays the table's first
/// value instead.
struct SOddsFault {
    int slide = 0;  // 0, 1, 2
    int odds = 0;   // as the packet sent it
    int level = 0;  // the level whose table was asked
};

/// The rules and the running state of one penguin game: three slides whose odds the server fixed.
class CPenguinData {
public:
    static constexpr int MAX_PENGINE_LIFE = 3;
    static constexpr int LEVELUP = 0;

    /// Reads bet, server win and the three odds from the whole packet; missing bytes read as 0. Odds that the level
    /// reached by then cannot play (a 0 at the last level included) become that table's first value and are listed
    /// in `faults()`.
    void unpackData(std::span<const uint8_t> data);

    const std::vector<SOddsFault>& faults() const { return m_faults; }
    const std::array<int, MAX_PENGINE_LIFE>& m_iAryOdds() const { return m_odds; }

    int iPlayerScore() const { return m_iPlayerScore; }
    int iPengineLife() const { return m_iPengineLife; }
    const OddsTable& iAryCurOddsRule() const { return kOddsRule[m_iNewLevel]; }
    int iNowLevel() const { return m_iNewLevel; }
    int iBet() const { return m_iBet; }
    int iFinalScore() const { return m_iFinalScore; }

    /// Odds of the slide in play: slides 0, 1, 2 while 3, 2, 1 lives are left.
    int getOddsInThisTurn() const;
    int getScoreInThisTurn() const { return m_iBet * getOddsInThisTurn(); }
    void addScoreByRule() { m_iPlayerScore += getScoreInThisTurn(); }
    bool isOddsLevelUp() const { return getOddsInThisTurn() == LEVELUP; }
    void levelUp();
    void minusPengineLife();
    bool hasNextTurn() const { return m_iPengineLife > 0; }
    bool checkScore() const { return m_iPlayerScore == m_iFinalScore; }

private:
    int m_iPlayerScore = 0;
    int m_iPengineLife = MAX_PENGINE_LIFE;
    int m_iNewLevel = 0;
    int m_iBet = 0;
    int m_iFinalScore = 0;
    std::array<int, MAX_PENGINE_LIFE> m_odds{};
    std::vector<SOddsFault> m_faults;
};

/// The whole bonus packet for a bet, a server win and three odds.
std::vector<uint8_t> writePacket(int32_t bet, int32_t win, const std::array<int, 3>& odds);

/// Three slides as the server deals them: each odds drawn from the table of the level reached by then with the
/// lane's chances, so that a 0 raises the level (the last table has none).
std::array<int, 3> drawSlides(std::mt19937_64& random);

/// What three slides of these odds pay, played by the rules above (bet × odds summed, wrapping as pays do).
int32_t scoreOf(int32_t bet, const std::array<int, 3>& odds);

}  // namespace BonusGame04
