#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine::gfx {

enum class PropertyType { Float, Color, Vector, Texture };

/// A value a material may set. The GLSL uniform has the property's name (`uniform float _Gray;`); a colour or vector
/// is a vec4, a texture a sampler2D (which samples white when unset).
struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    glm::vec4 fallback{0.0f};  // Value while the material has none; x for a float.
};

/// GLSL ES 3.00 bodies without the `#version` line. The vertex stage receives `a_position` (world), `a_uv`,
/// `a_color`, `a_normal` and `a_extra`; every shader gets `u_viewProj` (mat4), `_MainTex_ST` (scale xy, offset zw),
/// `_MainTex_TexelSize` (1/width, 1/height, width, height) and `u_alphaClip` (fragments at or below it are discarded;
/// -1 normally, just above 0 while a mask writes the stencil).
struct ShaderPass {
    std::string vertex;
    std::string fragment;
};

struct ShaderSource {
    std::string name;
    std::vector<ShaderPass> passes;
    std::vector<ShaderProperty> properties;
    /// The first pass's alpha is the texture's times the vertex colour's times `_Color`'s, and it discards nothing:
    /// an opaque picture drawn with it hides what lies beneath, and a clear one draws nothing.
    bool keepsOpacity = false;
};

/// A named GPU program with one or more passes, found by the name that content gives in a material
/// ("Sprites/Default", "Custom/GaussianBlur", ...). Shaders live in one library for the whole run.
class Shader {
public:
    /// The shader of that name, built in or defined; null when unknown.
    static std::shared_ptr<Shader> find(std::string_view name);
    /// "Sprites/Default": texture times vertex colour times `_Color`.
    static std::shared_ptr<Shader> sprite();
    /// Adds a shader, or replaces the source of one of that name (materials holding it see the new source).
    static std::shared_ptr<Shader> define(ShaderSource source);
    /// Names of all shaders, built-in first.
    static std::vector<std::string> names();
    /// Forgets all GL programs without deleting them: the context that owned them is gone.
    static void forgetAllGpu();

    const std::string& name() const { return m_source.name; }
    size_t passCount() const { return m_source.passes.size(); }
    const std::vector<ShaderProperty>& properties() const { return m_source.properties; }
    const ShaderProperty* property(std::string_view name) const;
    bool hasProperty(std::string_view name) const { return property(name) != nullptr; }
    bool keepsOpacity() const { return m_source.keepsOpacity; }
    /// Every pass's vertex stage places a vertex where it is given, `u_viewProj * vec4(a_position, 1.0)` and nothing
    /// else, so that its triangles may be cut on the CPU without changing what they cover.
    bool placesAsGiven() const { return m_placesAsGiven; }

    /// A linked pass, for the renderer (`detail/ShaderProgram.h`). Engine thread, context current.
    struct Program;
    /// The program of `pass`, compiled on first use; null (logged once) when it fails to compile or link. Passes of
    /// the same source share one program ("UI/Default" is "Sprites/Default"), so that the GL driver builds its
    /// variants for them once.
    const Program* program(size_t pass);

    explicit Shader(ShaderSource source);
    ~Shader();

private:
    void compile(size_t pass);

    static bool placesAsGiven(const ShaderSource& source);

    ShaderSource m_source;
    bool m_placesAsGiven = false;
    std::vector<std::shared_ptr<Program>> m_programs;
    std::vector<bool> m_failed;
};

}  // namespace engine::gfx
