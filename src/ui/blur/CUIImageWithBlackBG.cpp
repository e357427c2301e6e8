#include "ui/blur/CUIImageWithBlackBG.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "ui/effects/CPublicUseResource.h"
#include "ui/effects/CPublicUseResourceConst.h"

namespace ui {

void CUIImageWithBlackBG::Start() {
    auto* image = object().getComponent<engine::Image>();
    if (!image) return;
    if (auto black = CPublicUseResource::getSprite(CPublicUseResourceConst::BLACK_MASK)) image->setSprite(black);
    image->setColor({1.0f, 1.0f, 1.0f, m_fAlphaValue});
}

}  // namespace ui
