/*
 * Drives one coin by retargeting three value tweens: a burst out of the start point while the
 * picture grows, then either a flight to local (0, 0) or a fall to kOutY. The position, path and
 * time setters only store values, so they have to run before showCoinEmission, which reads them.
 * Tweens, frames and fades advance in updateCoin, and the end callback of the y tween carries
 * control from one phase to the next. Both endings meet in finish, which gives up the task and
 * reports to the owner's callback.
 */
#include "lobby/coins/CCoinMove.h"

#include <algorithm>

#include "engine/fx/TrailRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "lobby/coins/CoinRandom.h"

namespace Lobby {

namespace {
constexpr float kAlphaStep = 0.1f;  // alpha change per frame of a fade
}

void CCoinMove::describe(engine::Type<CCoinMove>& type) {
    type.field("m_rtfCoin", &CCoinMove::m_rtfCoin)
        .field("m_imgCoin", &CCoinMove::m_imgCoin)
        .field("m_trail", &CCoinMove::m_trail)
        .field("m_goEffect", &CCoinMove::m_goEffect);
}

CCoinMove::CCoinMove() {
    // Built once per coin and given new targets by each phase, so a pooled coin keeps its three
    // tweens from task to task.
    m_acTwCoinMoveX = std::make_shared<AcTween::CAcTweenCore>(1, 0, 1);
    m_acTwCoinMoveY = std::make_shared<AcTween::CAcTweenCore>(1, 0, 1);
    m_acTwCoinSpecial = std::make_shared<AcTween::CAcTweenCore>(1, 0, 1);
}

void CCoinMove::init() {
    setFX(false);
    if (engine::Image* image = m_imgCoin.get()) image->object().setActive(false);
}

void CCoinMove::setFX(bool on) {
    if (engine::TrailRenderer* trail = m_trail.get()) {
        // A trail that was off may still hold points from the coin's last flight; clearing them
        // keeps a streak from being drawn to the new place. One that is already emitting keeps its
        // points.
        if (on && !trail->emitting()) trail->clear();
        trail->setEmitting(on);
    }
    if (engine::Object* effect = m_goEffect.get()) effect->setActive(on);
}

void CCoinMove::setCoinSprites(const Frames& frames) {
    m_frames = frames;
    m_iCoinSpriteNum = static_cast<int>(m_frames.size());
}

// Takes effect at once and cancels a running fade: present and target alpha become equal, and
// m_bAlphaSet stops the stepping in updateCoin. Trail and sparkles are left as they are.
void CCoinMove::setCoinAlpha(float alpha) {
    m_fNowAlpha = alpha;
    m_fTargetAlpha = alpha;
    m_bAlphaSet = true;
    if (engine::Image* image = m_imgCoin.get()) image->setColor({1, 1, 1, alpha});
}

// Sets the goal only; updateCoin walks the alpha there and switches the effects when it arrives.
void CCoinMove::setCoinFade(float target) {
    m_fTargetAlpha = target;
    m_bAlphaSet = false;
}

void CCoinMove::setStartPosition(glm::vec2 point, glm::vec4 range) {
    // With point (100, 50) and range (-20, -10, 40, 20), x is drawn between 80 and 120 and y
    // between 40 and 60.
    m_v2StartPosition =
        point + glm::vec2(coinRandomRange(range.x, range.x + range.z), coinRandomRange(range.y, range.y + range.w));
}

void CCoinMove::setEmissionPath(CurvePtr x, CurvePtr y) {
    m_aniCurveEmissionPathX = std::move(x);
    m_aniCurveEmissionPathY = std::move(y);
}

void CCoinMove::setMovePath(CurvePtr x, CurvePtr y) {
    m_aniCurvePathX = std::move(x);
    m_aniCurvePathY = std::move(y);
}

void CCoinMove::setCoinMoveTime(float showDelay, float showTime, float moveDelay, float moveTime) {
    m_fShowDelayTime = showDelay;
    m_fShowCoinTime = showTime;
    m_fMoveDelayTime = moveDelay;
    m_fMoveCoinTime = moveTime;
}

void CCoinMove::setCallback(MissionCallback endEmission, MissionCallback end) {
    m_endEmissionCallback = std::move(endEmission);
    m_endCallback = std::move(end);
}

engine::Transform* CCoinMove::coinTransform() {
    return m_rtfCoin ? m_rtfCoin.get() : &object().transform();
}

void CCoinMove::place() {
    engine::Transform* t = coinTransform();
    t->setLocalPosition({m_fCoinPosX, m_fCoinPosY, t->localPosition().z});
}

void CCoinMove::showFrame() {
    engine::Image* image = m_imgCoin.get();
    if (!image || m_frames.empty()) return;
    image->setSprite(m_frames[static_cast<size_t>(m_iFrame) % m_frames.size()].shared());
}

void CCoinMove::showCoinEmission(CoinMissionPtr mission, bool autoMove) {
    m_coinMission = std::move(mission);
    m_bAutoMove = autoMove;
    m_bIsPlaying = true;
    m_bDropping = false;
    m_fCoinPosX = m_v2StartPosition.x;
    m_fCoinPosY = m_v2StartPosition.y;
    place();
    // The coin starts at no size, so it does not stand visible at the start point while its show
    // delay runs.
    coinTransform()->setLocalScale(glm::vec3(0, 0, 1));
    const glm::vec2 end = m_v2StartPosition + m_v2MidPosition;
    engine::Ref<CCoinMove> self(this);
    m_acTwCoinSpecial->stopTween();
    m_acTwCoinSpecial->setTargetValue(1, 0)
        .setAnimationCurve(m_aniCurveShowScale)
        .setDelay(m_fShowDelayTime)
        .setDurationTime(m_fShowCoinTime)
        .setAniEndCallBack(nullptr)
        .setUpdateCallBack([self](float s) {
            if (self) self->coinTransform()->setLocalScale(glm::vec3(s, s, 1));
        });
    m_acTwCoinMoveX->stopTween();
    m_acTwCoinMoveX->setTargetValue(end.x, m_v2StartPosition.x)
        .setAnimationCurve(m_aniCurveEmissionPathX)
        .setDelay(m_fShowDelayTime)
        .setDurationTime(m_fShowCoinTime)
        .setAniEndCallBack(nullptr)
        .setUpdateCallBack([self](float x) {
            // x is only stored; the y update, stepped after x in updateCoin, places the coin with
            // both values of the frame.
            if (self) self->m_fCoinPosX = x;
        });
    m_acTwCoinMoveY->stopTween();
    m_acTwCoinMoveY->setTargetValue(end.y, m_v2StartPosition.y)
        .setAnimationCurve(m_aniCurveEmissionPathY)
        .setDelay(m_fShowDelayTime)
        .setDurationTime(m_fShowCoinTime)
        .setAniEndCallBack([self] {
            // Only y reports the end of the burst: x and scale run with the same delay and
            // duration, so one callback covers all three.
            if (self) self->onEmissionEnd();
        })
        .setUpdateCallBack([self](float y) {
            if (!self) return;
            self->m_fCoinPosY = y;
            self->place();
        });
    m_acTwCoinSpecial->reStartPlayTween(true);
    m_acTwCoinMoveX->reStartPlayTween(!autoMove);
    m_acTwCoinMoveY->reStartPlayTween(!autoMove);
    if (engine::Image* image = m_imgCoin.get()) image->object().setActive(true);
    // A coin that is not fully opaque starts without trail and sparkles.
    setFX(m_fNowAlpha >= 1);
    // A random first frame keeps the coins of one burst from turning in step. Without sprites the
    // frame stays 0, which also avoids a modulo by zero.
    m_iFrame = m_iCoinSpriteNum > 0 ? static_cast<int>(coinRandom()() % uint64_t(m_iCoinSpriteNum)) : 0;
    m_bFramesPlaying = m_iCoinSpriteNum > 0;
    showFrame();
}

// The owner hears first. The flight to the counter follows only if auto move is on and the
// callback has not ended the coin.
void CCoinMove::onEmissionEnd() {
    CoinMissionPtr mission = m_coinMission;
    if (m_endEmissionCallback) m_endEmissionCallback(mission);
    if (m_bAutoMove && m_bIsPlaying) showCoinMove();
}

void CCoinMove::showCoinMove() {
    m_bDropping = false;
    m_acTwCoinMoveX->stopTween();
    m_acTwCoinMoveY->stopTween();
    m_acTwCoinSpecial->stopTween();
    // The flight starts where the burst ended: start (40, -300) with offset (0, 150) gives (40,
    // -150), and from there both axes run to 0.
    const glm::vec2 from = m_v2StartPosition + m_v2MidPosition;
    engine::Ref<CCoinMove> self(this);
    m_acTwCoinMoveX->setTargetValue(0, from.x)
        .setAnimationCurve(m_aniCurvePathX)
        .setDelay(m_fMoveDelayTime)
        .setDurationTime(m_fMoveCoinTime)
        .setAniEndCallBack(nullptr)
        .setUpdateCallBack([self](float x) {
            if (self) self->m_fCoinPosX = x;
        });
    m_acTwCoinMoveY->setTargetValue(0, from.y)
        .setAnimationCurve(m_aniCurvePathY)
        .setDelay(m_fMoveDelayTime)
        .setDurationTime(m_fMoveCoinTime)
        .setAniEndCallBack([self] {
            if (self) self->onEndEffectEnd();
        })
        .setUpdateCallBack([self](float y) {
            if (!self) return;
            self->m_fCoinPosY = y;
            self->place();
        });
    m_acTwCoinMoveX->reStartPlayTween(false);
    m_acTwCoinMoveY->reStartPlayTween(false);
}

void CCoinMove::showCoinOut(float delay, float time, CurvePtr curve) {
    m_bDropping = true;
    // All three tweens stop but only y restarts, so the coin keeps its present x and size and
    // falls straight down.
    m_acTwCoinMoveX->stopTween();
    m_acTwCoinMoveY->stopTween();
    m_acTwCoinSpecial->stopTween();
    const glm::vec2 from = m_v2StartPosition + m_v2MidPosition;
    engine::Ref<CCoinMove> self(this);
    m_acTwCoinMoveY->setTargetValue(kOutY, from.y)
        .setAnimationCurve(std::move(curve))
        .setDelay(delay)
        .setDurationTime(time)
        .setAniEndCallBack([self] {
            if (self) self->onCoinOut();
        })
        .setUpdateCallBack([self](float y) {
            if (!self) return;
            self->m_fCoinPosY = y;
            self->place();
        });
    m_acTwCoinMoveY->reStartPlayTween(false);
}

void CCoinMove::finish() {
    m_bFramesPlaying = false;
    // The coin lets go of its task and clears its flags before calling out, because the callback
    // may hand it back to the pool for another task. The local pointer keeps the task alive until
    // the callback returns.
    CoinMissionPtr mission = std::move(m_coinMission);
    m_bIsPlaying = false;
    m_bDropping = false;
    if (m_endCallback) m_endCallback(mission);
}

void CCoinMove::onEndEffectEnd() {
    finish();
}

void CCoinMove::onCoinOut() {
    m_bFramesPlaying = false;
    m_fCoinPosX = 0;
    m_fCoinPosY = 0;
    place();
    // The origin is the coin counter: a coin that fell off screen waits there, out of sight, for the rest of its
    // task, instead of sitting glowing on the counter.
    setFX(false);
    if (engine::Image* image = m_imgCoin.get()) image->object().setActive(false);
    finish();
}

// Freezes the coin and hides it by scale. Neither callback runs, and m_bIsPlaying and the task
// stay set, so the task's counts do not change.
void CCoinMove::stopCoinAni() {
    m_acTwCoinMoveX->stopTween();
    m_acTwCoinMoveY->stopTween();
    m_acTwCoinSpecial->stopTween();
    m_bFramesPlaying = false;
    coinTransform()->setLocalScale(glm::vec3(0, 0, 1));
}

void CCoinMove::updateCoin() {
    m_acTwCoinSpecial->UpdateTween(true);
    // x has to step before y, whose update places the coin from both. The y step may also start
    // the next phase or finish the coin within this call.
    m_acTwCoinMoveX->UpdateTween(true);
    m_acTwCoinMoveY->UpdateTween(true);
    if (m_bFramesPlaying && m_iCoinSpriteNum > 0) {
        m_iFrame = (m_iFrame + 1) % m_iCoinSpriteNum;
        showFrame();
    }
    if (m_bAlphaSet) return;
    // A fade counts frames, not time. From 1 to 0.35 the alpha goes 0.9, 0.8 and on to 0.4; the
    // seventh step would give 0.3, past the goal, so it lands on 0.35.
    const float step = m_fTargetAlpha >= m_fNowAlpha ? kAlphaStep : -kAlphaStep;
    float next = m_fNowAlpha + step;
    const bool reached = step > 0 ? next >= m_fTargetAlpha : next <= m_fTargetAlpha;
    if (reached) {
        next = m_fTargetAlpha;
        m_bAlphaSet = true;
        // Effects come back only at full alpha; a fade to a lower value ends with them off.
        setFX(next >= 1);
    }
    m_fNowAlpha = next;
    if (engine::Image* image = m_imgCoin.get()) image->setColor({1, 1, 1, next});
}

}  // namespace Lobby
