/*
 * Turns a lobby reward into a task of pooled coins and counts the toolbar's money up as they land.
 * showCoinWashAni fills the task, prepares each coin and launches it; from then on the coins call
 * back, first onCoinShowOut after the burst, then onCoinShowEnd on arrival. The counts in the
 * shared task tell which coin is the first or the last. The last arrival returns the coins to the
 * pool, and when the task list is empty the all-complete callback runs. Tasks may overlap, so a
 * new one builds on the target of the newest in the list.
 */
#include "lobby/coins/CCoinMoveMgr.h"

#include <string>

#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "lobby/coins/CCoinMove.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"

namespace Lobby {

namespace {
// Trigger names are looked up by text, so the spelling has to match the animator's own.
constexpr const char* kTriggerWash = "triggerWash";
constexpr const char* kTriggerIdle = "triggerIdel";
constexpr float kTestDrop = 500;
}  // namespace

void CCoinMoveMgr::describe(engine::Type<CCoinMoveMgr>& type) {
    // m_fIntervalTime is not registered here, so the spacing between coins comes from its default
    // in the header.
    type.required("m_coinPool", &CCoinMoveMgr::m_coinPool)
        .field("m_aniCoinWash", &CCoinMoveMgr::m_aniCoinWash)
        .field("m_aniCurveXPath", &CCoinMoveMgr::m_aniCurveXPath)
        .field("m_aniCurveYPath", &CCoinMoveMgr::m_aniCurveYPath)
        .field("m_aniCurveShowPath", &CCoinMoveMgr::m_aniCurveShowPath)
        .field("m_aniCurveShowScale", &CCoinMoveMgr::m_aniCurveShowScale)
        .field("m_fCoinShowTime", &CCoinMoveMgr::m_fCoinShowTime)
        .field("m_fCoinMoveTime", &CCoinMoveMgr::m_fCoinMoveTime)
        .field("m_sprAryCoinAni", &CCoinMoveMgr::m_sprAryCoinAni)
        .field("m_acMoney", &CCoinMoveMgr::m_acMoney)
        .field("m_acScore", &CCoinMoveMgr::m_acScore)
        .field("iTestMoney", &CCoinMoveMgr::iTestMoney)
        .method("showTest", &CCoinMoveMgr::showTest);
}

void CCoinMoveMgr::Awake() {
    // The coins share these copies by pointer instead of each holding a curve. A later change to
    // the curve fields does not reach them.
    m_xPath = std::make_shared<const engine::Curve>(m_aniCurveXPath);
    m_yPath = std::make_shared<const engine::Curve>(m_aniCurveYPath);
    m_showPath = std::make_shared<const engine::Curve>(m_aniCurveShowPath);
    m_showScale = std::make_shared<const engine::Curve>(m_aniCurveShowScale);
    CCoinAniMgr::Instance().onCoinMoveMgrAwake(this);
}

void CCoinMoveMgr::OnDestroy() {
    // The score sound loops until it is stopped, so it must not be left running when the layer
    // goes away mid-task.
    if (m_apScore) m_apScore->Stop();
}

void CCoinMoveMgr::preCreateRewardCoin() {
    if (CCoinPool* pool = m_coinPool.get()) pool->checkFreeCoinNum(PRE_COIN);
}

int CCoinMoveMgr::getCoinNum(uint32_t rewardCoins) {
    // Counts the digits of the whole thousands: 999 gives "0" and 5 coins, 12,500 gives "12" and
    // 15, 100,000 gives "100" and 30.
    const size_t digits = std::to_string(rewardCoins / UNIT_COIN_BASE).size();
    if (digits >= 3) return 30;
    if (digits == 2) return 15;
    return 5;
}

void CCoinMoveMgr::showCoinWashAni(uint32_t rewardCoins, engine::Transform* start, CCoinMission::ShowCallback shown,
                                   WashMissionPtr mission, glm::vec4 startRange,
                                   std::optional<CEmissionSetting> emission) {
    auto task = std::make_shared<CCoinMission>();
    task->uaShowCallback = std::move(shown);
    task->washMission = std::move(mission);
    task->rectStartRange = startRange;
    const CEmissionSetting fan =
        emission.value_or(CEmissionSetting(MIN_RADIUS, MAX_RADIUS, EMISSION_ANGLE_START, EMISSION_ANGLE_END));
    task->getMisPosAction = [fan](int index) { return fan.getRadomEmissionPosition(index); };
    // While tasks run, the base is the newest task's target, not the player's money: after a task
    // that ends at 10,000, a reward of 3,000 aims at 13,000.
    const uint32_t base =
        m_cListCoinMission.empty() ? core::CPlayerMgr::instance()._iMoney() : m_cListCoinMission.back()->iTargetMoney;
    task->iTargetMoney = base + rewardCoins;
    const int count = getCoinNum(rewardCoins);
    task->iMissionCoinNum = count;
    // Whole division: 1,234 over 5 coins adds 246 per coin, 1,230 in all. The coins do not add the
    // remaining 4.
    task->iUpdateMoney = rewardCoins / static_cast<uint32_t>(count);
    // False for a reward of 0 and for a sum that wraps: 4,294,967,000 + 1,000 becomes 704. No coin
    // flies then, so both callbacks run at once and a waiting caller is not left hanging.
    if (!(base < task->iTargetMoney) || !m_coinPool) {
        if (task->uaShowCallback) task->uaShowCallback(task->washMission);
        allComplete();
        return;
    }
    task->aryMissionCoin = m_coinPool->getFreeCoin(count);
    ui::SoundPlayer::PlaySound(m_acMoney.shared(), ui::SoundPlayer::FadeType::None, ui::SoundPlayer::SoundType::Sound,
                               30, 1);
    if (!start) {
        if (CLobbyGameToolbar* toolbar = CLobbyGameToolbar::m_toolbar()) start = &toolbar->object().transform();
    }
    const glm::vec3 world = start ? start->position() : object().transform().position();
    // Coins move in local space with the counter at the origin, so the world position of the
    // source has to be converted first.
    task->targetPosition = glm::vec2(object().transform().inverseTransformPoint(world));
    task->iMoveCount = count;
    task->iShowCount = count;
    engine::Ref<CCoinMoveMgr> self(this);
    for (int i = 0; i < static_cast<int>(task->aryMissionCoin->size()); ++i) {
        CCoinMove* coin = (*task->aryMissionCoin)[static_cast<size_t>(i)].get();
        if (!coin || coin->bIsPlaying()) continue;
        // init hides the picture and showCoinEmission shows it again, so init comes first and the
        // launch last, after all the values it reads are set.
        coin->init();
        coin->setCoinSprites(m_sprAryCoinAni);
        coin->setMidPosition(task->getMidPosition(i));
        coin->setStartPosition(task->targetPosition, task->rectStartRange);
        coin->setMovePath(m_xPath, m_yPath);
        coin->setEmissionPath(m_showPath, m_showPath);
        coin->setCoinShowScaleCurve(m_showScale);
        // Each coin starts one interval after the one before. With the default times, coin 29
        // starts at 0.957 s, ends its burst at 1.307 s and lands at 1.907 s.
        coin->setCoinMoveTime(m_fIntervalTime * static_cast<float>(i), m_fCoinShowTime, 0, m_fCoinMoveTime);
        coin->setCallback(
            [self](const CoinMissionPtr& m) {
                if (self) self->onCoinShowOut(m);
            },
            [self](const CoinMissionPtr& m) {
                if (self) self->onCoinShowEnd(m);
            });
        coin->showCoinEmission(task, true);
    }
    m_cListCoinMission.push_back(task);
}

void CCoinMoveMgr::onCoinShowOut(const CoinMissionPtr& mission) {
    if (!mission) return;
    if (--mission->iShowCount == 0 && mission->uaShowCallback) mission->uaShowCallback(mission->washMission);
}

void CCoinMoveMgr::onCoinShowEnd(const CoinMissionPtr& mission) {
    if (!mission) return;
    // Tested before the count goes down, so it holds for the first arrival only: with 5 coins the
    // count is 5 here once, then 4 to 1. The wash animation and the looping sound start with that
    // coin.
    if (mission->iMoveCount == mission->iMissionCoinNum) {
        if (m_aniCoinWash) m_aniCoinWash->SetTrigger(kTriggerWash);
        ui::SoundPlayer::PlayLoopSound(m_acScore.shared(), m_apScore, ui::SoundPlayer::FadeType::None,
                                       ui::SoundPlayer::SoundType::Sound, 30, 1);
    }
    --mission->iMoveCount;
    CLobbyGameToolbar::updateGameViewMoney(CLobbyGameToolbar::_iMoneyInView() + mission->iUpdateMoney);
    if (mission->iMoveCount > 0) return;
    if (m_apScore) m_apScore->Stop();
    if (m_aniCoinWash) {
        // Clears a wash trigger that may still be pending, so it cannot compete with the idle one.
        m_aniCoinWash->ResetTrigger(kTriggerWash);
        m_aniCoinWash->SetTrigger(kTriggerIdle);
    }
    // The task leaves the list before the emptiness test below. It stays valid here because the
    // calling coin's finish still holds a pointer to it.
    m_cListCoinMission.remove(mission);
    if (m_coinPool) m_coinPool->freeUnUseCoin(mission->aryMissionCoin);
    if (m_cListCoinMission.empty()) allComplete();
}

void CCoinMoveMgr::allComplete() {
    if (m_uaEndCallback) {
        // Runs a copy, because the callback may set a new m_uaEndCallback and so destroy the
        // function being executed.
        auto callback = m_uaEndCallback;
        callback();
    }
}

void CCoinMoveMgr::showTest() {
    engine::Object& target = world().createObject("TestTF");
    engine::Object* parent = object().parent();
    const glm::vec3 origin = parent ? parent->transform().position() : glm::vec3(0);
    target.transform().setPosition(origin - glm::vec3(0, kTestDrop, 0));
    // The default 1,000 gives 5 coins of 200 each. A null shown callback is allowed, as it is
    // tested before each call.
    showCoinWashAni(iTestMoney, &target.transform(), nullptr, std::make_shared<CWashInfoMission>(), glm::vec4(0),
                    std::nullopt);
}

}  // namespace Lobby
