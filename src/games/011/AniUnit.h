#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/common/TimedCellEffect.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"
#include "slot/show/IFXAnis.h"

namespace GameService011 {

/// The scene's pictures: each symbol's still picture, the win effect (with its intro, which may be empty), the
/// explosion, and each symbol's own moving pictures.
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    /// The moving pictures of a symbol; empty for any other number.
    slot::SpriteList icon(int symbol) const;
    slot::SpriteList initEffect() const { return shared(m_SprInitEffect); }
    slot::SpriteList effect() const { return shared(m_SprEffect); }
    slot::SpriteList explosion() const { return shared(m_SprExplosion); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprInitEffect, m_SprEffect, m_SprExplosion;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprIcon_00, m_SprIcon_01, m_SprIcon_02, m_SprIcon_03,
        m_SprIcon_04, m_SprIcon_05, m_SprIcon_06, m_SprIcon_07;
};

/// How a plain skin plays, one row a machine: its win, bonus and explosion lengths as multiples of the time the
/// sequencer gives, the rates of its effect, of the symbol's own moving pictures (0: none) and of its explosion (one
/// picture every r frames), whether its effects show at their native size, whether a new symbol keeps the
/// picture's size, and whether its win effect starts with the intro pictures.
struct SkinLook {
    float win = 1, bonus = 1, explosion = 1;
    float effectRate = 1, iconRate = 0, explosionRate = 1;
    bool nativeEffect = false, keepsSize = false, intro = false;
};
inline constexpr SkinLook kLook11{.win = 1.4f, .explosion = 3, .effectRate = 1.5f, .iconRate = 0.5f};
inline constexpr SkinLook kLook22{.explosion = 2, .effectRate = 0.5f, .explosionRate = 0.5f, .keepsSize = true};
inline constexpr SkinLook kLook33{.intro = true};
inline constexpr SkinLook kLook52{.win = 2, .explosion = 1.2f, .iconRate = 2, .nativeEffect = true};

/// A cell's skin: how it shows its symbol and plays its win, bonus and explosion, each a timed animation that the
/// cell steps every frame (switched on at its first step, off once its length has run, then its end callback).
class IAniUnit {
public:
    virtual ~IAniUnit() = default;
    /// A win or bonus animation has been started and no explosion since.
    virtual bool IsDoAni() const = 0;
    virtual void Init() = 0;
    virtual void setIcon(int symbol) = 0;
    virtual void setEnable(bool on) = 0;
    virtual void SetCallBack(std::function<void()> callback) = 0;
    virtual void DoWinAni(float seconds, std::function<void()> callback) = 0;
    virtual void PlayBonus(float seconds, std::function<void()> callback) = 0;
    virtual void PlayExpAni(float seconds, std::function<void()> callback) = 0;
    virtual void UpdateTick(float deltaTime) = 0;
};

/// What the picture skins share: the effect frames over the symbol for a win or a bonus (after their intro when
/// the scene has one), the explosion frames in its place when it goes, each by the skin's row of `SkinLook`. As a
/// cell effect its position is the kind of animation.
class SkinUnit : public engine::Component, public IAniUnit, public slot::IFXAnis {
public:
    static void describe(engine::Type<SkinUnit>& type);
    enum Kind { WIN = 0, BONUS = 1, EXPLODE = 2 };

    bool IsDoAni() const override { return bDoAni; }
    void Init() override;
    void setIcon(int symbol) override;
    void setEnable(bool on) override;
    void SetCallBack(std::function<void()> callback) override { m_CallBack = std::move(callback); }
    void DoWinAni(float seconds, std::function<void()> callback) override;
    void PlayBonus(float seconds, std::function<void()> callback) override;
    void PlayExpAni(float seconds, std::function<void()> callback) override;
    void UpdateTick(float deltaTime) override { m_effect.tick(deltaTime); }

    void initFX() override { Init(); }
    void playFX(int kind, int symbol) override { AniPlay(Kind(kind), true); }
    void stopFX(int kind) override { AniPlay(Kind(kind), false); }

    int iconIndex() const { return m_iIconIndex; }
    bool running() const { return m_effect.running(); }

    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::Image> m_ImgEffect;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;

protected:
    virtual const SkinLook& look() const { return kLook33; }
    /// The skin's lengths for a time the sequencer gives.
    virtual float winLength(float t) const { return look().win * t; }
    virtual float bonusLength(float t) const { return look().bonus * t; }
    virtual float expLength(float t) const { return look().explosion * t; }
    /// Switches an animation on or off.
    virtual void AniPlay(Kind kind, bool on);

    void start(Kind kind, float seconds, std::function<void()> callback);
    void playEffect(const slot::SpriteList& frames, float rate, bool nativeSize = false);
    void playIcon(float rate);
    /// Effect and symbol pictures stopped; the symbol's still picture at its native size.
    void stillAgain();
    void effectOff();
    slot::SpriteList still(int symbol) const;

    int m_iIconIndex = -1;
    bool bDoAni = false;
    std::function<void()> m_CallBack;
    GameCommon::TimedCellEffect m_effect;
};

/// The plain skin (machine 79's, `kLook33`); the skins of machines 11 and 52 are plain ones with their own rows of
/// `SkinLook`, and machine 76's adds its keyframe copies.
class AniUnit : public SkinUnit {
public:
    static void describe(engine::Type<AniUnit>& type);
};

/// Machine 11's skin: a slower effect over the symbol's own moving pictures, a longer win and explosion.
class AniUnit_11 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_11>& type);

protected:
    const SkinLook& look() const override { return kLook11; }
};

/// Machine 22's skin, a kind of its own beside the plain one: quick effect and explosion frames, the symbol picture
/// kept at the size it has.
class AniUnit_22 : public SkinUnit {
public:
    static void describe(engine::Type<AniUnit_22>& type);

protected:
    const SkinLook& look() const override { return kLook22; }
};

/// Machine 52's skin: effects at their native size over the symbol's own slow moving pictures, a long win.
class AniUnit_52 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_52>& type);

protected:
    const SkinLook& look() const override { return kLook52; }
};

/// Machine 76's skin: the board darkens under a win, the symbol's copies play a keyframe animation above the board
/// ("Win", or "Win_2" for the symbols above 2, "Icon" as it goes), the bonus cells show their decoration, and a
/// flying decoration returns home after an explosion. Its win and explosion last fixed times.
class AniUnit_76 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_76>& type);
    /// Where the darkening layer stands in the scene.
    static constexpr const char* kBlackPath = "GameService11/GameService11Main/Canvas/Bg/Win_Black";
    static constexpr float kWinSeconds = 1.2f;
    static constexpr float kBonusExtra = 0.1f;
    static constexpr float kExpSeconds = 1.7f;

    void Init() override;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Image> m_imgAniIcon, m_imgShiny, m_imgBlack;
    engine::Ref<engine::Object> m_objBonus, m_flyBat, m_flyBatPar;

protected:
    float winLength(float) const override { return kWinSeconds; }
    float bonusLength(float t) const override { return t + kBonusExtra; }
    float expLength(float) const override { return kExpSeconds; }
    void AniPlay(Kind kind, bool on) override;

private:
    /// The keyframe player's parent, which goes above the board while it plays.
    engine::Object* playerParent() const;
    void copiesTakeSymbol();
    void aboveBoard(engine::Object* object);

    engine::Ref<engine::Object> m_home, m_bonusHome;
};

}  // namespace GameService011
