#pragma once
#include <vector>

#include "engine/scene/TypeFwd.h"
#include "slot/reels/SlotBar.h"

namespace GameService005 {

/// One reel of game 005 on the shared reel run: its rows (3, 4, 5, 4 or 3) shown by one cell more, running from a
/// start speed of 1 by 5 a frame to 50, landing the result bottom row first a few wraps after the stop order. While
/// it turns, the outer reels never show the wild.
class SlotRoller : public slot::SlotBar {
public:
    static void describe(engine::Type<SlotRoller>& type);
    /// Draws of a filler on an outer reel before the wild is let stand.
    static constexpr int kOuterDraws = 50;

    int rollerIndex() const { return m_rollerIndex; }
    int slotUnitCount() const { return rows(); }
    /// The reel has made its cells.
    bool isInit() const { return cellCount() > 0; }
    bool isMaxSpeed() const { return currentSpeed() >= maxSpeed(); }
    /// The cell showing a row at rest (0 on top), none out of range.
    slot::SlotUnit* unitAt(int row) const { return cell(row); }
    /// Shows symbols at rest, top row first, without a spin.
    void showSymbols(const std::vector<int>& symbols);

protected:
    int fillerSymbol() override;

private:
    int m_rollerIndex = 0;
};

}  // namespace GameService005
