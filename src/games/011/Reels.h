#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/timers/DelayTimerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "games/011/AniUnit.h"
#include "games/011/rules/Board.h"
#include "games/common/CellOverlay.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"

namespace GameService011 {

/// The machine's dresses: each gives its cells a skin (`AniUnit_11`, `AniUnit_22`, `AniUnit`, `AniUnit_52`,
/// `AniUnit_76`); any other value keeps the skin the cell's template carries.
enum class GAMENO { GAME_11 = 0, GAME_22 = 1, GAME_33 = 2, GAME_52 = 3, GAME_76 = 4, GAME_OTHER = 5 };

/// A symbol cell laid over a reel's row once it has stopped: it shows its symbol, plays its skin's win, bonus and
/// explosion, and carries out the cascade's moves (lifted a row above the reel, falling, dropping in).
class PlayUnit : public engine::Component {
public:
    static void describe(engine::Type<PlayUnit>& type);
    static constexpr float UNIT_HEIGHT = 166.0f;

    /// Takes the skin of `m_GameNo` (added when the template has none) and initialises it.
    void Init();
    void setIcon(int symbol);
    void setEnable(bool on);
    /// One row above the reel's top.
    void setPosUp();
    /// Down by `rows` rows over `m_fx` seconds.
    void setDown(int rows);
    /// To row `row` over `seconds` after `delay`, then `done`.
    void setPos(int row, float seconds, float delay, std::function<void()> done);
    void DoWinAni(float seconds, std::function<void()> done);
    void PlayBonus(float seconds, std::function<void()> done);
    void PlayExpAni(float seconds, std::function<void()> done);
    void UpdateTick(float deltaTime);
    bool m_bDoAni() const { return m_AniUnit && m_AniUnit->IsDoAni(); }

    bool bExplosion() const { return m_bExplosion; }
    void bExplosion(bool on) { m_bExplosion = on; }
    bool bFallDown() const { return m_bFallDown; }
    void bFallDown(bool on) { m_bFallDown = on; }
    int iIconIndex() const { return m_iIconIndex; }
    /// Only −1 (emptied) may be set from outside.
    void iIconIndex(int symbol) {
        if (symbol == kEmpty) m_iIconIndex = kEmpty;
    }
    IAniUnit* skin() const { return m_AniUnit; }

    float m_fx = 0.1f;
    GAMENO m_GameNo = GAMENO::GAME_33;

private:
    int m_iIconIndex = kEmpty;
    bool m_bExplosion = false;
    bool m_bFallDown = false;
    IAniUnit* m_AniUnit = nullptr;
    engine::Ref<engine::Component> m_skinRef;
    engine::Tween m_move;
};

/// One of the five reels: a framework reel of three rows whose stop plays the stop sound, and the three cells laid
/// over it, which it lets fall and refill in a cascade step.
class CBarUnit : public slot::CBarUnit {
public:
    static void describe(engine::Type<CBarUnit>& type);
    using EndCallBack = std::function<void()>;
    static constexpr float kReelDelay = 0.05f;

    void setPlayUnit(int index, PlayUnit* cell);
    /// Counts the reel's removed cells.
    int getExplosion();
    /// A cascade step: after index × 0.05 s the survivors fall and the removed cells drop in with `symbols` (by
    /// row), then the cells are reordered top to bottom and `done` is called.
    void setDown(int index, const std::array<int, BAR_UNIT>& symbols, EndCallBack done);
    /// The reel's cells, top to bottom.
    const std::array<engine::Ref<PlayUnit>, BAR_UNIT>& cells() const { return m_AryPlayUnit; }

private:
    void Awake() override;
    void OnStop();
    void fall();
    void arrived();
    void OnComplete();

    std::array<engine::Ref<PlayUnit>, BAR_UNIT> m_AryPlayUnit{};
    std::array<int, BAR_UNIT> m_iAryReData{};
    int m_iExploCount = 0;
    int m_iDownCount = 0;
    int m_iFallCount = 0;
    EndCallBack m_CallBack;
    engine::Ref<UTimer_Test::DelayTimer> m_timerfake;
};

/// The five reels and the fifteen cells over them (cell = reel × 3 + row): it places the reels, starts them with
/// their staggered stop ticks, stops them on the board and, after each cascade step, takes the cells' new order.
class CBarManager : public GameCommon::CoveredReels<PlayUnit, CBarUnit, Board, GameService011::BAR_UNIT> {
public:
    static void describe(engine::Type<CBarManager>& type);

    static constexpr int BAR_COUNT = GameService011::BAR_COUNT;
    static constexpr int BAR_UNIT = GameService011::BAR_UNIT;
    static constexpr int MAX_UNIT = GameService011::MAX_UNIT;
    static constexpr glm::vec3 kFirstReel{-362, 165, 0};

    /// Places the reels from (−362, 165) on by `m_vMorePos`, and lays the fifteen cells over them, hidden.
    void SetBarPos();
    void StartRun();
    void ResetAssign(const Board& board);
    /// After a step: the cells in their new order, their symbols the board, shown on the reels too.
    void ResetPlayUnit();

    const Board& result() const { return m_iAryResult; }

    glm::vec3 m_vMorePos{182, 0, 0};
    int m_iAutoStopTick = 35;
    int m_iMoreTick = 2;

private:
    void Init();

    bool m_bPlaced = false;
};

}  // namespace GameService011
