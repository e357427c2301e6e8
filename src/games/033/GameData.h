#pragma once
#include <array>
#include <vector>

#include "games/033/rules/Rules.h"
#include "games/common/rules/MvcData.h"

namespace GameService033 {

/// Game 033's data, one for the whole run (kept from one visit to the next): the boards and rates of the last result,
/// the login's board as the spare result, and the check of every cell of every board against the values 8 to 15. Its
/// reports carry the machine's service number.
class GameData : public GameCommon::MvcGameData<ResultData, AllWinData> {
public:
    static constexpr int MAX_UNIT = kCells;
    static constexpr int MAX_ICONTYPE = kIconTypes;

    /// The initial board of the game login, whose count and cells arrive as a one-board result: it becomes the
    /// spare result (no rate, no pre-report) and what the machine shows. `serviceCode` is the machine's service.
    void SetSpareData(const ResultData& login, int serviceCode);
    void SetSpareData(const ResultData& login) { SetSpareData(login, m_iServiceCode); }

    std::array<int, kCells> m_iAryInitData{};
    /// The machine's service number (25000 + its number), taken at each login; 0 before the first.
    int m_iServiceCode = 0;

protected:
    const GameCommon::DataCheckRule& checkRule() const override { return m_rule; }
    /// False when board 0 is not there whole. The spare result keeps the meter the machine shows now, so that a
    /// spin that falls back neither lights nor clears a cell.
    bool ParseBoards(base::ByteArray& reader, ResultData& out) override;
    std::vector<int> symbolsOf(const ResultData& result) const override;

private:
    GameCommon::DataCheckRule m_rule{0, [](int v) { return v >= kIconTypes && v <= kHighestCode; }};
};

}  // namespace GameService033
