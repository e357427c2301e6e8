#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"
#include "slot/show/IFXAnis.h"

namespace GameService006 {

/// The machine's pictures: the symbols 0 to 9, the frames of a winning cell's effect, and the frames of the bonus
/// effect of the dress that has one (39).
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    slot::SpriteList getSprite() const { return shared(m_Sprite); }
    slot::SpriteList getSprEffect() const { return shared(m_SprEffect); }
    slot::SpriteList getSprBonusEffect() const { return shared(m_SprBonusEffect); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprEffect, m_SprBonusEffect;
};

/// The cells' dresses: the machine's own (06 and 37), 39's (its bonus frames, the other cells darkened during a
/// bonus line) and 84's (an animated box in place of the frame effect).
enum class E_GAMENO { GAME_DEFAULT = 0, GAME_39 = 1, GAME_84 = 2 };

/// A still cell over a resting reel: its symbol, and its effects, each played for a set time that the cell steps
/// every frame. As a cell effect its position is the kind of effect (`AniKind`).
class PlayUnit : public slot::CSlotUnit, public slot::IFXAnis {
public:
    static void describe(engine::Type<PlayUnit>& type);

    enum AniKind { WIN = 0, BONUS = 1, BLACK = 2 };
    static constexpr glm::vec4 kDark{110 / 255.f, 110 / 255.f, 110 / 255.f, 1};

    /// Shows the symbol's picture; a number without one keeps the picture shown.
    void setIcon(int symbol);
    void setIcon(int index, bool) override { setIcon(index); }
    int iIconIndex() const { return m_iIconIndex; }
    /// Moves the effect image onto the front layer ("Front_Bg") at the cell's place and scale.
    void setEffect(engine::Transform& front);
    /// Shows the symbol image (its effect stays where it is).
    void setEnable(bool on);
    /// The win effect, the bonus effect or the darkening for `seconds`; `report` comes once at its end (never for
    /// the darkening). A start on a running cell replaces the effect and its report.
    void PlayAni(float seconds, std::function<void()> report);
    void PlayBonus(float seconds, std::function<void()> report);
    void PlayBlack(float seconds);
    void UpdateTick(float deltaTime) { m_effect.tick(deltaTime); }
    bool animating() const { return m_effect.running(); }

    void initFX() override;
    void playFX(int kind, int symbol) override { AniPlay(kind, true); }
    void stopFX(int kind) override { AniPlay(kind, false); }

    E_GAMENO m_eGameNo = E_GAMENO::GAME_DEFAULT;
    engine::Ref<engine::Image> m_imgIcon;
    engine::Ref<engine::Image> m_imgEffect;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<slot::SpriteAnim> m_SpriteAnim;
    bool bWin = false;

private:
    void Awake() override;
    void Update() override;
    void AniPlay(int kind, bool on);
    void effectFrames(const slot::SpriteList& frames, bool nativeSize);
    void effectOff();
    void start(AniKind kind, float seconds, std::function<void()> report);

    GameCommon::TimedCellEffect m_effect;
};

}  // namespace GameService006
