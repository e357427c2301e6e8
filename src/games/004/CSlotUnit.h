#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "ui/tween/CAcTweenCore.h"

namespace GameService004 {

/// One cell of a reel: its picture, its height in the reel, and the blink of a winning cell (its column steps it).
class CSlotUnit : public engine::Component {
public:
    static void describe(engine::Type<CSlotUnit>& type);

    /// The blink curve, given by the column.
    void init(const engine::Curve& fadeCurve);
    void setIcon(std::shared_ptr<engine::gfx::Sprite> sprite);
    std::shared_ptr<engine::gfx::Sprite> getIcon() const;
    void setPositionY(float y);
    float getPositionY() const;
    /// Blinks once over `m_fFadeFXTime` (the picture white, its alpha along the curve), then calls back.
    void showIconFX(std::function<void()> end);
    /// Puts the picture back to plain white and drops a blink still running.
    void resetBlink();
    /// One step of the blink (1/30 s).
    void UpdateTween();
    bool blinking() const { return m_acFadeTween.bIsActive(); }

private:
    engine::Ref<engine::Image> m_imgIcon;
    float m_fFadeFXTime = 1.5f;
    engine::Curve m_aniCurveFade;
    AcTween::CAcTweenCore m_acFadeTween{1, 0, 1};
};

}  // namespace GameService004
