#pragma once

namespace engine {

/// Where content sits in its rectangle: rows top to bottom, columns left to right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
inline float anchorFraction(TextAnchor anchor, int axis) {
    const int value = int(anchor);
    return axis == 0 ? float(value % 3) * 0.5f : float(value / 3) * 0.5f;
}

}  // namespace engine
