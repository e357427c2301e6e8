/*
 * Switches the winning-cell effects of machines 03 and 08 on and off. Machine 03's set works from
 * a cell position and a symbol: it picks either the cell's own animation or the effect pair of a
 * whole wild reel, then hides the reel cell underneath, and stopping reverses both. It reads the
 * reels and the last spin's wild positions from GameRoot, so the spin result has to be stored
 * there before a win is played.
 */
#include "games/003/FxSets.h"

#include <algorithm>

#include "engine/scene/Type.h"
#include "games/003/GameRoot.h"

namespace GameService003 {

void Game08LineFX::describe(engine::Type<Game08LineFX>& type) {
    type.base<slot::SlotUnitFXMgr>();
}

void CGame03WildMgr::describe(engine::Type<CGame03WildMgr>& type) {
    type.base<slot::CWildFXMgr>();
}

void CGame08WildMgr::describe(engine::Type<CGame08WildMgr>& type) {
    type.base<slot::CWildFXMgr>();
}

using slot::refAt;
using slot::switchAnimation;

void Game08LineFX::initFX() {
    SlotUnitFXMgr::initFX();
    // Without a root or a line parent the set stays where it is in the scene.
    if (GameRoot* root = GameRoot::Instance())
        if (engine::Object* parent = root->lineFxParent()) object().setParent(parent, true);
}

// ---- Machine 03's winning cells ----

void CGame03LineVfxMgr::describe(engine::Type<CGame03LineVfxMgr>& type) {
    type.field("m_aryIconFXs", &CGame03LineVfxMgr::m_aryIconFXs)
        .field("m_aryLineFXs", &CGame03LineVfxMgr::m_aryLineFXs)
        .field("m_goAryWildFX", &CGame03LineVfxMgr::m_goAryWildFX)
        .field("m_goWildIcon", &CGame03LineVfxMgr::m_goWildIcon);
}

void CGame03LineVfxMgr::initFX() {
    for (auto& fx : m_aryIconFXs) switchAnimation(fx.get(), false);
    for (auto& fx : m_aryLineFXs) switchAnimation(fx.get(), false);
    for (auto& o : m_goAryWildFX)
        if (o) o->setActive(false);
    for (auto& o : m_goWildIcon)
        if (o) o->setActive(false);
}

void CGame03LineVfxMgr::hideCell(int position, bool hide) {
    GameRoot* root = GameRoot::Instance();
    if (!root) return;
    // Positions run row by row: the remainder gives the reel and the quotient the cell on it. With
    // 5 columns, position 7 would be reel 2, cell 1.
    if (SlotBar* bar = root->reel(position % kColumns))
        if (SlotUnit* unit = bar->cell(position / kColumns)) unit->object().setActive(!hide);
}

void CGame03LineVfxMgr::playFX(int position, int symbol) {
    GameRoot* root = GameRoot::Instance();
    const std::vector<int> wilds = root ? root->serverData().m_ListAllWildPos : std::vector<int>{};
    // The symbol alone is not enough: a wild missing from the server's list, or played while there
    // is no root, takes the single-cell branch below.
    if (symbol == wildNumber && std::find(wilds.begin(), wilds.end(), position) != wilds.end()) {
        const int column = position % kColumns;
        if (engine::Object* fx = refAt(m_goAryWildFX, column)) fx->setActive(true);
        if (engine::Object* icon = refAt(m_goWildIcon, column)) icon->setActive(true);
    } else if (slot::TextureAnimation* cell = refAt(m_aryIconFXs, position)) {
        switchAnimation(cell, true);
        cell->setSpriteList(symbol);
        // A wild playing as a single cell gets its animation but no line glow.
        if (symbol != wildNumber) switchAnimation(refAt(m_aryLineFXs, position), true);
    }
    hideCell(position, true);
}

// The symbol is not known here, so the cell's effects and its column's wild pair are all switched
// off, whichever of them playFX had started. Stopping one cell therefore darkens the wild pair of
// its whole reel.
void CGame03LineVfxMgr::stopFX(int position) {
    switchAnimation(refAt(m_aryIconFXs, position), false);
    switchAnimation(refAt(m_aryLineFXs, position), false);
    const int column = position % kColumns;
    if (engine::Object* fx = refAt(m_goAryWildFX, column)) fx->setActive(false);
    if (engine::Object* icon = refAt(m_goWildIcon, column)) icon->setActive(false);
    hideCell(position, false);
}

}  // namespace GameService003
