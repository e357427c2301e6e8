#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/BigWinRule.h"
#include "games/common/rules/FiveByThree.h"
#include "games/common/rules/LinePoint.h"

/// Game 012's board, tables and win evaluation: fifteen one-cell reels in three rows of five, fifteen lines paid
/// from the left, the wild 8 and the scatter 9. A winning board holds its winning cells and respins the others from
/// the result's respin symbols while the winning grows; the last board of the chain pays. Five or more scatters on
/// the last board of the base chain give as many free games, at most eight, each a chain of its own. Plain C++ on
/// base, shared with the practice server, which plays the same chain to know how many respin symbols to send.
namespace GameService012 {

using namespace GameRules::FiveByThree;
using GameRules::LinePoint;

inline constexpr int kLines = 15;
inline constexpr int kSymbols = 10;
inline constexpr int kWild = 8;
inline constexpr int kScatter = 9;
/// The highest symbol a board of the base chain may hold.
inline constexpr int kMaxSymbol = kSymbols - 1;
/// A cell of a respin board for which the result carried no respin symbol.
inline constexpr int kEmpty = -1;
/// Free games need this many scatters on the last base board, and never number more than the most.
inline constexpr int kFreeGamesLeast = 5;
inline constexpr int kFreeGamesMost = 8;
/// The most respin symbols a round carries (its nibble count is one byte: 15 board cells and these).
inline constexpr int kMostRespinSymbols = 255 - kCells;
/// The big win: the panel's win of the whole spin, free games included, of at least 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

/// The fixed tables of the game.
struct GameRule {
    static constexpr int ICON_TYPE = kSymbols;
    static constexpr int MAX_UNIT = kCells;
    static constexpr int BAR_UNIT = kCells;
    static constexpr int BAR_INSIDE_UNIT = 1;

    /// Each line's five cells from the left column to the right.
    static constexpr const std::array<std::array<int, kColumns>, kLines>& m_LineRule = kFifteenLines;
    /// Rates in multiples of the bet: rows for runs of three, four and five cells, one column per paying symbol.
    static constexpr std::array<std::array<float, 8>, 3> m_fAryWinRule{{
        {2, 1, 0.5f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f},
        {4, 2, 1, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f},
        {20, 10, 5, 2.5f, 2, 1.5f, 1, 0.5f},
    }};

    /// The centres of the rows on screen, top to bottom, in the line layer's units.
    static constexpr std::array<float, kRows> m_fRowY{174, 10, -154};
    /// Each line's polyline on screen, in the line layer's units, from the left edge of the window (x = -411) to its
    /// right edge (411); only the line layer reads it.
    static const std::array<std::vector<LinePoint>, kLines>& m_VecAryLinePos();

    /// A run of `length` cells (3 to 5) of `symbol` at the bet: rate × bet in single precision, cut toward zero; 0
    /// for a symbol without a column (the wild, the scatter, an empty cell or a symbol out of range).
    static int32_t pay(int symbol, int length, int32_t bet);
};

struct ResultData {
    /// The base game's chain: entry 0 the board of the result, then the respin boards the evaluation appends.
    std::vector<Board> m_iListAryIconData;
    /// The base game's respin symbols, in the result's order.
    std::vector<int> m_ilistReIconData;
    /// One chain per free game (entry 0 its board from the result) and its respin symbols; always as many of each.
    std::vector<std::vector<Board>> m_listAryiFreeIconData;
    std::vector<std::vector<int>> m_listiFreeReIconData;
};

/// The winning cells of one board, line by line and then the scatters; a cell may stand more than once.
struct SingleWinData {
    std::vector<int> m_listAryiWinUnit;
};

/// One round (the base game or a free game): the winning cells of each board of its chain, and what its last
/// board pays with the paying lines in line order.
struct WinData {
    std::vector<SingleWinData> m_listSingleWinData;
    int32_t WinScore = 0;
    std::vector<int> m_list_iLine;
};

struct AllWinData {
    int32_t AllWinScore = 0;
    ResultData m_ResultData;
    WinData m_WinData;
    /// One per free game the evaluation counted.
    std::vector<WinData> m_AryFreeWinData;
};

/// The run of a line on a board: its symbol and its number of cells from the left.
struct LineRun {
    int symbol = 0;
    int length = 0;
};

/// The client's evaluation of a spin, which the dealer shares to the coin.
class LineCheck {
public:
    using ActionCallBack = std::function<void(std::shared_ptr<AllWinData>)>;

    static constexpr int WILD_TYPE = kWild;
    static constexpr int FREE_TYPE = kScatter;
    static constexpr int MAX_UNIT = kColumns;
    /// A run wins when it reaches beyond its first two cells.
    static constexpr int WIN_COUNT = 2;
    /// Free games need more scatters than this.
    static constexpr int FREE_COUNT = kFreeGamesLeast - 1;

    void Initial() {}
    /// Evaluates the whole spin for the bet, appending the respin boards to the result's chains, and calls back
    /// before returning: with the wins, or with none when the base board wins nothing.
    void CheckData(int32_t bet, ResultData& result, const ActionCallBack& callback);
    /// The same, answered.
    static std::shared_ptr<AllWinData> evaluate(int32_t bet, ResultData& result);

    // ---- The steps, which the dealer plays too ----
    /// The run of a line: a wild goes on any run but a scatter run (or, with `wildOnScatter`, any run); a run led
    /// by wilds takes the first other symbol as its own.
    static LineRun runOf(const Board& board, int line, bool wildOnScatter);
    /// The winning cells of a board: the runs of three cells or more, line by line; then, in the base game, every
    /// scatter in cell order when there are three or more.
    static std::vector<int> winningCells(const Board& board, bool baseGame);
    /// The next board of a chain: the winning cells keep their symbols, the others take respin symbols from
    /// `pointer` in cell order (an empty cell when none is left), the pointer moving on for each of them.
    static Board nextBoard(const Board& board, std::span<const int> winning, std::span<const int> respins,
                           size_t& pointer);
    /// How many respin symbols the next board takes: the cells that are not winning.
    static int cellsToRespin(std::span<const int> winning);
    static int scattersOn(const Board& board);
    /// The free games the last base board gives: its scatters up to eight when five or more, else 0.
    static int freeGamesOf(const Board& lastBoard);
    /// Plays one round's chain from its first board, appending the respin boards; answers its wins. The chain
    /// ends on the first board whose count of winning entries does not grow; a first board without a winning cell
    /// ends it at once (a free game still records its empty list).
    static WinData playRound(std::vector<Board>& chain, std::span<const int> respins, bool baseGame, int32_t bet);
    /// The lines that pay on a last board, added to the round's win.
    static void payBoard(const Board& board, int32_t bet, WinData& round);
};

/// The free games the result's base chain gives, played on a copy (the check that their records agree).
int expectedFreeGames(const ResultData& result);

}  // namespace GameService012
