#pragma once
#include <vector>

#include "engine/gfx/Shader.h"

namespace engine::gfx::detail {

/// The shaders that ship with the engine, in the order `Shader::names` lists them.
std::vector<ShaderSource> builtinShaders();

}  // namespace engine::gfx::detail
