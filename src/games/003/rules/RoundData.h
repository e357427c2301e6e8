#pragma once
#include <cstdint>
#include <vector>

#include "games/003/rules/Board.h"

namespace GameService003 {

/// One paying combination: its cells reel by reel (each reel top to bottom), the symbol each shows (the paying
/// symbol or the wild) and what it pays in coins.
struct m_sLineInfo {
    std::vector<int> m_linePos;
    std::vector<int> m_lineIconNum;
    int64_t m_lineEarn = 0;
};

/// The ways evaluation of one board at one total bet, done when it is made.
///
/// Every symbol of reel 0 (every paying symbol and the wild when reel 0 shows a wild) runs left to right over the
/// reels that show it or the wild; three reels or more with at least one real instance pay its rate, the wild alone
/// pays only over all five reels. Each symbol pays once. Sums are kept unscaled (bet × rate × ways, in 64 bits) and
/// divided by 10 at the end: the total may exceed the sum of the combinations' own (divided) wins, and the server
/// pays that total.
class RoundData {
public:
    RoundData(const Board& board, int64_t bet);

    const std::vector<m_sLineInfo>& listReturnAllLine() const { return m_listReturnAllLine; }
    const std::vector<int>& m_listBonusPos() const { return m_bonusPos; }
    /// The spin's win: the unscaled sum ÷ 10.
    int64_t totalWin() const { return m_iTotalEarn / 10; }
    /// Ways of the last combination paid.
    int64_t m_iTotalLine() const { return m_totalLine; }
    bool _bHasDone() const { return m_bHasDone; }
    /// The board by column, then row.
    int result(int column, int row) const { return m_result[column][row]; }
    /// The evaluated board equals `board`.
    bool checkDisk(const Board& board) const;

private:
    static constexpr int kNoRealSymbol = 99;

    void checkLatter(int target);
    void countScore(int target);

    int m_result[kColumns][kRows]{};
    int64_t m_bet;
    std::vector<m_sLineInfo> m_listReturnAllLine;
    std::vector<int> m_bonusPos;
    int64_t m_iTotalEarn = 0;
    int64_t m_totalLine = 0;
    int m_last = kNoRealSymbol;
    bool m_bHasDone = false;
    std::vector<int> m_scoreTemp, m_scorePos, m_iconNumber, m_hasConnection;
};

}  // namespace GameService003
