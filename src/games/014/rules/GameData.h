#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/014/rules/Board.h"

namespace GameService014 {

/// Path pay factors by path length (3 to 6 cells) and symbol (1 to 8), times the bet.
inline constexpr std::array<std::array<float, 8>, 4> g_arrfWinRule{{
    {2.4f, 1.6f, 1.0f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f},
    {6.0f, 4.0f, 2.5f, 1.5f, 1.2f, 1.0f, 0.8f, 0.5f},
    {15.0f, 10.0f, 6.0f, 4.0f, 3.0f, 2.5f, 2.0f, 1.2f},
    {36.0f, 25.0f, 15.0f, 10.0f, 8.0f, 6.0f, 5.0f, 3.0f},
}};
/// Scatter pay factors by scatter count, 3 to 10, times the bet.
inline constexpr std::array<float, 8> g_arrfScatter{0.8f, 1.6f, 3.0f, 6.0f, 10.0f, 20.0f, 40.0f, 100.0f};

/// The pay of a factor at a bet: in single precision, truncated towards zero.
int64_t payOf(float factor, int64_t bet);
/// The pay of one path of `cells` (3 to 6) cells of `symbol` (1 to 8).
int64_t pathPay(int symbol, int cells, int64_t bet);
/// The pay of `count` scatters: none below three or above ten.
int64_t scatterPay(int count, int64_t bet);

/// The evaluator of a stopped board. Its wins, in order: the scatters (three or more anywhere), then the paths from
/// reel 0's top cell, then those from its lower cell. A path runs through equal symbols (or wilds) in touching
/// cells of consecutive reels from reel 0 and is paid at its longest, from three cells on; every distinct path pays
/// on its own (ways). A cell of reel 0 or 1 touches every row of the next reel, one in row i of reels 2 to 4 rows i
/// and i + 1. No path starts on a wild or a scatter. Bonus symbols pay nothing; a bonus path through all six reels
/// is a win of pay −1. A win is the list of the cells it reached (a cell once for each time it is reached), and its
/// pay stands at the same index.
class LineCheck {
public:
    using CheckEndCallBack = std::function<void(const std::vector<std::vector<int>>&, const std::vector<int64_t>&)>;
    static constexpr int64_t kBonusPay = -1;

    /// The whole evaluation; the callback, taken on the first call that gives one, is kept and receives the wins
    /// and their pays. The board's reels must hold the staircase's rows and no more scatters than the table knows.
    void CheckData(int64_t bet, const Reels& board, CheckEndCallBack callback = {});

    const std::vector<std::vector<int>>& wins() const { return m_listLineResult; }
    const std::vector<int64_t>& scores() const { return m_listScore; }
    /// The sum of the wins' pays (the bonus left out).
    int64_t total() const;
    bool bonus() const;
    int scatterCount() const { return m_iScatterCount; }

private:
    void CheckScatter(const Reels& board);
    void CheckLine(const Reels& board);
    bool CheckNextLine(const Reels& board, int symbol, int reel, int row, const std::vector<int>& path);
    void getScore(int symbol, int count);
    void scorePath(int symbol, const std::vector<int>& path);

    std::vector<std::vector<int>> m_listLineResult;
    std::vector<int64_t> m_listScore;
    std::vector<int> m_listDataResult;
    std::vector<int> m_listScatter;
    int m_iScatterCount = 0;
    int64_t m_iBetMoney = 0;
    int64_t m_iScore = 0;
    int m_iPaths = 0;
    CheckEndCallBack m_CheckCallBack;
};

}  // namespace GameService014
