/*
 * Evaluates the forty lines of each board and chooses the pictures the cells show. For the wins,
 * evaluate reads each line's symbols through m_LineRule, checkIcon finds the run from reel 0, and
 * pay looks up its factor. For the pictures, combine or fillRandom gives each unset cell a symbol,
 * size and piece, which spriteIndex turns into a sprite number. Both fillers walk the cells reel
 * by reel from the top and use the `set` flag to keep one giant symbol from taking another's
 * cells.
 */
#include "games/023/rules/Rules.h"

#include "base/Pays.h"

namespace GameService023 {

// k counts the cells after the first, so three in a row is k = 2 and reads row 1: symbol 3 at a
// bet of 100 pays 0.5 × 100 = 50.
int32_t GameRule::pay(int symbol, int k, int32_t bet) {
    if (symbol < 0 || symbol > 6 || k < 1 || k > 4) return 0;
    return base::factorPay(m_fAryWinRule[size_t(k - 1)][size_t(symbol)], bet);
}

// y grows upwards, so lower rows have smaller values. Cell 9 is reel 2, row 1, at (0, 80).
LinePoint GameRule::cellCentre(int cell) {
    const int reel = cell / kRows, row = cell % kRows;
    return {-308.0f + 154.0f * float(reel), 194.0f - 114.0f * float(row)};
}

const std::array<std::vector<LinePoint>, kLines>& GameRule::m_VecAryLinePos() {
    // Lines 0 to 3 keep their drawn points; the others run from a point left of reel 0 through the centres of their
    // cells: lines 4 to 11 (one turn) through reel 0 and the cells where they turn to a point right of reel 4, lines
    // 12 to 19 through all five centres, ending on reel 4's, and lines 20 to 39 through all five and on to the right.
    static const auto table = [] {
        std::array<std::vector<LinePoint>, kLines> lines;
        lines[0] = {{-438, 35}, {-308, 80}, {385, 80}};
        lines[1] = {{-404, 2.3f}, {-308, -34}, {385, -34}};
        lines[2] = {{-438, 167}, {-308, 194}, {385, 194}};
        lines[3] = {{-438, -225}, {-308, -148}, {385, -148}};
        for (int line = 4; line < kLines; ++line) {
            const auto& cells = m_LineRule[size_t(line)];
            auto& points = lines[size_t(line)];
            const auto rowOf = [&](int reel) { return cells[size_t(reel)] % kRows; };
            points.push_back({-438.0f, cellCentre(cells[0]).y});
            for (int reel = 0; reel < kReels; ++reel) {
                const bool turns = (reel > 0 && rowOf(reel - 1) != rowOf(reel)) ||
                                   (reel + 1 < kReels && rowOf(reel + 1) != rowOf(reel));
                if (line >= 12 || reel == 0 || turns) points.push_back(cellCentre(cells[size_t(reel)]));
            }
            if (line < 12 || line >= 20) points.push_back({385.0f, cellCentre(cells[kReels - 1]).y});
        }
        return lines;
    }();
    return table;
}

LineCheck::LinePay LineCheck::checkIcon(const std::array<int, kReels>& s, int32_t bet) {
    int t = s[0];
    if (t == BONUS_TYPE || t == FREE_TYPE || t < 0 || t > kMaxSymbol) return {};
    // w counts the wilds that follow a leading wild, so the wild run can be priced apart from the
    // symbol it may turn into.
    int w = 0;
    if (t == WILD_TYPE)
        while (w < 4 && s[size_t(w + 1)] == WILD_TYPE) ++w;
    const auto lowRun = [](int symbol) { return symbol >= 0 && symbol <= 2; };
    // k is the number of cells matched after reel 0. `required` is the least k that can pay: 1 for
    // symbols 0 to 2, which have a factor for two in a row, and 2 for the others.
    int k = 0;
    int required = 2;
    for (;;) {
        if (k == kReels - 1) {
            required = lowRun(t) ? 1 : 2;
            break;
        }
        const int n = s[size_t(k + 1)];
        // The wild does not stand in for the bonus or free-game symbol, so either one ends the
        // run.
        if (n == BONUS_TYPE || n == FREE_TYPE) {
            required = lowRun(t) ? 1 : 2;
            break;
        }
        if (n == t || n == WILD_TYPE) {
            ++k;
        } else if (t == WILD_TYPE) {
            // Leading wilds take on the first other symbol they meet, and the run goes on as that
            // symbol.
            t = n;  // a symbol outside the table pays 0 below
            ++k;
        } else {
            required = t == 1 || t == 2 ? 1 : 2;
            break;
        }
    }
    if (k < required) return {};
    // w is also 0 for a single leading wild, which earns nothing by itself and only lengthens the
    // next symbol's run.
    if (w == 0) {
        const int32_t d = GameRule::pay(t, k, bet);
        return d > 0 ? LinePay{d, k + 1} : LinePay{};
    }
    const int32_t c = GameRule::pay(WILD_TYPE, w, bet);
    const int32_t d = GameRule::pay(t, k, bet);
    // The line pays the better of the wild run and the whole run, with a tie going to the whole
    // run. At a bet of 100, 0 0 0 0 6 gives 200 for four wilds against 80 for five of symbol 6, so
    // four cells win; 0 0 0 0 3 gives 200 against 300, so all five do.
    if (c > d) return {c, w + 1};
    return {d, k + 1};
}

std::shared_ptr<AllWinData> LineCheck::evaluate(int32_t bet, const ResultData& result) {
    if (result.m_iListAryIconData.empty()) return nullptr;
    auto all = std::make_shared<AllWinData>();
    all->m_ResultData = result;
    const Board& first = result.m_iListAryIconData.front();
    const bool several = result.m_iListAryIconData.size() > 1;
    for (size_t b = 0; b < result.m_iListAryIconData.size(); ++b) {
        const Board& board = result.m_iListAryIconData[b];
        SingleWinData record;
        if (b == 0) {
            for (int cell = 0; cell < kCells; ++cell)
                if (first[size_t(cell)] == BONUS_TYPE) record.m_listAryiBonusUnit.push_back(cell);
            record.m_bBonus = record.m_listAryiBonusUnit.size() > 3;
        }
        // Reads the first board, not the current one, so every record carries the cells that won
        // the free games.
        for (int cell = 0; cell < kCells; ++cell)
            if (first[size_t(cell)] == FREE_TYPE) record.m_listAryiFreeUnit.push_back(cell);
        for (int line = 0; line < kLines; ++line) {
            const auto& cells = GameRule::m_LineRule[size_t(line)];
            std::array<int, kReels> s{};
            for (int reel = 0; reel < kReels; ++reel) s[size_t(reel)] = board[size_t(cells[size_t(reel)])];
            const LinePay pay = checkIcon(s, bet);
            if (pay.cells == 0) continue;
            base::addPay(record.WinScore, pay.score);
            for (int reel = 0; reel < pay.cells; ++reel) record.m_listAryiWinUnit.push_back(cells[size_t(reel)]);
            record.m_list_iLine.push_back(line);
        }
        // With free games, even a board without a win gets its record, which keeps record b in
        // step with board b.
        if (several || record.m_bBonus || !record.m_listAryiWinUnit.empty())
            all->m_WinData.m_listSingleWinData.push_back(std::move(record));
    }
    for (const SingleWinData& record : all->m_WinData.m_listSingleWinData)
        base::addPay(all->AllWinScore, record.WinScore);
    if (all->m_WinData.m_listSingleWinData.empty()) return nullptr;
    return all;
}

void LineCheck::CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback) {
    auto wins = evaluate(bet, result);
    if (callback) callback(std::move(wins));
}

// ---- Giant symbols ----

namespace {

bool anySet(const Units& u, std::initializer_list<int> cells) {
    for (int c : cells)
        if (u[size_t(c)].set) return true;
    return false;
}

bool allEqual(const Board& b, int s, std::initializer_list<int> cells) {
    for (int c : cells)
        if (b[size_t(c)] != s) return false;
    return true;
}

/// An n × n block from cell i (its top-left), pieces counted row by row.
void block(Units& u, int i, int s, int n) {
    // Cells run down the reels while pieces run along the rows: with n = 3, dx = 1 and dy = 2,
    // cell i + 6 gets piece 7. The caller must have checked that the block fits the board; units
    // already set are overwritten, which is how a block grows from 2 to 3 to 4.
    for (int dx = 0; dx < n; ++dx)
        for (int dy = 0; dy < n; ++dy) u[size_t(i + 4 * dx + dy)].SetUnit(s, n - 1, dx + n * dy);
}

}  // namespace

void combine(Units& u, const Board& board) {
    for (int i = 0; i < kCells; ++i) {
        if (u[size_t(i)].set) continue;
        const int s = board[size_t(i)];
        const int a = i % kRows;
        // Starts as a single cell, which stands if nothing larger fits.
        u[size_t(i)].SetUnit(s, 0, 0);
        if (i + 4 < kCells && a <= 2 && allEqual(board, s, {i + 4, i + 1, i + 5})) {
            // Equal symbols are not enough: a neighbour may already belong to an earlier giant
            // symbol, and taking it would tear that picture.
            if (anySet(u, {i + 4, i + 1, i + 5})) continue;
            block(u, i, s, 2);
            // The bounds on row and reel come first, so the indexes up to i + 10 are not read
            // outside the board.
            if (a <= 1 && i + 8 < kCells && allEqual(board, s, {i + 8, i + 9, i + 10, i + 2, i + 6})) {
                if (anySet(u, {i + 8, i + 9, i + 2, i + 6, i + 10})) continue;
                block(u, i, s, 3);
                if (a == 0 && i + 12 < kCells &&
                    allEqual(board, s, {i + 12, i + 13, i + 14, i + 15, i + 3, i + 7, i + 11}) &&
                    !anySet(u, {i + 12, i + 13, i + 14, i + 3, i + 7, i + 11, i + 15}))
                    block(u, i, s, 4);
                continue;
            }
            // Three wide and two high: the part of a 3 × 3 that the window's top or bottom edge cuts.
            if (i + 9 < kCells && allEqual(board, s, {i + 8, i + 9}) && !anySet(u, {i + 8, i + 9}) && a != 1) {
                // At the top edge the lower two rows of the 3 × 3 show, pieces 3 to 8; from row 2
                // the upper two show, pieces 0 to 5. Row 1 is left out because such a pair touches
                // neither edge.
                const int from = a == 0 ? 3 : 0;
                for (int dx = 0; dx < 3; ++dx) {
                    u[size_t(i + 4 * dx)].SetUnit(s, 2, from + dx);
                    u[size_t(i + 4 * dx + 1)].SetUnit(s, 2, from + 3 + dx);
                }
            }
            continue;
        }
        // A run along the top or bottom edge: the visible row of a symbol the edge cuts.
        if (i + 4 < kCells && board[size_t(i + 4)] == s && !u[size_t(i + 4)].set && (a == 0 || a == 3)) {
            int n = 2;
            if (i + 8 < kCells && board[size_t(i + 8)] == s) n = 3;
            if (n == 3 && i + 12 < kCells && board[size_t(i + 12)] == s) n = 4;
            const int row = a == 0 ? n - 1 : 0;  // the picture's bottom row at the top edge, its top row at the bottom
            // Three equal symbols along the top row get pieces 6, 7 and 8 of a 3 × 3; along the
            // bottom row they get 0, 1 and 2.
            for (int dx = 0; dx < n; ++dx) u[size_t(i + 4 * dx)].SetUnit(s, n - 1, n * row + dx);
        }
    }
}

int spriteIndex(const Unit& unit) {
    const int s = unit.m_iIcon, size = unit.m_iSize, piece = unit.m_iIndex;
    if (s < 0 || s > kMaxSymbol || size < 0 || size > 3 || piece < 0 || piece >= (size + 1) * (size + 1)) return -1;
    // The size is ignored for the bonus symbol, so a single cell shows piece 0 of its 2 × 2.
    if (s == kBonusSymbol) return piece < 4 ? 210 + piece : -1;
    if (s == kFreeSymbol) return 214 + kSizeStart[size_t(size)] + piece;
    // Sizes 1, 4, 9 and 16 make up the thirty pictures of a symbol. Symbol 3 at size 2, piece 4 is
    // 90 + 5 + 4 = 99.
    return s * 30 + kSizeStart[size_t(size)] + piece;
}

void fillRandom(Units& u, const std::function<int(int)>& uniform) {
    for (int i = 0; i < kCells; ++i) {
        if (u[size_t(i)].set) continue;
        const int a = i % kRows;
        const int r = uniform(101);
        // Of the 101 draws, 50 give a single cell, 45 a 2 × 2, 4 a 3 × 3 and 2 a 4 × 4. This is
        // the largest size to try; without room the symbol stays at the last size that fitted.
        const int size = r < 50 ? 0 : r < 95 ? 1 : r < 99 ? 2 : 3;
        const int q = uniform(51);
        const int s = q < 48 ? uniform(7) : q == 48 ? kBonusSymbol : q == 49 ? kFreeSymbol : kWild;
        u[size_t(i)].SetUnit(s, size, 0);
        // Cell i is not among those tested, since it has just been set itself.
        const bool room2 = a <= 2 && i + 4 < kCells && !anySet(u, {i + 4, i + 1, i + 5});
        // Bonus and free-game symbols become 2 × 2 whatever size was drawn, and never grow beyond
        // that.
        if ((s == kBonusSymbol || s == kFreeSymbol || size >= 1) && room2) {
            block(u, i, s, 2);
            if (s != kBonusSymbol && s != kFreeSymbol && i + 8 < kCells && a <= 1 && size >= 2 &&
                !anySet(u, {i + 8, i + 9, i + 2, i + 6, i + 10})) {
                block(u, i, s, 3);
                if (i + 12 < kCells && a == 0 && size == 3 &&
                    !anySet(u, {i + 12, i + 13, i + 14, i + 3, i + 7, i + 11, i + 15}))
                    block(u, i, s, 4);
            }
            continue;
        }
        // Replaces the symbol drawn above with one from 0 to 6, so a bonus or free-game symbol
        // without room for its 2 × 2 does not appear as a single cell.
        u[size_t(i)].SetUnit(uniform(7), 0, 0);
    }
}

}  // namespace GameService023
