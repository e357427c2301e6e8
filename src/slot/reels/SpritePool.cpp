/*
 * Resolves named sprite entries into a dictionary and hands the lists out by name. Awake claims
 * the scene's single place but loads nothing; the first call of Instance or list does the filling.
 */
#include "slot/reels/SpritePool.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace slot {

void SpritePool::sSpriteMgr::describe(engine::Type<sSpriteMgr>& type) {
    type.field("m_SpriteName", &sSpriteMgr::m_SpriteName).field("m_TargerSprite", &sSpriteMgr::m_TargerSprite);
}

SpriteList SpritePool::shared(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs) {
    SpriteList list;
    for (const auto& ref : refs) list.push_back(ref.shared());
    return list;
}

void SpritePool::describe(engine::Type<SpritePool>& type) {
    type.field("m_sSpriteMgr", &SpritePool::m_sSpriteMgr);
}

SpritePool* SpritePool::Instance() {
    if (SpritePool* pool = engine::SceneSingleton<SpritePool>::get()) {
        pool->ensureFilled();
        return pool;
    }
    return nullptr;
}

void SpritePool::Awake() {
    engine::SceneSingleton<SpritePool>::claimFirst(*this);
}

void SpritePool::ensureFilled() {
    if (m_filled) return;
    // Set before filling, so a derived fill that calls list does not start the filling again.
    m_filled = true;
    fill();
}

void SpritePool::fill() {
    // When two entries share a name, the later one wins.
    for (const auto& entry : m_sSpriteMgr) m_SpriteDic[entry.m_SpriteName] = shared(entry.m_TargerSprite);
}

const SpriteList& SpritePool::list(const std::string& name) {
    ensureFilled();
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const SpriteList none;
    const auto it = m_SpriteDic.find(name);
    return it == m_SpriteDic.end() ? none : it->second;
}

void SpritePool::OnDestroy() {
    m_SpriteDic.clear();
    engine::SceneSingleton<SpritePool>::release(*this);
}

}  // namespace slot
