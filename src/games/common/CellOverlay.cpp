#include "games/common/CellOverlay.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/CSlotUnit.h"

namespace GameCommon {

void CellOverlay::build(slot::CBarManager& bars, const engine::Object& cell, int rows) {
    m_bars = &bars;
    m_iRows = rows;
    const int reels = static_cast<int>(bars.m_listBarUnit.size());
    m_cells.assign(size_t(reels * rows), {});
    for (int index = reels * rows - 1; index >= 0; --index) {
        slot::CBarUnit* reel = bars.m_listBarUnit[size_t(index / rows)].get();
        slot::CSlotUnit* under = reel ? reel->getSlotUnit(index % rows) : nullptr;
        if (!under) continue;
        engine::Transform& place = under->transform();
        engine::Object& go = bars.world().clone(cell, &reel->object(), false);
        go.setActive(true);
        go.transform().setLocalScale(place.localScale());
        go.transform().setPosition(place.position());
        m_cells[size_t(index)] = &go;
    }
    setActive(false);
}

void CellOverlay::setActive(bool on) {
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
