#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "base/Log.h"

namespace engine::gfx {

void DrawList::add(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices, bool opaque) {
    if (indices.size() % 3 != 0)
        throw std::invalid_argument(fmt::format("{} indices are not whole triangles", indices.size()));
    for (uint32_t i : indices)
        if (i >= vertices.size())
            throw std::out_of_range(fmt::format("index {} beyond {} vertices", i, vertices.size()));
    if (indices.empty()) return;
    Command command{key,
                    uint32_t(m_commands.size()),
                    state,
                    uint32_t(m_vertices.size()),
                    uint32_t(m_indices.size()),
                    uint32_t(indices.size()),
                    opaque};
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    m_commands.push_back(std::move(command));
}

void DrawList::addQuad(const SortKey& key, const DrawState& state, const std::array<Vertex, 4>& corners, bool opaque) {
    static constexpr uint32_t kQuad[] = {0, 1, 2, 2, 3, 0};
    add(key, state, corners, kQuad, opaque);
}

void DrawList::addMesh(const SortKey& key, const DrawState& state, const Mesh& mesh, const glm::mat4& model,
                       glm::vec4 tint) {
    const auto positions = mesh.vertices();
    const auto uvs = mesh.uvs();
    const auto colors = mesh.colors();
    const auto normals = mesh.normals();
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    std::vector<Vertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        Vertex& v = vertices[i];
        v.position = glm::vec3(model * glm::vec4(positions[i], 1.0f));
        if (!uvs.empty()) v.uv = uvs[i];
        v.color = (colors.empty() ? glm::vec4(1.0f) : colors[i]) * tint;
        if (!normals.empty()) v.normal = glm::normalize(normalMatrix * normals[i]);
    }
    add(key, state, vertices, mesh.triangles());
}

void DrawList::sort() {
    // Sequences are unique, so this order is total and the same as a stable sort.
    std::sort(m_commands.begin(), m_commands.end(), [](const Command& a, const Command& b) {
        if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
        if (a.key.order != b.key.order) return a.key.order < b.key.order;
        if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
        return a.sequence < b.sequence;
    });
}

namespace {

/// A corner while a triangle is cut: the vertex and where it lies in pixels.
struct Corner {
    Vertex vertex;
    glm::vec2 pixel;
};

Vertex mix(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t),
            glm::mix(a.normal, b.normal, t), glm::mix(a.extra, b.extra, t)};
}

/// Keeps the part of `polygon` where `side(pixel)` is at least 0 (Sutherland and Hodgman). A new corner is found from
/// the edge's corner inside towards the one outside, whichever way the edge runs, so that the two triangles of one
/// edge get the very same corner.
template <class Side>
void keep(std::vector<Corner>& polygon, std::vector<Corner>& out, Side side) {
    out.clear();
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % n];
        const float da = side(a.pixel), db = side(b.pixel);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) == (db >= 0)) continue;
        const Corner& in = da >= 0 ? a : b;
        const Corner& outside = da >= 0 ? b : a;
        const float din = std::max(da, db), dout = std::min(da, db);
        const float t = din / (din - dout);
        out.push_back({mix(in.vertex, outside.vertex, t), glm::mix(in.pixel, outside.pixel, t)});
    }
    std::swap(polygon, out);
}

}  // namespace

void DrawList::cutClips(const std::function<glm::vec2(const glm::vec3&)>& pixelOf,
                        const std::function<Rect(const Rect&)>& scissorOf,
                        const std::function<bool(const DrawState&)>& cuttable) {
    std::vector<Corner> polygon, spare;
    std::vector<glm::vec2> pixels;
    bool dropped = false;
    for (Command& c : m_commands) {
        if (!c.state.clip || !cuttable(c.state)) continue;
        const Rect keepRect = c.state.clip->empty() ? Rect{} : scissorOf(*c.state.clip);
        c.state.clip.reset();
        const std::span<const uint32_t> own(m_indices.data() + c.firstIndex, c.indexCount);
        pixels.resize(own.size());
        glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (size_t i = 0; i < own.size(); ++i) {
            pixels[i] = pixelOf(m_vertices[c.firstVertex + own[i]].position);
            lo = glm::min(lo, pixels[i]);
            hi = glm::max(hi, pixels[i]);
        }
        const bool inside =
            lo.x >= keepRect.min.x && lo.y >= keepRect.min.y && hi.x <= keepRect.max.x && hi.y <= keepRect.max.y;
        // No pixel's centre lies on the rectangle's edges, which are whole pixels: touching it keeps none.
        const bool outside = keepRect.empty() || hi.x <= keepRect.min.x || hi.y <= keepRect.min.y ||
                             lo.x >= keepRect.max.x || lo.y >= keepRect.max.y;
        if (inside && !outside) continue;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        if (!outside) {
            for (size_t t = 0; t + 2 < own.size(); t += 3) {
                polygon.clear();
                for (size_t k = 0; k < 3; ++k)
                    polygon.push_back({m_vertices[c.firstVertex + own[t + k]], pixels[t + k]});
                const Rect& r = keepRect;
                keep(polygon, spare, [&](glm::vec2 p) { return p.x - r.min.x; });
                keep(polygon, spare, [&](glm::vec2 p) { return r.max.x - p.x; });
                keep(polygon, spare, [&](glm::vec2 p) { return p.y - r.min.y; });
                keep(polygon, spare, [&](glm::vec2 p) { return r.max.y - p.y; });
                if (polygon.size() < 3) continue;
                const auto first = uint32_t(vertices.size());
                for (const Corner& corner : polygon) vertices.push_back(corner.vertex);
                for (uint32_t k = 1; k + 1 < polygon.size(); ++k)
                    indices.insert(indices.end(), {first, first + k, first + k + 1});
            }
        }
        if (indices.empty()) {
            c.indexCount = 0;
            dropped = true;
            continue;
        }
        c.firstVertex = uint32_t(m_vertices.size());
        c.firstIndex = uint32_t(m_indices.size());
        c.indexCount = uint32_t(indices.size());
        m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
        m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    }
    if (dropped) std::erase_if(m_commands, [](const Command& c) { return c.indexCount == 0; });
}

void DrawList::foldStackedFills(const std::function<bool(const DrawState&)>& plainFill) {
    const auto corner = [&](const Command& c, uint32_t i) -> Vertex& {
        return m_vertices[c.firstVertex + m_indices[c.firstIndex + i]];
    };
    const auto colourOf = [&](const Command& c) -> std::optional<glm::vec4> {
        if (c.indexCount != 6 || c.state.texture) return std::nullopt;
        for (uint32_t i = 1; i < 6; ++i)
            if (corner(c, i).color != corner(c, 0).color) return std::nullopt;
        return corner(c, 0).color;
    };
    bool folded = false;
    for (size_t i = 0; i + 1 < m_commands.size(); ++i) {
        Command& below = m_commands[i];
        Command& above = m_commands[i + 1];
        if (!compatible(below.state, above.state) || !plainFill(above.state)) continue;
        const auto under = colourOf(below), over = colourOf(above);
        if (!under || !over) continue;
        bool same = true;
        for (uint32_t k = 0; k < 6 && same; ++k) same = corner(below, k).position == corner(above, k).position;
        if (!same) continue;
        // What GL blends: each colour as the framebuffer takes it, the lower one first.
        const glm::vec4 a = glm::clamp(*under, 0.0f, 1.0f), b = glm::clamp(*over, 0.0f, 1.0f);
        const float alpha = 1.0f - (1.0f - a.a) * (1.0f - b.a);
        const glm::vec3 rgb =
            alpha > 0.0f ? (glm::vec3(b) * b.a + glm::vec3(a) * a.a * (1.0f - b.a)) / alpha : glm::vec3(0.0f);
        for (uint32_t k = 0; k < 6; ++k) corner(above, k).color = glm::vec4(rgb, alpha);
        above.opaque = above.opaque || below.opaque;
        below.indexCount = 0;
        folded = true;
    }
    if (folded) std::erase_if(m_commands, [](const Command& c) { return c.indexCount == 0; });
}

void DrawList::clear() {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

std::array<Vertex, 4> makeQuad(const Rect& area, const Rect& uv, glm::vec4 color, float z) {
    std::array<Vertex, 4> q;
    const glm::vec2 pos[] = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
    const glm::vec2 tex[] = {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}};
    for (size_t i = 0; i < 4; ++i) {
        q[i].position = glm::vec3(pos[i], z);
        q[i].uv = tex[i];
        q[i].color = color;
    }
    return q;
}

bool compatible(const DrawState& a, const DrawState& b) {
    return a.material == b.material && a.texture == b.texture && a.clip == b.clip && a.stencil == b.stencil;
}

namespace {

/// The pixel centres a piece may cover, by its bounds in the target's pixels; `everywhere` when a corner lies behind
/// the camera. Two pieces whose spans share no centre share no pixel, however close their edges are: pieces that only
/// touch on an edge between pixels may change places. The bounds are widened by a small slack first, for what the GPU
/// rounds otherwise than here.
struct Bounds {
    glm::ivec2 lo{std::numeric_limits<int>::max()}, hi{std::numeric_limits<int>::min()};
    bool everywhere = false;

    bool overlaps(const Bounds& o) const {
        return everywhere || o.everywhere || (lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y);
    }
    void add(const Bounds& o) {
        lo = glm::min(lo, o.lo);
        hi = glm::max(hi, o.hi);
        everywhere = everywhere || o.everywhere;
    }
};

Bounds boundsOf(const DrawList::Command& c, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                const glm::mat4& viewProjection, glm::vec2 pixels) {
    constexpr float kSlack = 1.0f / 64.0f;
    glm::vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (uint32_t i = 0; i < c.indexCount; ++i) {
        const glm::vec4 p = viewProjection * glm::vec4(vertices[c.firstVertex + indices[c.firstIndex + i]].position, 1);
        if (p.w <= 1e-6f) return {.everywhere = true};
        const glm::vec2 at = (glm::vec2(p) / p.w * 0.5f + 0.5f) * pixels;
        min = glm::min(min, at);
        max = glm::max(max, at);
    }
    // Far outside the target the spans stay apart all the same; the clamp keeps them in an int.
    const glm::vec2 limit = pixels + 2.0f;
    min = glm::clamp(min - 0.5f - kSlack, -limit, limit);
    max = glm::clamp(max - 0.5f + kSlack, -limit, limit);
    return {glm::ivec2(glm::ceil(min)), glm::ivec2(glm::floor(max))};
}

/// Drawn by a program that leaves the vertices where they are (of any blending: an additive glow moves too), and
/// outside any mask.
bool movable(const DrawList::Command& c) {
    return (!c.state.material || (c.state.material->shader() && c.state.material->shader()->placesAsGiven())) &&
           c.state.stencil.mode == StencilMode::None;
}

bool sameKey(const SortKey& a, const SortKey& b) {
    return a.layer == b.layer && a.order == b.order && a.depth == b.depth;
}

/// One run of movable pieces of one key. Each piece goes into the band after the latest band of the earlier pieces
/// it overlaps, or into that band when they share its state (they are drawn in order within one call); no two pieces
/// of one band and of different states then overlap, so a band may be drawn state by state. The bands are drawn in
/// turn, each beginning with the state that ended the band before, so that the two merge.
void groupRun(std::span<const DrawList::Command*> run, std::span<const Vertex> vertices,
              std::span<const uint32_t> indices, const glm::mat4& viewProjection, glm::vec2 pixels) {
    const size_t n = run.size();
    std::vector<Bounds> bounds(n);
    std::vector<int> band(n, 0);
    std::vector<size_t> state(n);  // the index of its state among `states`
    std::vector<const DrawState*> states;
    // Each band's pieces so far, and the bounds of them all: the highest band with a piece it overlaps decides a
    // piece's band (a lower one gives at most that band), so the bands are searched from the top and most are passed
    // by their bounds alone.
    std::vector<std::vector<size_t>> members;
    std::vector<Bounds> reach;
    for (size_t i = 0; i < n; ++i) {
        bounds[i] = boundsOf(*run[i], vertices, indices, viewProjection, pixels);
        const auto found =
            std::ranges::find_if(states, [&](const DrawState* s) { return compatible(*s, run[i]->state); });
        state[i] = size_t(found - states.begin());
        if (found == states.end()) states.push_back(&run[i]->state);
        for (size_t b = members.size(); b-- > 0;) {
            if (!reach[b].overlaps(bounds[i])) continue;
            bool overlaps = false, other = false;
            for (const size_t j : members[b])
                if (bounds[i].overlaps(bounds[j])) overlaps = true, other = other || state[j] != state[i];
            if (!overlaps) continue;
            band[i] = int(b) + (other ? 1 : 0);
            break;
        }
        if (size_t(band[i]) == members.size()) members.emplace_back(), reach.emplace_back();
        members[size_t(band[i])].push_back(i);
        reach[size_t(band[i])].add(bounds[i]);
    }
    const int bands = int(members.size());
    std::vector<const DrawList::Command*> ordered;
    ordered.reserve(n);
    size_t last = states.size();  // the state drawn last; none yet
    for (int b = 0; b < bands; ++b) {
        std::vector<size_t>& at = members[size_t(b)];
        // The state drawn last goes first, the others in the order they first came; a state's pieces keep theirs.
        std::ranges::stable_sort(at, {}, [&](size_t i) { return state[i] == last ? 0 : state[i] + 1; });
        for (const size_t i : at) ordered.push_back(run[i]);
        last = state[at.back()];
    }
    std::ranges::copy(ordered, run.begin());
}

}  // namespace

void groupStates(std::span<const DrawList::Command*> commands, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices, const glm::mat4& viewProjection, glm::vec2 pixels) {
    for (size_t begin = 0; begin < commands.size();) {
        size_t end = begin + 1;
        if (movable(*commands[begin]))
            while (end < commands.size() && movable(*commands[end]) &&
                   sameKey(commands[end]->key, commands[begin]->key))
                ++end;
        if (end - begin > 2) groupRun(commands.subspan(begin, end - begin), vertices, indices, viewProjection, pixels);
        begin = end;
    }
}

namespace sortingLayers {
namespace {
struct Layers {
    std::mutex mutex;
    std::vector<std::string> names{"Default"};
    int defaultIndex = 0;
    std::set<std::string, std::less<>> warned;
};
Layers& layers() {
    static Layers l;
    return l;
}
}  // namespace

void define(std::span<const std::string> namesInOrder) {
    auto& l = layers();
    std::lock_guard lock(l.mutex);
    l.names.assign(namesInOrder.begin(), namesInOrder.end());
    auto it = std::find(l.names.begin(), l.names.end(), "Default");
    if (it == l.names.end()) it = l.names.insert(l.names.begin(), "Default");
    l.defaultIndex = int(it - l.names.begin());
}

int value(std::string_view name) {
    auto& l = layers();
    std::lock_guard lock(l.mutex);
    auto it = std::find(l.names.begin(), l.names.end(), name);
    if (it != l.names.end()) return int(it - l.names.begin()) - l.defaultIndex;
    if (l.warned.emplace(name).second) base::log::warn("unknown sorting layer \"{}\"; using Default", name);
    return 0;
}
}  // namespace sortingLayers

}  // namespace engine::gfx
