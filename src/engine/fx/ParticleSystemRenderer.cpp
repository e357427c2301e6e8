/*
 * Turns the living particles of the system on the same object into camera-facing quads for the
 * draw list. `submit` empties the kept batches, then walks the particles: each takes its size and
 * colour for its age, its picture from `frameOf` and its axes from the camera, its spin or its
 * motion, and adds four corners to the batch that `batchFor` finds for its texture. When all are
 * placed, the filled batches go out under one sort key, so pictures from several textures still
 * share one place in the order.
 */
#include "engine/fx/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/fx/FxTypes.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace engine {

void ParticleSystemRenderer::describe(Type<ParticleSystemRenderer>& type) {
    type.base<BaseRenderer>()
        .field("m_renderMode", &ParticleSystemRenderer::m_renderMode)
        .field("m_sortMode", &ParticleSystemRenderer::m_sortMode)
        .field("m_sprite", &ParticleSystemRenderer::m_sprite)
        .field("m_lengthScale", &ParticleSystemRenderer::m_lengthScale)
        .field("m_velocityScale", &ParticleSystemRenderer::m_velocityScale);
}

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
enum Salt : uint32_t { kColor = 4, kSize = 5, kFrame = 6 };

struct Frame {
    const gfx::Sprite* sprite = nullptr;
    gfx::Rect uv;
};

// The picture of a particle this frame: the renderer's, a tile of it, or a listed sprite.
Frame frameOf(const Particle& p, const TextureSheetAnimation& sheet, const gfx::Sprite& base) {
    Frame f{&base, base.uv()};
    if (!sheet.m_enabled) return f;
    const int count = sheet.frameCount();
    if (count <= 0) return f;
    const float run = sheet.m_frameOverTime.evaluate(p.normalizedAge(), p.blend(kFrame)) * sheet.m_cycles;
    const float cycle = run - std::floor(run);
    // With 4 frames, a run of 2.6 leaves a cycle of 0.6, and 0.6 * 4 + a start frame of 0 floors
    // to frame 2.
    int index = int(std::floor(cycle * float(count) + p.startFrame));
    // The start frame can push the index past the end, and a negative one leaves a negative
    // remainder: -1 of 4 becomes (-1 + 4) % 4 = 3.
    index = ((index % count) + count) % count;
    if (sheet.m_mode == SheetMode::Sprites) {
        const gfx::Sprite* s = sheet.m_sprites[size_t(index)].get();
        // An empty slot or a sprite without a texture keeps the renderer's own picture.
        if (s && s->texture) f = {s, s->uv()};
        return f;
    }
    const int columns = std::max(sheet.m_tiles.x, 1), rows = std::max(sheet.m_tiles.y, 1);
    // In a sheet of 4 by 2 tiles, index 5 is column 1, row 1: the second tile of the lower row.
    const glm::vec2 tile = f.uv.size() / glm::vec2(float(columns), float(rows));
    const int column = index % columns, row = index / columns;
    // Rows count from the top; texture coordinates from the bottom.
    const glm::vec2 min{f.uv.min.x + float(column) * tile.x, f.uv.max.y - float(row + 1) * tile.y};
    f.uv = {min, min + tile};
    return f;
}

}  // namespace

gfx::RenderSpace ParticleSystemRenderer::renderSpace() const {
    return fxdetail::renderSpaceOf(*this);
}

// Looks for the texture first, then for a slot `submit` has emptied, and grows the list last.
// Growing may move the batches, so a returned reference holds only until the next call.
ParticleSystemRenderer::Batch& ParticleSystemRenderer::batchFor(const std::shared_ptr<gfx::Texture>& texture) {
    for (Batch& b : m_batches)
        if (b.texture == texture) return b;
    for (Batch& b : m_batches)
        if (!b.texture) {
            b.texture = texture;
            return b;
        }
    m_batches.push_back({texture, {}, {}});
    return m_batches.back();
}

void ParticleSystemRenderer::submit(const gfx::RenderContext& context) {
    ParticleSystem* system = object().getComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    const std::shared_ptr<gfx::Sprite>& own = m_sprite.shared();
    const gfx::Sprite& base = own && own->texture ? *own : *fx::softLight();
    for (Batch& b : m_batches) {
        b.texture.reset();
        b.vertices.clear();
        b.indices.clear();
    }

    const glm::mat4 toWorld = system->simulationToWorld();
    // Drops the translation, so velocities are turned and scaled but not shifted.
    const glm::mat3 toWorldVector(toWorld);
    const glm::vec2 scale = glm::vec2(system->modeScale());
    const glm::vec3 right = context.camera.rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = context.camera.rotation * glm::vec3(0, 1, 0);
    const std::span<const Particle> particles = system->particles();
    const size_t n = particles.size();
    for (size_t k = 0; k < n; ++k) {
        // Later quads lie over earlier ones in a batch, so walking backwards puts the front of the
        // array on top. The other two modes both walk forwards.
        const Particle& p = particles[m_sortMode == ParticleSortMode::OldestInFront ? n - 1 - k : k];
        const float t = p.normalizedAge();
        float size = p.size;
        if (system->m_sizeOverLifetime.m_enabled) size *= system->m_sizeOverLifetime.m_size.evaluate(t, p.blend(kSize));
        glm::vec4 color = p.color;
        if (system->m_colorOverLifetime.m_enabled)
            color *= system->m_colorOverLifetime.m_color.evaluate(t, p.blend(kColor));
        if (size <= 0.0f || color.a <= 0.0f) continue;
        const Frame frame = frameOf(p, system->m_textureSheetAnimation, base);
        // The share of the sprite this frame covers, in pixels: a 256 by 128 sprite cut into 4 by
        // 1 tiles gives 64 by 128, so the quad is twice as high as wide. `size` is the width.
        const glm::vec2 pixels = frame.sprite->pixelSize() * (frame.uv.size() / frame.sprite->uv().size());
        const float aspect = pixels.x > 0.0f ? pixels.y / pixels.x : 1.0f;
        glm::vec2 half = glm::vec2(size, size * aspect) * scale * 0.5f;

        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        glm::vec3 axisX = right, axisY = up;
        if (m_renderMode == ParticleRenderMode::Stretch) {
            const glm::vec3 v = toWorldVector * (p.velocity + p.animatedVelocity);
            const glm::vec2 onScreen{glm::dot(v, right), glm::dot(v, up)};
            const float speed = glm::length(onScreen);
            // Motion straight along the view has no direction on screen; such a particle stays
            // upright with its plain height, and the division below is avoided.
            if (speed > 1e-6f) {
                // The picture's height runs along the motion.
                axisY = (right * onScreen.x + up * onScreen.y) / speed;
                axisX = right * (onScreen.y / speed) - up * (onScreen.x / speed);
                // Replaces the height from the aspect. Size 0.5, scale 1, length scale 2, speed 4
                // and velocity scale 0.1 give (1 + 0.4) * 0.5 = 0.7.
                half.y = (size * scale.y * m_lengthScale + speed * m_velocityScale) * 0.5f;
            }
        } else if (p.rotation != 0.0f) {
            const float c = std::cos(p.rotation * kDegrees), s = std::sin(p.rotation * kDegrees);
            axisX = right * c + up * s;
            axisY = up * c - right * s;
        }
        Batch& batch = batchFor(frame.sprite->texture);
        // Taken before the corners are added, since indices count from the start of this batch.
        const uint32_t first = uint32_t(batch.vertices.size());
        const glm::vec2 corner[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        const glm::vec2 uv[4] = {
            frame.uv.min, {frame.uv.min.x, frame.uv.max.y}, frame.uv.max, {frame.uv.max.x, frame.uv.min.y}};
        for (int i = 0; i < 4; ++i) {
            gfx::Vertex v;
            v.position = centre + axisX * (corner[i].x * half.x) + axisY * (corner[i].y * half.y);
            v.uv = uv[i];
            v.color = color;
            // The same on all four corners, so it stays constant across the quad.
            v.extra = {frame.uv.min, frame.uv.max};
            batch.vertices.push_back(v);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(first + i);
    }
    const gfx::SortKey key = sortKey(context);
    const std::shared_ptr<gfx::Material> material = drawMaterial();
    for (const Batch& b : m_batches)
        if (b.texture && !b.indices.empty()) context.list.add(key, {material, b.texture}, b.vertices, b.indices);
}

}  // namespace engine
