#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/coins/CCoinMission.h"
#include "lobby/coins/CCoinPool.h"

namespace engine {
class Animator;
}

namespace Lobby {

/// One in-game coin layer (coins, or diamonds in gem-machine mode). A win's coins erupt from the win display and land
/// on a floor below it, where they lie until the count-in flies them to the layer's origin (the counter), or a
/// feature drops them off screen. Big wins erupt extra coins that drop off at once, and the floor keeps at most 80.
class CGameCoinMgr : public engine::Component {
public:
    using EndCallback = std::function<void()>;
    static constexpr int MAX_COIN_NUM = 80;
    static constexpr int PRE_COIN = 200;
    static constexpr float DEF_COIN_PLANE = -217;
    static constexpr float DEF_INTERVAL_TIME = 0.015f;

    static void describe(engine::Type<CGameCoinMgr>& type);

    void showGameCoinExplosionAni(uint32_t win, float eruptTime, float x, float y, CCoinMission::ShowCallback shown,
                                  float floor);
    void showGameCoinCollectAni(float time, EndCallback endCallback);
    void showAllCoinOut(float time, EndCallback endCallback);
    /// Drops the coins that lie on the floor, or are still landing there, off the bottom of the screen, before a
    /// machine's reels run again within the same spin (the free games that come with a paid spin); coins that a
    /// count-in is flying to the counter, and that count-in's callback, are left alone.
    void showLyingCoinOut();
    void setCoinFadeOut();
    void setCoinFadeIn();
    void setCoinDisplay(bool bDisplay);
    void preCreateGameCoin();
    static int getCoinNum(uint32_t win);
    static int getFallCoinNum(int count);
    void setFloorRange(int count);
    glm::vec2 getRadomPosition(int index);
    float getCoinExplosionDelay(int coin, int total, float totalTime) const;
    void showTest();
    void showTest2();
    void showTest3();

    bool isCoinMgr() const { return m_bIsCoinMgr; }
    int totalCoinNum() const { return m_iTotalCoinNum; }
    float intervalTime() const { return m_fIntervalTime; }
    glm::vec2 planeRange() const { return m_v2CoinPlaneRange; }
    size_t erupting() const { return m_cListCoinMissionToShow.size(); }
    size_t landed() const { return m_cListCoinMissionToMove.size(); }
    CCoinPool* pool() const { return m_coinPool.get(); }

protected:
    void Awake() override;

private:
    using CurvePtr = std::shared_ptr<const engine::Curve>;
    void onCoinShowEmissionEnd(const CoinMissionPtr& mission);
    void showNowCoinFall(const CoinMissionPtr& mission);
    void showCoinOut();
    void onCoinOutEnd(const CoinMissionPtr& mission);
    void onCoinMoveEnd(const CoinMissionPtr& mission);
    void endMission(const CoinMissionPtr& mission);
    void takeOverErupting();
    void dropCoin(CCoinMove& coin, const CoinMissionPtr& mission, int index);
    engine::Object& testTarget();

    bool m_bIsCoinMgr = true;
    engine::Ref<CCoinPool> m_coinPool;
    engine::Ref<engine::Animator> m_aniCoinWash;
    engine::Curve m_aniCurveXPath, m_aniCurveYPath, m_aniCurveEmissionPathX, m_aniCurveEmissionPathY,
        m_aniCurveShowScale, m_aniCurveCoinExpTime, m_aniCurveCoinOut;
    CurvePtr m_xPath, m_yPath, m_emissionX, m_emissionY, m_showScale, m_coinOut;
    float m_fCoinShowTime = 0.5f;
    float m_fCoinMoveTime = 0.5f;
    float m_fCoinOutTime = 0.5f;
    float m_fCoinFadeAlpha = 0.3f;
    glm::vec2 m_v2CoinCenterFix{485.5f, -318.0f};
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryCoinAni;
    engine::AssetRef<engine::AudioClip> m_acCoinErupt, m_acCoinCollect, m_acCoinDown;

    float m_fIntervalTime = 0.033f;
    float m_fCoinPlane = DEF_COIN_PLANE;
    glm::vec2 m_v2CoinPlaneRange{-145, 1110};
    std::list<CoinMissionPtr> m_cListCoinMissionToShow;
    std::list<CoinMissionPtr> m_cListCoinMissionToMove;
    EndCallback m_uaEndCallback;
    bool m_bLRSwicher = false;
    int m_iTotalCoinNum = 0;
    bool m_bHasCoinOut = false;
    uint32_t iTestMoney = 1000;
};

}  // namespace Lobby
