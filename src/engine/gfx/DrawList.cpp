#include "engine/gfx/DrawList.h"

#include <algorithm>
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
