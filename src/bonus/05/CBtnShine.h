#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace BonusGame05 {

/// The shine over the wheel's spin button while it waits for a press.
class CBtnShine : public engine::Component {
public:
    static void describe(engine::Type<CBtnShine>& type);

    void startShine();
    void stopShine();
    /// The shine's pictures and sparkles off (or on again) while the shine itself keeps running.
    void hideShine();
    void unHindShine();

private:
    void showParts(bool on);

    engine::Ref<engine::Object> m_goShine;
    engine::Ref<engine::Animator> m_aniShine;
    std::vector<engine::Ref<engine::Image>> m_imgAryShine;
    std::vector<engine::Ref<engine::ParticleSystem>> m_psAryShine;
};

}  // namespace BonusGame05
