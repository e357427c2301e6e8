#pragma once
#include <cstdint>

namespace Bonus03 {

enum class EBetType { SMILL = 0, BIG = 1, COUNT = 2 };
enum class ECardSuit { SPADES = 0, HEARTS = 1, DIAMONDS = 2, CLUBS = 3, COUNT = 4 };

/// A card: its suit and point (1 ace ... 10, 11 jack, 12 queen, 13 king).
struct SPokerCard {
    ECardSuit m_eSuit = ECardSuit::SPADES;
    int m_iPoint = 1;
    friend bool operator==(const SPokerCard&, const SPokerCard&) = default;
};

}  // namespace Bonus03
