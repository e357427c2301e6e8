#pragma once
#include <vector>

#include "engine/gfx/Shader.h"

namespace engine::gfx::detail {

/// The shader the renderer draws the plain sprite shaders' pieces with when they have no picture.
inline constexpr const char* kFillShader = "Hidden/Fill";

/// The shaders that ship with the engine, in the order `Shader::names` lists them.
std::vector<ShaderSource> builtinShaders();

}  // namespace engine::gfx::detail
