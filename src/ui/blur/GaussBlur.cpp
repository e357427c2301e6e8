/*
 * Blurs a camera's image as it is rendered, or copies it through. The static ChangeValue members
 * are the source of the settings: Update copies them into each component, so a value written only
 * to a component's own field lasts until its next Update. SetParemeters writes both places and so
 * reaches the other components too.
 */
#include "ui/blur/GaussBlur.h"

#include <algorithm>

#include "engine/gfx/Blur.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/scene/Type.h"

namespace LobbyMap {

namespace {
constexpr int kMaxDownSample = 6;  // beyond this the working copy is a few pixels
}

void GaussBlur::describe(engine::Type<GaussBlur>& type) {
    type.field("ShaderName", &GaussBlur::ShaderName)
        .field("DownSampleNum", &GaussBlur::DownSampleNum)
        .field("BlurSpreadSize", &GaussBlur::BlurSpreadSize)
        .field("BlurIterations", &GaussBlur::BlurIterations);
}

void GaussBlur::SetParemeters(int iSamples, int iIterations, float fSize) {
    DownSampleNum = ChangeValue1 = iSamples;
    BlurIterations = ChangeValue3 = iIterations;
    BlurSpreadSize = ChangeValue2 = fSize;
}

void GaussBlur::Start() {
    // Here the copy goes the other way: the component's own settings become the shared ones, so
    // the last component to start decides them for all.
    ChangeValue1 = DownSampleNum;
    ChangeValue2 = BlurSpreadSize;
    ChangeValue3 = BlurIterations;
}

void GaussBlur::Update() {
    DownSampleNum = ChangeValue1;
    BlurSpreadSize = ChangeValue2;
    BlurIterations = ChangeValue3;
}

void GaussBlur::renderImage(engine::gfx::Renderer& renderer, engine::gfx::RenderTexture& source,
                            engine::gfx::RenderTexture* destination) {
    if (!m_bBlur || !engine::gfx::Shader::find(ShaderName)) {
        // The image must still be passed on when there is no blur, or the destination would get
        // nothing from this effect.
        renderer.copy(&source, destination);
        return;
    }
    // Out-of-range settings are limited only here: a down-sample of 9 becomes 6, and −1 iterations
    // becomes 0.
    engine::gfx::gaussianBlur(renderer, source, destination,
                              {.downSample = std::clamp(DownSampleNum, 0, kMaxDownSample),
                               .spread = BlurSpreadSize,
                               .iterations = std::max(BlurIterations, 0)});
}

}  // namespace LobbyMap
