#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/006/PlayUnit.h"
#include "games/006/SoundMgr.h"
#include "games/006/rules/GameRule.h"
#include "games/common/CellOverlay.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"

namespace GameService006 {

/// One of the fifteen one-cell reels: its one slot holds the game cell laid over it.
class CBarUnit : public slot::CBarUnit {
public:
    static void describe(engine::Type<CBarUnit>& type);

    void setPlayUnit(int index, PlayUnit* cell) {
        if (index == 0) m_PlayUnit = cell;
    }
    PlayUnit* getAryPlayUnit() const { return m_PlayUnit.get(); }

private:
    engine::Ref<PlayUnit> m_PlayUnit;
};

/// The fifteen one-cell reels, reel k showing board cell k, and the still cells over them: the reels' own cells
/// show while they spin, the game cells (which carry the win effects) once they have stopped.
class CBarManager : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarManager>& type);

    static constexpr int BAR_COUNT = GameRule::BAR_COUNT;
    static constexpr int BAR_UNIT = GameRule::BAR_UNIT;
    static constexpr int MAX_UNIT = GameRule::MAX_UNIT;
    /// The landings from which each plays the landing sound (the last one plays none); the roll stops at the last.
    static constexpr int kFirstLandSound = 10;
    static constexpr int kLastLandSound = 14;

    /// Scale 1 at `m_BarPos`, and the scene's sound set.
    void SetBarPos();
    /// Lays a game cell over each reel (from `m_pPlayUnit`), its effect on the front layer, and hides them.
    void Init();
    /// Hides the game cells and starts reel k after k × `m_fDelay`.
    void StartRun();
    /// The board to stop on: each reel's target and each game cell's symbol.
    void SetResult(const Board& board);
    /// Shows a board on the reels at once (the game cells are left alone).
    void ResetAssign(const Board& board);
    /// The reels have all stopped: the counts start again and the game cells show.
    void OnStop();

    std::vector<PlayUnit*> AryPlayUnit() const;
    const std::vector<engine::Ref<CBarUnit>>& AryBarUnit() const { return m_AryBarUnit; }
    const Board& getResult() const { return m_iResult; }
    int landings() const { return m_iTouchCount; }

    std::vector<engine::Ref<CBarUnit>> m_AryBarUnit;
    engine::Ref<engine::Object> m_pPlayUnit;
    engine::Ref<engine::Object> m_FrontBg;
    float m_fDelay = 0.1f;
    glm::vec3 m_BarPos{0, 0, 0};

private:
    void BarTouchGround();

    engine::Ref<SoundMgr> m_SoundMgr;
    GameCommon::CellOverlay m_cells;
    std::array<std::vector<int>, BAR_COUNT> m_targets;
    Board m_iResult{};
    int m_iTouchCount = 0;
};

}  // namespace GameService006
