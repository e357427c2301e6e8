#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "lobby/coins/CCoinMission.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace Lobby {

/// The diamond counter's wash: the counter blinks twice, jumps to its new value and shines. It ends once both the
/// blink sequence and the shine animation (its end event `onDiamondShineEnd`) have ended.
class CDiamondWash : public engine::Component {
public:
    using EndCallback = std::function<void(const WashMissionPtr&)>;
    static constexpr const char* kCounterPath = "upBar/imageGamePoint";

    static void describe(engine::Type<CDiamondWash>& type);

    /// Finds the diamond counter's group under the toolbar; `allEnd` hears each complete end.
    void init(std::function<void()> allEnd);
    void showDiamondWash(uint32_t rewardDiamonds, WashMissionPtr mission, EndCallback endCallback);
    /// Raised by the shine animation when it ends.
    void onDiamondShineEnd();
    void testPlay();

    bool running() const { return m_bAnimationIsPlaying || m_bTweenPlaying; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void endIfDone();
    void fade(float to, float seconds);

    engine::Ref<engine::Animator> m_aniDiamond;
    float m_fWashDiamondTime = 1.5f;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Sequence m_seqAniDiamondWash;
    uint32_t m_iStartDiamond = 0, m_iTargetDiamond = 0;
    bool m_bAnimationIsPlaying = false, m_bTweenPlaying = false;
    EndCallback m_twEndCallback;
    WashMissionPtr m_washMission;
    std::function<void()> m_twAllEndCallback;
};

}  // namespace Lobby
