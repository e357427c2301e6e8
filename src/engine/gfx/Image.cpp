#include "engine/gfx/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace engine::gfx {
namespace {

// Pictures beyond this side are refused rather than allocated: no content of ours comes near it.
constexpr int kMaxSide = 16384;

void initCodecs() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* vectorWriter(std::vector<uint8_t>* out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::optional<glm::ivec2> pngSize(std::span<const uint8_t> bytes);

// What libpng reads from and where its reason for failing goes.
struct PngSource {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    char why[200] = {};
};

void pngRead(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->at) png_error(png, "the file ends early");
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

void pngFailed(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->why, sizeof source->why, "%s", message);
    png_longjmp(png, 1);
}

void pngWarned(png_structp, png_const_charp) {}

// The rows of the picture, read in place. Only plain data lives across the error jump: the caller owns the rest.
bool readPngRows(PngSource& source, Image& into, png_bytep* rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(source.why, sizeof source.why, "out of memory");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, pngRead);
    png_read_info(png, info);
    if (int(png_get_image_width(png, info)) != into.width() || int(png_get_image_height(png, info)) != into.height())
        png_error(png, "its header changed size");
    const int type = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(into.width()) * 4) png_error(png, "its rows are not RGBA");
    png_read_image(png, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Reads the PNG file `bytes`, whose header gave `into` its size, as 8-bit RGBA rows from the top: palettes, grey,
// fewer or more bits and transparency chunks turned into RGBA as the picture shows them. False, with the reason,
// for a file that does not decode.
bool readPng(std::span<const uint8_t> bytes, Image& into, std::string& why) {
    std::vector<png_bytep> rows(size_t(into.height()));
    const auto pixels = into.bytes();
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.data() + y * size_t(into.width()) * 4;
    PngSource source{bytes};
    if (readPngRows(source, into, rows.data())) return true;
    why = source.why;
    return false;
}

Surface surfaceOf(const Image& image) {
    // The surface borrows the image's bytes; the caller keeps the image alive.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes().data()), image.width(),
                                                      image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Image::Image(glm::ivec2 size, Color32 fill) : m_size(glm::max(size, glm::ivec2(0))) {
    m_bytes.resize(size_t(m_size.x) * size_t(m_size.y) * 4);
    for (size_t i = 0; i < m_bytes.size(); i += 4) std::memcpy(&m_bytes[i], &fill, 4);
}

Image Image::fromRgba(glm::ivec2 size, std::span<const uint8_t> rgba) {
    if (size.x < 0 || size.y < 0 || rgba.size() != size_t(size.x) * size_t(size.y) * 4)
        throw std::invalid_argument(
            fmt::format("{} bytes are not an RGBA picture of {} x {}", rgba.size(), size.x, size.y));
    Image image;
    image.m_size = size;
    image.m_bytes.assign(rgba.begin(), rgba.end());
    return image;
}

void Image::releaseThreadState() {
    SDL_TLSCleanup();
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Image> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no bytes");
    // A PNG is read row by row straight into the picture: a 2048 x 2048 atlas page then needs its 16 MB once while
    // it decodes, not three times over (the decoder's surface, its RGBA copy and ours), which three loading threads
    // decoding a screen's pages at once made the peak of the process.
    if (const auto size = pngSize(bytes)) {
        Image image(*size);
        std::string why;
        if (!readPng(bytes, image, why)) return fail("not a PNG picture (" + why + ")");
        return image;
    }
    initCodecs();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Surface loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    if (!loaded) return fail(fmt::format("not a PNG or JPEG picture ({})", SDL_GetError()));
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide)
        return fail(fmt::format("picture of {} x {} is out of range", loaded->w, loaded->h));
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!loaded) return fail(fmt::format("cannot convert picture ({})", SDL_GetError()));
    }
    Image image(glm::ivec2(loaded->w, loaded->h));
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.m_bytes.data(), loaded->w * 4) != 0)
        return fail(fmt::format("cannot convert picture ({})", SDL_GetError()));
    return image;
}

namespace {

uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

bool inRange(uint32_t width, uint32_t height) {
    return width > 0 && height > 0 && width <= uint32_t(kMaxSide) && height <= uint32_t(kMaxSide);
}

std::optional<glm::ivec2> pngSize(std::span<const uint8_t> bytes) {
    // The signature, then the first chunk, which must be IHDR: length, type, width, height.
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return {};
    if (std::memcmp(&bytes[12], "IHDR", 4) != 0) return {};
    const uint32_t width = bigEndian(bytes, 16, 4), height = bigEndian(bytes, 20, 4);
    if (!inRange(width, height)) return {};
    return glm::ivec2(int(width), int(height));
}

std::optional<glm::ivec2> jpegSize(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return {};
    // Segments up to the first start of frame (SOF0 to SOF15 but DHT, JPG and DAC), which holds the size.
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != 0xff) return {};
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {
            ++at;  // fill byte
            continue;
        }
        const size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2) return {};
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (at + 9 > bytes.size() || length < 7) return {};
            const uint32_t height = bigEndian(bytes, at + 5, 2), width = bigEndian(bytes, at + 7, 2);
            if (!inRange(width, height)) return {};
            return glm::ivec2(int(width), int(height));
        }
        if (marker == 0xda || marker == 0xd9) return {};  // scan data or the end before any frame
        at += 2 + length;
    }
    return {};
}

}  // namespace

std::optional<glm::ivec2> Image::readSize(std::span<const uint8_t> bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    initCodecs();
    Surface surface = surfaceOf(*this);
    SDL_RWops* rw = vectorWriter(&out);
    if (!surface || !rw || IMG_SavePNG_RW(surface.get(), rw, 1) != 0) out.clear();
    return out;
}

bool Image::savePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error) *error = "empty picture";
        return false;
    }
    initCodecs();
    Surface surface = surfaceOf(*this);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    if (error) *error = fmt::format("cannot write {}: {}", path, SDL_GetError());
    return false;
}

size_t Image::offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_size.x || y >= m_size.y)
        throw std::out_of_range(fmt::format("pixel ({}, {}) outside {} x {}", x, y, m_size.x, m_size.y));
    return (size_t(y) * size_t(m_size.x) + size_t(x)) * 4;
}

Color32 Image::at(int x, int y) const {
    Color32 c;
    std::memcpy(&c, &m_bytes[offset(x, y)], 4);
    return c;
}

void Image::set(int x, int y, Color32 color) {
    std::memcpy(&m_bytes[offset(x, y)], &color, 4);
}

void Image::paste(const Image& source, glm::ivec2 origin) {
    const glm::ivec2 end = origin + source.m_size;
    if (origin.x < 0 || origin.y < 0 || end.x > m_size.x || end.y > m_size.y)
        throw std::out_of_range(fmt::format("{} x {} at ({}, {}) does not fit in {} x {}", source.width(),
                                            source.height(), origin.x, origin.y, m_size.x, m_size.y));
    const size_t row = size_t(source.m_size.x) * 4;
    for (int y = 0; y < source.m_size.y; ++y)
        std::memcpy(&m_bytes[offset(origin.x, origin.y + y)], &source.m_bytes[size_t(y) * row], row);
}

Image Image::flipped() const {
    Image out(m_size);
    const size_t row = size_t(m_size.x) * 4;
    for (int y = 0; y < m_size.y; ++y)
        std::memcpy(&out.m_bytes[size_t(m_size.y - 1 - y) * row], &m_bytes[size_t(y) * row], row);
    return out;
}

}  // namespace engine::gfx
