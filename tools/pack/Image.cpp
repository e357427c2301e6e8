/*
 * Trims, inspects, converts and encodes RGBA pictures held as four bytes per pixel. The functions
 * keep no state between calls; encodePng has libpng write through appendToString into a string.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace pack {

bool opaque(const Image& image) {
    if (image.rgba.empty()) return false;
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}

Image trimmed(const Image& image, Trim trim) {
    if (trim == Trim::None || image.width == 0) return image;
    // The box starts inside out, so the first visible pixel sets all four edges and a right of -1
    // means that none was found. Visible pixels in columns 3 to 6 give a width of 6 - 3 + 1 = 4.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // Comes before the Sides case, which resets only the rows; a fully transparent picture becomes
    // one transparent pixel instead of getting a negative width.
    if (right < 0) return Image(1, 1);
    if (trim == Trim::Sides) top = 0, bottom = image.height - 1;
    Image out(right - left + 1, bottom - top + 1);
    for (int y = 0; y < out.height; ++y) std::copy_n(image.at(left, top + y), out.width * 4, out.at(0, y));
    return out;
}

namespace {

void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

constexpr int kPngLevel = 6;  // Balanced: atlases are written often while content is edited.

}  // namespace

std::string encodePng(const Image& image) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("out of memory for a PNG");
    std::string out;
    // libpng reports an error by jumping back here, so `out` is built before this point, and png
    // and info are freed on this path.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &out, appendToString, nullptr);
    png_set_compression_level(png, kPngLevel);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void unpremultiplyBgra(const uint8_t* bgra, int stride, Image& into) {
    for (int y = 0; y < into.height; ++y) {
        const uint8_t* row = bgra + static_cast<size_t>(y) * stride;
        for (int x = 0; x < into.width; ++x) {
            const uint8_t* p = row + x * 4;
            uint8_t* q = into.at(x, y);
            int a = p[3];
            if (a == 0) {
                q[0] = q[1] = q[2] = q[3] = 0;
                continue;
            }
            // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
            // clamp catches a colour above its alpha.
            q[0] = static_cast<uint8_t>(std::min(255, (p[2] * 255 + a / 2) / a));
            q[1] = static_cast<uint8_t>(std::min(255, (p[1] * 255 + a / 2) / a));
            q[2] = static_cast<uint8_t>(std::min(255, (p[0] * 255 + a / 2) / a));
            q[3] = static_cast<uint8_t>(a);
        }
    }
}

}  // namespace pack
