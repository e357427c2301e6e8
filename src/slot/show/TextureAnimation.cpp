/*
 * Steps an image through a sprite list by counting `Update` calls. `Start` and `OnDisable` both
 * rewind through `reset`, so a picture that is enabled again begins at its first sprite, while
 * `setSpriteList` swaps the list and rewinds at once. Once `m_bOverPlay` is set, `Update` does
 * nothing until one of these clears it.
 */
#include "slot/show/TextureAnimation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace slot {

void TextureAnimation::describe(engine::Type<TextureAnimation>& type) {
    type.field("m_image", &TextureAnimation::m_image)
        .field("m_sSpriteName", &TextureAnimation::m_sSpriteName)
        .field("m_fFrequency", &TextureAnimation::m_fFrequency)
        .field("m_bLooping", &TextureAnimation::m_bLooping)
        .field("m_needSetNativeSize", &TextureAnimation::m_needSetNativeSize);
}

void TextureAnimation::setSpriteList(int symbol) {
    // Symbol 7 takes the list named "7". Without a pool the old list stays and is simply rewound.
    if (SpritePool* pool = SpritePool::Instance()) m_spriteList = pool->list(std::to_string(symbol));
    m_iIndex = 0;
    m_fTimer = 0;
    m_bOverPlay = false;
    if (engine::Image* image = m_image.get(); image && !m_spriteList.empty()) image->setSprite(m_spriteList[0]);
}

void TextureAnimation::reset() {
    if (!m_image) m_image = object().getComponent<engine::Image>();
    // The named list is only a fallback: one already chosen by `setSpriteList`, even before
    // `Start`, survives the reset.
    if (m_spriteList.empty())
        if (SpritePool* pool = SpritePool::Instance()) m_spriteList = pool->list(m_sSpriteName);
    engine::Image* image = m_image.get();
    if (!image) return;
    // Makes the picture visible again after a run that ended clear.
    image->setColor({1, 1, 1, 1});
    if (!m_spriteList.empty()) image->setSprite(m_spriteList[0]);
    m_bOverPlay = false;
    m_fTimer = 0;
    m_iIndex = 0;
}

void TextureAnimation::Update() {
    engine::Image* image = m_image.get();
    if (!image || m_bOverPlay || m_spriteList.empty()) return;
    m_fTimer += 1;  // Frames, not seconds.
    // At 2, the first update waits and the second steps. The timer restarts from 0, so 2.5 acts
    // like 3, and 1 or less steps on every update.
    if (m_fTimer < m_fFrequency) return;
    m_fTimer = 0;
    if (m_iIndex + 1 < static_cast<int>(m_spriteList.size())) {
        ++m_iIndex;
    } else if (m_bLooping) {
        m_iIndex = 0;
    } else {
        // Reached only after the last sprite has had its full share of frames. The object itself
        // stays active.
        image->setColor({1, 1, 1, 0});
        m_bOverPlay = true;
        return;
    }
    image->setSprite(m_spriteList[m_iIndex]);
    if (m_needSetNativeSize) image->setNativeSize();
}

}  // namespace slot
