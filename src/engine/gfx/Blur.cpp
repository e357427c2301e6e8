/*
 * Blurs a picture by shrinking it into a temporary with pass 0, then running passes 1 and 2 in
 * turn between temporaries, and last stretching the result over the destination. `work` holds the
 * newest picture throughout.
 */
#include "engine/gfx/Blur.h"

#include <algorithm>

namespace engine::gfx {
namespace {
// Beyond this the working copy would be a few pixels at most.
constexpr int kMaxDownSample = 8;
}  // namespace

void gaussianBlur(Renderer& renderer, Texture& source, RenderTexture* destination, const BlurSettings& settings) {
    auto shader = Shader::find("Custom/GaussianBlur");
    // Passes 0 to 2 are used below, so a shader with fewer also gets the plain copy.
    if (!shader || shader->passCount() < 3) {
        renderer.blit(source, destination);
        return;
    }
    static auto material = std::make_shared<Material>(shader, "GaussianBlur");
    // The static material is built only on the first call to get here; later calls put in the
    // shader just found.
    material->setShader(shader);
    const int n = std::clamp(settings.downSample, 0, kMaxDownSample);
    const float scale = 1.0f / float(1 << n);
    // A 1920×1080 source with n = 2 works at 480×270; a side shorter than 2^n would shift to 0,
    // hence the minimum of 1.
    const glm::ivec2 size = glm::max(glm::ivec2(source.width() >> n, source.height() >> n), glm::ivec2(1));

    material->setFloat("_DownSampleValue", settings.spread * scale);
    auto work = RenderTexture::getTemporary(size);
    work->setFilter(FilterMode::Bilinear);
    renderer.blit(source, work.get(), material.get(), 0);
    for (int i = 0; i < settings.iterations; ++i) {
        // With the default settings the scale is 0.25, so the three rounds use 0.75, 1.75 and
        // 2.75.
        material->setFloat("_DownSampleValue", settings.spread * scale + float(i));
        auto across = RenderTexture::getTemporary(size);
        renderer.blit(*work, across.get(), material.get(), 1);
        RenderTexture::releaseTemporary(std::move(work));
        auto down = RenderTexture::getTemporary(size);
        renderer.blit(*across, down.get(), material.get(), 2);
        RenderTexture::releaseTemporary(std::move(across));
        work = std::move(down);
    }
    renderer.blit(*work, destination);
    RenderTexture::releaseTemporary(std::move(work));
}

}  // namespace engine::gfx
