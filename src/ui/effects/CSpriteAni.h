#pragma once
#include <vector>

#include "engine/fx/TrailRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeFwd.h"

namespace ui {

/// A flying coin or diamond: frames on a sprite renderer stepped by its owner, with a trail and a particle effect.
class CSpriteAni : public engine::Component {
public:
    static void describe(engine::Type<CSpriteAni>& type);

    /// Effects off, object hidden.
    void configure(engine::SpriteRenderer& renderer) { m_sprRan = renderer; }
    void initCoin();
    void setFX(bool bOn);
    void initSpritesAni(const std::vector<engine::AssetRef<engine::gfx::Sprite>>* frames);
    /// One frame per step with a rate of 0 or 1, else one every `iSlowDownRate` steps.
    void playSpriteAni(bool bLoop, int iStartIndex, int iSlowDownRate);
    void stopSpriteAni();
    void setAlpha(float alpha);
    /// One step of the owner.
    void UpdateSprite();
    bool playing() const { return m_bPlaying; }

private:
    void show(int index);

    engine::Ref<engine::SpriteRenderer> m_sprRan;
    engine::Ref<engine::TrailRenderer> m_trailRenderer;
    engine::Ref<engine::Object> m_goParcitleSystem;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryAniSprite;
    int m_iSlowDownRate = 1;
    bool m_bLoop = false;
    int m_iNowSprIndex = 0;
    bool m_bPlaying = false;
    int m_iFrameCount = 0;
};

}  // namespace ui
