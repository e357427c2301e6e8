#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"

namespace engine {

class World;

/// Registers the drawing components ("engine::Camera", "engine::SpriteRenderer", "engine::MeshFilter",
/// "engine::MeshRenderer"), their enumerations, and the asset kinds "sprites", "materials" and "renderTextures" with
/// their loaders.
void registerGfxTypes();

/// Draws every frame that `world` shows: in its Render phase the window's renderer starts a frame and the render
/// world draws all cameras and then the overlay canvases. The caller presents the frame afterwards.
void addRenderPass(World& world);

namespace gfx {
/// Builds a sprite from its bundle entry `{"atlas": "atlas/0.png", "rect": [x, y, w, h], "border": [l, b, r, t],
/// "pivot": [x, y], "pixelsPerUnit": 72, "opaque": true}`. The sprites of one atlas page share one texture. Throws on
/// a bad entry.
std::shared_ptr<Sprite> loadSprite(const AssetRequest& request);
/// Whether the atlas page `path` of `bundle`, as `resolver` gives it, has a texture now (some sprite of it is alive).
bool atlasPageMade(const AssetResolver* resolver, const std::string& bundle, const std::string& path);
/// Builds a material from its entry (inline, or the JSON file it names): `{"shader": "Sprites/Grey", "blend":
/// "Additive", "floats": {"_GrayDegree": 1}, "colors": {"_Color": [1, 1, 1, 1]}, "vectors": {...}, "textures":
/// {"_NoiseTex": "sprite-name"}, "offset": [0, 0], "scale": [1, 1], "depthTest": false, "depthWrite": false}`. Throws
/// on an unknown shader, blend or sprite.
std::shared_ptr<Material> loadMaterial(const AssetRequest& request);
constexpr int kMaxRenderTextureSide = 4096;
/// Builds a render texture from its entry `{"size": [w, h], "depth": true}` (depth is on unless said otherwise). Every
/// reference to the same asset of an open bundle set shares the one texture, so a camera can draw into what an
/// image effect reads. Throws on a size that is not whole pixels from 1 to `kMaxRenderTextureSide`.
class RenderTexture;
std::shared_ptr<RenderTexture> loadRenderTexture(const AssetRequest& request);
}  // namespace gfx

}  // namespace engine
