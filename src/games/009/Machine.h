#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/timers/DelayTimerList.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/009/SoundMgr.h"
#include "games/009/rules/Rules.h"
#include "games/common/CellOverlay.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"
#include "slot/show/IFXAnis.h"
#include "ui/effects/doBounce.h"

namespace GameService009 {

/// The machine's pictures: the symbols by number, the frames of a cell's highlight and of its explosion, and the
/// digits and the sign of the multiplier badge.
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    slot::SpriteList getSprite() const { return shared(m_Sprite); }
    slot::SpriteList getSprEffect() const { return shared(m_SprEffect); }
    slot::SpriteList getSprExplosion() const { return shared(m_SprExplosion); }
    slot::SpriteList getSprRateNum() const { return shared(m_SprRateNum); }
    std::shared_ptr<engine::gfx::Sprite> getSprRateX() const { return m_SprRateX.shared(); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprEffect, m_SprExplosion, m_SprRateNum;
    engine::AssetRef<engine::gfx::Sprite> m_SprRateX;
};

class PlayUnit;

/// A cell's win part: its arrow on, and after the cell's explosion delay the explosion (its frames, the cell's
/// explosion callback and the badge fading); off: the arrow and the explosion go.
class CellBlast : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<CellBlast>& type);
    void initFX() override {}
    void playFX(int, int) override;
    void stopFX(int) override;
};

/// A cell's bonus part: the highlight frames, which the next symbol change stops.
class CellGlow : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<CellGlow>& type);
    void initFX() override {}
    void playFX(int, int) override;
    void stopFX(int) override {}
};

/// A still cell over a resting reel: its symbol, its highlight and explosion (drawn on the effect layer "Effect"
/// above every cell), the symbol that drops in after an explosion, and the multiplier badge of a line head (three
/// picture slots under an animator with the states "Appear", "Disappear" and "Winning"). Its timed animation and
/// its pending symbol change are stepped by the view every frame.
class PlayUnit : public slot::CSlotUnit {
public:
    static void describe(engine::Type<PlayUnit>& type);

    /// Finds or adds its parts and takes the symbol's height.
    void Init();
    /// Moves the highlight and the explosion onto the effect layer at the cell's place and scale.
    void SetEffect();
    /// Shows the symbol's picture; a symbol without one keeps the picture shown.
    void setIcon(int index, bool blurred) override;
    void UpdateTick(float deltaTime);
    /// A symbol change after `delay` (+ `ChangeDelayTime` + `AniDelayTime`), raising `boom` at the explosion.
    void ChangeIcon(float delay, int symbol, std::function<void()> boom);

    void DoWinAni(float delay, float length, std::function<void()> done);
    void DoBonusAni(float delay, float length, std::function<void()> done);
    void DoBonusExplosion(float delay, float length, std::function<void()> done);

    // ---- The badge ----
    void SetRatePos();
    void SetRate(int rate);
    /// The badge's pictures for `m_iRate`: nothing below 2; a multiplier from 100 shows 99.
    void SetRateImg();
    void ShowRate(const char* state = "Appear");
    void FateRate(const char* state = "Disappear");
    void JumpRate(const char* state = "Winning");

    /// The parts of the win animation (the explosion after its delay) and of the bonus animation.
    void WinPart(bool on);
    void BonusPart(bool on);

    engine::Ref<engine::Image> m_imgIcon, m_imgIconFx, m_imgExplosion;
    engine::Ref<engine::Animator> m_RateAni;
    engine::Ref<engine::Image> m_ImgRateX, m_ImgRateNum1, m_ImgRateNum2;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<engine::Object> m_tBg;
    engine::Ref<engine::Object> m_objArrow;

    float AniSpeed = 1.5f;
    float ExpSpeed = 1.5f;
    float ExpDelayTime = 0.3f;
    float WinDelayTime = 0;
    float AniDelayTime = 0;
    float ChangeDelayTime = 0;
    float ReJumpParse = 0.4f;
    float BounceSpeed = 3;
    bool m_bFakkDown = true;
    glm::vec3 m_RateLeftPos{-31.5f, -23.1f, 0};

    int m_iRate = -1;
    bool m_bLeft = false;
    bool m_bWin = false;
    float m_fIconHeight = 0;
    /// The badge stands shown (its last state was "Appear"), so that it fades once.
    bool m_bRateShown = false;

    bool animating() const { return m_effect.running(); }
    bool changing() const { return m_bChangeIcon; }

private:
    void startTimed(float after, float length, slot::IFXAnis* part, std::function<void()> done);
    void RunChange();
    void Explode();

    engine::Ref<UTimer_Test::DelayTimer> m_timerfake;
    engine::Ref<Bounce::doBounce> m_Bounce;
    engine::Ref<CellBlast> m_blast;
    engine::Ref<CellGlow> m_glow;
    GameCommon::TimedCellEffect m_effect;
    bool m_bChangeIcon = false;
    int m_iChangeIndex = 0;
    float m_fDelayTime = 0;
    float m_fDelayTimer = 0;
    std::function<void()> m_BoomEvent;
};

/// The seven reels of 2, 2, 4, 3, 4, 2 and 2 cells (columns 0 and 4 are two reels each) and the 19 still cells
/// over them, numbered as the board's cells.
class CBarMachine : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarMachine>& type);

    void SetBarPos();
    void CreatePlayUnit();
    /// On: the cells show over the resting reels; off: the reels' own cells show.
    void setPlayUnitActive(bool on) { m_cells.setActive(on); }
    /// The reels stop on the board (each reel's cells top to bottom) and the cells hold it.
    void SetResult(const Board& board);
    /// Shows a board on the reels at once (and on the cells).
    void ResetAssign(const Board& board);
    void BarTouchGround();
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }

    PlayUnit* cell(int index) const { return m_cells.cellAs<PlayUnit>(index); }
    int cellCount() const { return m_cells.count(); }

    engine::Ref<engine::Object> m_pPlayUnit;
    glm::vec3 m_BarPos{0, 0, 0};
    /// The arrow holders by cell, given by `Arrow`.
    std::array<engine::Ref<engine::Object>, kCells> m_objArrow{};

private:
    engine::Ref<SoundMgr> m_SoundMgr;
    GameCommon::CellOverlay m_cells;
    std::vector<std::vector<int>> m_targets;
};

/// The arrow holders, one by cell: when it wakes it puts a copy of the arrow picture into each and gives them to
/// the scene's reel machine.
class Arrow : public engine::Component {
public:
    static void describe(engine::Type<Arrow>& type);

    std::vector<engine::Ref<engine::Object>> m_objArrow;
    engine::Ref<engine::Object> m_pArrow;

protected:
    void Awake() override;
};

/// The reels and cells of each board cell: reel, and row within it.
struct ReelPlace {
    int reel = 0, row = 0;
};
ReelPlace reelOf(int cell);

}  // namespace GameService009
