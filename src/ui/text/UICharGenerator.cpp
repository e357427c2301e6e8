/*
 * Keeps a character-to-sprite map filled on waking and passes it with the widget's settings to the
 * shared row, which does the drawing. Text set in the content is shown at start unless a call has
 * already drawn something.
 */
#include "ui/text/UICharGenerator.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace UITools {

void UICharGenerator::describe(engine::Type<UICharGenerator>& type) {
    type.field("m_ArrSpriteWork", &UICharGenerator::m_ArrSpriteWork)
        .field("m_eAlinmentType", &UICharGenerator::m_eAlinmentType)
        .field("m_fInterval", &UICharGenerator::m_fInterval)
        .field("m_fBlankApacing", &UICharGenerator::m_fBlankApacing)
        .field("m_sWork", &UICharGenerator::m_sWork);
}

void UICharGenerator::Awake() {
    for (const auto& ref : m_ArrSpriteWork) {
        if (ref) SetSpriteWork(ref.shared());
    }
}

void UICharGenerator::Start() {
    if (m_row.empty() && !m_sWork.empty()) {
        // Copied first, because `ShowWork` takes a reference and the member is cleared before the
        // call.
        const std::string text = m_sWork;
        m_sWork.clear();
        ShowWork(text);
    }
}

void UICharGenerator::SetSpriteWork(const std::shared_ptr<engine::gfx::Sprite>& sprite) {
    if (sprite) SetSpriteWork(spriteCharacter(sprite->name), sprite);
}

void UICharGenerator::SetSpriteWork(char32_t character, const std::shared_ptr<engine::gfx::Sprite>& sprite) {
    m_dictionaryWorkAllSprite.try_emplace(character, sprite);
}

void UICharGenerator::ShowWork(const std::string& sWork) {
    // Changing the interval, spacing or alignment does not redraw an unchanged text. A text that
    // has produced no image leaves the row empty and is laid out again.
    if (sWork == m_sWork && !m_row.empty()) return;
    m_sWork = sWork;
    m_row.layout(object(), m_sWork, m_dictionaryWorkAllSprite,
                 {.interval = m_fInterval,
                  .blankSpacing = m_fBlankApacing,
                  .alignment = m_eAlinmentType,
                  .skipMissingSprites = true});
}

void UICharGenerator::SetWorkColor(float r, float g, float b, float a) {
    for (engine::Image* image : m_row.images()) image->setColor({r, g, b, a});
}

}  // namespace UITools
