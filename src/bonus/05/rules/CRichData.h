#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/protocol/GameMessages.h"
#include "bonus/05/rules/CRichMapData.h"

namespace BonusGame05 {

/// The board walk's packet, inside the bonus packet [19, type, bet (4), win (4), ...]: one byte of board index at 10,
/// then one wheel result a byte, in play order, to the packet's end (no count).
inline constexpr int kMapIndexByte = base::protocol::kBonusDataAt;
inline constexpr int kFirstStepByte = kMapIndexByte + 1;
/// The most cells one turn can walk: the board shows value labels over the next six cells.
inline constexpr int kMaxStep = 6;
/// Segments of the step wheel: 0 is game over, 1 to 6 the steps.
inline constexpr int kWheelSegments = 7;
/// The title of the report of a packet whose walk goes on after an exit cell.
inline constexpr const char* kBadPacketTitle = "Bonus005封包解析異常";

/// The state of one board walk: the packet, the results used so far, the plane's cell and the running score. The
/// score is made of the board's values alone; it is not money and is never compared with the server's win.
class CRichData {
public:
    void unpackData(std::span<const uint8_t> packet);

    /// The next wheel result, added to the position; 0 (game over) once every result is used, changing nothing.
    int getNextWheelValue();
    /// The next result when the game can show it: a wheel of `wheelSegments` segments (0 is game over) and a board of
    /// `gridLength` cells. A result the wheel has no segment for, above `kMaxStep`, or carrying the plane past the
    /// last cell (a board index outside the boards has no cells) ends the walk there: that turn reads 0.
    int takeNextTurn(int wheelSegments, int gridLength);
    /// Scores the cell the plane stands on (multiply or add) and returns it; a position off `cells` scores nothing.
    SGridData scoreCell(const std::vector<SGridData>& cells);

    /// Checks a packet the way the walk would play it: a result after the walk has landed on an exit cell, or one
    /// that walks off the board, makes it bad. Returns the report's text for a bad packet, none for a good one.
    std::optional<std::string> testData() const;

    int iMapIndex() const { return m_iMapIndex; }
    int iNowPosition() const { return m_iNowPosition; }
    int iBet() const { return m_iBet; }
    int iFinalScore() const { return m_iFinalScore; }
    int iNowScore() const { return m_iNowScore; }
    void setNowScore(int score) { m_iNowScore = score; }
    int iNowWalkTimes() const { return m_iNowWalkTimes; }
    const std::vector<int>& steps() const { return m_iListSteps; }

private:
    std::vector<uint8_t> m_btAryPacketData;
    int m_iBet = 0;
    int m_iFinalScore = 0;
    int m_iMapIndex = 0;
    std::vector<int> m_iListSteps;
    int m_iNowWalkTimes = 0;
    int m_iNowPosition = 0;
    int m_iNowScore = 0;
};

/// The running score a packet's walk ends on, played as the game plays it (the server pays it times the bet).
int playedScore(std::span<const uint8_t> packet, int wheelSegments);

}  // namespace BonusGame05
