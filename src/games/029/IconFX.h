#pragma once
#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "slot/show/IFXAnis.h"
#include "ui/tween/CAcTweenCore.h"

namespace GameService029 {

/// The effect of one visible cell of a reel: the slot framework's cell effect in this game's form, played on its own
/// cell (position 0). A reel hides the cell's picture while it plays; every play ends exactly once, calling the end
/// action with the effect's row. A kind says in `initFX`, `playFX` and `stopFX` what it shows, and in `playFake`
/// what a cell of a winning reel that did not win does meanwhile (by default nothing: it ends at once).
class IIconFX : public engine::Component, public slot::IFXAnis {
public:
    using EndAction = std::function<void(int)>;
    static constexpr int kPosition = 0;

    /// The second effect parent (for a kind with a layer above the cells) and the effect's row.
    void init(engine::Object* shaderParent, int index);
    void showIconFX(std::shared_ptr<engine::gfx::Sprite> sprite, int symbol, EndAction end);
    void showFakeIcon(std::shared_ptr<engine::gfx::Sprite> sprite, int symbol, EndAction end);
    void showForecastFX(std::shared_ptr<engine::gfx::Sprite> sprite, int symbol, EndAction end);
    int index() const { return m_iFxIndex; }
    bool playing() const { return static_cast<bool>(m_endCallBack); }

protected:
    virtual void placeShader(engine::Object* shaderParent) {}
    virtual void playFake();
    /// Ends the running play: the effect is stopped and its end action runs once.
    void endFX();
    const std::shared_ptr<engine::gfx::Sprite>& sprite() const { return m_sprite; }

private:
    void start(std::shared_ptr<engine::gfx::Sprite> sprite, EndAction end);

    int m_iFxIndex = 0;
    EndAction m_endCallBack;
    std::shared_ptr<engine::gfx::Sprite> m_sprite;
};

/// Machine 29's effect: the symbol with its shadow, a glow and a tile of a 4 × 4 shader texture picked by the symbol,
/// each on its own animation ("CongoIconFX", "IconFXShader"); the effect's clip ends it (`onFXShowEnd`).
class CIconFX final : public IIconFX {
public:
    static void describe(engine::Type<CIconFX>& type);
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;
    void onFXShowEnd();

protected:
    void placeShader(engine::Object* shaderParent) override;

private:
    engine::Ref<engine::Animator> m_aniIconFX, m_aniIconFXshader;
    engine::Ref<engine::Image> m_imgIconShadow, m_imgIcon;
    engine::Ref<engine::RawImage> m_rimgIconFXShader;
    glm::vec2 m_v2IconFX_WH{0.25f, 0.25f};
};

/// Machine 45's effect: the symbol on one animation whose state the symbol picks ("Icon_bonus", "Icon_WildX1" to
/// "Icon_WildX5", else "icon_common"); its clip ends it (`onFXEnd`).
class CIconFX45 final : public IIconFX {
public:
    static void describe(engine::Type<CIconFX45>& type);
    static const char* stateOf(int symbol);
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;
    void onFXEnd();

private:
    engine::Ref<engine::Animator> m_aniIconFX;
    engine::Ref<engine::Image> m_imgIcon;
};

/// The animal effect: the state "AnimalAni_" and the symbol's number (its clip ends it, `doEndCallbak`); a cell of
/// the reel that did not win dims and brightens along the fade curve for 3 s meanwhile.
class CFbxIconFX final : public IIconFX {
public:
    static void describe(engine::Type<CFbxIconFX>& type);
    static constexpr float kFadeSeconds = 3.0f;
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;
    void doEndCallbak();
    void updateColor(float value);

protected:
    void playFake() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> m_AnimalAni;
    engine::Ref<engine::Image> m_imgIcon;
    engine::Curve m_colorFadeCurve;
    AcTween::CAcTweenCore m_FakeIconFade{1, 0, kFadeSeconds};
    glm::vec4 m_colorTemp{1, 1, 1, 1};
};

}  // namespace GameService029
