#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/BigWinRule.h"

/// Game 033's board, tables and win evaluation: three reels and one line across their centres. A board is three
/// cells (the centre of the left, middle and right reel). Symbols 1 to 6 pay three of a kind; the wild 1 and the
/// bull 7 (middle reel only) stand for any symbol; sevens, bars with the seven 3 and bars pay their mixes. A bull
/// with a wild on the right reel respins the middle reel into a multiplying wild (the board's rate); the boards
/// after the first are the free spins the filled bull meter gives, each paid times its place in the free game.
/// Plain C++ on base, shared with the practice server.
namespace GameService033 {

inline constexpr int kCells = 3;
/// Cell values 0 to 7 are the symbols and the empty line; 8 to 15 are out of range; 16 and above are no symbol.
inline constexpr int kIconTypes = 8;
inline constexpr int kWild = 1;
inline constexpr int kBull = 7;
/// A cell above this is no symbol: the reel rests with the line between two pictures.
inline constexpr int kHighestCode = 15;
/// The energy meter's cells: a full meter starts the free game.
inline constexpr int kMeterCells = 10;
/// The multiplying wilds a respin may turn the middle reel into, by rate.
inline constexpr std::array<int, 3> kRespinRates{5, 7, 10};
/// A win of at least 30 times the bet counts as a big win on the server's records; the machine shows no big win.
inline constexpr base::BigWinRule kBigWin{30};

using Board = std::array<int, kCells>;

/// The fixed tables of the game.
struct GameRule {
    static constexpr int ICON_TYPE = kIconTypes;
    static constexpr int MAX_UNIT = kCells;
    static constexpr int BAR_UNIT = 3;
    static constexpr int BAR_INSIDE_UNIT = 1;
    static constexpr int ALL_SEVEN_RATE = 2;
    static constexpr int BAR_123_RATE = 1;
    static constexpr float BAR_1237_RATE = 1.5f;
    /// The one line: cells 0, 1 and 2.
    static constexpr std::array<std::array<int, kCells>, 1> m_LineRule{{{0, 1, 2}}};
    /// Three of a kind of symbols 1 to 6, in multiples of the bet.
    static constexpr std::array<float, 6> m_fAryWinRule{20, 10, 6, 4, 3, 2};

    /// Three of a kind of `symbol` at the bet: the rate × bet in single precision, cut toward zero; 0 for a value
    /// without a column (the bull, the empty line, a value out of range).
    static int32_t getScore(int symbol, int32_t bet);
};

/// A spin's boards: board 0 the spin's own, then one per free spin, each with its rate.
struct ResultData {
    std::vector<Board> m_iListAryIconData;
    std::vector<int> m_iListRate;
    /// The first two reels promise a win: the right reel runs longer.
    bool m_bPreRepot = false;
    bool m_bBull = false;
    /// The bull meter after the spin (0 to 10).
    uint8_t m_byCount = 0;
};

/// One board's evaluation.
struct SingleWinData {
    int32_t WinScore = 0;
    int m_iRate = 0;
    bool m_bWin = false;
    /// Three of a kind of the wild or a seven.
    bool m_bBigWin = false;
    /// The bull on the middle reel.
    bool m_bBull = false;
    bool m_bFreeGame = false;
    /// The bull with a wild on the right reel: the middle reel respins into a multiplying wild.
    bool m_bRespin = false;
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
    enum class EWINSTATE { NONE = 0, THREE = 1, ALL_7 = 2, BAR_123 = 3, BAR_1237 = 4 };
    using ActionCallBack = std::function<void(std::shared_ptr<AllWinData>)>;

    /// The cells after the first that must agree with it.
    static constexpr int WIN_COUNT = 2;

    /// Evaluates every board for the bet and calls back before returning: with the wins, or with none when no
    /// board is listed (a spin without free spins lists its board only when it pays).
    void CheckData(int32_t bet, const ResultData& result, const ActionCallBack& callback);
    /// The same, answered.
    static std::shared_ptr<AllWinData> evaluate(int32_t bet, const ResultData& result);

    /// One board's line and bull flags, before its multiplier; `state` the combination found.
    static SingleWinData checkBoard(const Board& board, int32_t bet, EWINSTATE* state = nullptr);
    /// The multiplier of board `index` of a result of `boards` boards with that rate: its place in the free game,
    /// or board 0's rate.
    static int multiplierOf(int index, int boards, int rate) { return boards > 1 && index > 0 ? index : rate; }
};

/// The right reel runs longer when board 0's first two cells promise a win.
bool preReportOf(const Board& board);
/// The multiplying wild picture (7, 8, 9) of a respin's rate; 0, the plain wild, for any other rate.
int wildPictureOf(int rate);

}  // namespace GameService033
