#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/timers/DelayTimerList.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/018/rules/Board.h"
#include "games/common/CellOverlay.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"
#include "slot/show/IFXAnis.h"

namespace GameService018 {

/// The scene's pictures: the symbol of every value (0 to 6 and the bonus versions 8 to 14; the list is indexed by
/// value), a winning cell's highlight, the small explosion, the wave of a big one and the wild's own frames.
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);
    using slot::SpritePool::shared;

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprEffect, m_SprLight, m_SprExplosion, m_SprWave,
        m_SprWildAni;
};

/// One cell over a reel's slot once the reels rest: it shows its value and plays one timed animation at a time
/// (a win, a wild's flourish, an explosion, the small explosion of a neighbour, the bonus glow), each switched on at
/// its first frame and off when its length has run, then its end callback; a new one replaces a running one without
/// its stop. After an explosion it grows its new symbol from nothing. As a cell effect its position is the kind of
/// animation.
class PlayUnit : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<PlayUnit>& type);
    enum Kind { WIN = 0, WILD = 1, EXPLODE = 2, SMALL_EXPLODE = 3, BONUS = 4 };
    /// The wait before a requested small explosion starts.
    static constexpr float kSmallDelay = 0.15f;
    /// A growing symbol gains its full size × 0.033 / 0.3 a frame.
    static constexpr float kGrowth = 0.033f / 0.3f;

    void Init();
    /// Shows a value; one off the sprite list shows a random symbol of it instead.
    void setIcon(int value);
    void setEnable(bool on);
    /// Moves the wave image under `parent` at the cell's place and scale.
    void setEffect(engine::Object& parent);
    void PlayAni(float seconds, std::function<void()> done);
    /// The wild's part of the win; the end callback is replaced only when one is given.
    void PlayWildAni(float seconds, std::function<void()> done = {});
    void PlayExpAni(float seconds, std::function<void()> done);
    /// Starts kSmallDelay later.
    void PlaySmallExpAni(float seconds, std::function<void()> done);
    void PlayBonus(float seconds, std::function<void()> done);
    /// Takes `value` and grows it from size 0; the end callback is raised when it has its full size.
    void Supply(int value, std::function<void()> done);
    void UpdateTick(float deltaTime);

    void initFX() override { Init(); }
    void playFX(int kind, int) override { AniPlay(Kind(kind), true); }
    void stopFX(int kind) override { AniPlay(Kind(kind), false); }

    int iIconIndex() const { return m_iIconIndex; }
    bool bDoAni() const { return m_bDoAni; }
    bool bExplosion() const { return m_bExplosion; }
    void bExplosion(bool on) { m_bExplosion = on; }
    bool bWin() const { return m_bWin; }
    void bWin(bool on) { m_bWin = on; }
    bool growing() const { return m_bSupplyBall; }

    engine::Ref<engine::Image> m_img, m_ImgEffect, m_ImgFrame, m_ImgWave;
    engine::Ref<engine::Object> m_tBg;
    engine::Ref<engine::Object> m_pExp;

private:
    void Awake() override;
    void start(Kind kind, float seconds, std::function<void()> done);
    void AniPlay(Kind kind, bool on);
    void raise();
    slot::SpriteList frames(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list) const;

    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<engine::ParticleSystem> m_parExp;
    engine::Ref<UTimer_Test::DelayTimer> m_timerfake;
    GameCommon::TimedCellEffect m_effect;
    Kind m_kind = WIN;
    std::function<void()> m_CallBack;
    int m_iIconIndex = 0;
    bool m_bWin = false;
    bool m_bExplosion = false;
    bool m_bDoAni = false;
    bool m_bSupplyBall = false;
    bool m_bInit = false;
    glm::vec2 m_Vec2UnitSize{100, 100};
    float fRate = 0;
};

/// One of the seven reels: a framework reel of seven slots whose spin shows a wild or low symbol now and then, and
/// the seven cells laid over it, which it refills in place after a round's explosions.
class CBarUnit : public slot::CBarUnit {
public:
    static void describe(engine::Type<CBarUnit>& type);
    using EndCallBack = std::function<void()>;

    void setPlayUnit(int slot, PlayUnit* cell);
    int getExplosion();
    /// Hands the exploded cells, from the top, one value each to grow; `done` when as many reports have come as
    /// values were given (at once when none exploded). Then the reel's exploded and win flags are cleared.
    void SupplyIcon(const std::vector<int>& values, EndCallBack done);
    const std::array<engine::Ref<PlayUnit>, BAR_UNIT>& cells() const { return m_AryPlayUnit; }

    float m_fDelayExpAniTime = 0.05f;
    float m_fPlayExpAniTime = 0.3f;

protected:
    int getRandomPic() override;
    void playStopSound() override;

private:
    void Awake() override;
    void reported();

    std::array<engine::Ref<PlayUnit>, BAR_UNIT> m_AryPlayUnit{};
    engine::Ref<UTimer_Test::DelayTimer> m_timerFake;
    int m_iExploCount = 0;
    int m_iAniCount = 0;
    int m_iAniBackCount = 0;
    EndCallBack m_CallBack;
};

/// The seven reels and the 49 cells over them (cell = 7 × reel + slot): it places the reels, starts them, stops
/// them on the board and, after each refill, reads the board back from the cells and shows it on the reels.
class CBarManager : public GameCommon::CoveredReels<PlayUnit, CBarUnit, Board, GameService018::BAR_UNIT> {
public:
    static void describe(engine::Type<CBarManager>& type);
    static constexpr int MAX_UNIT = GameService018::MAX_UNIT;
    static constexpr int BAR_COUNT = GameService018::BAR_COUNT;
    static constexpr int BAR_UNIT = GameService018::BAR_UNIT;

    /// Places reel i at `m_vFirstPos` + i × `m_vMorePos` and lays the 49 cells over the reels, hidden, their waves
    /// under the snow.
    void SetBarPos();
    void StartRun();
    void ResetAssign(const Board& board);
    void ResetPlayUnit();
    const Board& getResult() const { return m_iAryResult; }

    glm::vec3 m_vFirstPos{-324, 209, 0};
    glm::vec3 m_vMorePos{108, 0, 0};
    int m_iAutoStopTick = 30;
    int m_iMoreTick = 3;

private:
    bool m_bPlaced = false;
};

}  // namespace GameService018
