#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/BigWinRule.h"

/// Game 017's board, tables and win evaluation: nine one-cell reels in three rows of three, eight lines of three
/// cells, a pay for nine alike, a pay for four or more special symbols anywhere on a final board, a respin that holds
/// the specials when a 9 shows, and series of 10, 20 or 30 free games with the centre column held as sevens. Plain
/// C++ on base, shared with the practice server.
namespace GameService017 {

inline constexpr int kCells = 9;
inline constexpr int kLines = 8;
inline constexpr int kSymbols = 10;
/// Cells of a board, 0 to 8, row by row from the top left; reel k shows cell k.
using Board = std::array<int, kCells>;

/// The ordinary symbols 0 to 6 pay on lines and for nine alike; 7, 8 and 9 are special; three 8s in a line mark
/// the line without pay (and, on the spin's last board, win the free games); a 9 on a board starts its respin.
inline constexpr int kLastOrdinary = 6;
inline constexpr int kSeven = 7;
inline constexpr int kEight = 8;
inline constexpr int kRespinSymbol = 9;
/// The held seven of the free games: shown as a 7, special, never paying on a line.
inline constexpr int kLockedSeven = 153;
/// The centre column that the free games hold.
inline constexpr std::array<int, 3> kCentreLine{1, 4, 7};
/// Free games come ten a series step, at most thirty.
inline constexpr int kFreeGamesStep = 10;
inline constexpr int kFreeGamesMost = 30;
/// The special-symbol pay needs this many special cells.
inline constexpr int kSpecialsLeast = 4;
/// The big win: the panel's win of the whole spin, free games included, of at least 30 times the bet.
inline constexpr base::BigWinRule kBigWin{30};

inline constexpr bool isOrdinary(int symbol) {
    return symbol >= 0 && symbol <= kLastOrdinary;
}
inline constexpr bool isSpecial(int symbol) {
    return symbol == kSeven || symbol == kEight || symbol == kRespinSymbol || symbol == kLockedSeven;
}
/// A symbol as reels and cells show it: the held seven as a 7.
inline constexpr int shownSymbol(int symbol) {
    return symbol == kLockedSeven ? kSeven : symbol;
}

/// The fixed tables of the game.
struct GameRule {
    static constexpr int ICON_TYPE = kSymbols;
    static constexpr int MAX_UNIT = kCells;
    /// The numbers of the 9 and the 8 as the result carries them (symbol + 1).
    static constexpr int ICON_RESPIN = 10;
    static constexpr int IOCN_FREESPIN = 9;

    static constexpr std::array<std::array<int, 3>, kLines> m_LineRule{{
        {0, 1, 2},
        {3, 4, 5},
        {6, 7, 8},
        {0, 3, 6},
        {1, 4, 7},
        {2, 5, 8},
        {0, 4, 8},
        {2, 4, 6},
    }};
    /// Rates in multiples of the bet for the ordinary symbols: row 0 a line of three, row 1 nine alike.
    static constexpr std::array<std::array<float, kLastOrdinary + 1>, 2> m_fAryWinRule{{
        {0.1f, 0.2f, 0.4f, 0.8f, 1.0f, 2.5f, 5.0f},
        {5, 10, 20, 40, 50, 125, 250},
    }};
    /// The special-symbol pay in multiples of the bet, by the number of special cells (none below four).
    static constexpr std::array<float, kCells + 1> m_fAryWinDharmaRule{0, 0, 0, 0, 5, 12, 25, 50, 200, 500};

    /// A line (or, with `all`, nine alike) of an ordinary symbol at the bet: rate × bet in single precision, cut
    /// toward zero; 0 for any other symbol.
    static int32_t getScore(int symbol, bool all, int32_t bet);
    /// The special-symbol pay of `count` special cells: bet × the whole multiplier; 0 below four.
    static int32_t dharmaScore(int count, int32_t bet);
};

/// The boards of one spin in the order they are shown: the spin's board (or the boards before and after its
/// respin), then each free game's the same way.
struct ResultData {
    std::vector<Board> m_listAryiIconData;
    /// One per board: 1 a board before a respin, 0 a final board.
    std::vector<uint8_t> m_listIRespinTag;
    /// The final boards (tag 0).
    int DataCount = 0;
};

/// One board's wins and what it holds for the next roll.
struct WinData {
    int32_t m_iWinScore = 0;
    bool m_bRespin = false;
    bool m_bAll = false;
    /// The lines to show, in line order (lines of three 8s among them, unpaid).
    std::vector<int> m_list_iLine;
    /// The special cells that the special-symbol pay counted, in cell order.
    std::vector<int> m_list_Dharma;
    /// The cells to hold before the next board rolls.
    std::vector<int> m_listAryiLockUnit;
};

struct AllWinData {
    int32_t AllWinScore = 0;
    ResultData m_ResultData;
    /// One per board, in board order.
    std::vector<WinData> m_listWinData;
    bool m_bFreeSpin = false;
    int m_iFreeGameCount = 0;
};

/// The client's evaluation of a spin, which the dealer shares to the coin.
class LineCheck {
public:
    using ActionCallBack = std::function<void(std::shared_ptr<AllWinData>)>;

    void Initial() {}
    /// Evaluates every board and calls back before returning: with the record whenever the result holds a board
    /// (also when nothing won), with none when it holds none.
    void CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback);
    static std::shared_ptr<AllWinData> evaluate(int32_t bet, const ResultData& result);

    /// One board: nine alike, its lines, on a final board the special-symbol pay, on a board before a respin the
    /// cells it holds.
    static WinData checkBoard(const Board& board, bool finalBoard, int32_t bet);
    /// The free games a result's final boards give: ten for every ten beyond the spin's own.
    static int freeGameCount(int finalBoards) { return finalBoards / kFreeGamesStep * kFreeGamesStep; }
};

/// The lines of three 8s on a board.
int linesOfEights(const Board& board);
/// The free games the spin's last base board wins (the server's rule): ten for each line of three 8s, at most
/// thirty.
int freeGamesWon(const Board& lastBaseBoard);

}  // namespace GameService017
