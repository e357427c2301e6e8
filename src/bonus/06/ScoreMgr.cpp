/*
 * Presents the bet, the reward of a round and the final win as counting labels, and calls back
 * when a presentation is over. A reward runs as a chain of tween end callbacks: the popup grows,
 * flies to the total while shrinking, and then the total fades out, changes and fades in. The
 * final win uses the same popup but is paced by a delay timer. Both keep their callback in
 * m_uaScoreAniCallback, so one must finish before the other starts. Awake has to run first,
 * because the tweens it creates are used without a null check.
 */
#include "bonus/06/ScoreMgr.h"

#include "bonus/06/CAcMoveTween_v2.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"

namespace Bonus06 {

namespace {
// The counts run on the shared label, eased as the screen's washing curve reads.
constexpr engine::Ease kCountEase = engine::Ease::OutCubic;
}  // namespace

void ScoreMgr::describe(engine::Type<ScoreMgr>& type) {
    type.field("m_textBet", &ScoreMgr::m_textBet)
        .field("m_textScore", &ScoreMgr::m_textScore)
        .field("m_canvGroupTextScore", &ScoreMgr::m_canvGroupTextScore)
        .field("m_uiMCGShowScore", &ScoreMgr::m_uiMCGShowScore)
        .field("m_rtfShowScore", &ScoreMgr::m_rtfShowScore)
        .field("m_goBlackBG", &ScoreMgr::m_goBlackBG)
        .field("m_aniYouWin", &ScoreMgr::m_aniYouWin)
        .field("m_rtfMoveTarget", &ScoreMgr::m_rtfMoveTarget)
        .field("m_fShowBetTime", &ScoreMgr::m_fShowBetTime)
        .field("m_fShowScoreTime", &ScoreMgr::m_fShowScoreTime)
        .field("m_fMoveScoreTime", &ScoreMgr::m_fMoveScoreTime)
        .field("m_fUpdateScoreTime", &ScoreMgr::m_fUpdateScoreTime)
        .field("m_aniCurveWashScore", &ScoreMgr::m_aniCurveWashScore)
        .field("m_aniCurveZoomIn", &ScoreMgr::m_aniCurveZoomIn)
        .field("m_aniCurveZoomOut", &ScoreMgr::m_aniCurveZoomOut)
        .field("m_aniCurveMove", &ScoreMgr::m_aniCurveMove)
        .field("m_soundMgr", &ScoreMgr::m_soundMgr);
}

std::shared_ptr<const engine::Curve> ScoreMgr::curveOf(const engine::Curve& curve) {
    // An empty curve falls back to linear; a filled one is copied, so the tween shares ownership
    // of its own curve and not of the member.
    return curve.empty() ? AcTween::CAcTweenCore::linearCurve() : std::make_shared<const engine::Curve>(curve);
}

void ScoreMgr::Awake() {
    m_acTwScoreNum = std::make_shared<AcTween::CAcTweenCore>();
    m_acTwScoreScale = std::make_shared<AcTween::CAcTweenCore>();
    m_acTwScoreMove = std::make_shared<CAcMoveTween_v2>();
}

void ScoreMgr::init() {
    if (m_goBlackBG) m_goBlackBG->setActive(false);
    if (m_uiMCGShowScore) m_uiMCGShowScore->stop();
    if (m_rtfShowScore) {
        // This is the popup's rest place, to which later shows return it, so it has to be read
        // while the popup has not yet flown.
        m_v2ShowScoreInitValue = m_rtfShowScore->transform().anchoredPosition();
        m_rtfShowScore->setActive(false);
    }
    if (m_aniYouWin) m_aniYouWin->object().setActive(false);
    if (m_textScore) m_textScore->show(0);
    if (m_textBet) m_textBet->show(0);
}

void ScoreMgr::setPopupScale(float s) {
    if (m_rtfShowScore) m_rtfShowScore->transform().setLocalScale({s, s, 1});
}

void ScoreMgr::showBet(int32_t bet, base::Callback<> callback) {
    if (!m_textBet) {
        callback();
        return;
    }
    m_textBet->show(0);
    // The label runs this count by itself and takes over the callback; the tweens in Update have
    // no part in it.
    m_textBet->countTo(bet, m_fShowBetTime, kCountEase, std::move(callback));
}

void ScoreMgr::showNomalScore(int32_t reward, base::Callback<> callback) {
    // Leaves before any state changes: no backdrop appears and the running total keeps its value.
    if (reward <= 0) {
        callback();
        return;
    }
    m_iAddScore = reward;
    m_uaScoreAniCallback = std::move(callback);
    if (m_goBlackBG) m_goBlackBG->setActive(true);
    if (m_rtfShowScore) {
        m_rtfShowScore->setActive(true);
        // The previous reward left the popup at the total, so it is put back before it grows
        // again.
        m_rtfShowScore->transform().setAnchoredPosition(m_v2ShowScoreInitValue);
    }
    setPopupScale(0);
    if (m_uiMCGShowScore) {
        m_uiMCGShowScore->show(0);
        // The count ends before the growth does: with the default 2.0 s it takes 2.0 - 0.7 = 1.3
        // s, which leaves the full amount readable for the last 0.7 s.
        m_uiMCGShowScore->countTo(reward, m_fShowScoreTime - kCountLead, kCountEase);
    }
    m_acTwScoreScale->stopTween();
    m_acTwScoreScale->setAnimationCurve(curveOf(m_aniCurveZoomIn))
        .setTargetValue(1, 0)
        .setDurationTime(m_fShowScoreTime)
        .setUpdateCallBack([this](float s) { setPopupScale(s); })
        .setAniEndCallBack([this] { flyToTotal(); });
    m_acTwScoreScale->reStartPlayTween(true);
}

void ScoreMgr::flyToTotal() {
    // Without a target or a parent the popup shrinks where it stands.
    glm::vec2 target = m_v2ShowScoreInitValue;
    if (m_rtfMoveTarget && m_rtfShowScore && m_rtfShowScore->parent()) {
        const glm::vec3 world = m_rtfMoveTarget->transform().position();
        const glm::vec3 local = m_rtfShowScore->parent()->transform().inverseTransformPoint(world);
        // Anchored and local positions may have different origins, so only the local difference is
        // added to the anchored rest place. With rest (0, 100), popup local (0, -50) and target
        // local (300, 200), the result is (300, 350). This relies on the popup still being at rest
        // when the flight starts.
        target = m_v2ShowScoreInitValue + glm::vec2(local) - glm::vec2(m_rtfShowScore->transform().localPosition());
    }
    m_acTwScoreMove->stopTween();
    // The end callback is left empty because the shrink below lasts equally long and carries the
    // sequence on.
    m_acTwScoreMove->setMoveTarget(m_rtfShowScore.get(), target)
        .setAnimationCurve(curveOf(m_aniCurveMove))
        .setDurationTime(m_fMoveScoreTime)
        .setAniEndCallBack({});
    m_acTwScoreMove->reStartPlayTween(true);
    // The tween that has just grown the popup is reused, so its end callback must be replaced too;
    // the old one would start the flight again.
    m_acTwScoreScale->setAnimationCurve(curveOf(m_aniCurveZoomOut))
        .setTargetValue(0, 1)
        .setDurationTime(m_fMoveScoreTime)
        .setUpdateCallBack([this](float s) { setPopupScale(s); })
        .setAniEndCallBack([this] {
            if (m_goBlackBG) m_goBlackBG->setActive(false);
            if (m_rtfShowScore) m_rtfShowScore->setActive(false);
            // The running total fades out, takes the reward and fades back in.
            const float half = m_fUpdateScoreTime * 0.5f;
            // Half of m_fUpdateScoreTime goes to each direction, 0.25 s out and 0.25 s in by
            // default.
            m_acTwScoreNum->stopTween();
            m_acTwScoreNum->setAnimationCurve(curveOf(m_aniCurveWashScore))
                .setTargetValue(0, 1)
                .setDurationTime(half)
                .setUpdateCallBack([this](float a) {
                    if (m_canvGroupTextScore) m_canvGroupTextScore->setAlpha(a);
                })
                .setAniEndCallBack([this, half] {
                    // The total changes while the label is faded out, so the jump in digits is not
                    // seen. The unsigned sum wraps on overflow, where a signed one would be
                    // undefined.
                    m_iNowScore = static_cast<int32_t>(static_cast<uint32_t>(m_iNowScore) + m_iAddScore);
                    if (m_textScore) m_textScore->show(m_iNowScore);
                    // Only range, time and end callback change; the alpha update and the curve
                    // stay from the fade-out.
                    m_acTwScoreNum->setTargetValue(1, 0).setDurationTime(half).setAniEndCallBack([this] { finish(); });
                    m_acTwScoreNum->reStartPlayTween(true);
                });
            m_acTwScoreNum->reStartPlayTween(true);
        });
    m_acTwScoreScale->reStartPlayTween(true);
}

void ScoreMgr::finish() {
    // Sets full opacity whatever value the curve ended on.
    if (m_canvGroupTextScore) m_canvGroupTextScore->setAlpha(1);
    // Moved out first, so that the callback can start another presentation and store a new
    // callback.
    base::Callback<> done = std::move(m_uaScoreAniCallback);
    m_uaScoreAniCallback = {};
    done();
}

void ScoreMgr::showTotalScore(int32_t total, base::Callback<> callback) {
    m_uaScoreAniCallback = std::move(callback);
    if (m_aniYouWin) {
        m_aniYouWin->object().setActive(true);
        m_aniYouWin->setEnabled(true);
        m_aniYouWin->Play("Youwin", -1, 0.0f);
    }
    if (m_rtfShowScore) {
        m_rtfShowScore->setActive(true);
        m_rtfShowScore->transform().setAnchoredPosition(m_v2ShowScoreInitValue);
    }
    // A reward's flight ends with the popup shrunk to 0, so the scale has to be restored here.
    setPopupScale(1);
    if (m_uiMCGShowScore) m_uiMCGShowScore->show(0);
    if (m_soundMgr) m_soundMgr->playSound("ngCoin", true);
    // From banner to callback this takes 1.5 + 1.3 + 1.0 = 3.8 s. The total is only displayed;
    // m_iNowScore is not changed.
    m_acShowDelayTimer.delayToCallback(kTotalDelay, [this, total] {
        if (m_soundMgr) m_soundMgr->playSound("ngCounting", true);
        // The count ends in the label, a separate component, so the callback is tied to this
        // component's lifetime().
        auto counted = base::Callback<>(lifetime(), [this] {
            if (m_soundMgr) m_soundMgr->stopSound("ngCounting");
            m_acShowDelayTimer.delayToCallback(kAfterTotal, [this] {
                base::Callback<> done = std::move(m_uaScoreAniCallback);
                m_uaScoreAniCallback = {};
                done();
            });
        });
        if (m_uiMCGShowScore)
            m_uiMCGShowScore->countTo(total, kTotalCount, kCountEase, counted);
        else
            counted();
    });
}

void ScoreMgr::Update() {
    // A pause holds the tweens and the delay timer at their present point, and with them the
    // callbacks they would fire.
    if (!m_bAcAniActive) return;
    m_acTwScoreScale->UpdateTween(true);
    m_acTwScoreMove->UpdateTween(true);
    m_acTwScoreNum->UpdateTween(true);
    m_acShowDelayTimer.UpdateTween(true);
}

void ScoreMgr::pauseAnimation() {
    m_bAcAniActive = false;
    if (m_aniYouWin) m_aniYouWin->setSpeed(0);
    // The labels count outside Update, so the flag alone would not stop them. Unset references
    // give null entries, which the loop skips.
    for (Bonus::CountUpLabel* label : {m_textBet.get(), m_textScore.get(), m_uiMCGShowScore.get()})
        if (label) label->pauseAnimation();
}

void ScoreMgr::unPauseAnimation() {
    m_bAcAniActive = true;
    if (m_aniYouWin) m_aniYouWin->setSpeed(1);
    for (Bonus::CountUpLabel* label : {m_textBet.get(), m_textScore.get(), m_uiMCGShowScore.get()})
        if (label) label->unPauseAnimation();
}

}  // namespace Bonus06
