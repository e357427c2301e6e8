#include "games/003/FxSets.h"

#include <algorithm>

#include "games/003/GameRoot.h"

namespace GameService003 {

namespace {

template <class T>
T* at(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

void switchAnimation(TextureAnimation* animation, bool on) {
    if (!animation) return;
    animation->object().setActive(on);
    animation->setEnabled(on);
}

}  // namespace

// ---- Plain winning cells ----

void SlotUnitFXMgr::describe(engine::Type<SlotUnitFXMgr>& type) {
    type.field("m_aryIconFXs", &SlotUnitFXMgr::m_aryIconFXs);
}

void SlotUnitFXMgr::initFX() {
    for (auto& fx : m_aryIconFXs) switchAnimation(fx.get(), false);
}

void SlotUnitFXMgr::playFX(int position, int symbol) {
    switchAnimation(at(m_aryIconFXs, position), true);
}

void SlotUnitFXMgr::stopFX(int position) {
    switchAnimation(at(m_aryIconFXs, position), false);
}

void Game08LineFX::initFX() {
    SlotUnitFXMgr::initFX();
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
    if (SlotBar* bar = root->reel(position % kColumns))
        if (SlotUnit* unit = bar->cell(position / kColumns)) unit->object().setActive(!hide);
}

void CGame03LineVfxMgr::playFX(int position, int symbol) {
    GameRoot* root = GameRoot::Instance();
    const std::vector<int> wilds = root ? root->serverData().m_ListAllWildPos : std::vector<int>{};
    if (symbol == wildNumber && std::find(wilds.begin(), wilds.end(), position) != wilds.end()) {
        const int column = position % kColumns;
        if (engine::Object* fx = at(m_goAryWildFX, column)) fx->setActive(true);
        if (engine::Object* icon = at(m_goWildIcon, column)) icon->setActive(true);
    } else if (TextureAnimation* cell = at(m_aryIconFXs, position)) {
        switchAnimation(cell, true);
        cell->setSpriteList(symbol);
        if (symbol != wildNumber) switchAnimation(at(m_aryLineFXs, position), true);
    }
    hideCell(position, true);
}

void CGame03LineVfxMgr::stopFX(int position) {
    switchAnimation(at(m_aryIconFXs, position), false);
    switchAnimation(at(m_aryLineFXs, position), false);
    const int column = position % kColumns;
    if (engine::Object* fx = at(m_goAryWildFX, column)) fx->setActive(false);
    if (engine::Object* icon = at(m_goWildIcon, column)) icon->setActive(false);
    hideCell(position, false);
}

// ---- Wild reels ----

void CWildFXMgr::describe(engine::Type<CWildFXMgr>& type) {
    type.field("m_goAryWildFX", &CWildFXMgr::m_goAryWildFX).field("m_goWildIcon", &CWildFXMgr::m_goWildIcon);
}

void CWildFXMgr::show(int column, bool on) {
    if (engine::Object* fx = at(m_goAryWildFX, column)) fx->setActive(on);
    if (engine::Object* icon = at(m_goWildIcon, column)) icon->setActive(on);
}

void CWildFXMgr::initFX() {
    for (int c = 0; c < kColumns; ++c) show(c, false);
}

void CWildFXMgr::playFX(int position, int) {
    show(position, true);
}

void CWildFXMgr::stopFX(int position) {
    show(position, false);
}

}  // namespace GameService003
