/*
 * Runs the diamond counter's blink as one tween sequence beside an animator trigger, and reports
 * the end when both are over. Two flags are set together when a wash starts: the sequence's last
 * callback clears one, the shine event the other, and whichever comes second gets through
 * endIfDone to the callbacks. The counter's group is looked up in init; without it the sequence
 * keeps its timing but fades nothing.
 */
#include "lobby/coins/CDiamondWash.h"

#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"

namespace Lobby {

namespace {
constexpr const char* kTriggerWash = "triggerWash";
constexpr const char* kIdleState = "Idel";
constexpr int kTestDiamonds = 5;
}  // namespace

void CDiamondWash::describe(engine::Type<CDiamondWash>& type) {
    type.field("m_aniDiamond", &CDiamondWash::m_aniDiamond)
        .field("m_fWashDiamondTime", &CDiamondWash::m_fWashDiamondTime)
        .method("onDiamondShineEnd", &CDiamondWash::onDiamondShineEnd)
        .method("testPlay", &CDiamondWash::testPlay);
}

void CDiamondWash::Awake() {
    CCoinAniMgr::Instance().onDiamondWashAniAwake(this);
}

void CDiamondWash::OnDestroy() {
    m_seqAniDiamondWash.kill();
}

void CDiamondWash::init(std::function<void()> allEnd) {
    m_twAllEndCallback = std::move(allEnd);
    if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar())
        if (engine::Object* counter = toolbar->object().findChild(kCounterPath))
            m_canvasGroup = counter->getComponent<engine::CanvasGroup>();
}

void CDiamondWash::fade(float to, float seconds) {
    // The closures hold their own copy of the handle and test it at each step, so a missing group
    // reads as alpha 1 and is never written.
    engine::Ref<engine::CanvasGroup> group = m_canvasGroup;
    m_seqAniDiamondWash.append(engine::tween::to(
        *this, [group] { return group ? group->alpha() : 1.0f; },
        [group](float a) {
            if (group) group->setAlpha(a);
        },
        to, seconds));
}

void CDiamondWash::showDiamondWash(uint32_t rewardDiamonds, WashMissionPtr mission, EndCallback endCallback) {
    // A new wash cuts a running one short: the old end callback is called, the counter jumps to
    // the old target, and counting goes on from there. With 100 going to 105, a further reward of
    // 10 aims at 115.
    if (running()) {
        if (m_twEndCallback) m_twEndCallback(m_washMission);
        m_seqAniDiamondWash.kill();
        CLobbyGameToolbar::updateGameViewDiamond(m_iTargetDiamond);
        if (m_canvasGroup) m_canvasGroup->setAlpha(1);
        if (m_aniDiamond) m_aniDiamond->Play(kIdleState, -1, 0);
        m_bAnimationIsPlaying = m_bTweenPlaying = false;
        m_iStartDiamond = m_iTargetDiamond;
    } else {
        m_iStartDiamond = core::CPlayerMgr::instance()._iGamePoint();
    }
    m_washMission = std::move(mission);
    m_twEndCallback = std::move(endCallback);
    m_iTargetDiamond = m_iStartDiamond + rewardDiamonds;
    // A reward of 0, or a sum that wraps past 32 bits, leaves nothing to count up, so both
    // callbacks are called at once and no flag is set.
    if (!(m_iStartDiamond < m_iTargetDiamond)) {
        if (m_twEndCallback) m_twEndCallback(m_washMission);
        if (m_twAllEndCallback) m_twAllEndCallback();
        return;
    }
    m_bAnimationIsPlaying = m_bTweenPlaying = true;
    if (m_aniDiamond) {
        m_aniDiamond->SetTrigger(kTriggerWash);
    } else {
        m_bAnimationIsPlaying = false;  // no shine to wait for
    }
    // Four equal fades: 1.5 s gives 0.375 s each, and the number changes at 1.125 s, while the
    // counter is invisible for the second time.
    const float quarter = m_fWashDiamondTime / 4;
    const uint32_t target = m_iTargetDiamond;
    m_seqAniDiamondWash = engine::tween::sequence(*this);
    fade(0, quarter);
    fade(1, quarter);
    fade(0, quarter);
    m_seqAniDiamondWash.appendCallback([target] { CLobbyGameToolbar::updateGameViewDiamond(target); });
    fade(1, quarter);
    m_seqAniDiamondWash.appendCallback([this] {
        m_bTweenPlaying = false;
        endIfDone();
    });
}

void CDiamondWash::onDiamondShineEnd() {
    // A shine event that comes when none is awaited, as after a wash without an animator, must not
    // end the wash again.
    if (!m_bAnimationIsPlaying) return;
    m_bAnimationIsPlaying = false;
    endIfDone();
}

void CDiamondWash::endIfDone() {
    if (running()) return;
    if (m_twEndCallback) {
        // The callback is moved out and cleared before the call, so one stored by a wash that it
        // starts is not wiped afterwards.
        auto end = std::move(m_twEndCallback);
        m_twEndCallback = nullptr;
        end(m_washMission);
    }
    if (m_twAllEndCallback) m_twAllEndCallback();
}

void CDiamondWash::testPlay() {
    showDiamondWash(kTestDiamonds, nullptr, nullptr);
}

}  // namespace Lobby
