#pragma once
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace ui {

/// The toolbar's skin for ordinary and gem-machine play: top-bar backgrounds, the level plate and its digits, and
/// the home button's pictures, one set per mode.
class CToolbarUIChange : public engine::Component {
public:
    enum class E_Mode { Normal, GemMode };
    using Sprites = std::vector<engine::AssetRef<engine::gfx::Sprite>>;
    static void describe(engine::Type<CToolbarUIChange>& type);

    /// Applies the skin of the mode when it changes.
    void SetUpBarBg(bool bGemMode);
    /// What content sets with the scene.
    struct Parts {
        engine::Image& left;
        engine::Image& right;
        engine::Image& level;
        UITools::UIModifiedCharGenerator& levelText;
        engine::Button& home;
    };
    struct Skins {
        Sprites bars, levelPlates, levelDigits, gemLevelDigits, home, gemHome;
    };
    void configure(const Parts& parts, Skins skins) {
        m_imgLeftUpBarBg = parts.left;
        m_imgRightUpBarBg = parts.right;
        m_imgUpBarLv = parts.level;
        m_charPlayerLv = parts.levelText;
        m_btnHome = parts.home;
        m_arySpriteUpBarBg = std::move(skins.bars);
        m_arySpritLvBg = std::move(skins.levelPlates);
        m_aryLvCharSprite = std::move(skins.levelDigits);
        m_aryLvGemCharSprite = std::move(skins.gemLevelDigits);
        m_arySpriteBtnHome = std::move(skins.home);
        m_arySpriteGemBtnHome = std::move(skins.gemHome);
    }
    /// Whether the machine being played is a gem machine.
    static bool bGemMode();
    void testGemTest() { apply(E_Mode::GemMode); }
    void testNormalMode() { apply(E_Mode::Normal); }
    E_Mode mode() const { return m_eMode; }

protected:
    void Start() override { m_eMode = E_Mode::Normal; }

private:
    void apply(E_Mode mode);

    engine::Ref<engine::Image> m_imgRightUpBarBg, m_imgLeftUpBarBg, m_imgUpBarLv;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charPlayerLv;
    engine::Ref<engine::Button> m_btnHome;
    Sprites m_arySpriteUpBarBg, m_arySpritLvBg;         // One per mode.
    Sprites m_aryLvCharSprite, m_aryLvGemCharSprite;    // The level digits of each mode.
    Sprites m_arySpriteBtnHome, m_arySpriteGemBtnHome;  // Normal, pressed, disabled.
    E_Mode m_eMode = E_Mode::Normal;
};

}  // namespace ui
