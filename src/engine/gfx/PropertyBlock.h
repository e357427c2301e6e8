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
    // Out of line, as Material's setters are: inline, they would compile the value's variant into every renderer's
    // file.
    void setFloat(std::string_view name, float value);
    void setColor(std::string_view name, glm::vec4 value);
    void setVector(std::string_view name, glm::vec4 value);
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
    bool empty() const { return m_values.empty(); }
    void clear();
    const std::vector<std::pair<std::string, Material::Value>>& values() const { return m_values; }

    /// Writes the values into `material`.
    void applyTo(Material& material) const;

private:
    void set(std::string_view name, Material::Value value);

    std::vector<std::pair<std::string, Material::Value>> m_values;
};

}  // namespace engine::gfx
