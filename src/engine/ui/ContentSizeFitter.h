#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Layout.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle to what its layout elements (a text, a group) ask for, along each axis it fits.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    static void describe(Type<ContentSizeFitter>& type);
    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;

private:
    void fit(int axis);
};

}  // namespace engine
