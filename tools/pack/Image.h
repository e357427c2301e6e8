#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

/// An RGBA picture with straight (not premultiplied) alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* at(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

/// Which transparent margins to cut off a rendered picture.
enum class Trim { None, Sides, All };

Image trimmed(const Image& image, Trim trim);

/// Whether every pixel is fully opaque (an empty picture is not).
bool opaque(const Image& image);

/// PNG bytes of the picture; no time or text chunks, so equal pictures give equal bytes.
std::string encodePng(const Image& image);

/// Converts premultiplied BGRA rows (cairo's and FreeType's colour bitmaps) to straight RGBA.
void unpremultiplyBgra(const uint8_t* bgra, int stride, Image& into);

}  // namespace pack
