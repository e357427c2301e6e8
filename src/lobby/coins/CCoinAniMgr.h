#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <glm/vec4.hpp>

#include "engine/scene/Ref.h"
#include "lobby/coins/CCoinMission.h"
#include "lobby/coins/CEmissionSetting.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Lobby {

class CCoinMoveMgr;
class CDiamondWash;
class CGameCoinMgr;

/// The one way to the coin and diamond animations. The lobby coin layer, the diamond wash and the input mask belong
/// to the toolbar; the in-game layers (coins, diamonds) register when they wake, and each in-game operation picks the
/// layer of the current game mode (diamonds in a gem machine). Lives for the process; engine thread.
class CCoinAniMgr {
public:
    using Callback = std::function<void()>;
    static constexpr float DEF_COIN_PLANE = -217;
    static constexpr int PRE_GAME_COIN = 200;

    static CCoinAniMgr& Instance();

    void onCoinMoveMgrAwake(CCoinMoveMgr* layer);
    void onDiamondWashAniAwake(CDiamondWash* wash);
    void onGameCoinMgrAwake(CGameCoinMgr* layer);
    void onGameDiamondMgrAwake(CGameCoinMgr* layer);
    void onImgMaskAwake(engine::Image* mask);
    void onToolBarDestory();
    void preCreateRewardCoin();

    /// The lobby reward wash: the counters lock, the mask takes presses, fresh player values are asked for, the coins
    /// fly and the diamonds blink. `shown` once both have shown (mask off), `allEnd` once both counters have finished
    /// (then the counters unlock and show the latest values).
    void showWashInfoAni(uint32_t rewardCoins, uint32_t rewardDiamonds, engine::Transform* start, Callback shown,
                         glm::vec4 startRange, std::optional<CEmissionSetting> emission, Callback allEnd);

    void preCreateGameCoin();
    void showGameCoinEmissionAni(uint32_t win, float eruptTime, float x, float y, Callback landed);
    void showGameCoinCollectAni(float time, Callback done);
    void showCoinAllOutAni(float time, Callback done);
    /// The current mode's in-game layer drops the coins lying on its floor (`CGameCoinMgr::showLyingCoinOut`).
    void showLyingGameCoinOut();
    void setCoinDisplay(bool bDisplay);
    void setCoinFadeOut();
    void setCoinFadeIn();
    void showLobbyCoinEmissionAni(uint32_t win, float eruptTime, float x, float y, float floor, Callback landed);
    void showLobbyCoinCollectAni(float time, Callback done);

    CCoinMoveMgr* coinMoveAni() const;
    CDiamondWash* diamondWashAni() const;
    CGameCoinMgr* gameCoinMgr() const;
    CGameCoinMgr* gameDiamondMgr() const;
    int washInfoCount() const { return m_iWashInfoCount; }

private:
    CGameCoinMgr* nowCoinMgr();
    void onWashAniEnd(const WashMissionPtr& mission);
    void onWashInfoEnd();
    void setMask(bool on);

    engine::Ref<CCoinMoveMgr> m_coinMoveAni;
    engine::Ref<CDiamondWash> m_diamondWashAni;
    engine::Ref<engine::Image> m_imgMask;
    engine::Ref<CGameCoinMgr> m_gameCoinMgr, m_gameDiamondMgr, m_nowCoinMgr;
    int m_iWashInfoCount = 0;
    Callback m_uaWashInfoEndCallback;
};

}  // namespace Lobby
