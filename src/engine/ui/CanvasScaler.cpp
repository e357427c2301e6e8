/*
 * Derives pixels per canvas unit from the screen size, either as a constant or from the width and
 * height ratios to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Type.h"

namespace engine {

void CanvasScaler::describe(Type<CanvasScaler>& type) {
    type.field("m_uiScaleMode", &CanvasScaler::m_uiScaleMode)
        .field("m_scaleFactor", &CanvasScaler::m_scaleFactor)
        .field("m_referenceResolution", &CanvasScaler::m_referenceResolution)
        .field("m_screenMatchMode", &CanvasScaler::m_screenMatchMode)
        .field("m_matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight);
}

float CanvasScaler::expandFactor(glm::vec2 pixels, glm::vec2 reference) {
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    // For 1920 x 1200 on 1280 x 720 the ratios are 1.5 and 1.67; the smaller one leaves a canvas
    // of 1280 x 800, so the reference fits.
    return std::min(pixels.x / reference.x, pixels.y / reference.y);
}

float CanvasScaler::scaleFactorFor(glm::vec2 pixels) const {
    if (m_uiScaleMode == ScaleMode::ConstantPixelSize) return m_scaleFactor > 0 ? m_scaleFactor : 1.0f;
    const glm::vec2 ref = m_referenceResolution;
    // Also keeps zero sizes out of the divisions and logarithms below.
    if (ref.x <= 0 || ref.y <= 0 || pixels.x <= 0 || pixels.y <= 0) return 1.0f;
    switch (m_screenMatchMode) {
        case ScreenMatchMode::Expand:
            return expandFactor(pixels, ref);
        case ScreenMatchMode::Shrink:
            return std::max(pixels.x / ref.x, pixels.y / ref.y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blended in log space, so that halving one ratio and doubling the other meet at 1.
    const float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios of 2 and 1 become 1 and 0; a match of 0.5 gives 0.5, hence a factor of about 1.41.
    const float logW = std::log2(pixels.x / ref.x), logH = std::log2(pixels.y / ref.y);
    return std::exp2(logW + (logH - logW) * match);
}

}  // namespace engine
