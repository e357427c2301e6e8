#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/032/SoundMgr.h"
#include "games/032/rules/Rules.h"
#include "games/common/CellOverlay.h"
#include "games/common/LineLayer.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/show/IFXAnis.h"

namespace GameService032 {

/// The machine's pictures: the symbols by number, a cell's win frames and a line marker's frames.
class SpriteGroup : public engine::Component {
public:
    static void describe(engine::Type<SpriteGroup>& type);
    slot::SpriteList getSprite() const { return list(m_Sprite); }
    slot::SpriteList getSprSquareEffect() const { return list(m_SprSquareEffect); }
    slot::SpriteList getSprNumEffect() const { return list(m_SprNumEffect); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprSquareEffect, m_SprNumEffect;

private:
    static slot::SpriteList list(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs);
};

/// A still cell over a resting reel: its symbol, and its win effect ("Effect", drawn on the layer "Bg_Front" above
/// every cell when the scene has one) played for a set time. The effect is the cell's own cell effect, a set of one.
class PlayUnit : public slot::CSlotUnit, public slot::IFXAnis {
public:
    static void describe(engine::Type<PlayUnit>& type);

    void Init();
    /// Shows the symbol's picture; a symbol without one keeps the picture shown.
    void setIcon(int index, bool blurred) override;
    void DoWinAni(float seconds, std::function<void()> done);
    void UpdateTick(float deltaTime) { m_effect.tick(deltaTime); }
    bool animating() const { return m_effect.running(); }

    void initFX() override;
    void playFX(int, int) override { PlayWinAni(true); }
    void stopFX(int) override { PlayWinAni(false); }

    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Image> m_ImgEffect;
    engine::Ref<engine::Object> m_tEffect;

private:
    void PlayWinAni(bool on);

    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    GameCommon::TimedCellEffect m_effect;
};

/// The five reels of three rows and the still cells over them.
class CBarMachine : public slot::CBarManager {
public:
    static void describe(engine::Type<CBarMachine>& type);

    /// Reel 0 at (-340, 173.5), each next one `m_vMorePos` further.
    void SetBarPos();
    void CreatePlayUnit();
    void setPlayUnitActive(bool on) { m_cells.setActive(on); }
    /// The reels stop on the board (top row first) and the cells show it.
    void SetResult(const Board& board);
    /// Shows a board on the reels at once.
    void ResetAssign(const Board& board);
    void BarTouchGround();
    PlayUnit* cell(int index) const { return m_cells.cellAs<PlayUnit>(index); }
    int cellCount() const { return m_cells.count(); }

    glm::vec2 m_vMorePos{170, 0};
    glm::vec2 m_vFirstPos{-340, 173.5f};
    engine::Ref<engine::Object> m_pPlayUnit;
    engine::Ref<SoundMgr> m_SoundMgr;

private:
    GameCommon::CellOverlay m_cells;
    std::vector<std::vector<int>> m_targets;
};

/// The machine's lines: which of the three drawings (`m_eGame`: 0 machine 61, 1 machine 62, 2 machine 63), each line
/// from either end with its own arrows.
class LineAni : public GameCommon::LineLayer {
public:
    static void describe(engine::Type<LineAni>& type);

    enum E_GAME { Game_61 = 0, Game_62 = 1, Game_63 = 2 };

    void Initial(const SpriteGroup* sprites);
    /// The 18 polylines of each machine, in the view's coordinates: entry n draws line n from the left, n + 9 the
    /// same from the right. A straight line has two points, a bent one five or six.
    static const std::vector<std::vector<glm::vec3>> m_61_VecAryLinePos, m_62_VecAryLinePos, m_63_VecAryLinePos;
    /// The set of a machine (`m_eGame`).
    static const std::vector<std::vector<glm::vec3>>& linePositions(int game);

    int m_eGame = Game_61;
};

}  // namespace GameService032
