/*
 * Registers the group's stored fields and answers whether the groups from an object upwards permit
 * interaction.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace engine {

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.field("m_alpha", &CanvasGroup::m_alpha)
        .field("m_interactable", &CanvasGroup::m_interactable)
        .field("m_blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
        .field("m_ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

bool CanvasGroup::allowsInteraction(const Object& object) {
    for (const Object* at = &object; at; at = at->parent()) {
        bool ignoreAbove = false;
        for (CanvasGroup* group : at->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before the ignore flag, so a locked group refuses even when it ignores its
            // parents.
            if (!group->m_interactable) return false;
            ignoreAbove = ignoreAbove || group->m_ignoreParentGroups;
        }
        // Decided after the loop, so the other groups on this object still count.
        if (ignoreAbove) return true;
    }
    return true;
}

}  // namespace engine
