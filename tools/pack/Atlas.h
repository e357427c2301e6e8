#pragma once

#include <string>
#include <vector>

#include "Image.h"

namespace pack {

/// A picture to place on an atlas page.
struct AtlasInput {
    std::string name;
    const Image* image = nullptr;
};

/// Where a picture landed: page index and its rectangle in pixels (origin top left, y down).
struct Placement {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

struct Atlas {
    std::vector<Image> pages;
    std::vector<Placement> placements;  // In the order of the inputs.
};

constexpr int kAtlasMaxSide = 2048;
constexpr int kAtlasPadding = 2;  // Pixels around each picture, filled with its edge pixels against bleeding.

/// Packs pictures onto power-of-two pages of at most 2048 pixels a side. The result depends only on the inputs'
/// names and sizes, never on their order.
Atlas packAtlas(const std::vector<AtlasInput>& inputs);

}  // namespace pack
