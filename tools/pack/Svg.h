#pragma once

#include <string>

#include "Image.h"

namespace pack {

/// Renders an SVG document at `scale` times its own width and height. Throws PackError naming `where` when the
/// document does not parse or has no size.
Image renderSvg(const std::string& svg, double scale, const std::string& where);

}  // namespace pack
