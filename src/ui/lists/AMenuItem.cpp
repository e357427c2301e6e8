#include "ui/lists/AMenuItem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace UITools {

void AMenuItem::describe(engine::Type<AMenuItem>& type) {
    type.field("m_fItemHeight", &AMenuItem::m_fItemHeight).field("m_fItemWidth", &AMenuItem::m_fItemWidth);
}

engine::Transform& AMenuItem::rtfMenuItem() const {
    return transform();
}

void AMenuItem::initItem() {
    engine::Transform& rect = transform();
    rect.setRect(true);
    rect.setAnchorMin({0, 1});
    rect.setAnchorMax({0, 1});
    rect.setPivot({0, 1});
}

void AMenuItem::setItemPosition(glm::vec2 v2Pos) {
    transform().setAnchoredPosition(v2Pos);
}

void AMenuItem::setDisplay(bool bDisplay) {
    object().setActive(bDisplay);
}

}  // namespace UITools
