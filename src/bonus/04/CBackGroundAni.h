#pragma once
#include <glm/vec2.hpp>

#include "bonus/IBonusPause.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"

/// The ground under the odds lane: a repeating texture whose window scrolls in step with the labels.
class CBackGroundAni : public engine::Component, public Bonus::IBonusPause {
public:
    static void describe(engine::Type<CBackGroundAni>& type);

    /// Keeps the size and horizontal offset of the part of the texture shown.
    void initBGAni();
    /// Scrolls the window by `_fTargetOffset` textures in `_fRunTime` seconds (in-out cubic).
    void playBGRunningAni(float _fTargetOffset, float _fRunTime);

    void pauseAnimation() override { m_BGTweener.pause(); }
    void unPauseAnimation() override { m_BGTweener.play(); }

protected:
    void OnDestroy() override { m_BGTweener.kill(); }

private:
    void show();

    engine::Ref<engine::RawImage> m_rimgBG;
    float m_fOffset = 0;
    glm::vec2 m_v2BGSize{1, 1};
    float m_fOffsetX = -0.2f;
    engine::Tween m_BGTweener;
};
