/*
 * Turns the packet's bytes into per-stage values, picture indices, the shots that end each stage
 * and the score to display. `ParseData` does this in one pass: it fills a stage, asks `stageEnd`
 * for its first repeat, then maps the values through `pictureIndex`. `recordValue` goes the other
 * way, from picture index to value, for the shot record.
 */
#include "bonus/07/rules/ShootGameData.h"

#include <algorithm>

namespace Bonus07 {

namespace {

constexpr int kLowGridTop = 100;  // values up to this are multiples of 5, above it of 10
constexpr int kLowGridIndexTop = kLowGridTop / 5;

}  // namespace

int pictureIndex(int value) {
    // Single precision, as the pictures were always chosen; the products of grid values land on whole numbers.
    const float v = static_cast<float>(value);
    if (value <= kLowGridTop) return static_cast<int>(v * 0.2f);
    return static_cast<int>(v * 0.1f + 10.0f);
}

int recordValue(int index) {
    // Both branches undo `pictureIndex`: 21 gives 21 × 10 - 100 = 110. Off the grid, 105 becomes
    // picture 20 and is recorded as 100.
    return index <= kLowGridIndexTop ? index * 5 : index * 10 - 100;
}

std::string recordEntry(int stage, int board, int index) {
    return std::to_string(stage) + "," + std::to_string(board) + "," + std::to_string(recordValue(index)) + ". ";
}

StageEnd stageEnd(std::span<const int> values) {
    // The outer index is the later shot, so the earliest repeat ends the stage: 5, 10, 10, 5 gives
    // at 2, first 1, value 10.
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (values[j] == values[i]) return {static_cast<int>(i), static_cast<int>(j), values[i]};
    return {};
}

void ShootGameData::ParseData(int32_t bet, int32_t finalScore, std::span<const uint8_t> gameData, ParseDataOver done) {
    m_iBet = bet;
    m_iFinalScore = finalScore;
    m_ResultData = {};
    m_ResultData.m_iBet = bet;
    m_iListResult.assign(gameData.begin(), gameData.end());

    size_t next = 0;
    bool won = false;
    for (int s = 0; s < kStageCount; ++s) {
        auto& values = m_stageValues[s];
        // Filled with zeros first, so missing bytes count as arrows: with no data at all, each
        // stage ends at shot 1 repeating shot 0, and the score stays 0.
        values.assign(kStageBoards[s], 0);
        for (int i = 0; i < kStageBoards[s] && next < m_iListResult.size(); ++i) values[i] = m_iListResult[next++];

        const StageEnd end = stageEnd(values);
        if (end.at >= 0) {
            // A stage without a repeat adds no entry, so an index into this list matches the stage
            // number only if every earlier stage had one.
            m_ResultData.m_iListAniTarget.push_back({end.at, end.first});
            if (end.value != 0 && !won) {
                // Wrapping 32-bit, as the wallet's figures are.
                m_ResultData.m_iFinalScore =
                    static_cast<int32_t>(static_cast<uint32_t>(end.value) * static_cast<uint32_t>(bet));
                won = true;
            }
        }
        auto& pictures = m_ResultData.m_iListTarget[s];
        pictures.resize(values.size());
        std::transform(values.begin(), values.end(), pictures.begin(), pictureIndex);
    }
    if (done) done();
}

}  // namespace Bonus07
