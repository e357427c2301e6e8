/*
 * Evaluates boards and plays whole spins as pure calculation on cell values. CheckData walks the
 * fourteen lines, and checkLine splits each into runs and hands the paying ones to pay. playSpin
 * repeats that check, turns the runs into exploded cells and refills them from the supply until no
 * run pays.
 */
#include "games/018/rules/LineCheck.h"

#include <algorithm>

namespace GameService018 {

namespace {

constexpr std::array<std::array<int, BAR_UNIT>, LINE_COUNT> makeLines() {
    std::array<std::array<int, BAR_UNIT>, LINE_COUNT> lines{};
    for (int r = 0; r < BAR_COUNT; ++r)
        for (int s = 0; s < BAR_UNIT; ++s) lines[size_t(r)][size_t(s)] = cellOf(r, s);
    for (int s = 0; s < BAR_UNIT; ++s)
        for (int r = 0; r < BAR_COUNT; ++r) lines[size_t(BAR_COUNT + s)][size_t(r)] = cellOf(r, s);
    return lines;
}

}  // namespace

const std::array<std::array<int, BAR_UNIT>, LINE_COUNT> GameRule::m_LineRule = makeLines();

// The row is the run length less 4, the column the symbol: five of symbol 4 pay 5 times the bet,
// or 500 at a bet of 100.
const std::array<std::array<float, 6>, 4> GameRule::g_fAryWinRule{{
    {0.1f, 0.15f, 0.2f, 0.25f, 1.0f, 1.5f},
    {1.0f, 1.5f, 2.0f, 2.5f, 5.0f, 7.5f},
    {6.0f, 9.0f, 12.0f, 15.0f, 30.0f, 45.0f},
    {18.0f, 27.0f, 36.0f, 45.0f, 90.0f, 135.0f},
}};

int64_t LineCheck::getScore(int symbol, int length, int64_t bet) {
    if (symbol < 0 || symbol >= 6 || length < MIN_RUN || length > BAR_UNIT) return 0;
    return int64_t(GameRule::g_fAryWinRule[size_t(length - MIN_RUN)][size_t(symbol)] * float(bet));
}

void LineCheck::CheckData(const Board& board, int64_t bet, CheckCallBack callback) {
    if (!m_CheckCallBack) m_CheckCallBack = std::move(callback);
    m_bBonus = false;
    m_AryLineData.clear();
    m_iAryWildData.clear();
    m_iBetMoney = bet;
    m_iAryIconData = board;
    // A bonus wild, 14, is not listed here, although it joins runs like a plain one.
    for (int cell = 0; cell < GameService018::MAX_UNIT; ++cell)
        if (board[size_t(cell)] == WILD_TYPE) m_iAryWildData.push_back(cell);
    for (int line = 0; line < LINE_COUNT; ++line) checkLine(line);
    if (m_CheckCallBack) m_CheckCallBack(m_AryLineData, m_iAryWildData, m_bBonus);
}

// Wilds ending one run also open the next. In 1 1 6 6 2 2 2 the first 2 closes a paid run of four;
// the two wilds are kept, and the line ends with a second run of five.
void LineCheck::checkLine(int line) {
    const auto& cells = GameRule::m_LineRule[size_t(line)];
    for (int p = 0; p < BAR_UNIT; ++p) m_LineIconData[size_t(p)] = symbolOf(m_iAryIconData[size_t(cells[size_t(p)])]);
    int symbol = m_LineIconData[0];
    std::vector<int> run{cells[0]};
    int wilds = 0;  // wilds at the end of the run
    for (int p = 1; p < BAR_UNIT; ++p) {
        const int x = m_LineIconData[size_t(p)];
        if (x == WILD_TYPE) {
            run.push_back(cells[size_t(p)]);
            ++wilds;
        } else if (x == symbol) {
            run.push_back(cells[size_t(p)]);
            // A run that began with wilds takes the first real symbol it meets.
            wilds = 0;
        } else if (symbol == WILD_TYPE) {
            symbol = x;
            run.push_back(cells[size_t(p)]);
            wilds = 0;
        } else {
            // A run starting here, its trailing wilds with it, could not reach four cells.
            if (p - wilds > BAR_UNIT - MIN_RUN) break;
            if (int(run.size()) >= MIN_RUN) pay(line, symbol, run);
            run.erase(run.begin(), run.end() - wilds);
            run.push_back(cells[size_t(p)]);
            symbol = x;
            wilds = 0;
        }
    }
    // A line of seven wilds never gets a symbol and pays nothing.
    if (int(run.size()) >= MIN_RUN && symbol != WILD_TYPE) pay(line, symbol, run);
}

void LineCheck::pay(int line, int symbol, const std::vector<int>& cells) {
    LineData data;
    data.m_iAryUnitData = cells;
    data.m_iLine = line;
    data.m_iScore = getScore(symbol, int(cells.size()), m_iBetMoney);
    if (std::any_of(cells.begin(), cells.end(), [&](int c) { return isBonusVersion(m_iAryIconData[size_t(c)]); }))
        m_bBonus = true;
    m_AryLineData.push_back(std::move(data));
}

int64_t roundWin(const std::vector<LineData>& runs) {
    int64_t sum = 0;
    for (const LineData& run : runs) sum += run.m_iScore;
    return sum;
}

// Neighbours are bounded by reel and slot. Cell 8 also marks 1, 15, 7 and 9, but cell 6, the
// bottom of reel 0, does not mark 7, which is the top of reel 1.
std::array<bool, MAX_UNIT> explosionSet(const std::vector<LineData>& runs) {
    std::array<bool, MAX_UNIT> set{};
    for (const LineData& run : runs)
        for (const int cell : run.m_iAryUnitData) {
            set[size_t(cell)] = true;
            if (cell - BAR_UNIT >= 0) set[size_t(cell - BAR_UNIT)] = true;
            if (cell + BAR_UNIT < MAX_UNIT) set[size_t(cell + BAR_UNIT)] = true;
            if (cell % BAR_UNIT != 0) set[size_t(cell - 1)] = true;
            if (cell % BAR_UNIT != BAR_UNIT - 1) set[size_t(cell + 1)] = true;
        }
    return set;
}

std::vector<int> supplyOrder(const std::array<bool, MAX_UNIT>& exploded) {
    std::vector<int> order;
    for (int cell = 0; cell < MAX_UNIT; ++cell)
        if (exploded[size_t(cell)]) order.push_back(cell);
    return order;
}

// Every paid round takes supply values, so a finite supply ends the loop. If it runs out midway,
// the round's win stays counted and the board is left partly refilled.
SpinPlay playSpin(const Board& first, const std::vector<int>& supply, int64_t bet) {
    SpinPlay play;
    play.last = first;
    LineCheck check;
    for (;;) {
        check.CheckData(play.last, bet);
        if (!check.wilds().empty()) play.wilds = true;
        if (check.runs().empty()) return play;
        const int64_t win = roundWin(check.runs());
        play.roundWins.push_back(win);
        play.win += win;
        ++play.rounds;
        if (check.bonus()) ++play.bonusRounds;
        for (const int cell : supplyOrder(explosionSet(check.runs()))) {
            if (play.supplyUsed >= int(supply.size())) {
                play.complete = false;
                return play;
            }
            play.last[size_t(cell)] = supply[size_t(play.supplyUsed++)];
        }
    }
}

}  // namespace GameService018
