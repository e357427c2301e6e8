#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Vertex.h"

namespace engine::gfx {

/// The one sorting scale of everything drawn by a camera: world sprites, meshes, particles and canvases. Lower
/// sorting layers draw first, then lower orders in the layer, then what is farther from the camera, then what was
/// submitted first.
struct SortKey {
    int layer = 0;    // Value of the sorting layer (see SortingLayers).
    int order = 0;    // Order in the layer.
    float depth = 0;  // Distance in front of the camera (CameraView::depthOf); canvases use 0.
};

/// Stencil masks, for shaped masks of canvases. A mask at nesting depth d draws its shape with `Push` and depth d
/// (where the stencil holds d - 1 it becomes d), its contents with `Test` and depth d, and its shape once more with
/// `Pop` and depth d afterwards. Pixels of the shape whose alpha is 0 do not count as inside.
enum class StencilMode : uint8_t { None, Test, Push, Pop };

struct Stencil {
    StencilMode mode = StencilMode::None;
    uint8_t depth = 0;
    bool colorWrite = true;  // A mask whose own picture is hidden pushes with false; `Pop` never writes colour.
    friend bool operator==(const Stencil&, const Stencil&) = default;
};

/// How a piece is drawn. Pieces with equal states that are neighbours after sorting go in one draw call.
struct DrawState {
    std::shared_ptr<Material> material;  // Null draws with the shared sprite material.
    std::shared_ptr<Texture> texture;    // Overrides the material's "_MainTex" (sprites share a material).
    std::optional<Rect> clip;            // Rectangle in the camera's world (canvas) units outside which nothing shows.
    Stencil stencil;
};

/// The pieces one camera draws in one frame. Fill it, then hand it to the renderer, which sorts and batches it.
class DrawList {
public:
    struct Command {
        SortKey key;
        uint32_t sequence = 0;
        DrawState state;
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        bool opaque = false;  // Every pixel it covers is fully opaque in its picture (see `add`).
    };

    /// Triangles over `vertices`; `indices` count from the first of them. Throws std::out_of_range for an index past
    /// the vertices and std::invalid_argument for a count that is not a multiple of 3. `opaque`: the triangles show
    /// only fully opaque pixels of the texture (a quad of an opaque sprite), so that, drawn with opaque colours, they
    /// hide what lies wholly beneath them and the renderer leaves that out.
    void add(const SortKey& key, const DrawState& state, std::span<const Vertex> vertices,
             std::span<const uint32_t> indices, bool opaque = false);
    /// A quad of corners in the order bottom-left, top-left, top-right, bottom-right.
    void addQuad(const SortKey& key, const DrawState& state, const std::array<Vertex, 4>& corners, bool opaque = false);
    /// A mesh placed by `model`; its colours (white when it has none) are multiplied by `tint`.
    void addMesh(const SortKey& key, const DrawState& state, const Mesh& mesh, const glm::mat4& model,
                 glm::vec4 tint = glm::vec4(1.0f));

    /// Sorts the commands (in submission order within equal keys); the renderer calls it.
    void sort();
    /// Cuts the triangles of every piece with a clip to the pixels its scissor would keep, so that it draws without
    /// one and shares a call with its neighbours of the same state, clipped elsewhere or not at all; a piece wholly
    /// outside its clip is dropped. `pixelOf` places a position in the target's pixels as the camera does, and must
    /// keep straight lines straight and their proportions (an orthographic camera); `scissorOf` gives the pixel
    /// rectangle a clip's scissor keeps. A piece that `cuttable` refuses (a program that may move its vertices) keeps
    /// its clip. Every attribute of a new corner is interpolated as the rasteriser would along its edge, and an edge
    /// shared by two triangles is cut at the same point in both, so that the same pixels are drawn, their values
    /// within the rounding of the interpolation (a level or two of 255 in a filtered picture).
    void cutClips(const std::function<glm::vec2(const glm::vec3&)>& pixelOf,
                  const std::function<Rect(const Rect&)>& scissorOf,
                  const std::function<bool(const DrawState&)>& cuttable);
    /// Folds each piece that is one quad of one colour without a picture (a dialog's veil) into the next in drawing
    /// order when that is the very same quad, of one colour too and of the same state, one that `plainFill` accepts
    /// (colour alone, blended by its alpha): the quad left carries the colour the two make together, so that a veil
    /// over a veil shades the screen once. The pixels are the same, within a level of 255 (one rounding for two).
    void foldStackedFills(const std::function<bool(const DrawState&)>& plainFill);
    void clear();

    std::span<const Command> commands() const { return m_commands; }
    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const uint32_t> indices() const { return m_indices; }
    size_t size() const { return m_commands.size(); }
    bool empty() const { return m_commands.empty(); }

private:
    std::vector<Command> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

/// The corners of an axis-aligned quad at depth `z`, in the order `addQuad` takes them.
std::array<Vertex, 4> makeQuad(const Rect& area, const Rect& uv, glm::vec4 color = glm::vec4(1.0f), float z = 0.0f);

/// Whether two pieces may share one draw call.
bool compatible(const DrawState& a, const DrawState& b);

/// Reorders `commands` (sorted, in the order they are drawn, over the list's `vertices` and `indices`) so that more
/// neighbours share a state, with every pixel the same: within a run of one sorting key, pieces that share no pixel
/// on a target of `pixels` through `viewProjection` (no pixel centre lies in the bounds of both) may change places,
/// so that the texts of a panel come together, and so do its pictures of one atlas, and the glows of a row of cells,
/// instead of taking turns. A piece of a program that may move its vertices, or with a stencil, stays where it is and
/// bounds the runs around it: its bounds are not known here, and a masked piece belongs between its mask's push and
/// pop.
void groupStates(std::span<const DrawList::Command*> commands, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices, const glm::mat4& viewProjection, glm::vec2 pixels);

/// Named sorting layers and their values; "Default" is 0. Content names layers by name.
namespace sortingLayers {
/// Replaces the list; values follow the order, with "Default" at 0 wherever it stands.
void define(std::span<const std::string> namesInOrder);
/// The value of a layer; an unknown name is 0, with a warning once.
int value(std::string_view name);
}  // namespace sortingLayers

}  // namespace engine::gfx
