#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Bonus07 {

/// The shooting gallery's stages: at most three, of 10, 12 and 14 boards, each with one value a board.
inline constexpr int kStageCount = 3;
inline constexpr std::array<int, kStageCount> kStageBoards = {10, 12, 14};
/// Every value a full packet carries after its head.
inline constexpr int kValueCount = 10 + 12 + 14;

/// The picture a value shows: up to 100 a fifth of it, above that a tenth plus 10, truncated (5 → 1, 100 → 20,
/// 110 → 21, 200 → 30). 0 is the arrow.
int pictureIndex(int value);
/// The value a picture stands for in the shot record: multiples of 5 up to 100, multiples of 10 above, so a value
/// off that grid comes back rounded down to it.
int recordValue(int pictureIndex);
/// One shot of the record: "stage,board,value. ".
std::string recordEntry(int stage, int board, int pictureIndex);

/// Where a stage ends in its values: the first value that repeats an earlier one (0 included).
struct StageEnd {
    int at = -1;     // the repeating shot, counted from 0; -1 when nothing repeats
    int first = -1;  // the shot it repeats
    int value = 0;   // the value as sent (0: the second arrow)
};
StageEnd stageEnd(std::span<const int> values);

/// The game's data, read from the bonus packet: the bet and the server's win of its head, and each stage's values
/// in the order of the shots. Places the packet holds no byte for stay 0 (arrows); bytes past the last stage are
/// ignored.
class ShootGameData {
public:
    /// What the view shows. The displayed score is value × bet of the first stage whose first repeat is not an
    /// arrow: later stages are never played once one has won, so they never change it.
    struct ResultData {
        int32_t m_iBet = 0;
        int32_t m_iFinalScore = 0;
        std::array<std::vector<int>, kStageCount> m_iListTarget;  // picture indices
        std::vector<std::array<int, 2>> m_iListAniTarget;         // [repeating shot, its first shot], stage order

        int32_t iBet() const { return m_iBet; }
        int32_t iFinalScore() const { return m_iFinalScore; }
        const std::array<std::vector<int>, kStageCount>& iListTarget() const { return m_iListTarget; }
        const std::vector<std::array<int, 2>>& iListAniTarget() const { return m_iListAniTarget; }
    };
    using ParseDataOver = std::function<void()>;

    /// Reads the game's own bytes (the packet from byte 10) under the head's bet and server win, then calls back.
    void ParseData(int32_t bet, int32_t finalScore, std::span<const uint8_t> gameData, ParseDataOver done = {});

    int32_t iFinalScore() const { return m_iFinalScore; }
    int32_t iBet() const { return m_iBet; }
    const std::array<std::vector<int>, kStageCount>& iListTarget() const { return m_ResultData.m_iListTarget; }
    const std::vector<int>& iListResult() const { return m_iListResult; }
    const ResultData& resultData() const { return m_ResultData; }
    /// The values of a stage as sent (before they become pictures).
    const std::vector<int>& stageValues(int stage) const { return m_stageValues[stage]; }

    static constexpr std::array<int, kStageCount> m_iAryTargetNum = kStageBoards;

private:
    std::vector<int> m_iListResult;
    std::array<std::vector<int>, kStageCount> m_stageValues;
    int32_t m_iBet = 0;
    int32_t m_iFinalScore = 0;
    ResultData m_ResultData;
};

}  // namespace Bonus07
