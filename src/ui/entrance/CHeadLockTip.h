#pragma once
#include <functional>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace ui {

class AnimationEndCallBack;

/// The tip of the head-replacement page that tells how many stars unlock a head.
class CHeadLockTip : public engine::Component {
public:
    static void describe(engine::Type<CHeadLockTip>& type);
    void setUnlockStarValue(int stars);

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_charUnlockStar;
};

}  // namespace ui
