/*
 * Cycles an image through a list of sprites in a coroutine. Play stores the image, sprites and
 * delay and goes on to PlayStored, which replaces any running task with a new one; run then loops
 * until Stop or the next play ends it.
 */
#include "ui/effects/SpriteAni.h"

#include <algorithm>

#include "engine/scene/Type.h"

namespace ui {

void SpriteAni::describe(engine::Type<SpriteAni>& type) {
    type.field("m_Img", &SpriteAni::m_Img)
        .field("m_SpriteGroup", &SpriteAni::m_SpriteGroup)
        .field("m_fFPS", &SpriteAni::m_fFPS);
    type.method("Play", &SpriteAni::PlayStored);
}

void SpriteAni::PlayStored() {
    // Without this the old loop would go on and two tasks would set sprites on the same image.
    m_Cor.stop();
    m_Cor = startTask(run());
}

void SpriteAni::Play(engine::Image* img, std::vector<std::shared_ptr<engine::gfx::Sprite>> sprites, float fFPS) {
    m_Img = img;
    m_SpriteGroup.clear();
    for (auto& sprite : sprites) m_SpriteGroup.emplace_back(engine::AssetName{}, std::move(sprite));
    m_fFPS = fFPS;
    PlayStored();
}

void SpriteAni::Stop(engine::Image* img, bool bHideImage) {
    if (img && m_Img.get() == img) m_Cor.stop();
    if (bHideImage && img) img->setEnabled(false);
}

engine::Task SpriteAni::run() {
    // Also true for an empty list, which would make the modulo below divide by zero. With nothing
    // but null entries the loop would skip forever without reaching its wait.
    if (std::none_of(m_SpriteGroup.begin(), m_SpriteGroup.end(), [](const auto& s) { return bool(s); })) co_return;
    for (size_t i = 0;; i = (i + 1) % m_SpriteGroup.size()) {
        if (!m_SpriteGroup[i]) continue;
        // A missing image does not end the loop; it goes on waiting and stepping.
        if (engine::Image* img = m_Img.get()) img->setSprite(m_SpriteGroup[i].shared());
        co_await engine::seconds(m_fFPS);
    }
}

}  // namespace ui
