/*
 * Sets up the image on its own object once, at start, and does nothing when there is none.
 */
#include "ui/blur/CUIImageWithBlackBG.h"

#include <utility>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "ui/Hooks.h"

namespace ui {

void CUIImageWithBlackBG::describe(engine::Type<CUIImageWithBlackBG>& type) {
    type.field("m_fAlphaValue", &CUIImageWithBlackBG::m_fAlphaValue);
}

void CUIImageWithBlackBG::Start() {
    auto* image = object().getComponent<engine::Image>();
    if (!image) return;
    // Without a shared black sprite the image keeps its own picture, and the alpha is still
    // applied.
    if (auto black = hooks().startUpBlackSprite()) image->setSprite(std::move(black));
    image->setColor({1.0f, 1.0f, 1.0f, m_fAlphaValue});
}

}  // namespace ui
