/*
 * Unpacks a walk packet and plays it turn by turn. unpackData resets the walk, takeNextTurn moves
 * the position, and scoreCell then scores the cell landed on, so the two are called in that order.
 * testData checks the same steps on a board of its own without touching the walk.
 */
#include "bonus/05/rules/CRichData.h"

#include "bonus/common/rules/BonusPacket.h"

namespace BonusGame05 {

namespace {

// Takes both the packet bytes and the cell codes: values 1 and 104 give "[1, 104]", an empty list
// "[]".
template <typename T>
std::string bracketed(const T& values) {
    std::string out = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ", ";
        out += std::to_string(static_cast<int>(values[i]));
    }
    return out + "]";
}

}  // namespace

void CRichData::unpackData(std::span<const uint8_t> packet) {
    m_btAryPacketData.assign(packet.begin(), packet.end());
    const Bonus::BonusPacket reader(packet);
    // A field the packet is too short to hold reads as 0.
    m_iBet = reader.bet();
    m_iFinalScore = reader.serverWin();
    m_iMapIndex = reader.byteAt(kMapIndexByte);
    m_iListSteps.clear();
    for (size_t i = kFirstStepByte; i < packet.size(); ++i) m_iListSteps.push_back(packet[i]);
    m_iNowWalkTimes = 0;
    m_iNowPosition = 0;
    m_iNowScore = 0;
}

// A 0 in the list is used up like any other result, so a caller has to stop at the first 0 or the
// next call goes on to later results.
int CRichData::getNextWheelValue() {
    if (m_iNowWalkTimes >= static_cast<int>(m_iListSteps.size())) return 0;
    const int value = m_iListSteps[m_iNowWalkTimes++];
    m_iNowPosition += value;
    return value;
}

int CRichData::takeNextTurn(int wheelSegments, int gridLength) {
    if (m_iNowWalkTimes >= static_cast<int>(m_iListSteps.size())) return 0;
    const int value = m_iListSteps[m_iNowWalkTimes];
    // On 30 cells, a plane at 27 may take 2 and stand on 29, but 3 would reach 30 and is refused.
    // A refused result is not used up, so asking again gives 0 again.
    if (value >= wheelSegments || value > kMaxStep || m_iNowPosition + value >= gridLength) return 0;
    return getNextWheelValue();
}

SGridData CRichData::scoreCell(const std::vector<SGridData>& cells) {
    if (m_iNowPosition < 0 || m_iNowPosition >= static_cast<int>(cells.size())) return {};
    const SGridData cell = cells[m_iNowPosition];
    // From a score of 7, a cell with code 14 gives 28 and one with code 104 gives 11.
    m_iNowScore = cell.bIsMultiply ? m_iNowScore * cell.iOdds : m_iNowScore + cell.iOdds;
    return cell;
}

std::optional<std::string> CRichData::testData() const {
    CRichMapData map;
    map.createMap(m_iMapIndex);
    const auto cells = map.getGridData();
    int position = 0;
    bool landedOnExit = false;
    for (size_t i = 0; i < m_iListSteps.size(); ++i) {
        const int step = m_iListSteps[i];
        if (step == 0) break;  // The walk ends on this turn; later results are never played.
        position += step;
        // An unknown board has no cells, so its first non-zero step is already reported. Passing
        // this check also keeps the cell lookup below in range.
        if (landedOnExit || position >= static_cast<int>(cells.size())) {
            std::vector<int> codes;
            if (map.nowMap() >= 0)
                codes.assign(CRichMapData::m_iAryMapData[map.nowMap()].begin(),
                             CRichMapData::m_iAryMapData[map.nowMap()].end());
            return "[Service] StepIndex:" + std::to_string(i) + " TotalStepNum:" + std::to_string(m_iListSteps.size()) +
                   " [Client] MapData:" + bracketed(codes) + " [Game] Packet:" + bracketed(m_btAryPacketData);
        }
        landedOnExit = cells[position].bIsExit;
    }
    return std::nullopt;
}

int playedScore(std::span<const uint8_t> packet, int wheelSegments) {
    CRichData data;
    data.unpackData(packet);
    CRichMapData map;
    map.createMap(data.iMapIndex());
    const auto cells = map.getGridData();
    while (data.takeNextTurn(wheelSegments, map.getGridLength()) != 0) data.scoreCell(cells);
    return data.iNowScore();
}

}  // namespace BonusGame05
