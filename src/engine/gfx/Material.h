#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

enum class BlendMode { Alpha, Additive, Opaque };

/// A shader with values. Shared between renderers (one material for a whole atlas batches well) or copied per
/// instance with `clone`. Values are set by property name; colours are floats and may exceed 1. A value that the
/// shader does not declare is kept (content may set it before choosing the shader) but not drawn.
class Material {
public:
    using Value = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    /// A material of the named shader; an unknown name logs a warning and gives "Sprites/Default".
    static std::shared_ptr<Material> create(std::string_view shaderName, std::string name = {});
    /// A copy with its own values, for one renderer alone.
    std::shared_ptr<Material> clone() const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return m_shader; }
    void setShader(std::shared_ptr<Shader> shader);

    /// Whether the shader declares the property (for instance "_MainTex").
    bool hasProperty(std::string_view name) const { return m_shader->hasProperty(name); }

    // The setters are out of line: inline, they would compile the value's variant into every file that draws.
    void setFloat(std::string_view name, float value);
    void setColor(std::string_view name, glm::vec4 value);
    void setVector(std::string_view name, glm::vec4 value);
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// The value set, or the shader's fallback, or 0 (white for colours, null for textures).
    float getFloat(std::string_view name) const;
    glm::vec4 getColor(std::string_view name) const;
    glm::vec4 getVector(std::string_view name) const { return getColor(name); }
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    /// The value set on this material itself, if any.
    const Value* find(std::string_view name) const;

    /// "_Color" and "_MainTex".
    glm::vec4 color() const { return getColor("_Color"); }
    void setColor(glm::vec4 value) { setColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> texture);
    glm::vec2 mainTextureOffset() const { return m_offset; }
    void setMainTextureOffset(glm::vec2 offset) {
        m_offset = offset;
        m_stamp = newContentStamp();
    }
    glm::vec2 mainTextureScale() const { return m_scale; }
    void setMainTextureScale(glm::vec2 scale) {
        m_scale = scale;
        m_stamp = newContentStamp();
    }

    BlendMode blend() const { return m_blend; }
    void setBlend(BlendMode mode) {
        m_blend = mode;
        m_stamp = newContentStamp();
    }
    /// Depth test and write, for meshes in a 3D view. Sprites and canvases draw without.
    bool depthTest() const { return m_depthTest; }
    void setDepthTest(bool on) {
        m_depthTest = on;
        m_stamp = newContentStamp();
    }
    bool depthWrite() const { return m_depthWrite; }
    void setDepthWrite(bool on) {
        m_depthWrite = on;
        m_stamp = newContentStamp();
    }

    const std::vector<std::pair<std::string, Value>>& values() const { return m_values; }

    /// Names its shader and values as they are now (a copy keeps it until either changes); the pixels of the
    /// textures it holds have stamps of their own.
    uint64_t contentStamp() const { return m_stamp; }

private:
    void set(std::string_view name, Value value);

    std::string m_name;
    std::shared_ptr<Shader> m_shader;
    std::vector<std::pair<std::string, Value>> m_values;  // In the order first set.
    glm::vec2 m_offset{0.0f};
    glm::vec2 m_scale{1.0f};
    BlendMode m_blend = BlendMode::Alpha;
    bool m_depthTest = false;
    bool m_depthWrite = false;
    uint64_t m_stamp = newContentStamp();
};

}  // namespace engine::gfx
