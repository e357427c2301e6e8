#pragma once
#include <cstdint>

namespace Bonus02 {

enum class EColor { RED = 0, BLUE = 1, GREEN = 2, YELLOW = 3, COUNT = 4 };

/// One colour-ball game: the pick, the drawn colour and the money at stake.
struct ColorData {
    EColor m_eSelectColor = EColor::RED;
    EColor m_eResultColor = EColor::RED;
    int32_t m_iBetMoney = 200;
    int32_t m_iFinalMoney = 1600;
    int m_iDoubleOdds = 0;
    int32_t m_iNowMoney = 0;
};

}  // namespace Bonus02
