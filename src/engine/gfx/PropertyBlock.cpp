/*
 * Keeps named overrides in a flat list and replays them onto a material. The typed setters all go
 * through set, which holds one entry per name, so applyTo writes each name once.
 */
#include "engine/gfx/PropertyBlock.h"

namespace engine::gfx {

void PropertyBlock::setFloat(std::string_view name, float value) {
    set(name, value);
}

void PropertyBlock::setColor(std::string_view name, glm::vec4 value) {
    set(name, value);
}

void PropertyBlock::setVector(std::string_view name, glm::vec4 value) {
    set(name, value);
}

void PropertyBlock::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    set(name, std::move(texture));
}

void PropertyBlock::clear() {
    m_values.clear();
}

void PropertyBlock::applyTo(Material& material) const {
    for (const auto& [name, value] : m_values) {
        if (auto* f = std::get_if<float>(&value)) material.setFloat(name, *f);
        // Vectors come this way too: setVector stores the same glm::vec4 alternative as setColor.
        if (auto* c = std::get_if<glm::vec4>(&value)) material.setColor(name, *c);
        if (auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) material.setTexture(name, *t);
    }
}

void PropertyBlock::set(std::string_view name, Material::Value value) {
    for (auto& [key, existing] : m_values) {
        if (key != name) continue;
        // The new value may change the type: setFloat then setTexture on one name leaves only the
        // texture.
        existing = std::move(value);
        return;
    }
    m_values.emplace_back(std::string(name), std::move(value));
}

}  // namespace engine::gfx
