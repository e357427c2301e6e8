#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode {
    MatchWidthOrHeight,  // Blends the width and height ratios by `m_matchWidthOrHeight` (0 width, 1 height).
    Expand,              // The canvas is at least the reference size in both directions.
    Shrink,              // The canvas is at most the reference size in both directions.
};

/// How a root canvas on the same object turns screen pixels into canvas units. A root canvas without one expands
/// around the 1280 x 720 reference.
class CanvasScaler : public Component {
public:
    static void describe(Type<CanvasScaler>& type);

    /// Screen pixels per canvas unit on a screen of `pixels`.
    float scaleFactorFor(glm::vec2 pixels) const;
    /// The default rule, without a scaler.
    static float expandFactor(glm::vec2 pixels, glm::vec2 reference);

    ScaleMode m_uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float m_scaleFactor = 1.0f;  // Constant pixel size.
    glm::vec2 m_referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::Expand;
    float m_matchWidthOrHeight = 0.0f;
};

}  // namespace engine
