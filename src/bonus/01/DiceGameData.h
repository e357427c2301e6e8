#pragma once
#include <cstdint>
#include <memory>

#include "base/Callback.h"

namespace Bonus01 {

enum class BET_X2 { NOBET = 0, ODD = 1, EVEN = 2, COUNT = 3 };
enum class BET_X6 { NOBET = 0, DICE_1 = 1, DICE_2 = 2, DICE_3 = 3, DICE_4 = 4, DICE_5 = 5, DICE_6 = 6, COUNT = 7 };
enum class GuessType { X2 = 0, X6 = 1, COUNT = 2 };
enum class BUTTON {
    ODD = 0,
    EVEN = 1,
    DICE1 = 2,
    DICE2 = 3,
    DICE3 = 4,
    DICE4 = 5,
    DICE5 = 6,
    DICE6 = 7,
    START = 8,
    COUNT = 9
};
enum class TEXT { SCORE_VALUE = 0, COUNT = 1 };
enum class IMAGE { X2 = 0, X6 = 1, COUNT = 2 };

/// The state of one dice game: the player's choice of the turn, the score so far and the packet's figures. Made on
/// first use and dropped with the game object, so every game starts fresh.
class DiceGameData {
public:
    static DiceGameData& Instance();
    static void Destroy();

    base::Callback<> DataUpdate;  // The score changed (the view's score text listens).
    BET_X2 m_X2Bet = BET_X2::NOBET;
    BET_X6 m_X6Bet = BET_X6::NOBET;
    int32_t m_iPlayerScore = 0;
    int32_t m_iBet = 0;
    int32_t m_iFinalScore = 0;
    int m_iFinalOdds = 0;
};

}  // namespace Bonus01
