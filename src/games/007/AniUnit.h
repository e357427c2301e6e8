#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/PropertyBlock.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"

namespace engine {
class BaseRenderer;
}

namespace GameService007 {

using EndCallBack = std::function<void()>;

/// The pictures of a list of scene values.
inline slot::SpriteList spritesOf(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& refs) {
    slot::SpriteList out;
    for (const auto& ref : refs) out.push_back(ref.shared());
    return out;
}

/// The machine's pictures: the symbols by number, the effect, explosion and freeze frames, and the animation frames
/// of symbols 0 to 5.
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    slot::SpriteList getSprite() const { return shared(m_Sprite); }
    slot::SpriteList getSprEffect() const { return shared(m_SprEffect); }
    slot::SpriteList getSprExplosion() const { return shared(m_SprExplosion); }
    slot::SpriteList getSprFreeze() const { return shared(m_SprFreeze); }
    /// The animation frames of a symbol (kept as the last pick); none outside 0 to 5.
    slot::SpriteList getSprIconAni(int symbol);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_Sprite, m_SprEffect, m_SprExplosion, m_SprFreeze;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprIcon_00, m_SprIcon_01, m_SprIcon_02, m_SprIcon_03,
        m_SprIcon_04, m_SprIcon_05;
    slot::SpriteList m_IconAni;
};

/// How a cell of game 007 looks and animates: each of the four machines has its own skin.
class IAniUnit {
public:
    virtual ~IAniUnit() = default;
    virtual bool IsDoAni() const = 0;
    virtual void OnAwake() = 0;
    virtual void Init() = 0;
    virtual void UpdateTick(float deltaTime) = 0;
    virtual void SetCallBack(EndCallBack callback) = 0;
    virtual void DoCallBack() = 0;
    virtual void UnitImageEnable(bool on) = 0;
    virtual void setIcon(int symbol) = 0;
    /// The win animation: `free` in the free rounds, `held` for a held corner.
    virtual void DoAni(float time, EndCallBack callback, bool free, bool held) = 0;
    /// The free-round effect of a held corner.
    virtual void PlayFreeAni(bool on) = 0;
    virtual void PlayFreeze(float time, EndCallBack callback) = 0;
    virtual void PlayBonus(float time, EndCallBack callback) = 0;
    virtual void PlayExpAni(float time, EndCallBack callback) = 0;
};

/// The common skin: the symbol image, an effect image (child "Effect") for the freeze and the explosion, and one
/// timed animation at a time, which switches its effect on at its first tick and off once its time has run, then
/// calls the cell's end callback.
class AniUnit : public engine::Component, public IAniUnit {
public:
    static void describe(engine::Type<AniUnit>& type);

    bool IsDoAni() const override { return bDoAni; }
    void OnAwake() override {}
    void Init() override;
    void UpdateTick(float deltaTime) override;
    void SetCallBack(EndCallBack callback) override { m_CallBack = std::move(callback); }
    void DoCallBack() override;
    void UnitImageEnable(bool on) override;
    void setIcon(int symbol) override;
    void DoAni(float time, EndCallBack callback, bool free, bool held) override;
    void PlayFreeAni(bool on) override { PlayWinAni(on); }
    void PlayFreeze(float time, EndCallBack callback) override;
    void PlayBonus(float time, EndCallBack callback) override;
    void PlayExpAni(float time, EndCallBack callback) override;

    virtual void PlayBonusAni(bool on) {}
    virtual void PlayWinAni(bool on) {}
    virtual void PlayFreezeAni(bool on);
    virtual void PlayExpAni(bool on);

    int iIconIndex() const { return m_iIconIndex; }
    bool animating() const { return m_bAni; }

    engine::Ref<engine::Image> m_img;
    engine::Ref<engine::Image> m_ImgEffect;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;

protected:
    /// Starts the timed animation of a switch.
    void startTimed(float time, std::function<void(bool)> play);
    /// The freeze's length on this skin.
    virtual float freezeTime(float time) const { return time; }

    EndCallBack m_CallBack;
    int m_iIconIndex = 0;
    bool bDoAni = false;
    bool m_bAni = false;
    bool m_bStarted = false;
    float m_fAniTimer = 0;
    float m_fTime = 0;
    std::function<void(bool)> m_AniPlay;
};

/// Machine 07's candy glow: the icon and three effect images fading in together.
class IconEffect : public engine::Component {
public:
    static void describe(engine::Type<IconEffect>& type);

    void SetFX(int symbol);
    void SetEnable(bool on);

    engine::Ref<engine::Image> m_imgIcon, m_imgFX01, m_imgFX02, m_imgFX03;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprIcon, m_sprFX01, m_sprFX02;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

private:
    void Awake() override;
    engine::Tween m_fade;
};

/// Machine 07: the icon effect shows the win and the bonus; a freeze lasts one frame.
class AniUnit_07 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_07>& type);
    void setIcon(int symbol) override;
    void PlayWinAni(bool on) override;
    void PlayBonusAni(bool on) override { PlayWinAni(on); }
    engine::Ref<IconEffect> m_IconEffect;

protected:
    float freezeTime(float) const override { return 0; }
};

/// Machine 26: a raw image cut from an effect sheet by the symbol's rectangle shows the win and the bonus.
class AniUnit_26 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_26>& type);
    void setIcon(int symbol) override;
    void PlayWinAni(bool on) override;
    void PlayBonusAni(bool on) override { PlayWinAni(on); }

    void Init() override;

    engine::Ref<engine::RawImage> m_RImgIconEffect;
    /// The effect sheet the raw image shows; the rectangles are fractions of it, from its lower-left corner.
    engine::AssetRef<engine::gfx::Sprite> m_sprSheet;
    std::vector<glm::vec2> m_UVRect;
    glm::vec2 m_UVRectWH{0, 0};
};

/// Machine 31: the symbol's own frames loop over a looping glow behind it; the win lasts 1.2 times as long.
class AniUnit_31 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_31>& type);
    void Init() override;
    void DoAni(float time, EndCallBack callback, bool free, bool held) override;
    void PlayWinAni(bool on) override;
    void PlayBonusAni(bool on) override { PlayWinAni(on); }

    engine::Ref<engine::Image> m_imgIconAni, m_imgBGEffect;

protected:
    float freezeTime(float) const override { return 0; }
};

/// Machine 38: symbols 0 to 4 are coins, one renderer whose "_ImageSelect" picks the face; the coin jumps in a
/// win, held corners too; the bonus symbol keeps its plain picture and glows.
class AniUnit_38 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_38>& type);
    void Init() override;
    void OnAwake() override;
    void setIcon(int symbol) override;
    void UnitImageEnable(bool on) override;
    void DoAni(float time, EndCallBack callback, bool free, bool held) override;
    void PlayBonus(float time, EndCallBack callback) override;
    void PlayWinAni(bool on) override;
    void PlayBonusAni(bool on) override;

    engine::Ref<engine::Image> m_ImgIconEffect;
    engine::Ref<engine::Animator> m_Animator;
    /// The "_ImageSelect" value of symbols 0 to 4.
    static constexpr std::array<float, 5> m_fCoinNum{3, 4, 5, 0, 1};

protected:
    float freezeTime(float) const override { return 0; }

private:
    bool coin() const { return m_iIconIndex >= 0 && m_iIconIndex <= 4; }
    engine::Ref<engine::BaseRenderer> m_coin;
    // A coin drawn on the canvas: its picture's own copy of the material takes the value.
    engine::Ref<engine::Image> m_coinImage;
    std::shared_ptr<engine::gfx::Material> m_coinMaterial;
    std::optional<engine::gfx::PropertyBlock> m_block;
    // The coin material's face property, looked up when the coin wakes (the engine names a property by its text).
    std::string m_iShader;
};

}  // namespace GameService007
