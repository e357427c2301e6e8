/*
 * Steps two image effects from Update: one changes the picture by elapsed time, the other the
 * opacity by a fixed angle each frame. Both fall back in Awake to the Image on their own object
 * when the scene names none. They do nothing until SetEnable, and SetDisable hides the image and
 * rewinds them.
 */
#include "games/005/SpriteAnimation.h"

#include <numbers>

#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/005/SpriteCollection.h"

namespace GameService005 {

// ---- SpriteAnimation ----

void SpriteAnimation::describe(engine::Type<SpriteAnimation>& type) {
    type.field("image", &SpriteAnimation::m_image)
        .field("sprites", &SpriteAnimation::m_sprites)
        .field("speed", &SpriteAnimation::m_speed);
}

void SpriteAnimation::Awake() {
    if (!m_image) m_image = object().getComponent<engine::Image>();
}

const slot::SpriteList& SpriteAnimation::sprites() {
    static const slot::SpriteList none;
    if (!m_sprites.empty()) {
        // The named pictures are resolved on first use and kept for later calls.
        if (m_own.empty())
            for (const auto& sprite : m_sprites) m_own.push_back(sprite.shared());
        return m_own;
    }
    SpriteCollection* collection = SpriteCollection::instance();
    return collection ? collection->flashFrameIcons() : none;
}

void SpriteAnimation::show() {
    const slot::SpriteList& set = sprites();
    engine::Image* image = m_image.get();
    if (image && m_index < static_cast<int>(set.size())) image->setSprite(set[size_t(m_index)]);
}

void SpriteAnimation::SetEnable() {
    m_playing = true;
    m_timer = 0;
    if (engine::Image* image = m_image.get()) {
        image->setEnabled(true);
        glm::vec4 color = image->color();
        color.a = 1;
        image->setColor(color);
    }
    show();
}

void SpriteAnimation::SetDisable() {
    m_playing = false;
    m_timer = 0;
    m_index = 0;
    if (engine::Image* image = m_image.get()) image->setEnabled(false);
}

void SpriteAnimation::Update() {
    if (!m_playing || m_speed <= 0) return;
    m_timer += world().clock().deltaTime();
    if (m_timer < m_speed) return;
    // Keeping the remainder holds the pace: at 0.08 s a picture, two frames of 0.05 s leave 0.02 s
    // on the timer. A longer frame still advances one picture only.
    m_timer -= m_speed;
    const int count = static_cast<int>(sprites().size());
    ++m_index;
    // With 5 pictures the index runs 0, 1, 2, 3, 0; the signed count also keeps an empty set at
    // index 0.
    if (m_index >= count - 1) m_index = 0;
    show();
}

// ---- FlashImage ----

void FlashImage::describe(engine::Type<FlashImage>& type) {
    type.field("image", &FlashImage::m_image);
}

void FlashImage::Awake() {
    if (!m_image) m_image = object().getComponent<engine::Image>();
}

void FlashImage::setAlpha(float alpha) {
    engine::Image* image = m_image.get();
    if (!image) return;
    glm::vec4 color = image->color();
    color.a = alpha;
    image->setColor(color);
}

void FlashImage::SetEnable() {
    m_enabled = true;
    m_angle = 0;
    m_pause = 0;
    if (engine::Image* image = m_image.get()) image->setEnabled(true);
    setAlpha(1);
}

void FlashImage::SetDisable() {
    m_enabled = false;
    m_angle = 0;
    m_pause = 0;
    setAlpha(0);
    if (engine::Image* image = m_image.get()) image->setEnabled(false);
}

void FlashImage::Update() {
    if (!m_enabled) return;
    if (m_pause < kPause) {
        m_pause += world().clock().deltaTime();
        return;
    }
    m_angle += kStep;
    if (m_angle > std::numbers::pi_v<float>) {
        // The 27th step of 0.12 gives 3.24, past π. The reset comes before the sine is taken, so
        // the opacity rests at 0 through the pause instead of turning negative. Only the first
        // pause differs: SetEnable leaves the opacity at 1.
        m_angle = 0;
        m_pause = 0;
    }
    setAlpha(kDepth * std::sin(m_angle));
}

}  // namespace GameService005
