#pragma once

namespace GameRules {

/// A point of a pay line's drawn polyline, in the line layer's local units. The rule tables keep their lines' shapes
/// in it, plain C++ that the practice server links as well.
struct LinePoint {
    float x = 0;
    float y = 0;
};

}  // namespace GameRules
