#pragma once
#include <functional>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/023/SoundMgr.h"
#include "games/023/rules/Rules.h"
#include "games/common/CellOverlay.h"
#include "games/common/LineLayer.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/show/IFXAnis.h"

namespace GameService023 {

/// The pictures of the still cells: each symbol's thirty pieces (one single, four of 2 × 2, nine of 3 × 3, sixteen
/// of 4 × 4; the bonus symbol its four of 2 × 2), a winning cell's frames and the free-game symbol's animation.
class SpriteGroup : public engine::Component {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    /// The picture of a piece; none for a symbol outside 0 to 8, a size above 3 or a piece it does not have.
    std::shared_ptr<engine::gfx::Sprite> getSprIcon(int symbol, int size, int piece) const;
    slot::SpriteList getSprFrameEffect() const { return list(m_SprFrameEffect); }
    slot::SpriteList getSprFreeAni() const { return list(m_SprFreeAni); }

    using Refs = std::vector<engine::AssetRef<engine::gfx::Sprite>>;
    Refs m_SprIcon_Wild, m_SprIcon_00, m_SprIcon_01, m_SprIcon_02, m_SprIcon_03, m_SprIcon_04, m_SprIcon_05;
    Refs m_SprIcon_Bonus, m_SprIcon_FreeGame, m_SprFrameEffect, m_SprFreeAni;

private:
    static slot::SpriteList list(const Refs& refs);
};

/// A still cell over a resting reel: its piece of a symbol, its win frame and the free-game symbol's animation,
/// each played for a set time. As a cell effect, its "symbol" names the animation: `kWinFrame` or `kFreeAni`.
class PlayUnit : public slot::CSlotUnit, public slot::IFXAnis {
public:
    static void describe(engine::Type<PlayUnit>& type);

    void Init();
    using slot::CSlotUnit::setIcon;
    void setIcon(int symbol, int size, int piece);
    void DoWinAni(float seconds, int loops, std::function<void()> done);
    void DoFreeAni(float seconds, int loops, std::function<void()> done);
    void UpdateTick(float deltaTime) { m_effect.tick(deltaTime); }
    bool animating() const { return m_effect.running(); }

    static constexpr int kWinFrame = 0;
    static constexpr int kFreeAni = 1;
    void initFX() override {}
    void playFX(int position, int animation) override;
    void stopFX(int position) override;

    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Image> m_ImgEffect;
    engine::Ref<engine::Object> m_tEffect;
    float m_fSlowSpeed = 1;

private:
    void PlayWinAni(bool on, int loops);
    void PlayFreeAni(bool on, int loops);

    int m_iLoopTIme = 1;
    int m_iAnimation = kWinFrame;

    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    GameCommon::TimedCellEffect m_effect;
    std::shared_ptr<engine::gfx::Sprite> m_sprFree;
};

/// The five reels of four rows with giant symbols: the board is combined into pieces before it lands, and the
/// strips that pass before and after it continue any giant symbol that the window's edge cuts.
class CBarMachine : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarMachine>& type);

    void Init();
    void SetSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    void StartRun();
    /// The spin's board: the reels stop on it after their stop time.
    void SetResult(const Board& board);
    /// A free game: the reels start at once and stop on its board (`m_RunFinish`).
    void SetSpecialRun(const Board& board);
    /// Shows a board at once (the login's).
    void ResetAssign(const Board& board);
    void Onstop() { setPlayUnitActive(true); }
    void ResetFinish() { m_RunFinish.clear(); }
    void setPlayUnitActive(bool on) { m_cells.setActive(on); }
    PlayUnit* cell(int index) const { return m_cells.cellAs<PlayUnit>(index); }
    int cellCount() const { return m_cells.count(); }
    const Units& units() const { return m_NowUnit; }

    base::Event<> m_Finish;
    base::Event<> m_RunFinish;

    engine::Ref<engine::Object> m_pPlayUnit;
    engine::AssetRef<engine::gfx::Sprite> m_sprBlurAll;
    float m_fDelay = 0.1f;
    float m_fStopTime = 1.5f;

protected:
    void onBarStop() override;

private:
    void BarTouchGround();
    void CombineResult(const Board& board);
    void SetRandomResult();
    void SetPreResult();
    void SetNextResult();
    void setTargets(bool run);
    int random(int n);

    GameCommon::CellOverlay m_cells;
    engine::Ref<SoundMgr> m_SoundMgr;
    Units m_NowUnit{};
    int m_iRunCount = 0;
    int m_iStopped = 0;
    bool m_bSpecialRun = false;
    bool m_bSetNext = false;
    std::vector<std::vector<int>> m_targets, m_pre, m_next, m_ran;
};

/// The end of a pay line as it is drawn: it carries a trail (`m_objPar`, moved beside it when it first shows) that
/// follows it along the line and starts afresh with each line; half a second after the end hides, the trail goes
/// out and back to the line's start.
class LineArrow : public engine::Component {
public:
    static void describe(engine::Type<LineArrow>& type);

    /// The first and the last point of its line's polyline, in the end's local space.
    void Init(glm::vec3 start, glm::vec3 end) {
        m_VecStart = start;
        m_VecEnd = end;
    }

    engine::Ref<engine::Object> m_objPar;
    glm::vec3 m_VecStart{0}, m_VecEnd{0};

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::TimerHandle m_off;
};

/// The forty pay lines: their polylines through the cells' centres, a number plate at each line's left end and a
/// trail along a line as it is drawn; a shown line plays `NG_Line`.
class LineAni : public GameCommon::LineLayer {
public:
    static void describe(engine::Type<LineAni>& type);

    void Initial(SoundMgr* sound, const SpriteGroup* sprites);
    void setSoundMgr(SoundMgr* sound) { m_SoundMgr = sound; }
    /// Draws a line and lights its number after `delay` seconds.
    void showLine(int line, float delay);

private:
    engine::Ref<SoundMgr> m_SoundMgr;
    std::vector<engine::Ref<LineArrow>> m_AryLineArrow;
};

}  // namespace GameService023
