#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/coins/CCoinMission.h"
#include "lobby/coins/CCoinPool.h"
#include "lobby/coins/CEmissionSetting.h"
#include "ui/sound/SoundPlayer.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Lobby {

/// The lobby coin layer of the toolbar. Its local origin lies on the coin counter: a reward's coins burst out of
/// where the reward came from, fan out, fly in and count the counter up coin by coin.
class CCoinMoveMgr : public engine::Component {
public:
    static constexpr uint32_t UNIT_COIN_BASE = 1000;
    static constexpr int PRE_COIN = 60;
    static constexpr int UNIT_COIN_NUM = 10;  // not used
    static constexpr float MIN_RADIUS = 100, MAX_RADIUS = 200;
    static constexpr float EMISSION_ANGLE_START = 30, EMISSION_ANGLE_END = 150;

    static void describe(engine::Type<CCoinMoveMgr>& type);

    /// Flies `rewardCoins` from `start` (the toolbar when none); `shown` hears once every coin's burst has ended.
    void showCoinWashAni(uint32_t rewardCoins, engine::Transform* start, CCoinMission::ShowCallback shown,
                         WashMissionPtr mission, glm::vec4 startRange, std::optional<CEmissionSetting> emission);
    /// Told when no task runs any more.
    void setAllCompleteCallback(std::function<void()> callback) { m_uaEndCallback = std::move(callback); }
    void preCreateRewardCoin();
    /// 30 coins from 100,000 on, 15 from 10,000, else 5.
    static int getCoinNum(uint32_t rewardCoins);
    void showTest();

    size_t runningTasks() const { return m_cListCoinMission.size(); }
    CCoinPool* pool() const { return m_coinPool.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onCoinShowOut(const CoinMissionPtr& mission);
    void onCoinShowEnd(const CoinMissionPtr& mission);
    void allComplete();

    engine::Ref<CCoinPool> m_coinPool;
    engine::Ref<engine::Animator> m_aniCoinWash;
    engine::Curve m_aniCurveXPath, m_aniCurveYPath, m_aniCurveShowPath, m_aniCurveShowScale;
    std::shared_ptr<const engine::Curve> m_xPath, m_yPath, m_showPath, m_showScale;
    float m_fCoinShowTime = 0.35f;
    float m_fCoinMoveTime = 0.6f;
    float m_fIntervalTime = 0.033f;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryCoinAni;
    engine::AssetRef<engine::AudioClip> m_acMoney, m_acScore;
    ui::AudioPlayerPtr m_apScore;
    std::list<CoinMissionPtr> m_cListCoinMission;
    std::function<void()> m_uaEndCallback;
    uint32_t iTestMoney = 1000;
};

}  // namespace Lobby
