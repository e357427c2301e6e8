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

/// The collect animation of a lottery ticket, with an end notification.
class CLottoTicketEffect : public engine::Component {
public:
    static void describe(engine::Type<CLottoTicketEffect>& type);
    void PlayLottoTicketCollect();
    void AddEventLottoTicketAniEnd(std::function<void()> end);

private:
    engine::Ref<engine::Animator> m_lottoTicket;
    engine::Ref<AnimationEndCallBack> m_aniEndCallback;
};

}  // namespace ui
