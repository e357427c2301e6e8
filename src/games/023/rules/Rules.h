#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/BigWinRule.h"
#include "games/common/rules/LinePoint.h"

/// Game 023's boards, tables and win evaluation: five reels of four rows, forty lines that pay from the left, the
/// wild 0, the bonus symbol 7 (more than three on the spin's board win the wheel bonus) and the free-game symbol 8.
/// Equal symbols that fill a square are drawn as one giant symbol (`combine`). Plain C++ on base, shared with the
/// practice server.
namespace GameService023 {

inline constexpr int kReels = 5;
inline constexpr int kRows = 4;
inline constexpr int kCells = kReels * kRows;
inline constexpr int kLines = 40;
inline constexpr int kSymbols = 9;
inline constexpr int kWild = 0;
inline constexpr int kBonusSymbol = 7;
inline constexpr int kFreeSymbol = 8;
inline constexpr int kMaxSymbol = kSymbols - 1;
/// The big win: the panel's win of at least 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// A board in cell order: cell = 4 × reel + row, row 0 on top.
using Board = std::array<int, kCells>;

inline constexpr int cellIndex(int reel, int row) {
    return reel * kRows + row;
}

using GameRules::LinePoint;

/// The fixed tables of the game.
struct GameRule {
    static constexpr int ICON_TYPE = kSymbols;
    static constexpr int MAX_UNIT = kCells;
    static constexpr int BAR_UNIT = kReels;
    static constexpr int BAR_INSIDE_UNIT = kRows;

    /// Each line's five cells from reel 0 to reel 4.
    static constexpr std::array<std::array<int, kReels>, kLines> m_LineRule{{
        {1, 5, 9, 13, 17},  {2, 6, 10, 14, 18}, {0, 4, 8, 12, 16},  {3, 7, 11, 15, 19}, {0, 4, 9, 13, 17},
        {1, 5, 8, 12, 16},  {0, 4, 8, 13, 17},  {1, 5, 9, 12, 16},  {1, 5, 10, 14, 18}, {2, 6, 9, 13, 17},
        {1, 5, 9, 14, 18},  {2, 6, 10, 13, 17}, {2, 6, 11, 15, 19}, {3, 7, 10, 14, 18}, {2, 6, 10, 15, 19},
        {3, 7, 11, 14, 18}, {0, 4, 9, 14, 18},  {2, 6, 9, 12, 16},  {1, 5, 10, 15, 19}, {3, 7, 10, 13, 17},
        {0, 5, 10, 14, 18}, {2, 5, 8, 12, 16},  {0, 4, 8, 13, 18},  {2, 6, 10, 13, 16}, {1, 6, 11, 15, 19},
        {3, 6, 9, 13, 17},  {1, 5, 9, 14, 19},  {3, 7, 11, 14, 17}, {0, 5, 9, 13, 16},  {1, 4, 8, 12, 17},
        {1, 6, 10, 14, 17}, {2, 5, 9, 13, 18},  {2, 7, 11, 15, 18}, {3, 6, 10, 14, 19}, {0, 5, 8, 13, 16},
        {1, 4, 9, 12, 17},  {1, 6, 9, 14, 17},  {2, 5, 10, 13, 18}, {2, 7, 10, 15, 18}, {3, 6, 11, 14, 19},
    }};
    /// Multiples of the total bet: row r for r + 2 in a row, one column per symbol 0 to 6.
    static constexpr std::array<std::array<float, 7>, 4> m_fAryWinRule{{
        {0.4f, 0.3f, 0.2f, 0, 0, 0, 0},
        {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.1f},
        {2.0f, 1.6f, 1.5f, 1.0f, 0.8f, 0.5f, 0.3f},
        {6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.5f, 0.8f},
    }};

    /// The pay of k + 1 in a row of `symbol` (k = 1 to 4) at a total bet, truncated; 0 for a symbol that has no
    /// column (the bonus and free-game symbols, and anything outside 0 to 6).
    static int32_t pay(int symbol, int k, int32_t bet);
    /// Each line's polyline, left end to right end, through the centres of its cells.
    static const std::array<std::vector<LinePoint>, kLines>& m_VecAryLinePos();
    /// The centre of a cell in the line layer's space.
    static LinePoint cellCentre(int cell);
};

/// The boards of one spin: entry 0 the spin's own, entries 1 onwards its free games; and the wheel-bonus bytes.
struct ResultData {
    std::vector<Board> m_iListAryIconData;
    std::optional<std::vector<uint8_t>> m_btBonusData;
};

/// The win of one board.
struct SingleWinData {
    int32_t WinScore = 0;
    /// The winning cells, line by line, each line's from reel 0; a cell stands once per winning line through it.
    std::vector<int> m_listAryiWinUnit;
    std::vector<int> m_list_iLine;
    /// Board 0's free-game cells (for every board) and bonus cells (for board 0 only).
    std::vector<int> m_listAryiFreeUnit;
    std::vector<int> m_listAryiBonusUnit;
    bool m_bBonus = false;
};

struct WinData {
    std::vector<SingleWinData> m_listSingleWinData;
};

struct AllWinData {
    int32_t AllWinScore = 0;
    ResultData m_ResultData;
    WinData m_WinData;
};

/// The client's evaluation of a spin, which the dealer shares to the coin.
class LineCheck {
public:
    static constexpr int WILD_TYPE = kWild;
    static constexpr int BONUS_TYPE = kBonusSymbol;
    static constexpr int FREE_TYPE = kFreeSymbol;
    static constexpr int MAX_UNIT = kReels;

    using ActionCallBack = std::function<void(std::shared_ptr<AllWinData>)>;

    void Initial() {}
    /// Evaluates every board for the total bet and calls back, before returning, with the wins or with none.
    void CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback);
    /// The same, answered: one record per board when free-game boards follow, else board 0's record when it won
    /// anything or the bonus; none without a record.
    static std::shared_ptr<AllWinData> evaluate(int32_t bet, const ResultData& result);
    /// One line's five symbols (reel 0 first): its pay, and the number of its winning cells from reel 0 (0: none).
    struct LinePay {
        int32_t score = 0;
        int cells = 0;
    };
    static LinePay checkIcon(const std::array<int, kReels>& s, int32_t bet);
};

/// What a cell draws: its symbol, the size of its giant symbol (0 one cell; n − 1 for n × n) and the piece of that
/// picture it shows, counted row by row from the picture's top left.
struct Unit {
    int m_iIcon = 0;
    int m_iSize = 0;
    int m_iIndex = 0;
    bool set = false;
    void SetUnit(int icon, int size, int index) {
        m_iIcon = icon;
        m_iSize = size;
        m_iIndex = index;
        set = true;
    }
    bool operator==(const Unit&) const = default;
};
using Units = std::array<Unit, kCells>;

/// The first picture of each size within a symbol's thirty, and for a giant size the pieces above its bottom row.
inline constexpr std::array<int, 4> kSizeStart{0, 1, 5, 14};
inline constexpr std::array<int, 4> kIndexCount{1, 2, 6, 12};
/// The number of sprites the reels show: thirty for each symbol 0 to 6 and 8, four for the bonus symbol.
inline constexpr int kSpriteCount = 244;

/// Fills the cells of `units` not yet set from `board`, combining squares and edge runs into giant symbols.
void combine(Units& units, const Board& board);
/// The reels' sprite number of a cell's drawing; −1 for a symbol that has none.
int spriteIndex(const Unit& unit);
/// Fills the cells not yet set at random (random big symbols too); `uniform(n)` draws 0 to n − 1.
void fillRandom(Units& units, const std::function<int(int)>& uniform);

}  // namespace GameService023
