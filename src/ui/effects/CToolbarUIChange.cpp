/*
 * Repaints the toolbar when play moves between ordinary and gem-machine mode. SetUpBarBg turns its
 * flag into a mode and calls apply on a change; apply stores the mode, then pushes that mode's
 * sprites into whichever linked widgets are present. The two test methods registered in describe
 * go straight to apply, so they repaint even when the mode is the same.
 */
#include "ui/effects/CToolbarUIChange.h"

#include "engine/scene/Type.h"
#include "ui/Hooks.h"

namespace ui {

namespace {

// A list with no entry i gives a null sprite instead of an out-of-range read, and apply passes
// that null on to the widget.
std::shared_ptr<engine::gfx::Sprite> at(const CToolbarUIChange::Sprites& sprites, size_t i) {
    return i < sprites.size() ? sprites[i].shared() : nullptr;
}

}  // namespace

void CToolbarUIChange::describe(engine::Type<CToolbarUIChange>& type) {
    type.field("m_imgRightUpBarBg", &CToolbarUIChange::m_imgRightUpBarBg)
        .field("m_imgLeftUpBarBg", &CToolbarUIChange::m_imgLeftUpBarBg)
        .field("m_imgUpBarLv", &CToolbarUIChange::m_imgUpBarLv)
        .field("m_charPlayerLv", &CToolbarUIChange::m_charPlayerLv)
        .field("m_btnHome", &CToolbarUIChange::m_btnHome)
        .field("m_arySpriteUpBarBg", &CToolbarUIChange::m_arySpriteUpBarBg)
        .field("m_arySpritLvBg", &CToolbarUIChange::m_arySpritLvBg)
        .field("m_aryLvCharSprite", &CToolbarUIChange::m_aryLvCharSprite)
        .field("m_aryLvGemCharSprite", &CToolbarUIChange::m_aryLvGemCharSprite)
        .field("m_arySpriteBtnHome", &CToolbarUIChange::m_arySpriteBtnHome)
        .field("m_arySpriteGemBtnHome", &CToolbarUIChange::m_arySpriteGemBtnHome);
    type.method("testGemTest", &CToolbarUIChange::testGemTest)
        .method("testNormalMode", &CToolbarUIChange::testNormalMode);
}

bool CToolbarUIChange::bGemMode() {
    return hooks().gemMachineMode();
}

void CToolbarUIChange::SetUpBarBg(bool gemMode) {
    const E_Mode mode = gemMode ? E_Mode::GemMode : E_Mode::Normal;
    // Start sets the mode to Normal without painting, so a first call with false leaves the
    // pictures the scene came with.
    if (mode != m_eMode) apply(mode);
}

void CToolbarUIChange::apply(E_Mode mode) {
    m_eMode = mode;
    // Normal is 0 and GemMode is 1, so the bar and plate lists must hold their sprites in that
    // order.
    const size_t m = size_t(mode);
    for (engine::Image* bar : {m_imgRightUpBarBg.get(), m_imgLeftUpBarBg.get()}) {
        if (bar) bar->setSprite(at(m_arySpriteUpBarBg, m));
    }
    if (engine::Image* plate = m_imgUpBarLv.get()) plate->setSprite(at(m_arySpritLvBg, m));
    if (UITools::UIModifiedCharGenerator* level = m_charPlayerLv.get()) {
        level->_ArrSpriteWords(mode == E_Mode::GemMode ? m_aryLvGemCharSprite : m_aryLvCharSprite);
        level->ConstructionSpriteWords();
        // The generator gets its own current text back, so the level shown stays the same while
        // its digits change.
        level->ShowWords(level->_sWords());
    }
    if (engine::Button* home = m_btnHome.get()) {
        const Sprites& set = mode == E_Mode::GemMode ? m_arySpriteGemBtnHome : m_arySpriteBtnHome;
        // The target graphic need not be an Image; the cast then gives null and just the state
        // sprites change.
        if (auto* image = dynamic_cast<engine::Image*>(home->targetGraphic())) image->setSprite(at(set, 0));
        home->setStateSprites(at(set, 0), at(set, 1), at(set, 2));
    }
}

}  // namespace ui
