#pragma once
#include <memory>
#include <vector>

#include "bonus/IBonusPause.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The sky behind the lane, one picture per level, with a colour layer from level 1 and the aurora at level 2.
/// A change fades the old sky out over the new one.
class CBG : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CBG>& type);

    /// Ignored for a level without a sky picture.
    void showBGLevel(int _iLevel, float _fFadeTime);

    void pauseAnimation() override { m_seqFadeAni.pause(); }
    void unPauseAnimation() override { m_seqFadeAni.play(); }

protected:
    void OnDestroy() override { m_seqFadeAni.kill(); }

private:
    engine::Ref<engine::Image> m_imgBGSky, m_imgBGColor, m_imgBGSkyFade, m_imgBGColorFade;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryBGSky, m_sprAryBGColor;
    engine::Ref<engine::Object> m_goAurora;
    engine::Sequence m_seqFadeAni;
};

}  // namespace BonusGame04
