#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine::gfx {

/// Rays from the centre of a picture that is clear between them (a burst of light), in the square from -1 to 1
/// that the picture fills. Ray `k` points at `angle + k * 360 / rays` degrees (counter-clockwise from the right)
/// and ends `radius` from the centre, `width` of the radius wide on either side of its axis there, narrowing to a
/// point at the centre.
struct RadialShape {
    int rays = 12;
    float angle = 90;
    float width = 0.1f;
    float radius = 1;
};

/// Convex polygons, counter-clockwise, the centre first, that cover the rays grown by `margin` (in the square's
/// units) and cut to the square, overlapping nowhere, so that a picture drawn through them adds up nowhere twice.
/// Each ray keeps to its own slice of the turn; where slices meet, both polygons hold the very same points. Empty
/// when the rays have no room to be drawn so (fewer than two, too wide for their slices or too short for the
/// margin): the caller then draws the whole square.
std::vector<std::vector<glm::vec2>> radialPolygons(const RadialShape& shape, float margin);

/// Convex polygons, counter-clockwise, that cover a ring round the centre of a picture that is clear inside `inner`
/// and outside `outer` (fractions of the half square; a disc for `inner` 0, a halo or a wheel), grown by `margin`
/// both ways and cut to the square, overlapping nowhere: a band of quads between two polygons, the outer one round
/// the grown circle and the inner one within it, or a fan from the centre where nothing is left clear there. Empty
/// when the ring is not one (`outer` at most `inner` or 0): the caller then draws the whole square.
std::vector<std::vector<glm::vec2>> ringPolygons(float inner, float outer, float margin);

/// The margin for a picture of `texels` across (each axis) drawn `units` across, in the square's units: two texels
/// for its anti-aliased edge and the texel beside it that linear filtering reads, and two units (about screen
/// pixels on a canvas) to spare.
float radialMargin(glm::vec2 texels, glm::vec2 units);

}  // namespace engine::gfx
