/*
 * Turns each win into a mission of pooled coins and follows it until its last coin has gone. A
 * mission waits in the to-show list while its coins erupt, then passes to the to-move list, from
 * which a collection or a drop takes it. Each coin reports back through a callback that counts the
 * mission down, and at zero endMission returns the coins to the pool. Awake must run before the
 * first eruption, because it builds the curves that the coins share.
 */
#include "lobby/coins/CGameCoinMgr.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "lobby/coins/CCoinMove.h"
#include "lobby/coins/CoinRandom.h"
#include "ui/sound/SoundPlayer.h"

namespace Lobby {

namespace {
constexpr const char* kTriggerWash = "triggerWash";
constexpr const char* kTriggerIdle = "triggerIdel";
constexpr float kStartSpread = 20;  // eruption starts spread this far left and right of the point
constexpr float kLandingStep = 20;  // landing places lie on a grid of this width

void play(const engine::AssetRef<engine::AudioClip>& clip) {
    ui::SoundPlayer::PlaySound(clip.shared(), ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound, 30,
                               1);
}

template <class F>
void eachCoin(const CoinMissionPtr& mission, F f) {
    // Empty slots are skipped but still counted, so the index passed on is the coin's place in the
    // array, on which delays and the choice of extra coins depend.
    if (!mission || !mission->aryMissionCoin) return;
    for (size_t i = 0; i < mission->aryMissionCoin->size(); ++i)
        if (CCoinMove* coin = (*mission->aryMissionCoin)[i].get()) f(*coin, static_cast<int>(i));
}
}  // namespace

void CGameCoinMgr::describe(engine::Type<CGameCoinMgr>& type) {
    type.field("m_bIsCoinMgr", &CGameCoinMgr::m_bIsCoinMgr)
        .required("m_coinPool", &CGameCoinMgr::m_coinPool)
        .field("m_aniCoinWash", &CGameCoinMgr::m_aniCoinWash)
        .field("m_aniCurveXPath", &CGameCoinMgr::m_aniCurveXPath)
        .field("m_aniCurveYPath", &CGameCoinMgr::m_aniCurveYPath)
        .field("m_aniCurveEmissionPathX", &CGameCoinMgr::m_aniCurveEmissionPathX)
        .field("m_aniCurveEmissionPathY", &CGameCoinMgr::m_aniCurveEmissionPathY)
        .field("m_aniCurveShowScale", &CGameCoinMgr::m_aniCurveShowScale)
        .field("m_aniCurveCoinExpTime", &CGameCoinMgr::m_aniCurveCoinExpTime)
        .field("m_aniCurveCoinOut", &CGameCoinMgr::m_aniCurveCoinOut)
        .field("m_fCoinShowTime", &CGameCoinMgr::m_fCoinShowTime)
        .field("m_fCoinMoveTime", &CGameCoinMgr::m_fCoinMoveTime)
        .field("m_fCoinOutTime", &CGameCoinMgr::m_fCoinOutTime)
        .field("m_fCoinFadeAlpha", &CGameCoinMgr::m_fCoinFadeAlpha)
        .field("m_v2CoinCenterFix", &CGameCoinMgr::m_v2CoinCenterFix)
        .field("m_sprAryCoinAni", &CGameCoinMgr::m_sprAryCoinAni)
        .field("m_acCoinErupt", &CGameCoinMgr::m_acCoinErupt)
        .field("m_acCoinCollect", &CGameCoinMgr::m_acCoinCollect)
        .field("m_acCoinDown", &CGameCoinMgr::m_acCoinDown)
        .field("iTestMoney", &CGameCoinMgr::iTestMoney)
        .method("showTest", &CGameCoinMgr::showTest)
        .method("showTest2", &CGameCoinMgr::showTest2)
        .method("showTest3", &CGameCoinMgr::showTest3);
}

// The curves that coins follow are copied once into shared constant objects, so a later change to
// the fields does not reach them. The explosion time curve is not shared, since it is evaluated
// here and not by the coins.
void CGameCoinMgr::Awake() {
    m_xPath = std::make_shared<const engine::Curve>(m_aniCurveXPath);
    m_yPath = std::make_shared<const engine::Curve>(m_aniCurveYPath);
    m_emissionX = std::make_shared<const engine::Curve>(m_aniCurveEmissionPathX);
    m_emissionY = std::make_shared<const engine::Curve>(m_aniCurveEmissionPathY);
    m_showScale = std::make_shared<const engine::Curve>(m_aniCurveShowScale);
    m_coinOut = std::make_shared<const engine::Curve>(m_aniCurveCoinOut);
    if (m_bIsCoinMgr)
        CCoinAniMgr::Instance().onGameCoinMgrAwake(this);
    else
        CCoinAniMgr::Instance().onGameDiamondMgrAwake(this);
}

// Each limit belongs to the next step up: a win of 999 gives 10 coins, 1,000 gives 20 and 100,000
// gives 50.
int CGameCoinMgr::getCoinNum(uint32_t win) {
    if (win == 0) return 0;
    if (win < 1'000) return 10;
    if (win < 5'000) return 20;
    if (win < 10'000) return 30;
    if (win < 100'000) return 40;
    return 50;
}

// Extra coins come on top of the win's own: 40 coins bring 8 more and 50 bring 10, so one win
// takes at most 60 from the pool.
int CGameCoinMgr::getFallCoinNum(int count) {
    return count < 40 ? 0 : count / 5;
}

// The floor widens with the win: 10 coins give -420 to 420, and 50 coins give -500 to 500.
void CGameCoinMgr::setFloorRange(int count) {
    const float half = static_cast<float>(2 * count + 400);
    m_v2CoinPlaneRange = {-half, half};
}

glm::vec2 CGameCoinMgr::getRadomPosition(int /*index*/) {
    // The flag flips on each call so that landing places alternate between the sides, starting on
    // the right. With a half width of 500, the draw is 0 to 25 times 20 there, then 0 to -25 times
    // 20 on the left.
    const bool wasSet = m_bLRSwicher;
    m_bLRSwicher = !m_bLRSwicher;
    const float half = m_v2CoinPlaneRange.y;
    const float x = wasSet ? kLandingStep * coinRandomRange(0, -half / kLandingStep)
                           : kLandingStep * coinRandomRange(half / kLandingStep, 0);
    return {x, m_fCoinPlane};
}

// Samples the curve at the coin's share of the total and scales it to the whole time. The eruption
// passes the index plus one, so of 10 coins the first samples at 0.1 and the last at 1, the end of
// the curve.
float CGameCoinMgr::getCoinExplosionDelay(int coin, int total, float totalTime) const {
    if (total <= 0) return 0;
    return m_aniCurveCoinExpTime.evaluate(static_cast<float>(coin) / static_cast<float>(total)) * totalTime;
}

void CGameCoinMgr::preCreateGameCoin() {
    if (CCoinPool* pool = m_coinPool.get()) pool->checkFreeCoinNum(PRE_COIN);
}

void CGameCoinMgr::setCoinDisplay(bool bDisplay) {
    object().setActive(bDisplay);
}

void CGameCoinMgr::showGameCoinExplosionAni(uint32_t win, float eruptTime, float x, float y,
                                            CCoinMission::ShowCallback shown, float floor) {
    auto task = std::make_shared<CCoinMission>();
    m_fCoinPlane = floor;
    task->uaShowCallback = std::move(shown);
    const int count = getCoinNum(win);
    const int fall = getFallCoinNum(count);
    task->iMissionCoinNum = count;
    task->iFallCount = fall;
    // Only the win's own coins enter the running total; the extra ones are left out, since they
    // drop off during the eruption and must not push others off the floor.
    m_iTotalCoinNum += count;
    setFloorRange(count);
    // The time left after one coin's own flight is shared among the coins: 2 s with a show time of
    // 0.5 s and 10 coins gives 0.15 s each. A shorter time than one flight falls back to the
    // default step, which also avoids a negative one.
    m_fIntervalTime =
        eruptTime >= m_fCoinShowTime && count > 0 ? (eruptTime - m_fCoinShowTime) / float(count) : DEF_INTERVAL_TIME;
    const int total = fall + count;
    if (!m_coinPool) return;
    task->aryMissionCoin = m_coinPool->getFreeCoin(total);
    play(m_acCoinErupt);
    task->targetPosition = glm::vec2(x, y) + m_v2CoinCenterFix;
    // Both counters include the extra coins: one falls as coins finish erupting, the other as they
    // leave the floor, whether collected or dropped.
    task->iMoveCount = total;
    task->iShowCount = total;
    engine::Ref<CGameCoinMgr> self(this);
    eachCoin(task, [&](CCoinMove& coin, int i) {
        if (coin.bIsPlaying()) return;
        coin.init();
        coin.setCoinSprites(m_sprAryCoinAni);
        coin.setMidPosition(getRadomPosition(i));
        coin.setStartPosition(task->targetPosition, {-kStartSpread, 0, 2 * kStartSpread, 0});
        coin.setMovePath(m_xPath, m_yPath);
        coin.setEmissionPath(m_emissionX, m_emissionY);
        coin.setCoinShowScaleCurve(m_showScale);
        coin.setCoinMoveTime(getCoinExplosionDelay(i + 1, total, m_fIntervalTime * float(total)), m_fCoinShowTime,
                             m_fIntervalTime * float(i), m_fCoinMoveTime);
        coin.setCallback(
            [self](const CoinMissionPtr& m) {
                if (self) self->onCoinShowEmissionEnd(m);
            },
            nullptr);
        coin.showCoinEmission(task, false);
    });
    m_cListCoinMissionToShow.push_back(task);
}

void CGameCoinMgr::onCoinShowEmissionEnd(const CoinMissionPtr& mission) {
    if (!mission) return;
    --mission->iShowCount;
    // The last coin to land moves the mission to the other list before the callback runs, so that
    // the callback already finds it among the landed ones.
    if (mission->iShowCount == 0) {
        m_cListCoinMissionToShow.remove(mission);
        m_cListCoinMissionToMove.push_back(mission);
        if (mission->uaShowCallback) mission->uaShowCallback(mission->washMission);
        return;
    }
    // The floor is cleared midway through the eruption. For 50 coins with 10 extra, this is when
    // 25 are still to land, after 35 have reported.
    if (mission->iShowCount != mission->iMissionCoinNum / 2) return;
    // Both drop steps below raise this flag, so it is reset first and a single sound covers the
    // two.
    m_bHasCoinOut = false;
    showNowCoinFall(mission);
    showCoinOut();
    if (m_bHasCoinOut) play(m_acCoinDown);
}

void CGameCoinMgr::dropCoin(CCoinMove& coin, const CoinMissionPtr& mission, int index) {
    engine::Ref<CGameCoinMgr> self(this);
    // Replacing the callbacks means the coin now reports only to onCoinOutEnd, even if it was
    // erupting or flying to the counter. The index staggers the drop: at a step of 0.03 s, coin 10
    // waits 0.3 s.
    coin.setCallback(nullptr, [self](const CoinMissionPtr& m) {
        if (self) self->onCoinOutEnd(m);
    });
    coin.showCoinOut(m_fIntervalTime * float(index), m_fCoinOutTime, m_coinOut);
    (void)mission;
}

void CGameCoinMgr::showNowCoinFall(const CoinMissionPtr& mission) {
    if (mission->iFallCount <= 0) return;
    m_bHasCoinOut = true;
    eachCoin(mission, [&](CCoinMove& coin, int i) {
        // The extra coins are the first ones in the array. Their drop changes neither the running
        // total nor iOutCount, because they were never added to the total.
        if (i < mission->iFallCount && coin.bIsPlaying()) dropCoin(coin, mission, i);
    });
}

void CGameCoinMgr::showCoinOut() {
    // With 50 coins lying and 50 more erupting, the total is 100 and 20 must go. They come from
    // the front of the landed list; the erupting mission is not in it yet and keeps its coins.
    int excess = m_iTotalCoinNum - MAX_COIN_NUM;
    for (const CoinMissionPtr& mission : std::list<CoinMissionPtr>(m_cListCoinMissionToMove)) {
        if (excess <= 0) return;
        eachCoin(mission, [&](CCoinMove& coin, int i) {
            // The excess is tested again for each coin because eachCoin cannot be stopped early.
            if (excess <= 0 || !coin.bIsPlaying() || coin.dropping()) return;
            dropCoin(coin, mission, i);
            // iOutCount records what has already been taken off the running total, so that
            // endMission does not subtract these coins twice.
            ++mission->iOutCount;
            --m_iTotalCoinNum;
            --excess;
            if (!mission->bCoinFade) m_bHasCoinOut = true;
        });
    }
}

void CGameCoinMgr::onCoinOutEnd(const CoinMissionPtr& mission) {
    if (!mission) return;
    if (--mission->iMoveCount == 0) endMission(mission);
}

void CGameCoinMgr::takeOverErupting() {
    for (const CoinMissionPtr& mission : m_cListCoinMissionToMove)
        if (mission->bCoinFade) eachCoin(mission, [](CCoinMove& coin, int) { coin.setCoinFade(1); });
    // Erupting missions are appended newest first: landed A, B and erupting C, D become A, B, D,
    // C. Once moved, a collection or drop treats them like landed ones.
    for (auto it = m_cListCoinMissionToShow.rbegin(); it != m_cListCoinMissionToShow.rend(); ++it)
        m_cListCoinMissionToMove.push_back(*it);
    m_cListCoinMissionToShow.clear();
}

void CGameCoinMgr::showGameCoinCollectAni(float time, EndCallback endCallback) {
    m_uaEndCallback = std::move(endCallback);
    takeOverErupting();
    if (m_cListCoinMissionToMove.empty()) return;
    engine::Ref<CGameCoinMgr> self(this);
    for (auto it = m_cListCoinMissionToMove.rbegin(); it != m_cListCoinMissionToMove.rend(); ++it) {
        const CoinMissionPtr mission = *it;
        const int count = std::max(1, mission->iMissionCoinNum);
        // Each mission gets its own step, so all of them fly side by side within the same time: 2
        // s with a move time of 0.5 s and 50 coins gives 0.03 s. The count is kept at 1 or more
        // for this division.
        m_fIntervalTime = time >= m_fCoinMoveTime ? (time - m_fCoinMoveTime) / float(count) : DEF_INTERVAL_TIME;
        // The first flag lets the first coin to arrive start the counter's wash; the second keeps
        // showLyingCoinOut away from this mission.
        mission->bFirstCollect = true;
        mission->bCollecting = true;
        eachCoin(mission, [&](CCoinMove& coin, int i) {
            // Coins already dropping keep their own callback, which lowers the same counter, so
            // the mission still ends when the last coin of either kind is done.
            if (!coin.bIsPlaying() || coin.dropping()) return;
            coin.setCallback(nullptr, [self](const CoinMissionPtr& m) {
                if (self) self->onCoinMoveEnd(m);
            });
            coin.setCoinMoveTime(m_fIntervalTime * float(i), m_fCoinShowTime, m_fIntervalTime * float(i),
                                 m_fCoinMoveTime);
            coin.showCoinMove();
        });
    }
    play(m_acCoinCollect);
}

void CGameCoinMgr::showAllCoinOut(float time, EndCallback endCallback) {
    m_uaEndCallback = std::move(endCallback);
    takeOverErupting();
    if (m_cListCoinMissionToMove.empty()) return;
    for (auto it = m_cListCoinMissionToMove.rbegin(); it != m_cListCoinMissionToMove.rend(); ++it) {
        const CoinMissionPtr mission = *it;
        const int count = std::max(1, mission->iMissionCoinNum);
        // This must be set before the coins are dropped, since dropCoin reads the step from the
        // member.
        m_fIntervalTime = time >= m_fCoinOutTime ? (time - m_fCoinOutTime) / float(count) : DEF_INTERVAL_TIME;
        eachCoin(mission, [&](CCoinMove& coin, int i) {
            if (coin.bIsPlaying() && !coin.dropping()) dropCoin(coin, mission, i);
        });
    }
    play(m_acCoinDown);
}

void CGameCoinMgr::showLyingCoinOut() {
    for (auto it = m_cListCoinMissionToShow.rbegin(); it != m_cListCoinMissionToShow.rend(); ++it)
        m_cListCoinMissionToMove.push_back(*it);
    m_cListCoinMissionToShow.clear();
    // No duration is given here, so the fixed step applies: coin 20 starts 0.3 s after the first.
    m_fIntervalTime = DEF_INTERVAL_TIME;
    bool dropped = false;
    for (const CoinMissionPtr& mission : m_cListCoinMissionToMove) {
        if (mission->bCollecting) continue;
        eachCoin(mission, [&](CCoinMove& coin, int i) {
            if (!coin.bIsPlaying() || coin.dropping()) return;
            dropCoin(coin, mission, i);
            dropped = true;
        });
    }
    if (dropped) play(m_acCoinDown);
}

void CGameCoinMgr::onCoinMoveEnd(const CoinMissionPtr& mission) {
    if (!mission) return;
    if (mission->bFirstCollect) {
        mission->bFirstCollect = false;
        if (m_aniCoinWash) m_aniCoinWash->SetTrigger(kTriggerWash);
    }
    if (--mission->iMoveCount > 0) return;
    if (m_aniCoinWash) {
        // A wash trigger that has not been taken up yet is withdrawn, so it cannot start the wash
        // again after the idle one.
        m_aniCoinWash->ResetTrigger(kTriggerWash);
        m_aniCoinWash->SetTrigger(kTriggerIdle);
    }
    endMission(mission);
}

void CGameCoinMgr::endMission(const CoinMissionPtr& mission) {
    m_cListCoinMissionToMove.remove(mission);
    m_cListCoinMissionToShow.remove(mission);
    if (m_coinPool) m_coinPool->freeUnUseCoin(mission->aryMissionCoin);
    // Takes off only the coins not yet discounted: of 50 coins with 20 pushed out earlier, the
    // total falls by 30.
    m_iTotalCoinNum += mission->iOutCount - mission->iMissionCoinNum;
    // The caller of the last collection or drop hears once every coin on the floor has gone.
    if (m_cListCoinMissionToShow.empty() && m_cListCoinMissionToMove.empty() && m_uaEndCallback) {
        // The member is emptied before the call, so a callback that starts the next collection can
        // store its own without losing it.
        auto callback = std::exchange(m_uaEndCallback, nullptr);
        callback();
    }
}

void CGameCoinMgr::setCoinFadeOut() {
    auto fadeOut = [this](const CoinMissionPtr& mission) {
        eachCoin(mission, [this](CCoinMove& coin, int) { coin.setCoinFade(m_fCoinFadeAlpha); });
        // The mark also keeps showCoinOut from asking for the drop sound when it pushes out coins
        // of a faded mission.
        mission->bCoinFade = true;
    };
    for (const CoinMissionPtr& mission : m_cListCoinMissionToShow) fadeOut(mission);
    for (const CoinMissionPtr& mission : m_cListCoinMissionToMove) fadeOut(mission);
}

void CGameCoinMgr::setCoinFadeIn() {
    for (const CoinMissionPtr& mission : m_cListCoinMissionToMove)
        if (mission->bCoinFade) eachCoin(mission, [](CCoinMove& coin, int) { coin.setCoinFade(1); });
}

// Reuses the marker object if the world has one; otherwise makes it at the parent's position, or
// at the origin without a parent.
engine::Object& CGameCoinMgr::testTarget() {
    if (engine::Object* found = world().find("TestTF")) return *found;
    engine::Object& made = world().createObject("TestTF");
    engine::Object* parent = object().parent();
    made.transform().setPosition(parent ? parent->transform().position() : glm::vec3(0));
    return made;
}

void CGameCoinMgr::showTest() {
    // The marker's world position is converted to the layer's own space, in which the eruption
    // point is given.
    const glm::vec3 at = object().transform().inverseTransformPoint(testTarget().transform().position());
    showGameCoinExplosionAni(iTestMoney, 0, at.x, at.y, nullptr, DEF_COIN_PLANE);
}

void CGameCoinMgr::showTest2() {
    testTarget();
    showGameCoinCollectAni(0, nullptr);
}

void CGameCoinMgr::showTest3() {
    testTarget();
    showAllCoinOut(0, nullptr);
}

}  // namespace Lobby
