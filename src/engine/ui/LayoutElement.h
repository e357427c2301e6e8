#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Layout.h"

namespace engine {

/// Sizes set by content for an object in a layout, over what its graphics would ask for. -1 leaves a size alone.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static void describe(Type<LayoutElement>& type);

    float minWidth() const override { return m_minWidth; }
    float preferredWidth() const override { return m_preferredWidth; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    float minHeight() const override { return m_minHeight; }
    float preferredHeight() const override { return m_preferredHeight; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    int layoutPriority() const override { return m_layoutPriority; }
    bool ignoreLayout() const override { return m_ignoreLayout; }

    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

}  // namespace engine
