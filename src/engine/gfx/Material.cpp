/*
 * Keeps a shader together with a short list of named values that override the shader's own
 * defaults. The typed setters end in `set`, which replaces or appends an entry and takes a new
 * content stamp. The getters look in the list first, and the number and colour getters then fall
 * back to the shader's property. A missing shader is replaced by the sprite shader, so the getters
 * can use `m_shader` without a null check.
 */
#include "engine/gfx/Material.h"

#include <algorithm>

#include "base/Log.h"

namespace engine::gfx {

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : m_name(std::move(name)), m_shader(shader ? std::move(shader) : Shader::sprite()) {}

std::shared_ptr<Material> Material::create(std::string_view shaderName, std::string name) {
    auto shader = Shader::find(shaderName);
    // Only logs: the null shader goes on to the constructor, which puts the sprite shader in its
    // place.
    if (!shader) base::log::warn("unknown shader \"{}\" for material {}; drawing it as a sprite", shaderName, name);
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

// The copy points at the same shader and textures and starts with the same stamp; the first setter
// called on either one parts them.
std::shared_ptr<Material> Material::clone() const {
    return std::make_shared<Material>(*this);
}

void Material::setShader(std::shared_ptr<Shader> shader) {
    m_shader = shader ? std::move(shader) : Shader::sprite();
    m_stamp = newContentStamp();
}

// The pointer leads into `m_values`, so a later `set` that appends an entry may leave it dangling.
const Material::Value* Material::find(std::string_view name) const {
    auto it = std::find_if(m_values.begin(), m_values.end(), [&](const auto& v) { return v.first == name; });
    return it == m_values.end() ? nullptr : &it->second;
}

void Material::set(std::string_view name, Value value) {
    auto it = std::find_if(m_values.begin(), m_values.end(), [&](const auto& v) { return v.first == name; });
    if (it == m_values.end())
        m_values.emplace_back(std::string(name), std::move(value));
    else
        it->second = std::move(value);
    // Taken even when the new value equals the old one.
    m_stamp = newContentStamp();
}

void Material::setFloat(std::string_view name, float value) {
    set(name, value);
}

void Material::setColor(std::string_view name, glm::vec4 value) {
    set(name, value);
}

void Material::setVector(std::string_view name, glm::vec4 value) {
    set(name, value);
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    set(name, std::move(texture));
}

void Material::setMainTexture(std::shared_ptr<Texture> texture) {
    setTexture("_MainTex", std::move(texture));
}

// A colour read as a float gives its x. A texture stored under the name is passed over, and the
// shader's fallback answers.
float Material::getFloat(std::string_view name) const {
    if (const Value* v = find(name)) {
        if (auto* f = std::get_if<float>(v)) return *f;
        if (auto* c = std::get_if<glm::vec4>(v)) return c->x;
    }
    const ShaderProperty* p = m_shader->property(name);
    return p ? p->fallback.x : 0.0f;
}

glm::vec4 Material::getColor(std::string_view name) const {
    if (const Value* v = find(name)) {
        if (auto* c = std::get_if<glm::vec4>(v)) return *c;
        // A lone float fills all four channels, alpha included: 0.5 reads as (0.5, 0.5, 0.5, 0.5).
        if (auto* f = std::get_if<float>(v)) return glm::vec4(*f);
    }
    const ShaderProperty* p = m_shader->property(name);
    return p ? p->fallback : glm::vec4(1.0f);
}

std::shared_ptr<Texture> Material::getTexture(std::string_view name) const {
    if (const Value* v = find(name))
        if (auto* t = std::get_if<std::shared_ptr<Texture>>(v)) return *t;
    return nullptr;
}

}  // namespace engine::gfx
