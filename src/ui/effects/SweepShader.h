#pragma once

namespace ui {

/// Defines "Sprites/Sweep", the picture shader that the mask and rate drivers of the kit move: a soft light spot at
/// (`_MaskPosX`, `_MaskPosY`), 0..1 across the picture (outside, no spot), and a fill that dims the part past
/// `_ControlValue` along x (1 leaves it all lit). Once per process; later calls do nothing.
void defineSweepShader();

/// The vertex stage of a picture shader of our own: the canvas's positions, the sprite's uv (`v_uv`, tiled and offset
/// by `_MainTex_ST`; `v_rawUv` as it came), its colour and the sprite's texture rectangle in `v_extra`, so that a
/// fragment stage can place itself inside the picture whole, atlas or not.
extern const char* const kSpriteVertexShader;

}  // namespace ui
