#pragma once
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/reels/SpritePool.h"

namespace GameService005 {

using SpriteRefs = std::vector<engine::AssetRef<engine::gfx::Sprite>>;

/// A frame that cycles its pictures (the collection's frame pictures when it names none): every `speed` seconds the
/// next one. The index returns to the first before it would reach the last, so the last picture of the set never
/// shows.
class SpriteAnimation : public engine::Component {
public:
    static void describe(engine::Type<SpriteAnimation>& type);
    /// Shows the image at full opacity and starts.
    void SetEnable();
    /// Hides the image and rewinds.
    void SetDisable();
    int index() const { return m_index; }

private:
    void Awake() override;
    void Update() override;
    const slot::SpriteList& sprites();
    void show();

    engine::Ref<engine::Image> m_image;
    SpriteRefs m_sprites;
    slot::SpriteList m_own;  // m_sprites, resolved
    float m_speed = 0.08f;
    float m_timer = 0;
    int m_index = 0;
    bool m_playing = false;
};

/// A pulsing overlay: after a pause of 0.3 s its angle grows by 0.12 radians a frame and its opacity follows
/// 0.3 × sin(angle); past π the angle returns to 0 and the pause starts again.
class FlashImage : public engine::Component {
public:
    static constexpr float kPause = 0.3f;
    static constexpr float kStep = 0.12f;  // radians a frame
    static constexpr float kDepth = 0.3f;
    static void describe(engine::Type<FlashImage>& type);
    void SetEnable();
    void SetDisable();
    float angle() const { return m_angle; }

private:
    void Awake() override;
    void Update() override;
    void setAlpha(float alpha);

    engine::Ref<engine::Image> m_image;
    float m_angle = 0;
    float m_pause = 0;
    bool m_enabled = false;
};

}  // namespace GameService005
