#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::gfx {

using Color32 = glm::u8vec4;

/// A picture in memory: 8-bit RGBA, not premultiplied, rows from the top. This is the CPU copy that every texture
/// keeps, and what pixel read-back returns.
class Image {
public:
    Image() = default;
    explicit Image(glm::ivec2 size, Color32 fill = Color32(0));
    /// Copies `rgba` (size.x * size.y * 4 bytes, rows from the top); throws std::invalid_argument on another length.
    static Image fromRgba(glm::ivec2 size, std::span<const uint8_t> rgba);
    /// Decodes PNG or JPEG bytes. Returns nothing, with a reason in `error`, for bytes that are not a picture.
    static std::optional<Image> decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    /// Frees what the decoder keeps for the calling thread (the text of its last error), which a thread it did not
    /// start would otherwise leave behind. A decoding thread calls it as it ends; never the engine thread.
    static void releaseThreadState();

    /// The size a PNG or JPEG file declares in its header, without decoding it; none when it declares none.
    static std::optional<glm::ivec2> readSize(std::span<const uint8_t> bytes);

    /// PNG bytes of the picture (empty when the encoder fails).
    std::vector<uint8_t> encodePng() const;
    bool savePng(const std::string& path, std::string* error = nullptr) const;

    glm::ivec2 size() const { return m_size; }
    int width() const { return m_size.x; }
    int height() const { return m_size.y; }
    bool empty() const { return m_size.x == 0 || m_size.y == 0; }
    std::span<const uint8_t> bytes() const { return m_bytes; }
    std::span<uint8_t> bytes() { return m_bytes; }

    /// The pixel at column x, row y from the top; throws std::out_of_range outside the picture.
    Color32 at(int x, int y) const;
    void set(int x, int y, Color32 color);
    /// Copies `source` with its top-left corner at `origin`; throws std::out_of_range when it does not fit.
    void paste(const Image& source, glm::ivec2 origin);
    /// The same picture upside down (GL's rows run from the bottom).
    Image flipped() const;

private:
    size_t offset(int x, int y) const;

    glm::ivec2 m_size{0};
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine::gfx
