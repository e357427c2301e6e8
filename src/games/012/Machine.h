#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "base/Event.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/012/SoundMgr.h"
#include "games/012/rules/Rules.h"
#include "games/common/CellOverlay.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"
#include "slot/show/IFXAnis.h"

namespace GameService012 {

/// The machine's pictures: the symbols by number, the frames of a winning cell's frame effect, and the frames of
/// the symbols that animate in a win (0, 1, 2, 3 and the scatter).
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    slot::SpriteList getSprite() const { return shared(m_Sprite); }
    slot::SpriteList getSprFrameEffect() const { return shared(m_SprFrameEffect); }
    /// The win frames of a symbol; empty for a symbol that does not animate.
    slot::SpriteList getSprIcon(int symbol) const;

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprFrameEffect;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprIcon_00, m_SprIcon_01, m_SprIcon_02, m_SprIcon_03,
        m_SprIcon_09;
};

/// A cell's flash while its board is read: the flash image on, its animator in "Flash".
class CellFlash : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<CellFlash>& type);

    void initFX() override { PlayFlashAni(false); }
    void playFX(int, int) override { PlayFlashAni(true); }
    void stopFX(int) override { PlayFlashAni(false); }

    engine::Ref<engine::Image> m_imgFlash;
    engine::Ref<engine::Animator> m_Animator;

private:
    void PlayFlashAni(bool on);
};

/// A cell's win animation on the last board: the frame effect loops `m_iLoopTIme` times around the cell (hidden
/// after), and a symbol that animates plays its frames on the cell's own picture (which stays).
class CellWinFX : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<CellWinFX>& type);

    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Image> m_ImgEffect;
    bool m_bAniUnit = true;
    int m_iLoopTIme = 2;
    float m_fSlowSpeed = 1.5f;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
};

/// A still cell over a resting reel: its symbol, its flash and its win animation, each played for a set time
/// that the view steps every frame.
class PlayUnit : public slot::CSlotUnit {
public:
    static void describe(engine::Type<PlayUnit>& type);

    /// Finds its parts and switches its effects off.
    void Init();
    /// Moves the cell's effect object ("Effect") onto the background layer ("Bg") at the cell's place, so that it
    /// draws under the line layer and over every cell.
    void setEffect(const engine::Transform& at);
    /// Shows the symbol's picture; a symbol without one (an empty cell) keeps the picture shown.
    void setIcon(int index, bool blurred) override;
    /// Start the flash, or the win animation, for that many seconds; false (and no end to wait for) when the cell
    /// has no such effect.
    bool DoFlashAni(float seconds, std::function<void()> done);
    bool DoWinAni(float seconds, std::function<void()> done);
    void UpdateTick(float deltaTime) { m_effect.tick(deltaTime); }
    bool animating() const { return m_effect.running(); }
    /// Both effects off (the frame effect lies on the background layer, which stays when the cell hides).
    void StopEffects();

    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Object> m_tEffect;
    engine::Ref<engine::Object> m_tBg;
    engine::Ref<SpriteGroup> m_SpriteGroup;

private:
    bool play(float seconds, slot::IFXAnis* fx, std::function<void()> done);

    engine::Ref<CellFlash> m_flash;
    engine::Ref<CellWinFX> m_win;
    GameCommon::TimedCellEffect m_effect;
};

/// The fifteen one-cell reels (reel k carries cell k) and the still cells over them. A normal run starts every
/// reel one after another; a special run (a respin, or a free game's first spin) starts only the reels that are
/// not locked, with their targets known.
class CBarMachine : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarMachine>& type);

    /// The blur picture on every reel, the machine at its place, and the cells.
    void Init();
    void SetBarPos();
    void CreatePlayUnit();
    /// On: the cells show over the resting reels; off: the reels show, and the cells' effects stop.
    void setPlayUnitActive(bool on);
    /// A normal run: the roll sound after 0.8 s, reel k starting after `m_fDelay` × k and running at least 1 s.
    void StartRun();
    /// The normal run's board: every reel stops on its cell once its stop time has run.
    void SetResult(const Board& board);
    /// A special run: the unlocked reels start one after another (`m_fSpecialDelay` or `m_fDelay` apart, only
    /// they counted) with their cell of the board as target and the given stop time; the locked ones stand.
    void SetSpecialRun(const std::array<bool, kCells>& locks, const Board& board, bool specialDelay, float stopTime);
    /// Shows a board on the reels at once, without a run.
    void ResetAssign(const Board& board);
    /// Drops the listeners of the special run's end.
    void ResetFinish() { m_RunFinish.clear(); }
    void Onstop() { setPlayUnitActive(true); }
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }

    PlayUnit* cell(int index) const { return m_cells.cellAs<PlayUnit>(index); }
    int cellCount() const { return m_cells.count(); }
    bool specialRun() const { return m_bSpecialRun; }

    /// Raised when every reel of a normal run, respectively of a special run, has settled.
    base::Event<> m_Finish;
    base::Event<> m_RunFinish;

    engine::Ref<engine::Object> m_pPlayUnit;
    glm::vec3 m_BarPos{0, 0, 0};
    engine::AssetRef<engine::gfx::Sprite> m_sprBlurAll;
    float m_fDelay = 0.1f;
    float m_fSpecialDelay = 0;

    void onBarStop() override;

private:
    void BarTouchGround();

    engine::Ref<SoundMgr> m_SoundMgr;
    GameCommon::CellOverlay m_cells;
    std::array<std::vector<int>, kCells> m_targets;
    int m_iRunCount = 0;
    int m_iBarDown = 0;
    bool m_bSpecialRun = false;
};

}  // namespace GameService012
