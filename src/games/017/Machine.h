#pragma once
#include <array>
#include <functional>
#include <vector>

#include "base/Event.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/017/SoundMgr.h"
#include "games/017/rules/Rules.h"
#include "games/common/CellOverlay.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpritePool.h"
#include "slot/show/IFXAnis.h"

namespace GameService017 {

/// The machine's symbol pictures, by symbol 0 to 9.
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    slot::SpriteList getSprite() const { return shared(m_Sprite); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite;
};

/// A still cell over a resting reel: its symbol, and its win, played for a set time that the view steps every frame
/// (the animator's "Win" while it runs, "Idle" after, when the picture takes its native size again).
class PlayUnit : public slot::CSlotUnit, public slot::IFXAnis {
public:
    static void describe(engine::Type<PlayUnit>& type);

    /// Finds its parts.
    void Init();
    /// Shows a symbol (the held seven as a 7); a negative number, or one without a picture, changes nothing.
    void setIcon(int index, bool blurred = false) override;
    void DoWinAni(float seconds, std::function<void()> done);
    /// The symbol image on or off.
    void SetUnitEnable(bool on);
    /// Plays any effect of the cell for that long.
    void PlayAni(float seconds, slot::IFXAnis& effect, std::function<void()> done);
    void UpdateTick(float deltaTime) { m_effect.tick(deltaTime); }
    bool animating() const { return m_effect.running(); }

    void initFX() override {}
    void playFX(int, int) override;
    void stopFX(int) override;

    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<SpriteGroup> m_SpriteGroup;

private:
    GameCommon::TimedCellEffect m_effect;
};

/// The lock over a held cell: it shows for a set time (its "LockSoon" stamp unless `bPlayAni` is set), after which
/// its image shows at scale 1 until it is closed.
class Lock : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<Lock>& type);

    /// Shows the lock for `seconds`, then calls `done` (if any). With `bFree`, later locks start nothing until the
    /// lock is made again; the machine never asks for that, since such a lock would never report its end.
    void DoLock(float seconds, std::function<void()> done, bool bPlayAni, bool bFree);
    void CloseLock();
    void PlayAni(float seconds, slot::IFXAnis& effect, std::function<void()> done);
    void UpdateTick(float deltaTime) { m_effect.tick(deltaTime); }
    bool shown() const;

    void initFX() override {}
    void playFX(int, int) override;
    void stopFX(int) override;

    engine::Ref<engine::Image> m_imgLock;
    engine::Ref<engine::Animator> m_Animator;
    bool m_bFreeLock = false;
    bool m_bPlayAni = false;

private:
    GameCommon::TimedCellEffect m_effect;
};

/// The eight lines' pictures over the cells, by line number.
class LineMgr : public engine::Component {
public:
    static void describe(engine::Type<LineMgr>& type);

    void ShowLine(const std::vector<int>& lines);
    void ShowLine(int line);
    void CloseAllLine();
    /// A line number with an image.
    bool CkeckLine(int index) const;
    bool shown(int line) const;

    std::vector<engine::Ref<engine::Image>> m_imgLine;
};

/// The nine one-cell reels (reel k shows cell k), the still cells over them and the nine locks. A normal run turns
/// every reel toward the result's first board; a special run turns only the reels that are not locked toward the
/// next board, the locked ones standing.
class CBarMachine : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarMachine>& type);

    /// Builds the still cells over the reels and listens to every reel's landing; the cells start hidden.
    void CreatePlayUnit();
    /// The normal run's targets, after the view has started every reel.
    void SetResult(const Board& board);
    /// Turns the reels that are not locked toward their cells of `board`; with all nine locked it ends at once.
    void SetSpecialRun(const std::array<bool, kCells>& locks, const Board& board);
    /// Shows a board on the reels at once; the still cells are not touched.
    void ResetAssign(const Board& board);
    /// Drops the listeners of the special run's end.
    void ResetFinish() { m_RunFinish.clear(); }
    /// Every reel starts, the cells hidden.
    void StartRun();
    void Onstop() { setPlayUnitActive(true); }
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    /// The number of reels that turn: nine, less the locked cells with `special`.
    void SetSprcial(bool special, const std::array<bool, kCells>& locks, const Board& board);
    void setPlayUnitActive(bool on) { m_cells.setActive(on); }

    PlayUnit* cell(int index) const { return m_cells.cellAs<PlayUnit>(index); }
    int cellCount() const { return m_cells.count(); }
    Lock* lock(int index) const {
        return index >= 0 && index < int(m_AryLock.size()) ? m_AryLock[size_t(index)].get() : nullptr;
    }
    bool specialRun() const { return m_bSpecialRun; }
    int runningReels() const { return m_iRunCount; }

    void onBarStop() override;

    /// Raised when every reel of a normal run, respectively of a special run, has settled.
    base::Event<> m_Finish;
    base::Event<> m_RunFinish;

    engine::Ref<engine::Object> m_pPlayUnit;
    std::vector<engine::Ref<Lock>> m_AryLock;
    float m_fDelay = 0.1f;
    float m_fSpecialDelay = 0.12f;
    float m_fStopTime = 1.0f;
    float m_fSpecialStopTime = 0.8f;

private:
    void BarTouchGround();
    void finishRun();

    engine::Ref<SoundMgr> m_SoundMgr;
    GameCommon::CellOverlay m_cells;
    std::array<std::vector<int>, kCells> m_targets;
    int m_iRunCount = kCells;
    int m_iBarDown = 0;
    bool m_bSpecialRun = false;
};

}  // namespace GameService017
