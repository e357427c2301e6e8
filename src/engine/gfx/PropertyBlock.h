#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/Material.h"

namespace engine::gfx {

/// Values that one renderer lays over its material without changing the shared material (the coin of a machine
/// picking its picture by "_ImageSelect"). A renderer with a block draws with its own copy of the material, so it
/// does not batch with others.
class PropertyBlock {
public:
    void setFloat(std::string_view name, float value) { set(name, value); }
    void setColor(std::string_view name, glm::vec4 value) { set(name, value); }
    void setVector(std::string_view name, glm::vec4 value) { set(name, value); }
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture) { set(name, std::move(texture)); }
    bool empty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }
    const std::vector<std::pair<std::string, Material::Value>>& values() const { return m_values; }

    /// Writes the values into `material`.
    void applyTo(Material& material) const {
        for (const auto& [name, value] : m_values) {
            if (auto* f = std::get_if<float>(&value)) material.setFloat(name, *f);
            if (auto* c = std::get_if<glm::vec4>(&value)) material.setColor(name, *c);
            if (auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) material.setTexture(name, *t);
        }
    }

private:
    void set(std::string_view name, Material::Value value) {
        for (auto& [key, existing] : m_values) {
            if (key != name) continue;
            existing = std::move(value);
            return;
        }
        m_values.emplace_back(std::string(name), std::move(value));
    }

    std::vector<std::pair<std::string, Material::Value>> m_values;
};

}  // namespace engine::gfx
