#pragma once
#include <string>
#include <unordered_map>

#include "engine/gfx/Shader.h"

namespace engine::gfx {

// Apart from Shader.h, which every material's user reads: only the shader and the renderer look inside a program.
struct Shader::Program {
    unsigned name = 0;
    std::unordered_map<std::string, int> locations;  // Uniform locations by name, -1 for absent ones.
    int location(const std::string& uniform) const;
};

}  // namespace engine::gfx
