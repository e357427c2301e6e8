#pragma once

namespace ui {

/// Defines "Sprites/Sweep", the picture shader that the mask and rate drivers of the kit move: a soft light spot at
/// (`_MaskPosX`, `_MaskPosY`), 0..1 across the picture (outside, no spot), and a fill that dims the part past
/// `_ControlValue` along x (1 leaves it all lit). Once per process; later calls do nothing.
void defineSweepShader();

}  // namespace ui
