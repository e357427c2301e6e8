#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/04/CLifeUI.h"
#include "bonus/IBonusPause.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace BonusGame04 {

/// The lives banner: "3 lives" sweeps across at the start, the number 2 or 1 zooms in before a later slide; each
/// ends by setting the counter.
class CLifeAni : public engine::Component, public Bonus::IBonusPause {
public:
    enum class ELifeSprite { LIFE_1 = 0, LIFE_2 = 1, YOU_GET_3_LIFE = 2 };
    using LifeAniEndCallBack = base::Callback<>;
    static void describe(engine::Type<CLifeAni>& type);

    void initPenguinLife();
    void playLifeAni(int _iPenguinLife, LifeAniEndCallBack _CallBack);

    void pauseAnimation() override { m_seqTweener.pause(); }
    void unPauseAnimation() override { m_seqTweener.play(); }

protected:
    void OnDestroy() override { m_seqTweener.kill(); }

private:
    void show(ELifeSprite sprite);
    void end();

    engine::Ref<engine::Transform> m_rtfLifeImage;
    engine::Ref<engine::Image> m_imgLife;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryLifeNum;
    engine::Ref<engine::Object> m_goBlackBG;
    float m_fBigLogoStartPositionX = 1280;
    float m_fBigLogoMoveTime = 0.25f;
    float m_fBigLogoDisplayTime = 0.5f;
    float m_fNumberInTime = 0.5f;
    float m_fNumberDisplayTime = 1;
    engine::Ref<CLifeUI> m_LifeUI;
    int m_iLife = 0;
    LifeAniEndCallBack m_CallBack;
    engine::Sequence m_seqTweener;
};

}  // namespace BonusGame04
