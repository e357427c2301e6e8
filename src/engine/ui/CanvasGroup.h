#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

class Object;

/// Fades, locks and lets the pointer through a whole subtree. Groups multiply down the tree unless one ignores
/// the groups above it.
class CanvasGroup : public Component {
public:
    static void describe(Type<CanvasGroup>& type);

    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }
    bool interactable() const { return m_interactable; }
    void setInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool on) { m_ignoreParentGroups = on; }

    /// Whether the enabled groups on `object` and above allow controls there to be used.
    static bool allowsInteraction(const Object& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
