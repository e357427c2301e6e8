#pragma once
#include "engine/gfx/Renderer.h"

namespace engine::gfx {

struct BlurSettings {
    int downSample = 2;   // The working copy is 1/2^n of the source in each direction.
    float spread = 3.0f;  // Sampling offset scale.
    int iterations = 3;   // Pairs of horizontal and vertical passes after the down-sample.
};

/// A Gaussian blur of `source` into `destination` (null: the screen) with the shader "Custom/GaussianBlur": one
/// down-sample pass, then `iterations` pairs of blur passes, each pass widening its offsets by one, on temporaries
/// that are released as soon as the next pass is drawn. With the shader missing it copies the source.
void gaussianBlur(Renderer& renderer, Texture& source, RenderTexture* destination, const BlurSettings& settings);

}  // namespace engine::gfx
