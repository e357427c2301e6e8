/*
 * Registers the fields of LayoutElement by name; its getters return them unchanged, so a size left
 * at -1 counts as no opinion and the default priority of 1 outranks elements at 0.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/Type.h"

namespace engine {

void LayoutElement::describe(Type<LayoutElement>& type) {
    type.field("m_ignoreLayout", &LayoutElement::m_ignoreLayout)
        .field("m_minWidth", &LayoutElement::m_minWidth)
        .field("m_minHeight", &LayoutElement::m_minHeight)
        .field("m_preferredWidth", &LayoutElement::m_preferredWidth)
        .field("m_preferredHeight", &LayoutElement::m_preferredHeight)
        .field("m_flexibleWidth", &LayoutElement::m_flexibleWidth)
        .field("m_flexibleHeight", &LayoutElement::m_flexibleHeight)
        .field("m_layoutPriority", &LayoutElement::m_layoutPriority);
}

}  // namespace engine
