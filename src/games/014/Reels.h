#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/014/rules/Board.h"
#include "games/common/CellOverlay.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/CSlotUnit.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
namespace slot {
class SpriteAnim;
}

namespace GameService014 {

using Sprites = std::vector<engine::AssetRef<engine::gfx::Sprite>>;

/// The frames of an effect picture, turned one a `m_fFPS` seconds for as long as it shows (after the last, the
/// first again).
class UnitEffect : public engine::Component {
public:
    static void describe(engine::Type<UnitEffect>& type);

    engine::Ref<engine::Image> m_img;
    Sprites arr_sprEffect;
    float m_fFPS = 0.015f;

    int frame() const { return index; }

private:
    void Awake() override;
    void Update() override;

    float m_ftimer = 0;
    int index = 0;
};

/// A still cell laid over one reel cell once the reels stop: it shows its symbol and, in the win being
/// highlighted, plays the symbol's frames (or its animation-controller state "IconAni_NN") with its effect object
/// drawn over the board; the cells of no win are darkened meanwhile. The scene names its parts "Dark" (the dark
/// cover), "Effect" (the effect object) and "Front_Bg" (the layer over the board the effect moves to).
class PlayUnit : public engine::Component {
public:
    static void describe(engine::Type<PlayUnit>& type);

    /// The still symbol `symbol` of `pictures` (none outside them).
    void setIcon(const Sprites& pictures, int symbol);
    /// Moves the effect object over the front layer, where `source` stands, at its scale.
    void setEffect(const engine::Object& source);
    void PlayEffect();
    void HideEffect();
    void ShowDark(bool on);

    int iNowIndex() const { return m_iNowIndex; }
    bool bPlayEffect() const { return m_bPlayEffect; }
    void bPlayEffect(bool on) { m_bPlayEffect = on; }
    bool dark() const;
    bool effectShown() const;
    /// The frame list a symbol plays, none for a symbol without one.
    const Sprites* framesOf(int symbol) const;

    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::Image> m_imgDark;
    engine::Ref<engine::Object> m_tEffect;
    engine::Ref<engine::Object> m_tBg;
    engine::Ref<engine::Animator> m_IconAni;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    Sprites m_SprIcon_wild, m_SprIcon_00, m_SprIcon_01, m_SprIcon_02, m_SprIcon_03, m_SprIcon_04, m_SprIcon_05,
        m_SprIcon_06, m_SprIcon_07, m_SprIcon_scatter, m_SprIcon_bonus;

private:
    void Awake() override;
    bool framesMode() const { return !m_SprIcon_wild.empty(); }

    int m_iNowIndex = -1;
    Sprites m_ArySprite;
    bool m_bPlayEffect = false;
};

/// One reel of the staircase: a framework reel whose own stop plays the stop sound.
class CBarUnit : public slot::CBarUnit {
public:
    static void describe(engine::Type<CBarUnit>& type);

private:
    void Awake() override;
};

/// The six reels of 2 to 7 rows laid out as a staircase, and the 27 cells over them (in board order, cell numbers
/// of the rules): it places the reels, starts them with stop ticks that grow from reel to reel, hands each reel
/// its targets and, once they rest, shows the still cells in place of the reels' own.
class CBarManager : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarManager>& type);
    using BonusCallBack = base::Callback<>;

    static constexpr glm::vec3 kFirstReel{-386, 57, 0};

    /// Places reel i at (−386, 57) + i × `m_vMorePos` and lays the 27 cells over the reels, hidden.
    void SetBarPos();
    void StartRun();
    /// The board to stop on: each reel's targets, top row first, and each cell's still picture.
    void SetResult(const Board& board);
    /// Shows a board at rest at once, each reel's group from its bottom row up (so a reel's top row shows the
    /// group's last symbol).
    void ResetAssign(const Board& board);
    /// On: the still cells show over the reels; off: the reels' own cells.
    void setPlayUnitActive(bool on);
    /// A stop control: every reel stops as soon as it may.
    void OnbtnStop();
    void BonusAniOver();

    /// Each reel's targets, top row first (the board to evaluate).
    Reels targets() const;
    const Board& result() const { return m_iAryResult; }
    const std::array<PlayUnit*, MAX_UNIT>& AryPlayUnit() const { return m_AryPlayUnit; }
    int cellCount() const { return m_cells.count(); }

    engine::Ref<engine::Object> m_pPlayUnit;
    glm::vec3 m_vMorePos{154, 37, 0};
    int m_iAutoStopTick = 30;
    int m_iMoreTick = 5;
    int m_iStopTick = 1;
    BonusCallBack m_BonusCallBack;

private:
    void Init();
    void AddUnit();

    GameCommon::CellOverlay m_cells;
    std::array<PlayUnit*, MAX_UNIT> m_AryPlayUnit{};
    std::array<std::vector<int>, BAR_COUNT> m_targets;
    Board m_iAryResult{};
    bool m_bPlaced = false;
};

}  // namespace GameService014
