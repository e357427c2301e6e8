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

/// A piece's bounds on screen, in the camera's clip space; `everywhere` when a corner lies behind the camera.
struct Bounds {
    glm::vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    bool everywhere = false;

    bool overlaps(const Bounds& o) const {
        // Pieces that only touch count as overlapping: their shared edge may blend twice once rounded to pixels.
        return everywhere || o.everywhere ||
               (min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y);
    }
};

Bounds boundsOf(const DrawList::Command& c, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                const glm::mat4& viewProjection) {
    Bounds b;
    for (uint32_t i = 0; i < c.indexCount; ++i) {
        const glm::vec4 p = viewProjection * glm::vec4(vertices[c.firstVertex + indices[c.firstIndex + i]].position, 1);
        if (p.w <= 1e-6f) return {.everywhere = true};
        const glm::vec2 at = glm::vec2(p) / p.w;
        b.min = glm::min(b.min, at);
        b.max = glm::max(b.max, at);
    }
    return b;
}

/// Drawn by the sprite shader, which leaves the vertices where they are (another blending, an additive glow, moves
/// too), and outside any mask.
bool movable(const DrawList::Command& c) {
    return (!c.state.material || c.state.material->shader() == Shader::sprite()) &&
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
              std::span<const uint32_t> indices, const glm::mat4& viewProjection) {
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
        bounds[i] = boundsOf(*run[i], vertices, indices, viewProjection);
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
        Bounds& r = reach[size_t(band[i])];
        r.min = glm::min(r.min, bounds[i].min);
        r.max = glm::max(r.max, bounds[i].max);
        r.everywhere = r.everywhere || bounds[i].everywhere;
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
                 std::span<const uint32_t> indices, const glm::mat4& viewProjection) {
    for (size_t begin = 0; begin < commands.size();) {
        size_t end = begin + 1;
        if (movable(*commands[begin]))
            while (end < commands.size() && movable(*commands[end]) &&
                   sameKey(commands[end]->key, commands[begin]->key))
                ++end;
        if (end - begin > 2) groupRun(commands.subspan(begin, end - begin), vertices, indices, viewProjection);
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
