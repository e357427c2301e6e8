/*
 * Fills the two wild picture lists after the base class has filled its own, and hands out the
 * scene's pool as this type, or null when it is another.
 */
#include "games/003/SpritePool.h"

#include "engine/scene/Type.h"

namespace GameService003 {

void SpritePool::describe(engine::Type<SpritePool>& type) {
    type.base<slot::SpritePool>()
        .field("m_spriteWild", &SpritePool::m_spriteWild)
        .field("m_spriteWild2", &SpritePool::m_spriteWild2);
}

SpritePool* SpritePool::Instance() {
    return dynamic_cast<SpritePool*>(slot::SpritePool::Instance());
}

void SpritePool::fill() {
    slot::SpritePool::fill();
    m_wild = shared(m_spriteWild);
    m_wild2 = shared(m_spriteWild2);
}

}  // namespace GameService003
