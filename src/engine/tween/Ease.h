#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Shapes of motion over normalised time 0..1. The default of tweens is `OutQuad`.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased value of `t` (0..1; 0 and 1 map to 0 and 1). Back overshoots by 1.70158, elastic swings with a period
/// of 0.3 (0.45 for InOut) and amplitude 1.
float easeValue(Ease ease, float t);

/// The ease of a name as written in content ("OutQuad"), or none.
std::optional<Ease> easeByName(std::string_view name);

}  // namespace engine
