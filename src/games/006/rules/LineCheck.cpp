#include "games/006/rules/LineCheck.h"

#include <algorithm>
#include <cstdint>

namespace GameService006 {

namespace {
constexpr int kPayColumns = 9;  // symbols 0 to 7 and the scatter
constexpr int kPayRows = 3;     // three, four and five of a kind
}  // namespace

int LineCheck::getScore(int symbol, int k, int32_t bet) {
    if (symbol < 0 || symbol >= kPayColumns) return 0;
    const int row = std::clamp(k - WIN_COUNT, 0, kPayRows - 1);
    const float unit = static_cast<float>(bet / GameRule::MIN_BET);
    const float pay = GameRule::g_fAryWinRule[row][symbol] * unit;
    // A pay beyond what 32 bits hold (a bet no table takes) stays at their greatest.
    if (pay >= 2147483648.0f) return INT32_MAX;
    return pay <= 0 ? 0 : static_cast<int>(pay);
}

void LineCheck::CheckData(const Board& iAryIconData, int32_t iBetMoney, CheckEndCallBack callback) {
    if (!m_CallBack) m_CallBack = std::move(callback);
    m_bBonus = false;
    m_iBetMoney = iBetMoney;
    m_iAryIconData = iAryIconData;
    m_listLineData.clear();
    CheckScatter();
    for (int line = 0; line < kLines; ++line) CheckNextLine(line);
    if (m_CallBack) m_CallBack(m_listLineData, m_bBonus);
}

void LineCheck::CheckScatter() {
    LineData record;
    for (int cell = 0; cell < GameRule::MAX_UNIT; ++cell)
        if (m_iAryIconData[size_t(cell)] == SCATTER_TYPE) record.iAryUnitData.push_back(cell);
    const int count = static_cast<int>(record.iAryUnitData.size());
    if (count < SCATTER_COUNT) return;
    record.iLine = -1;
    record.iIcon = SCATTER_TYPE;
    // More scatters than the table has a row for pay as the most it has.
    record.iScore = getScore(SCATTER_TYPE, std::min(count, MAX_UNIT) - 1, m_iBetMoney);
    m_listLineData.push_back(std::move(record));
}

void LineCheck::CheckNextLine(int line) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    for (int i = 0; i < MAX_UNIT; ++i) m_LineIconData[size_t(i)] = m_iAryIconData[size_t(cells[size_t(i)])];
    CheckIcon(line);
}

void LineCheck::CheckIcon(int line) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    const int symbol = m_LineIconData[0];
    if (symbol == SCATTER_TYPE) return;
    int run = 1;
    while (run < MAX_UNIT && m_LineIconData[size_t(run)] == symbol) ++run;
    if (run <= WIN_COUNT) return;
    // A symbol the game does not know has no pay column: its run pays nothing and shows nothing.
    if (symbol < 0 || symbol > BONUS_TYPE) return;
    LineData record;
    record.iLine = line;
    record.iIcon = symbol;
    record.iAryUnitData.assign(cells.begin(), cells.begin() + run);
    if (symbol == BONUS_TYPE)
        m_bBonus = true;
    else
        record.iScore = getScore(symbol, run - 1, m_iBetMoney);
    m_listLineData.push_back(std::move(record));
}

int64_t LineCheck::totalScore() const {
    int64_t sum = 0;
    for (const LineData& record : m_listLineData) sum += record.iScore;
    return sum;
}

}  // namespace GameService006
