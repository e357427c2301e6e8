/*
 * Starts the coin and diamond animations on layers that register themselves here as they wake, and
 * reports back to the caller when they are done. A reward show runs coins and diamonds side by
 * side and counts both down twice: once until shown, once until finished. If a layer is absent its
 * step counts as done at once, so a caller waiting for a callback is not left hanging. The toolbar
 * lock and the mask are set and lifted around the reward and lobby shows.
 */
#include "lobby/coins/CCoinAniMgr.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "flow/dispatch/CClientToServer.h"
#include "lobby/coins/CCoinMoveMgr.h"
#include "lobby/coins/CDiamondWash.h"
#include "lobby/coins/CGameCoinMgr.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobbymap/levels/CGameMissionInfo.h"

namespace Lobby {

CCoinAniMgr& CCoinAniMgr::Instance() {
    static CCoinAniMgr* instance = new CCoinAniMgr;  // kept for the process
    return *instance;
}

CCoinMoveMgr* CCoinAniMgr::coinMoveAni() const {
    return m_coinMoveAni.get();
}
CDiamondWash* CCoinAniMgr::diamondWashAni() const {
    return m_diamondWashAni.get();
}
CGameCoinMgr* CCoinAniMgr::gameCoinMgr() const {
    return m_gameCoinMgr.get();
}
CGameCoinMgr* CCoinAniMgr::gameDiamondMgr() const {
    return m_gameDiamondMgr.get();
}

void CCoinAniMgr::onCoinMoveMgrAwake(CCoinMoveMgr* layer) {
    m_coinMoveAni = layer;
    if (!layer) return;
    // The coins' end is one of the two that onWashInfoEnd waits for; the diamonds report theirs
    // through the callback given to init.
    layer->setAllCompleteCallback([this] { onWashInfoEnd(); });
    // The toolbar's own wake comes before its layer's: the coins it asks for are made as the layer arrives.
    if (CLobbyGameToolbar::m_toolbar()) layer->preCreateRewardCoin();
}

void CCoinAniMgr::onDiamondWashAniAwake(CDiamondWash* wash) {
    m_diamondWashAni = wash;
    if (wash) wash->init([this] { onWashInfoEnd(); });
}

void CCoinAniMgr::onGameCoinMgrAwake(CGameCoinMgr* layer) {
    m_gameCoinMgr = layer;
}

void CCoinAniMgr::onGameDiamondMgrAwake(CGameCoinMgr* layer) {
    m_gameDiamondMgr = layer;
}

void CCoinAniMgr::onImgMaskAwake(engine::Image* mask) {
    m_imgMask = mask;
    // The mask starts hidden and appears only while a show needs it.
    setMask(false);
}

void CCoinAniMgr::onToolBarDestory() {
    m_imgMask = {};
    m_coinMoveAni = {};
    m_diamondWashAni = {};
}

void CCoinAniMgr::preCreateRewardCoin() {
    // If the layer has not arrived yet this does nothing, and onCoinMoveMgrAwake makes the coins
    // later.
    if (CCoinMoveMgr* layer = m_coinMoveAni.get()) layer->preCreateRewardCoin();
}

void CCoinAniMgr::setMask(bool on) {
    if (engine::Image* mask = m_imgMask.get()) mask->object().setActive(on);
}

void CCoinAniMgr::showWashInfoAni(uint32_t rewardCoins, uint32_t rewardDiamonds, engine::Transform* start,
                                  Callback shown, glm::vec4 startRange, std::optional<CEmissionSetting> emission,
                                  Callback allEnd) {
    CCoinMoveMgr* coins = m_coinMoveAni.get();
    CDiamondWash* diamonds = m_diamondWashAni.get();
    if (coins) coins->object().setActive(true);
    m_uaWashInfoEndCallback = std::move(allEnd);
    auto mission = std::make_shared<CWashInfoMission>();
    mission->uaWashAniCallback = std::move(shown);
    // Both counts must stand before either part starts, since an absent layer counts down right
    // here. With neither layer, both go 2, 1, 0 within this call, and shown and then allEnd run
    // before it returns.
    mission->iShowWashAniCount = 2;
    m_iWashInfoCount = 2;
    CLobbyGameToolbar::changeLockViewStatus(true);
    setMask(true);
    flow::CClientToServer::sendToServer255();
    auto onShown = [this](const WashMissionPtr& m) { onWashAniEnd(m); };
    // A part without its layer (no toolbar) counts as shown and finished at once.
    if (coins) {
        coins->showCoinWashAni(rewardCoins, start, onShown, mission, startRange, emission);
    } else {
        onShown(mission);
        onWashInfoEnd();
    }
    if (diamonds) {
        diamonds->showDiamondWash(rewardDiamonds, mission, onShown);
    } else {
        onShown(mission);
        onWashInfoEnd();
    }
}

void CCoinAniMgr::onWashAniEnd(const WashMissionPtr& mission) {
    if (!mission) return;
    // Only the part that brings the count to 0 goes on, so the mask stays until coins and diamonds
    // have both been shown.
    if (--mission->iShowWashAniCount != 0) return;
    setMask(false);
    if (mission->uaWashAniCallback) {
        // Calls a copy, so the function stays alive even if the mission's own is replaced
        // meanwhile.
        auto shown = mission->uaWashAniCallback;
        shown();
    }
}

void CCoinAniMgr::onWashInfoEnd() {
    if (--m_iWashInfoCount != 0) return;
    if (m_uaWashInfoEndCallback) {
        // Emptied before the call, so it runs once and a callback stored from inside it is not
        // wiped.
        auto allEnd = std::exchange(m_uaWashInfoEndCallback, nullptr);
        allEnd();
    }
    if (CLobbyGameToolbar::m_toolbar()) CLobbyGameToolbar::changeLockViewStatus(false);
}

CGameCoinMgr* CCoinAniMgr::nowCoinMgr() {
    // Chosen anew on each call, because the machine mode can change between two animations: the
    // diamond layer in gem mode, else the coin layer.
    m_nowCoinMgr = LobbyMap::CGameMissionInfo::_instance()._isGemMahcineMode() ? m_gameDiamondMgr : m_gameCoinMgr;
    return m_nowCoinMgr.get();
}

void CCoinAniMgr::preCreateGameCoin() {
    if (CGameCoinMgr* layer = nowCoinMgr()) layer->preCreateGameCoin();
}

void CCoinAniMgr::showGameCoinEmissionAni(uint32_t win, float eruptTime, float x, float y, Callback landed) {
    CGameCoinMgr* layer = nowCoinMgr();
    // Without a layer nothing will land, so report it now and let the caller's sequence go on.
    if (!layer) {
        if (landed) landed();
        return;
    }
    layer->object().setActive(true);
    layer->showGameCoinExplosionAni(
        win, eruptTime, x, y,
        [landed](const WashMissionPtr&) {
            if (landed) landed();
        },
        DEF_COIN_PLANE);
}

void CCoinAniMgr::showGameCoinCollectAni(float time, Callback done) {
    CGameCoinMgr* layer = nowCoinMgr();
    if (!layer) {
        if (done) done();
        return;
    }
    layer->showGameCoinCollectAni(time, std::move(done));
}

void CCoinAniMgr::showCoinAllOutAni(float time, Callback done) {
    CGameCoinMgr* layer = nowCoinMgr();
    if (!layer) {
        if (done) done();
        return;
    }
    layer->showAllCoinOut(time, std::move(done));
}

void CCoinAniMgr::showLyingGameCoinOut() {
    if (CGameCoinMgr* layer = nowCoinMgr()) layer->showLyingCoinOut();
}

void CCoinAniMgr::setCoinDisplay(bool bDisplay) {
    if (CGameCoinMgr* layer = nowCoinMgr()) layer->setCoinDisplay(bDisplay);
}

void CCoinAniMgr::setCoinFadeOut() {
    if (CGameCoinMgr* layer = nowCoinMgr()) layer->setCoinFadeOut();
}

void CCoinAniMgr::setCoinFadeIn() {
    if (CGameCoinMgr* layer = nowCoinMgr()) layer->setCoinFadeIn();
}

// Uses the coin layer whatever the machine mode. The lock and the mask stay on after the coins
// land, even without a layer; showLobbyCoinCollectAni lifts them, so it has to follow.
void CCoinAniMgr::showLobbyCoinEmissionAni(uint32_t win, float eruptTime, float x, float y, float floor,
                                           Callback landed) {
    CLobbyGameToolbar::changeLockViewStatus(true);
    flow::CClientToServer::sendToServer255();
    setMask(true);
    CGameCoinMgr* layer = m_gameCoinMgr.get();
    if (!layer) {
        if (landed) landed();
        return;
    }
    layer->object().setActive(true);
    layer->showGameCoinExplosionAni(
        win, eruptTime, x, y,
        [landed](const WashMissionPtr&) {
            if (landed) landed();
        },
        floor);
}

void CCoinAniMgr::showLobbyCoinCollectAni(float time, Callback done) {
    // Shared by both paths, so the lock and the mask are lifted with or without a layer, and
    // before done runs.
    auto finish = [this, done] {
        if (CLobbyGameToolbar::m_toolbar()) CLobbyGameToolbar::changeLockViewStatus(false);
        setMask(false);
        if (done) done();
    };
    CGameCoinMgr* layer = m_gameCoinMgr.get();
    if (!layer) {
        finish();
        return;
    }
    layer->showGameCoinCollectAni(time, finish);
}

}  // namespace Lobby
