#include "games/003/SpritePool.h"

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace GameService003 {

namespace {
engine::Ref<SpritePool> g_pool;

SpriteList shared(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs) {
    SpriteList list;
    for (const auto& ref : refs) list.push_back(ref.shared());
    return list;
}
}  // namespace

void SpritePool::describe(engine::Type<SpritePool>& type) {
    type.field("m_sSpriteMgr", &SpritePool::m_sSpriteMgr)
        .field("m_spriteWild", &SpritePool::m_spriteWild)
        .field("m_spriteWild2", &SpritePool::m_spriteWild2);
}

SpritePool* SpritePool::Instance() {
    if (!g_pool)
        if (engine::World* world = engine::World::current()) g_pool = world->findObjectOfType<SpritePool>();
    if (SpritePool* pool = g_pool.get()) {
        pool->fill();
        return pool;
    }
    return nullptr;
}

void SpritePool::Awake() {
    if (!g_pool) g_pool = this;
}

void SpritePool::fill() {
    if (m_filled) return;
    m_filled = true;
    for (const auto& entry : m_sSpriteMgr) m_SpriteDic[entry.m_SpriteName] = shared(entry.m_TargerSprite);
    m_wild = shared(m_spriteWild);
    m_wild2 = shared(m_spriteWild2);
}

const SpriteList& SpritePool::list(const std::string& name) {
    fill();
    static const SpriteList none;
    const auto it = m_SpriteDic.find(name);
    return it == m_SpriteDic.end() ? none : it->second;
}

void SpritePool::OnDestroy() {
    m_SpriteDic.clear();
    if (g_pool.get() == this) g_pool = nullptr;
}

}  // namespace GameService003
