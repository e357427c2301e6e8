#include "engine/gfx/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include "base/Log.h"
#include "engine/gfx/PixelJob.h"
#include "engine/gfx/detail/BuiltinShaders.h"
#include "engine/gfx/detail/GlResources.h"
#include "engine/gfx/detail/ShaderProgram.h"

namespace engine::gfx {

namespace {

/// Adds the wall time of its scope to a frame's GL seconds.
class GlTime {
public:
    explicit GlTime(double& total) : m_total(total), m_start(std::chrono::steady_clock::now()) { ++t_depth; }
    ~GlTime() {
        // Only the outermost counts: a warm-up inside the frame's upload step is timed once.
        if (--t_depth == 0)
            m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    GlTime(const GlTime&) = delete;
    GlTime& operator=(const GlTime&) = delete;

private:
    static thread_local int t_depth;
    double& m_total;
    std::chrono::steady_clock::time_point m_start;
};
thread_local int GlTime::t_depth = 0;

/// The pixels of a target of `targetSize` that the scissor of `clip` keeps, whole pixels.
Rect scissorOf(const Rect& clip, const CameraView& camera, glm::ivec2 targetSize) {
    const glm::vec3 a = camera.worldToScreen(glm::vec3(clip.min, 0.0f), targetSize);
    const glm::vec3 b = camera.worldToScreen(glm::vec3(clip.max, 0.0f), targetSize);
    return {glm::round(glm::min(glm::vec2(a), glm::vec2(b))), glm::round(glm::max(glm::vec2(a), glm::vec2(b)))};
}

}  // namespace

namespace {

// The game runs at 30 frames a second: unused for a minute, a texture leaves the GPU; the check runs every 10 s.
constexpr uint64_t kDefaultIdleFrames = 30 * 60;
constexpr uint64_t kIdleCheckPeriod = 30 * 10;
// A picture a bundle began decoding when it opened is given up when nothing asked for it within ten seconds.
constexpr std::chrono::seconds kPrefetchAge{10};
// While a mask writes the stencil, only fully clear fragments are not part of its shape: a list's viewport is often
// drawn all but clear (alpha 1/255) so that it takes drags, and must still show its rows.
constexpr float kMaskAlphaClip = 0.0f;
constexpr float kNoAlphaClip = -1.0f;
constexpr GLuint kTextureUnits = 8;

Renderer* g_current = nullptr;

void setBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
    }
}

void setStencil(const Stencil& s) {
    if (s.mode == StencilMode::None) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    const bool write = s.mode == StencilMode::Push || s.mode == StencilMode::Pop;
    const GLint ref = s.mode == StencilMode::Push ? GLint(s.depth) - 1 : GLint(s.depth);
    glStencilFunc(GL_EQUAL, std::max(ref, 0), 0xff);
    glStencilMask(write ? 0xff : 0x00);
    const GLenum pass = s.mode == StencilMode::Push ? GL_INCR : s.mode == StencilMode::Pop ? GL_DECR : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, pass);
    const GLboolean color = s.mode == StencilMode::Pop ? GL_FALSE : GLboolean(s.colorWrite);
    glColorMask(color, color, color, color);
}

// Only the largest opaque pieces are looked at as covers: a frame's backgrounds, not its thousand small sprites.
constexpr size_t kMostCovers = 16;
constexpr float kLeastCoverPixels = 32.0f * 32.0f;

const std::shared_ptr<Shader>& uiShader() {
    static const std::shared_ptr<Shader> shader = Shader::find("UI/Default");
    return shader;
}

const std::shared_ptr<Shader>& fillShader() {
    static const std::shared_ptr<Shader> shader = Shader::find(detail::kFillShader);
    return shader;
}

/// Pixel columns and rows, inclusive, whose centres lie in an area of the viewport.
struct PixelSpan {
    glm::ivec2 lo{0}, hi{-1};
    bool within(const PixelSpan& outer) const {
        return lo.x >= outer.lo.x && lo.y >= outer.lo.y && hi.x <= outer.hi.x && hi.y <= outer.hi.y;
    }
};

/// Finds the pieces that draw nothing a player could see: those whose colours are wholly clear, and those wholly
/// beneath a later opaque piece. Positions are taken to the viewport's pixels as GL does, and the tests err on the
/// side of drawing: a piece is left out only where the result is the same to the pixel.
class Occlusion {
public:
    Occlusion(std::span<const DrawList::Command> commands, std::span<const Vertex> vertices,
              std::span<const uint32_t> indices, const glm::mat4& viewProjection, glm::vec2 viewport,
              const Material& fallback)
        : m_commands(commands),
          m_vertices(vertices),
          m_indices(indices),
          m_viewProjection(viewProjection),
          m_viewport(viewport),
          m_fallback(fallback) {}

    /// Whether each command, in order, is drawn.
    std::vector<bool> drawn() {
        std::vector<bool> out(m_commands.size(), true);
        std::vector<std::pair<size_t, PixelSpan>> covers;
        for (size_t i = 0; i < m_commands.size(); ++i) {
            if (clear(m_commands[i])) out[i] = false;
            if (auto cover = coverOf(m_commands[i])) covers.emplace_back(i, *cover);
        }
        if (covers.size() > kMostCovers) {
            const auto area = [](const auto& c) {
                return float(c.second.hi.x - c.second.lo.x + 1) * float(c.second.hi.y - c.second.lo.y + 1);
            };
            std::nth_element(covers.begin(), covers.begin() + kMostCovers, covers.end(),
                             [&](const auto& a, const auto& b) { return area(a) > area(b); });
            covers.resize(kMostCovers);
            std::sort(covers.begin(), covers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        if (covers.empty()) return out;
        const size_t last = covers.back().first;
        for (size_t i = 0; i < last; ++i) {
            if (!out[i] || !hideable(m_commands[i])) continue;
            const PixelSpan span = reach(m_commands[i]);
            for (const auto& [at, cover] : covers)
                if (at > i && span.within(cover)) {
                    out[i] = false;
                    break;
                }
        }
        return out;
    }

    /// Whether one piece paints every pixel of the viewport with opaque colour.
    bool coversAll() const {
        const PixelSpan all{glm::ivec2(0), glm::ivec2(m_viewport) - 1};
        for (const DrawList::Command& c : m_commands)
            if (const auto cover = coverOf(c); cover && all.within(*cover)) return true;
        return false;
    }

    /// It paints every pixel it touches with opaque colour in the alpha blend, so that drawing it unblended gives
    /// the same pixels for less work.
    bool solid(const DrawList::Command& c) const {
        const Material& m = materialOf(c);
        if (!c.opaque || m.blend() != BlendMode::Alpha || !m.shader()->keepsOpacity() || m.color().a < 1.0f)
            return false;
        for (uint32_t i = 0; i < c.indexCount; ++i)
            if (m_vertices[c.firstVertex + m_indices[c.firstIndex + i]].color.a < 1.0f) return false;
        return true;
    }

    /// The pixels whose centres lie in its bounds on screen: all it can touch.
    PixelSpan reach(const DrawList::Command& c) const {
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (uint32_t i = 0; i < c.indexCount; ++i) {
            const auto p = pixelOf(m_vertices[c.firstVertex + m_indices[c.firstIndex + i]]);
            if (!p) return {glm::ivec2(0), glm::ivec2(m_viewport)};  // Clipped by depth: taken as reaching all.
            lo = glm::min(lo, *p);
            hi = glm::max(hi, *p);
        }
        lo = glm::max(lo, glm::vec2(0.0f));
        hi = glm::min(hi, m_viewport);
        // Centres at or inside the bounds.
        return {glm::ivec2(glm::ceil(lo - 0.5f)), glm::ivec2(glm::floor(hi - 0.5f))};
    }

private:
    const Material& materialOf(const DrawList::Command& c) const {
        return c.state.material ? *c.state.material : m_fallback;
    }

    /// Where a vertex lands in the viewport's pixels; none when it lies outside the view's depth (or behind it).
    std::optional<glm::vec2> pixelOf(const Vertex& v) const {
        const glm::vec4 clip = m_viewProjection * glm::vec4(v.position, 1.0f);
        if (clip.w <= 0.0f || clip.z < -clip.w || clip.z > clip.w) return {};
        return (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * m_viewport;
    }

    /// Its colours are wholly clear and its shader passes that on: blended, it changes no pixel.
    bool clear(const DrawList::Command& c) const {
        const Material& m = materialOf(c);
        if (!m.shader()->keepsOpacity() || m.blend() == BlendMode::Opaque || !hideable(c)) return false;
        if (m.color().a <= 0.0f) return true;
        for (uint32_t i = 0; i < c.indexCount; ++i)
            if (m_vertices[c.firstVertex + m_indices[c.firstIndex + i]].color.a > 0.0f) return false;
        return true;
    }

    /// It writes only colour, so that what covers it wholly makes it as if it had never been drawn.
    bool hideable(const DrawList::Command& c) const {
        const StencilMode mode = c.state.stencil.mode;
        return (mode == StencilMode::None || mode == StencilMode::Test) && !materialOf(c).depthWrite();
    }

    /// The pixels an opaque quad surely paints over with opaque colour: those whose centres lie strictly inside it.
    std::optional<PixelSpan> coverOf(const DrawList::Command& c) const {
        if (!c.opaque || c.indexCount != 6 || c.state.clip || c.state.stencil.mode != StencilMode::None) return {};
        const Material& m = materialOf(c);
        if (!m.shader()->keepsOpacity() || m.blend() == BlendMode::Additive || m.depthTest() || m.color().a < 1.0f)
            return {};
        glm::vec2 corners[6];
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (uint32_t i = 0; i < 6; ++i) {
            const Vertex& v = m_vertices[c.firstVertex + m_indices[c.firstIndex + i]];
            const auto p = pixelOf(v);
            if (v.color.a < 1.0f || !p) return {};
            corners[i] = *p;
            lo = glm::min(lo, corners[i]);
            hi = glm::max(hi, corners[i]);
        }
        // An upright rectangle: every corner on its bounds' corners, and the two triangles filling them.
        constexpr float kSlack = 1e-3f;
        float area = 0;
        for (int t = 0; t < 6; t += 3) {
            const glm::vec2 a = corners[t + 1] - corners[t], b = corners[t + 2] - corners[t];
            area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        for (const glm::vec2 p : corners) {
            const bool onX = std::abs(p.x - lo.x) < kSlack || std::abs(p.x - hi.x) < kSlack;
            const bool onY = std::abs(p.y - lo.y) < kSlack || std::abs(p.y - hi.y) < kSlack;
            if (!onX || !onY) return {};
        }
        const glm::vec2 size = hi - lo;
        if (size.x * size.y < kLeastCoverPixels || std::abs(area - size.x * size.y) > kSlack * size.x * size.y)
            return {};
        // Centres strictly inside, whichever way GL breaks ties on the edges.
        return PixelSpan{glm::ivec2(glm::floor(lo - 0.5f)) + 1, glm::ivec2(glm::ceil(hi - 0.5f)) - 1};
    }

    std::span<const DrawList::Command> m_commands;
    std::span<const Vertex> m_vertices;
    std::span<const uint32_t> m_indices;
    glm::mat4 m_viewProjection;
    glm::vec2 m_viewport;
    const Material& m_fallback;
};

/// The screen's steady pieces: those drawn the same in frame after frame, before anything that changes where they
/// lie. Their pixels over the camera's clear are kept in a picture, and later frames copy it back in place of
/// drawing them again (a machine and its bar under a show that plays over them). Pieces are the same when their
/// vertices, clip, material and textures are (by content stamp); a piece that masks, tests or writes depth or reads a
/// render texture is never kept, and nor is anything drawn after a piece that is not kept and crosses its bounds,
/// so that what is drawn after the copy lands on the very pixels it would have.
class SteadyPieces {
public:
    enum class Use { None, Build, Hit };

    /// Chooses how the frame's drawn `commands` go: `order` is set to all of them, to the kept ones first and then
    /// the others (`Build`: copy the screen into the picture after the first `split`), or to the others alone
    /// (`Hit`: copy the picture to the screen first).
    Use plan(std::span<const DrawList::Command* const> commands, const Occlusion& occlusion,
             std::span<const Vertex> vertices, std::span<const uint32_t> indices, const CameraView& camera,
             const glm::mat4& viewProjection, glm::ivec2 size, std::vector<const DrawList::Command*>& order,
             size_t& split) {
        order.assign(commands.begin(), commands.end());
        split = 0;
        m_words.clear();
        header(camera, viewProjection, size);
        const size_t headerWords = m_words.size();
        m_seen.clear();
        m_size = size;
        m_columns = cells(size.x);
        m_grid.assign(size_t(m_columns) * size_t(cells(size.y)), 0);
        std::vector<const DrawList::Command*> kept, others;
        std::vector<std::pair<size_t, size_t>> keptRanges;
        double area = 0;
        uint64_t keptHash = kSeed;
        for (const DrawList::Command* c : commands) {
            const size_t from = m_words.size();
            const bool keepable = describe(*c, vertices, indices);
            const uint64_t hash = hashOf(std::span(m_words).subspan(from));
            m_seen.insert(hash);
            const PixelSpan span = occlusion.reach(*c);
            if (keepable && m_previous.contains(hash) && !crosses(span)) {
                kept.push_back(c);
                keptRanges.emplace_back(from, m_words.size());
                area += double(span.hi.x - span.lo.x + 1) * double(span.hi.y - span.lo.y + 1);
                keptHash = (keptHash ^ hash) * kPrime;
            } else {
                others.push_back(c);
                mark(span);
            }
        }
        std::swap(m_previous, m_seen);
        // Copying the picture back costs about a layer over the whole screen: keep only what costs well more.
        if (kept.empty() || area < kWorthScreens * double(size.x) * double(size.y)) {
            m_lastKept = 0;
            idle();
            return Use::None;
        }
        m_candidate.assign(m_words.begin(), m_words.begin() + ptrdiff_t(headerWords));
        for (const auto& [from, to] : keptRanges)
            m_candidate.insert(m_candidate.end(), m_words.begin() + ptrdiff_t(from), m_words.begin() + ptrdiff_t(to));
        if (m_picture && m_picture->size() == size && m_candidate == m_held) {
            m_idle = 0;
            order = std::move(others);
            return Use::Hit;
        }
        // Kept only once the same pieces were steady in the frame before too: a picture made for pieces that
        // change again at once would cost a copy and save nothing.
        if (keptHash != m_lastKept) {
            m_lastKept = keptHash;
            idle();
            return Use::None;
        }
        if (!m_picture || m_picture->size() != size) {
            // From the pool, where the copies' warm-up left a picture of the screen's size: the first frame that
            // keeps pieces then makes no storage on a frame the player sees.
            RenderTexture::releaseTemporary(std::move(m_picture));
            m_picture = RenderTexture::getTemporary(size);
        }
        std::swap(m_held, m_candidate);
        m_idle = 0;
        split = kept.size();
        order = std::move(kept);
        order.insert(order.end(), others.begin(), others.end());
        return Use::Build;
    }

    RenderTexture* picture() const { return m_picture.get(); }

private:
    static constexpr uint64_t kSeed = 1469598103934665603ull, kPrime = 1099511628211ull;
    static constexpr int kCell = 16;  // pixels a side of the cells that note where changing pieces lie
    static constexpr double kWorthScreens = 1.5;
    static constexpr int kIdleFrames = 90;  // unused that long, the picture is given up

    static int cells(int pixels) { return (pixels + kCell - 1) / kCell; }

    /// Four lanes of FNV-1a over the words, so that they do not wait on one another, folded into one.
    static uint64_t hashOf(std::span<const uint32_t> words) {
        uint64_t lane[4] = {kSeed, kSeed ^ 1, kSeed ^ 2, kSeed ^ 3};
        size_t i = 0;
        for (; i + 4 <= words.size(); i += 4)
            for (size_t k = 0; k < 4; ++k) lane[k] = (lane[k] ^ words[i + k]) * kPrime;
        for (; i < words.size(); ++i) lane[0] = (lane[0] ^ words[i]) * kPrime;
        uint64_t h = kSeed;
        for (uint64_t l : lane) h = (h ^ l ^ (l >> 29)) * kPrime;
        return h;
    }

    void push(uint64_t v) {
        m_words.push_back(uint32_t(v));
        m_words.push_back(uint32_t(v >> 32));
    }
    void push(float v) { m_words.push_back(std::bit_cast<uint32_t>(v)); }
    static_assert(sizeof(Vertex) % sizeof(uint32_t) == 0);

    void header(const CameraView& camera, const glm::mat4& viewProjection, glm::ivec2 size) {
        m_words.push_back(uint32_t(size.x));
        m_words.push_back(uint32_t(size.y));
        for (int i = 0; i < 16; ++i) push(viewProjection[i / 4][i % 4]);
        for (int i = 0; i < 4; ++i) push(camera.background[i]);
    }

    /// Appends what the piece's pixels follow from; false when it may not be kept.
    bool describe(const DrawList::Command& c, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
        bool keepable = c.state.stencil.mode == StencilMode::None;
        const auto texture = [&](const Texture* t) {
            if (dynamic_cast<const RenderTexture*>(t)) keepable = false;
            push(t ? t->contentStamp() : 0);
        };
        const Material* m = c.state.material.get();
        push(m ? m->contentStamp() : 0);
        if (m) {
            keepable = keepable && !m->depthTest() && !m->depthWrite();
            for (const auto& [name, value] : m->values())
                if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) texture(t->get());
        }
        texture(c.state.texture.get());
        m_words.push_back(c.state.clip ? 1u : 0u);
        if (c.state.clip)
            for (float v : {c.state.clip->min.x, c.state.clip->min.y, c.state.clip->max.x, c.state.clip->max.y})
                push(v);
        m_words.push_back(c.indexCount);
        for (uint32_t i = 0; i < c.indexCount; ++i) {
            const Vertex& v = vertices[c.firstVertex + indices[c.firstIndex + i]];
            const auto* words = reinterpret_cast<const uint32_t*>(&v);
            m_words.insert(m_words.end(), words, words + sizeof(Vertex) / sizeof(uint32_t));
        }
        return keepable;
    }

    /// The cells a span lies in, as columns and rows (inclusive); none when it is empty.
    std::optional<std::pair<glm::ivec2, glm::ivec2>> cellsOf(const PixelSpan& span) const {
        if (span.hi.x < span.lo.x || span.hi.y < span.lo.y) return {};
        const glm::ivec2 lo = glm::max(span.lo, glm::ivec2(0)) / kCell;
        const glm::ivec2 hi = glm::min(span.hi, m_size - 1) / kCell;
        if (hi.x < lo.x || hi.y < lo.y) return {};
        return std::pair{lo, hi};
    }
    bool crosses(const PixelSpan& span) const {
        const auto area = cellsOf(span);
        if (!area) return false;
        const auto [lo, hi] = *area;
        for (int y = lo.y; y <= hi.y; ++y) {
            const uint8_t* row = m_grid.data() + size_t(y) * size_t(m_columns);
            if (std::find(row + lo.x, row + hi.x + 1, uint8_t(1)) != row + hi.x + 1) return true;
        }
        return false;
    }
    void mark(const PixelSpan& span) {
        const auto area = cellsOf(span);
        if (!area) return;
        const auto [lo, hi] = *area;
        for (int y = lo.y; y <= hi.y; ++y)
            std::fill_n(m_grid.data() + size_t(y) * size_t(m_columns) + size_t(lo.x), hi.x - lo.x + 1, uint8_t(1));
    }

    void idle() {
        if (m_picture && ++m_idle >= kIdleFrames) {
            RenderTexture::releaseTemporary(std::move(m_picture));
            m_held.clear();
        }
    }

    std::shared_ptr<RenderTexture> m_picture;
    std::vector<uint32_t> m_held;       // the kept pieces the picture holds, described, after the view's header
    std::vector<uint32_t> m_candidate;  // this frame's
    std::vector<uint32_t> m_words;      // this frame's drawn pieces, described
    std::unordered_set<uint64_t> m_previous, m_seen;  // the hashes of the last frame's pieces, and of this one's
    std::vector<uint8_t> m_grid;                      // cells that a piece not kept reaches into
    glm::ivec2 m_size{0};
    int m_columns = 0;
    uint64_t m_lastKept = 0;
    int m_idle = 0;
};

}  // namespace

namespace {

bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

/// The kind of a texture as the driver's sampling code is built for it: its format, its filter and wrap, and whether
/// each side is a power of two.
uint32_t textureKind(const Texture& texture) {
    const auto* target = dynamic_cast<const RenderTexture*>(&texture);
    const bool half = target && target->format() == RenderFormat::RgbaHalf;
    return uint32_t(half) | uint32_t(texture.filter()) << 1 | uint32_t(texture.wrap()) << 2 |
           uint32_t(powerOfTwo(texture.width())) << 3 | uint32_t(powerOfTwo(texture.height())) << 4;
}

/// The kind of a target: the screen, or a picture's format and whether it has depth and stencil.
uint32_t targetKind(const RenderTexture* target) {
    if (!target) return 0;
    return 1 | uint32_t(target->format() == RenderFormat::RgbaHalf) << 1 | uint32_t(target->hasDepth()) << 2;
}

/// One state as the driver builds programs for it. The stencil reference and the scissor are not part of it.
struct Variant {
    unsigned program;
    uint32_t blend, depth, stencil, texture, target;
    friend bool operator==(const Variant&, const Variant&) = default;
};

/// A state met on the screen, as the driver sees it, whose other blendings and stencil forms are warmed ahead.
struct Seed {
    std::shared_ptr<Shader> shader;
    bool depthTest, depthWrite;
    uint32_t texture;  // textureKind
    size_t next = 0;   // the next of its forms (kAheadForms) to warm
};

struct AheadForm {
    BlendMode blend;
    Stencil stencil;
};

// Every blending under every stencil form a canvas uses (a mask's shape pushed shown or hidden, its contents tested,
// its shape popped), the plain ones first.
constexpr AheadForm kAheadForms[] = {
    {BlendMode::Alpha, {}},
    {BlendMode::Additive, {}},
    {BlendMode::Alpha, {StencilMode::Test, 1, true}},
    {BlendMode::Additive, {StencilMode::Test, 1, true}},
    {BlendMode::Alpha, {StencilMode::Push, 1, false}},
    {BlendMode::Alpha, {StencilMode::Pop, 1, false}},
    {BlendMode::Alpha, {StencilMode::Push, 1, true}},
    {BlendMode::Opaque, {}},
    {BlendMode::Opaque, {StencilMode::Test, 1, true}},
    {BlendMode::Additive, {StencilMode::Push, 1, true}},
    {BlendMode::Additive, {StencilMode::Push, 1, false}},
    {BlendMode::Additive, {StencilMode::Pop, 1, false}},
    {BlendMode::Opaque, {StencilMode::Push, 1, true}},
    {BlendMode::Opaque, {StencilMode::Push, 1, false}},
    {BlendMode::Opaque, {StencilMode::Pop, 1, false}},
};

/// A small picture of the given kind, for warming ahead without holding on to the picture that was met.
std::shared_ptr<Texture> standIn(uint32_t kind) {
    static std::vector<std::pair<uint32_t, std::shared_ptr<Texture>>> made;  // Engine thread.
    for (const auto& [k, texture] : made)
        if (k == kind) return texture;
    const glm::ivec2 size(kind & 1u << 3 ? 1 : 3, kind & 1u << 4 ? 1 : 3);
    std::shared_ptr<Texture> texture =
        kind & 1u ? std::shared_ptr<Texture>(RenderTexture::create(size, false, "warm-up", RenderFormat::RgbaHalf))
                  : Texture::create(Image(size, Color32(255)), "warm-up");
    texture->setFilter(FilterMode((kind >> 1) & 1u));
    texture->setWrap(WrapMode((kind >> 2) & 1u));
    made.emplace_back(kind, texture);
    return texture;
}

bool g_screenCovered = false;
// What warming ahead may add to one wait behind an overlay (a machine's entry is some 14 frames).
constexpr double kAheadSecondsPerCover = 0.1;

struct VariantHash {
    size_t operator()(const Variant& v) const {
        size_t h = v.program;
        for (uint32_t part : {v.blend, v.depth, v.stencil, v.texture, v.target}) h = h * 1000003u ^ part;
        return h;
    }
};

}  // namespace

struct Renderer::Gpu {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<const DrawList::Command*> drawnCommands;    // This list's commands that draw, in order.
    std::vector<const DrawList::Command*> orderedCommands;  // Those drawn now, in the order they are.
    SteadyPieces steady;
    std::vector<uint32_t> sortedIndices;
    std::unordered_set<Variant, VariantHash> variants;  // Drawn or warmed in this context.
    std::deque<Seed> ahead;                             // Met on the screen, other forms still to warm.
    std::unordered_set<uint64_t> seeded;                // Program and texture kind of every seed.
    double aheadSpent = 0;                              // Seconds spent warming ahead under the present overlay.
    int copiesWarmed = 0;                               // Steps of warming the steady pieces' copies done (of 3).
    std::shared_ptr<RenderTexture> copyPicture;         // The picture they are warmed with, meanwhile.
};

Renderer::Renderer() : m_gpu(std::make_unique<Gpu>()), m_idleFrames(kDefaultIdleFrames) {
    m_defaultMaterial = std::make_shared<Material>(Shader::sprite(), "Sprites-Default");
    glGenVertexArrays(1, &m_gpu->vao);
    glGenBuffers(1, &m_gpu->vertexBuffer);
    glGenBuffers(1, &m_gpu->indexBuffer);
    glBindVertexArray(m_gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_gpu->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_gpu->indexBuffer);
    struct Attribute {
        GLint size;
        size_t offset;
    };
    const Attribute attributes[] = {{3, offsetof(Vertex, position)},
                                    {2, offsetof(Vertex, uv)},
                                    {4, offsetof(Vertex, color)},
                                    {3, offsetof(Vertex, normal)},
                                    {4, offsetof(Vertex, extra)}};
    for (GLuint slot = 0; slot < std::size(attributes); ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, attributes[slot].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attributes[slot].offset));
    }
    // A fill without a picture draws with a program of its own, which the first screen with a plain panel or veil
    // (a dialog over the login screen) would build in its frame: it is warmed ahead from the first overlay on, as a
    // program met on the screen is, its plain blending first.
    if (fillShader()) m_gpu->ahead.push_back({fillShader(), false, false, textureKind(*Texture::white())});
    g_current = this;
}

Renderer::~Renderer() {
    if (g_current == this) g_current = nullptr;
    if (!detail::contextAlive()) return;
    glDeleteBuffers(1, &m_gpu->vertexBuffer);
    glDeleteBuffers(1, &m_gpu->indexBuffer);
    glDeleteVertexArrays(1, &m_gpu->vao);
}

Renderer* Renderer::current() {
    return g_current;
}

FrameStats* Renderer::counting() {
    return g_current ? &g_current->m_stats : nullptr;
}

void Renderer::beginFrame() {
    detail::drainReleases();
    detail::advanceFrame();
    m_last = m_stats;
    m_stats = {};
    if (detail::frameNumber() % kIdleCheckPeriod == 0) Texture::releaseIdle(m_idleFrames);
    const GlTime uploading(m_stats.glSeconds);
    uploadAhead();
    warmAhead();
}

void Renderer::undrawnFrame() {
    detail::drainReleases();
    uploadAhead();
    warmAhead();
}

void Renderer::uploadAhead() {
    dropStalePrefetches(kPrefetchAge);
    // Under a loading overlay a frame may take longer: the storage the pictures need is not counted there.
    Texture::uploadAhead(kAheadUploadBytesPerFrame, !g_screenCovered);
}

glm::ivec2 Renderer::targetSize(const RenderTexture* target) const {
    return target ? target->size() : screen::current().pixelSize();
}

void Renderer::bindTarget(RenderTexture* target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer() : 0);
}

void Renderer::upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(m_gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_gpu->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void Renderer::render(DrawList& list, const CameraView& camera, RenderTexture* target, bool keepSteady) {
    ++m_stats.cameras;
    bindTarget(target);
    const glm::ivec2 size = targetSize(target);
    const Rect vp = camera.pixelViewport(size);
    const glm::ivec4 pixels(vp.min, vp.size());
    // The colour is not cleared where the kept picture is copied over all of it.
    const auto clear = [&](bool colour) {
        const GlTime clearing(m_stats.glSeconds);
        glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
        glEnable(GL_SCISSOR_TEST);
        glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        GLbitfield bits = GL_STENCIL_BUFFER_BIT;
        if (camera.clear != ClearMode::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
        if (camera.clear == ClearMode::Color && colour) {
            bits |= GL_COLOR_BUFFER_BIT;
            glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
    };
    if (list.empty() || pixels.z <= 0 || pixels.w <= 0) {
        clear(true);
        return;
    }

    list.sort();
    const glm::mat4 viewProjection = camera.viewProjection(vp.size().x / vp.size().y);
    // Where the camera keeps proportions (no perspective), clipped pieces are cut to their scissor's pixels, so that
    // the cells of a machine's reels, each reel clipped apart, share one call for each picture.
    if (viewProjection[0][3] == 0.0f && viewProjection[1][3] == 0.0f && viewProjection[2][3] == 0.0f &&
        viewProjection[3][3] != 0.0f)
        list.cutClips(
            [&](const glm::vec3& p) {
                const glm::vec4 at = viewProjection * glm::vec4(p, 1.0f);
                return vp.min + (glm::vec2(at) / at.w * 0.5f + 0.5f) * vp.size();
            },
            [&](const Rect& clip) { return scissorOf(clip, camera, size); },
            [&](const DrawState& state) {
                const Material& material = state.material ? *state.material : *m_defaultMaterial;
                return material.shader() && material.shader()->placesAsGiven();
            });
    list.foldStackedFills([&](const DrawState& state) {
        const Material& m = state.material ? *state.material : *m_defaultMaterial;
        const Shader* shader = m.shader().get();
        return !state.texture && !m.mainTexture() && (shader == Shader::sprite().get() || shader == uiShader().get()) &&
               m.blend() == BlendMode::Alpha && !m.depthTest() && !m.depthWrite() && m.color() == glm::vec4(1.0f) &&
               state.stencil.mode == StencilMode::None;
    });
    const auto all = list.commands();
    const auto indices = list.indices();
    Occlusion occlusion(all, list.vertices(), indices, viewProjection, glm::vec2(pixels.z, pixels.w),
                        *m_defaultMaterial);
    const std::vector<bool> drawn = occlusion.drawn();
    auto& drawnCommands = m_gpu->drawnCommands;
    drawnCommands.clear();
    for (size_t i = 0; i < all.size(); ++i)
        if (drawn[i]) drawnCommands.push_back(&all[i]);
    m_stats.commands += int(all.size());
    m_stats.vertices += int(list.vertices().size());
    if (drawnCommands.empty()) {
        clear(true);
        return;
    }
    // Steady pieces are kept for the screen's camera that clears all of it.
    auto& commands = m_gpu->orderedCommands;
    size_t split = 0;
    SteadyPieces::Use steady = SteadyPieces::Use::None;
    if (keepSteady && !target && camera.clear == ClearMode::Color && pixels == glm::ivec4(0, 0, size))
        steady = m_gpu->steady.plan(drawnCommands, occlusion, list.vertices(), indices, camera, viewProjection, size,
                                    commands, split);
    else
        commands.assign(drawnCommands.begin(), drawnCommands.end());
    clear(steady != SteadyPieces::Use::Hit);
    // The kept pieces and the others are regrouped apart: the picture is taken between them.
    const std::span<const DrawList::Command*> ordered(commands);
    const glm::vec2 viewportPixels = vp.size();
    groupStates(ordered.first(split), list.vertices(), indices, viewProjection, viewportPixels);
    groupStates(ordered.subspan(split), list.vertices(), indices, viewProjection, viewportPixels);
    auto& sorted = m_gpu->sortedIndices;
    sorted.clear();
    sorted.reserve(indices.size());
    for (const DrawList::Command* c : commands)
        for (uint32_t i = 0; i < c->indexCount; ++i) sorted.push_back(c->firstVertex + indices[c->firstIndex + i]);
    const GlTime drawing(m_stats.glSeconds);
    if (steady == SteadyPieces::Use::Hit) {
        copyPixels(m_gpu->steady.picture(), nullptr);
        ++m_stats.drawCalls;
    }
    if (commands.empty()) return;
    upload(list.vertices(), sorted);

    size_t begin = 0;
    uint32_t offset = 0;
    while (begin < commands.size()) {
        if (steady == SteadyPieces::Use::Build && begin == split) {
            copyPixels(nullptr, m_gpu->steady.picture());
            ++m_stats.drawCalls;
        }
        // The kept pieces and the others are never one call: the picture is taken between them.
        const size_t last = steady == SteadyPieces::Use::Build && begin < split ? split : commands.size();
        size_t end = begin + 1;
        const DrawState& state = commands[begin]->state;
        uint32_t count = commands[begin]->indexCount;
        bool solid = occlusion.solid(*commands[begin]);
        while (end < last && compatible(commands[end]->state, state)) {
            solid = solid && occlusion.solid(*commands[end]);
            count += commands[end++]->indexCount;
        }
        if (firstUse(state, target, solid)) ++m_stats.newStates;
        if (applyState(state, viewProjection, camera, size)) {
            if (solid) setBlend(BlendMode::Opaque);
            glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(size_t(offset) * sizeof(uint32_t)));
            ++m_stats.drawCalls;
        }
        offset += count;
        begin = end;
    }
    if (steady == SteadyPieces::Use::Build && split == commands.size()) {
        copyPixels(nullptr, m_gpu->steady.picture());
        ++m_stats.drawCalls;
    }
    setStencil({});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

bool Renderer::coversScreen(DrawList& list, const CameraView& camera) const {
    const glm::ivec2 size = targetSize(nullptr);
    const Rect vp = camera.pixelViewport(size);
    if (list.empty() || size.x <= 0 || size.y <= 0 || glm::ivec4(vp.min, vp.size()) != glm::ivec4(0, 0, size))
        return false;
    list.sort();
    const Occlusion occlusion(list.commands(), list.vertices(), list.indices(),
                              camera.viewProjection(vp.size().x / vp.size().y), glm::vec2(size), *m_defaultMaterial);
    return occlusion.coversAll();
}

void Renderer::warm(DrawList& list, const CameraView& camera, RenderTexture* target) {
    if (list.empty()) return;
    list.sort();
    const auto commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawState& state = commands[i].state;
        if (i > 0 && compatible(state, commands[i - 1].state)) continue;
        if (firstUse(state, target)) warmOne(state, camera, target);
    }
}

void Renderer::warmOne(const DrawState& state, const CameraView& camera, RenderTexture* target) {
    const GlTime time(m_stats.glSeconds);
    bindTarget(target);
    const glm::ivec2 size = targetSize(target);
    const Rect vp = camera.pixelViewport(size);
    glViewport(int(vp.min.x), int(vp.min.y), int(vp.size().x), int(vp.size().y));
    // Three times the same corner: the driver sets up the whole pipeline and rasterises nothing.
    static const Vertex kPoint[3]{};
    static constexpr uint32_t kTriangle[] = {0, 1, 2};
    upload(kPoint, kTriangle);
    if (applyState(state, glm::mat4(1.0f), camera, size)) glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    setStencil({});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void Renderer::setScreenCovered(bool covered) {
    g_screenCovered = covered;
}

bool Renderer::screenCovered() {
    return g_screenCovered;
}

void Renderer::warmAhead() {
    if (!g_screenCovered) {
        m_gpu->aheadSpent = 0;
        return;
    }
    if (m_gpu->copiesWarmed < 3) {
        // The copies of the screen's steady pieces into their picture and back are the driver's own programs, met
        // first by the frame that keeps them: a copy of the whole screen each way builds them (a single pixel goes
        // another way through the driver, which left the first frame that kept pieces twice as slow as the next).
        // One step a covered frame, the picture's storage, the copy in and the copy back, and none in a frame that
        // made a page's storage: together they stopped the overlay for their sum.
        if (m_stats.bytesStored > 0) return;
        const auto start = std::chrono::steady_clock::now();
        const GlTime time(m_stats.glSeconds);
        const int step = m_gpu->copiesWarmed++;
        if (step == 0) {
            m_gpu->copyPicture = RenderTexture::getTemporary(targetSize(nullptr));
            m_gpu->copyPicture->framebuffer();  // its storage
        } else {
            const bool back = step == 2;
            const glm::ivec2 size = m_gpu->copyPicture->size();
            const unsigned picture = m_gpu->copyPicture->framebuffer();
            glDisable(GL_SCISSOR_TEST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, back ? picture : 0);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, back ? 0 : picture);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        glFinish();
        if (step == 2) RenderTexture::releaseTemporary(std::move(m_gpu->copyPicture));
        m_gpu->aheadSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return;
    }
    auto& ahead = m_gpu->ahead;
    while (m_gpu->aheadSpent < kAheadSecondsPerCover && !ahead.empty()) {
        // The plainer forms of every seed before the rarer ones of any.
        auto seed =
            std::min_element(ahead.begin(), ahead.end(), [](const Seed& a, const Seed& b) { return a.next < b.next; });
        if (seed->next == std::size(kAheadForms)) {
            ahead.clear();
            return;
        }
        const AheadForm& form = kAheadForms[seed->next++];
        auto material = std::make_shared<Material>(seed->shader, "warm-up");
        material->setBlend(form.blend);
        material->setDepthTest(seed->depthTest);
        material->setDepthWrite(seed->depthWrite);
        const DrawState state{material, standIn(seed->texture), std::nullopt, form.stencil};
        if (!firstUse(state, nullptr)) continue;
        const auto start = std::chrono::steady_clock::now();
        warmOne(state, CameraView::forCanvas(screen::current()), nullptr);
        m_gpu->aheadSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return;  // One a frame: each may cost the driver a compile of tens of milliseconds.
    }
}

size_t Renderer::warmedStates() const {
    return m_gpu->variants.size();
}

bool Renderer::firstUse(const DrawState& state, const RenderTexture* target, bool unblended) {
    const Material& material = state.material ? *state.material : *m_defaultMaterial;
    const std::shared_ptr<Texture> main = state.texture ? state.texture : material.mainTexture();
    const Stencil& s = state.stencil;
    const Shader::Program* program = programFor(material, 0, main.get(), alphaClipOf(state));
    const Variant variant{program ? program->name : 0u,
                          uint32_t(unblended ? BlendMode::Opaque : material.blend()),
                          uint32_t(material.depthTest()) | uint32_t(material.depthWrite()) << 1,
                          uint32_t(s.mode) | uint32_t(s.colorWrite) << 2,
                          textureKind(main ? *main : *Texture::white()),
                          targetKind(target)};
    if (!m_gpu->variants.insert(variant).second) return false;
    if (!target && m_gpu->seeded.insert(uint64_t(variant.program) << 32 | variant.texture).second)
        m_gpu->ahead.push_back({material.shader(), material.depthTest(), material.depthWrite(), variant.texture});
    return true;
}

bool Renderer::applyState(const DrawState& state, const glm::mat4& viewProjection, const CameraView& camera,
                          glm::ivec2 targetSize) {
    const Material& material = state.material ? *state.material : *m_defaultMaterial;
    std::shared_ptr<Texture> main = state.texture ? state.texture : material.mainTexture();
    if (!useProgram(material, 0, main.get(), viewProjection, alphaClipOf(state))) return false;
    setBlend(material.blend());
    if (material.depthTest()) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(material.depthWrite() ? GL_TRUE : GL_FALSE);
    setStencil(state.stencil);
    if (!state.clip) {
        glDisable(GL_SCISSOR_TEST);
        return true;
    }
    glEnable(GL_SCISSOR_TEST);
    // Nested clips that do not meet leave nothing to draw; ordering the corners below would turn them inside out.
    if (state.clip->empty()) {
        glScissor(0, 0, 0, 0);
        return true;
    }
    const Rect kept = scissorOf(*state.clip, camera, targetSize);
    const glm::ivec2 lo(kept.min), hi(kept.max);
    glScissor(lo.x, lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
    return true;
}

float Renderer::alphaClipOf(const DrawState& state) {
    const bool masking = state.stencil.mode == StencilMode::Push || state.stencil.mode == StencilMode::Pop;
    return masking ? kMaskAlphaClip : kNoAlphaClip;
}

const Shader::Program* Renderer::programFor(const Material& material, size_t pass, const Texture* mainTexture,
                                            float /*alphaClip*/) {
    const Shader* shader = material.shader().get();
    if (!mainTexture && pass == 0 && (shader == Shader::sprite().get() || shader == uiShader().get()))
        if (const Shader::Program* fill = fillShader()->program(0)) return fill;
    const Shader::Program* program = material.shader()->program(pass);
    return program ? program : Shader::sprite()->program(0);
}

bool Renderer::useProgram(const Material& material, size_t pass, Texture* mainTexture, const glm::mat4& viewProjection,
                          float alphaClip, bool transformUv) {
    Shader& shader = *material.shader();
    const Shader::Program* program = programFor(material, pass, mainTexture, alphaClip);
    if (!program) return false;
    glUseProgram(program->name);
    glUniformMatrix4fv(program->location("u_viewProj"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1f(program->location("u_alphaClip"), alphaClip);

    Texture& main = mainTexture ? *mainTexture : *Texture::white();
    glActiveTexture(GL_TEXTURE0);
    main.bind();
    glUniform1i(program->location("_MainTex"), 0);
    const glm::vec2 s(main.size());
    glUniform4f(program->location("_MainTex_TexelSize"), 1.0f / s.x, 1.0f / s.y, s.x, s.y);
    const glm::vec2 scale = transformUv ? material.mainTextureScale() : glm::vec2(1.0f);
    const glm::vec2 offset = transformUv ? material.mainTextureOffset() : glm::vec2(0.0f);
    glUniform4f(program->location("_MainTex_ST"), scale.x, scale.y, offset.x, offset.y);

    GLuint unit = 1;
    for (const ShaderProperty& p : shader.properties()) {
        const int location = program->location(p.name);
        if (location < 0) continue;
        switch (p.type) {
            case PropertyType::Float:
                glUniform1f(location, material.getFloat(p.name));
                break;
            case PropertyType::Color:
            case PropertyType::Vector: {
                const glm::vec4 v = material.getColor(p.name);
                glUniform4f(location, v.x, v.y, v.z, v.w);
                break;
            }
            case PropertyType::Texture: {
                if (p.name == "_MainTex" || unit >= kTextureUnits) break;
                auto texture = material.getTexture(p.name);
                glActiveTexture(GL_TEXTURE0 + unit);
                (texture ? *texture : *Texture::white()).bind();
                glUniform1i(location, GLint(unit++));
                break;
            }
        }
    }
    glActiveTexture(GL_TEXTURE0);
    return true;
}

void Renderer::blit(Texture& source, RenderTexture* destination, const Material* material, size_t pass) {
    const GlTime time(m_stats.glSeconds);
    bindTarget(destination);
    const glm::ivec2 size = targetSize(destination);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    setStencil({});
    const Material& m = material ? *material : *m_defaultMaterial;
    // The pass reads the whole source, without the material's offset and scale.
    if (!useProgram(m, pass, &source, glm::mat4(1.0f), kNoAlphaClip, false)) return;
    std::array<Vertex, 4> quad;
    const glm::vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        quad[i].position = glm::vec3(corners[i] * 2.0f - 1.0f, 0.0f);
        quad[i].uv = corners[i];
    }
    static constexpr uint32_t kQuad[] = {0, 1, 2, 2, 3, 0};
    upload(quad, kQuad);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    ++m_stats.drawCalls;
}

void Renderer::copy(RenderTexture* source, RenderTexture* destination) {
    const GlTime time(m_stats.glSeconds);
    copyPixels(source, destination);
}

void Renderer::copyPixels(RenderTexture* source, RenderTexture* destination) {
    const glm::ivec2 from = targetSize(source), to = targetSize(destination);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source ? source->framebuffer() : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? destination->framebuffer() : 0);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, from == to ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::finish() {
    const GlTime time(m_stats.glSeconds);
    glFinish();
}

bool Renderer::saveScreen(const std::string& path, std::string* error) {
    return readPixels().savePng(path, error);
}

Image Renderer::readPixels(RenderTexture* target, std::optional<glm::ivec4> area) {
    const glm::ivec2 size = targetSize(target);
    glm::ivec4 r = area.value_or(glm::ivec4(0, 0, size.x, size.y));
    const glm::ivec2 lo = glm::clamp(glm::ivec2(r.x, r.y), glm::ivec2(0), size);
    const glm::ivec2 hi = glm::clamp(glm::ivec2(r.x + r.z, r.y + r.w), glm::ivec2(0), size);
    const glm::ivec2 extent = glm::max(hi - lo, glm::ivec2(0));
    if (extent.x == 0 || extent.y == 0) return Image();
    bindTarget(target);
    std::vector<uint8_t> bytes(size_t(extent.x) * size_t(extent.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (target && target->format() == RenderFormat::RgbaHalf) {
        std::vector<float> floats(bytes.size());
        glReadPixels(lo.x, lo.y, extent.x, extent.y, GL_RGBA, GL_FLOAT, floats.data());
        for (size_t i = 0; i < floats.size(); ++i)
            bytes[i] = uint8_t(std::clamp(floats[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    } else {
        glReadPixels(lo.x, lo.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    }
    return Image::fromRgba(extent, bytes).flipped();
}

}  // namespace engine::gfx
