/*
 * Builds one cloned object per board cell and swaps visibility between these clones and the reels'
 * own units. Both build forms end in the span one, which numbers cells reel by reel and leaves the
 * overlay hidden. setActive then drives both sides together, so one set shows at a time.
 */
#include "games/common/CellOverlay.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Placement.h"
#include "engine/scene/World.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/CSlotUnit.h"

namespace GameCommon {

void CellOverlay::onLanding(slot::CBarManager& bars, const base::Callback<>& landed) {
    for (auto& reel : bars.m_listBarUnit)
        if (reel) reel->SetTouchGround(landed);
}

void CellOverlay::build(slot::CBarManager& bars, const engine::Object& cell, int rows) {
    const std::vector<int> heights(bars.m_listBarUnit.size(), rows);
    build(bars, cell, heights);
}

void CellOverlay::build(slot::CBarManager& bars, const engine::Object& cell, std::span<const int> rowsOfReel) {
    m_bars = &bars;
    // Where each board cell lies: its reel and its row there.
    std::vector<std::pair<int, int>> places;
    const size_t reels = std::min(bars.m_listBarUnit.size(), rowsOfReel.size());
    for (size_t reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rowsOfReel[reel]; ++row) places.emplace_back(int(reel), row);
    m_cells.assign(places.size(), {});
    // With rowsOfReel {3, 4, 3}, index 5 maps to reel 1, row 2; index 9 is cloned first.
    for (int index = static_cast<int>(places.size()) - 1; index >= 0; --index) {
        const auto [r, row] = places[size_t(index)];
        slot::CBarUnit* reel = bars.m_listBarUnit[size_t(r)].get();
        slot::CSlotUnit* under = reel ? reel->getSlotUnit(row) : nullptr;
        // A missing reel or unit leaves an empty entry, so later indices keep their board places
        // and count() stays the full board.
        if (!under) continue;
        engine::Object& go = bars.world().clone(cell, &reel->object(), false);
        go.setActive(true);
        engine::placeUnder(go, &reel->object(), engine::Over{under->object()});
        m_cells[size_t(index)] = &go;
    }
    setActive(false);
}

void CellOverlay::setActive(bool on) {
    // Before build there are no reels to switch, and m_cells is empty too.
    if (m_bars)
        for (auto& reel : m_bars->m_listBarUnit)
            if (reel) reel->SetUnitEnable(!on);
    for (auto& go : m_cells)
        if (go) go->setActive(on);
}

engine::Object* CellOverlay::cell(int index) const {
    return index >= 0 && index < count() ? m_cells[size_t(index)].get() : nullptr;
}

}  // namespace GameCommon
