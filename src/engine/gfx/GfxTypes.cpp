/*
 * Turns bundle entries into sprites, materials and render textures, and registers those loaders
 * and the drawing components with the engine. Each loader gets its entry through `entryOf`, reads
 * fields with `number` and `numbers`, and reports a bad one by throwing through `bad`. Sprites
 * share page textures through the map behind `atlasPages`. Materials reach their textures by
 * resolving sprites through the asset kind registered under "sprites", so `registerGfxTypes` has
 * to run before a material with textures loads. `addRenderPass` is separate from loading and hooks
 * drawing into a world's Render phase.
 */
#include "engine/gfx/GfxTypes.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"

namespace engine {
namespace gfx {
namespace {

// Being [[noreturn]], it lets callers go on after a failed check without a return of their own, as
// `number` does before it converts.
[[noreturn]] void bad(const AssetRequest& request, std::string_view what) {
    throw std::runtime_error(fmt::format("{} {}: {}", request.kind, request.name.text(), what));
}

float number(const AssetRequest& request, const Value& v, std::string_view what) {
    if (!v.isNumber()) bad(request, fmt::format("{} is not a number", what));
    return float(v.asNumber());
}

// Only an absent field gives the fallback; one that is present must be a list of exactly N
// numbers. For N = 4, [1, 2, 3] throws rather than being padded.
template <int N>
glm::vec<N, float> numbers(const AssetRequest& request, const Value* v, glm::vec<N, float> fallback,
                           std::string_view what) {
    if (!v) return fallback;
    if (!v->isList() || v->asList().size() != size_t(N)) bad(request, fmt::format("{} needs {} numbers", what, N));
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) out[i] = number(request, v->asList()[size_t(i)], what);
    return out;
}

// Atlas pages already made, by where they come from (resolver, bundle, file); sprites of one page share its
// texture. Engine thread.
using PageKey = std::tuple<const void*, std::string, std::string>;
// The entries are weak, so the map never keeps a page alive: a texture goes when its last outside
// owner does, and its expired entry stays until `atlasPage` makes another page. Every lookup
// therefore has to test for expiry as well as presence.
std::map<PageKey, std::weak_ptr<Texture>>& atlasPages() {
    static std::map<PageKey, std::weak_ptr<Texture>> pages;
    return pages;
}

// Pages decode on the loading threads, taking over the decode their bundle began when it opened.
std::shared_ptr<Texture> atlasPage(const AssetRequest& request, const std::string& path) {
    auto& pages = atlasPages();
    // The resolver's address serves only as an identity. With the bundle in the key, two bundles
    // that each hold an "atlas/0.png" get separate textures.
    const PageKey key{request.resolver, request.name.bundle, path};
    if (auto it = pages.find(key); it != pages.end())
        if (auto texture = it->second.lock()) return texture;
    if (!request.readFile) bad(request, "no bundle to read " + path + " from");
    // The span given to the decoder points into this string, and the decode happens later, so the
    // bytes are held by a shared pointer that is handed over with the span.
    const auto file = std::make_shared<const std::string>(request.readFile(path));
    if (file->empty()) bad(request, "atlas " + path + " is missing");
    std::string error;
    auto texture = Texture::decodeLater(std::span(reinterpret_cast<const uint8_t*>(file->data()), file->size()), file,
                                        request.name.bundle + ":" + path, &error);
    if (!texture) bad(request, error);
    // Sweeping here, just before an insertion, keeps dead pages from piling up as bundles come and
    // go.
    std::erase_if(pages, [](const auto& entry) { return entry.second.expired(); });
    pages[key] = texture;
    return texture;
}

// Inline data wins over a file; the file is read and parsed only when the request carries none.
Value entryOf(const AssetRequest& request) {
    if (request.inlineData) return *request.inlineData;
    if (request.file.empty() || !request.readFile) bad(request, "no entry");
    return Value::parseJson(request.readFile(request.file));
}

}  // namespace

// Uses find rather than operator[], so that asking about a page adds no entry for it.
bool atlasPageMade(const AssetResolver* resolver, const std::string& bundle, const std::string& path) {
    const auto it = atlasPages().find(PageKey{resolver, bundle, path});
    return it != atlasPages().end() && !it->second.expired();
}

std::shared_ptr<Sprite> loadSprite(const AssetRequest& request) {
    const Value entry = entryOf(request);
    const Value* atlas = entry.find("atlas");
    if (!atlas || !atlas->isText()) bad(request, "no atlas");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = request.name.name;
    sprite->texture = atlasPage(request, atlas->asText());
    // The fallback has no width or height and fails the bounds check below, so in effect a rect is
    // required, while border and pivot may be left out.
    sprite->rect = numbers<4>(request, entry.find("rect"), {0, 0, 0, 0}, "rect");
    sprite->border = numbers<4>(request, entry.find("border"), {0, 0, 0, 0}, "border");
    sprite->pivot = numbers<2>(request, entry.find("pivot"), {0.5f, 0.5f}, "pivot");
    if (const Value* ppu = entry.find("pixelsPerUnit")) sprite->pixelsPerUnit = number(request, *ppu, "pixelsPerUnit");
    if (const Value* opaque = entry.find("opaque"))
        sprite->opaque = opaque->kind() == Value::Kind::Bool && opaque->asBool();
    const glm::vec4 r = sprite->rect;
    // The rect is checked against the whole page, and touching its edge is allowed: on a page 1024
    // wide, x 976 with width 48 ends at 1024 and passes, while x 1000 with width 48 ends at 1048
    // and throws.
    const glm::ivec2 size = sprite->texture->size();
    if (r.x < 0 || r.y < 0 || r.z <= 0 || r.w <= 0 || r.x + r.z > float(size.x) || r.y + r.w > float(size.y))
        bad(request,
            fmt::format("rect [{}, {}, {}, {}] is outside the {} x {} atlas", r.x, r.y, r.z, r.w, size.x, size.y));
    if (sprite->pixelsPerUnit <= 0) bad(request, "pixelsPerUnit must be positive");
    return sprite;
}

std::shared_ptr<Material> loadMaterial(const AssetRequest& request) {
    const Value entry = entryOf(request);
    const Value* shaderName = entry.find("shader");
    if (shaderName && !shaderName->isText()) bad(request, "shader is not a name");
    // An unknown shader is a content fault, for the content check to name.
    auto shader = shaderName ? Shader::find(shaderName->asText()) : Shader::sprite();
    if (!shader) bad(request, "unknown shader " + shaderName->asText());
    auto material = std::make_shared<Material>(std::move(shader), request.name.text());
    // "Alpha" makes no call: the material keeps the blend it was constructed with, just as when
    // the entry names none.
    if (const Value* blend = entry.find("blend"); blend && blend->isText()) {
        const std::string& mode = blend->asText();
        if (mode == "Additive")
            material->setBlend(BlendMode::Additive);
        else if (mode == "Opaque")
            material->setBlend(BlendMode::Opaque);
        else if (mode != "Alpha")
            bad(request, "unknown blend " + mode);
    }
    // Runs `apply` on every member of an optional group. An absent group is skipped, but one that
    // is not a record throws.
    auto each = [&](const char* key, auto&& apply) {
        const Value* group = entry.find(key);
        if (!group) return;
        if (!group->isRecord()) bad(request, std::string(key) + " is not a record");
        for (const auto& member : group->asRecord()) apply(member.key, member.value);
    };
    each("floats",
         [&](const std::string& name, const Value& v) { material->setFloat(name, number(request, v, name)); });
    each("colors", [&](const std::string& name, const Value& v) {
        material->setColor(name, numbers<4>(request, &v, glm::vec4(1), name));
    });
    each("vectors", [&](const std::string& name, const Value& v) {
        material->setVector(name, numbers<4>(request, &v, glm::vec4(0), name));
    });
    each("textures", [&](const std::string& name, const Value& v) {
        // The kind is looked up by name, and its registered loader returns a Sprite, which is what
        // makes the static cast below valid. The two must stay in step.
        const AssetKind* sprites = findAssetKind("sprites");
        if (!v.isText() || !sprites || !request.resolver) bad(request, "texture " + name + " names no sprite");
        auto sprite = std::static_pointer_cast<Sprite>(
            request.resolver->resolve(*sprites, AssetName::parse(v.asText(), request.name.bundle)));
        if (!sprite) bad(request, "no sprite " + v.asText() + " for " + name);
        // The material gets the sprite's whole atlas page; the sprite's rect is not passed on.
        material->setTexture(name, sprite->texture);
    });
    material->setMainTextureOffset(numbers<2>(request, entry.find("offset"), {0, 0}, "offset"));
    material->setMainTextureScale(numbers<2>(request, entry.find("scale"), {1, 1}, "scale"));
    // Without these keys the material's own depth settings stand, whereas offset and scale above
    // are always set, to 0 and 1 by default.
    if (const Value* v = entry.find("depthTest")) material->setDepthTest(v->asBool());
    if (const Value* v = entry.find("depthWrite")) material->setDepthWrite(v->asBool());
    return material;
}

std::shared_ptr<RenderTexture> loadRenderTexture(const AssetRequest& request) {
    const Value entry = entryOf(request);
    const glm::vec2 size = numbers<2>(request, entry.find("size"), {0, 0}, "size");
    // A missing size falls back to 0 x 0 and is refused here. Comparing with the floor refuses
    // fractions such as 256.5, which the conversion to integers below would otherwise cut to 256
    // unnoticed.
    if (size.x < 1 || size.y < 1 || size.x > kMaxRenderTextureSide || size.y > kMaxRenderTextureSide ||
        size != glm::floor(size))
        bad(request, fmt::format("size must be whole pixels from 1 to {}", kMaxRenderTextureSide));
    const Value* depth = entry.find("depth");
    if (depth && depth->kind() != Value::Kind::Bool) bad(request, "depth is not true or false");
    return RenderTexture::create(glm::ivec2(size), depth ? depth->asBool() : true, request.name.text());
}

}  // namespace gfx

void registerGfxTypes() {
    registerEnum<gfx::Projection>("engine::Projection", {{"Orthographic", gfx::Projection::Orthographic},
                                                         {"Perspective", gfx::Projection::Perspective}});
    registerEnum<gfx::ClearMode>("engine::ClearMode", {{"Color", gfx::ClearMode::Color},
                                                       {"DepthOnly", gfx::ClearMode::DepthOnly},
                                                       {"Nothing", gfx::ClearMode::Nothing}});
    registerAssetKind<gfx::Sprite>("sprites", [](const AssetRequest& r) { return gfx::loadSprite(r); });
    registerAssetKind<gfx::Material>("materials", [](const AssetRequest& r) { return gfx::loadMaterial(r); });
    registerAssetKind<gfx::RenderTexture>("renderTextures",
                                          [](const AssetRequest& r) { return gfx::loadRenderTexture(r); });
    registerType<Camera>("engine::Camera");
    registerType<SpriteRenderer>("engine::SpriteRenderer");
    registerType<MeshFilter>("engine::MeshFilter");
    registerType<MeshRenderer>("engine::MeshRenderer");
}

void addRenderPass(World& world) {
    world.addPhaseHook(Phase::Render, base::Callback<>([] {
                           // The renderer is looked up anew on each run instead of being captured,
                           // so the hook may be added before one exists; while there is none, the
                           // phase draws nothing.
                           gfx::Renderer* renderer = gfx::Renderer::current();
                           if (!renderer) return;
                           renderer->beginFrame();
                           gfx::RenderWorld::instance().renderFrame(*renderer);
                       }));
}

}  // namespace engine
