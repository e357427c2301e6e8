#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine::gfx {

/// The shape of a picture that is mostly clear round its middle, in the square from -1 to 1 that the picture fills:
/// a disc (a glow, a sun) or rays from the centre (a burst of light). Ray `k` points at `angle + k * 360 / rays`
/// degrees (counter-clockwise from the right) and ends `radius` from the centre, `width` of the radius wide on
/// either side of its axis there, narrowing to a point at the centre.
struct RadialShape {
    int rays = 0;  // 0 for a disc.
    float angle = 90;
    float width = 0.1f;
    float radius = 1;
};

/// Convex polygons, counter-clockwise, that cover the shape grown by `margin` (in the square's units) and cut to the
/// square, overlapping nowhere, so that a picture drawn through them adds up nowhere twice. Each ray keeps to its
/// own slice of the turn; where slices meet, both polygons hold the very same points. Empty when the shape has no
/// room to be drawn so (a single ray, rays too wide for their slices or too short for the margin): the caller then
/// draws the whole square.
std::vector<std::vector<glm::vec2>> radialPolygons(const RadialShape& shape, float margin);

/// The margin for a picture of `texels` across (each axis) drawn `units` across, in the square's units: two texels
/// for its anti-aliased edge and the texel beside it that linear filtering reads, and two units (about screen
/// pixels on a canvas) to spare.
float radialMargin(glm::vec2 texels, glm::vec2 units);

}  // namespace engine::gfx
