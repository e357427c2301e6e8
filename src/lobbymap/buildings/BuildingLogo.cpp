/*
 * Draws a landmark logo, either with two sprite renderers or with one interface image, on top of
 * the shared movement of the base class. SetData gives the logo its page's sprites and end points,
 * Startup then puts it at one end, and DragTarget or Moving shifts it from there. The current
 * alpha is kept in the drawn colour itself: Moving reads it, passes it through step and writes the
 * result back.
 */
#include "lobbymap/buildings/BuildingLogo.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace LobbyMap {

namespace {
constexpr const char* kGrayDegree = "_GrayDegree";
}

void BuildingLogo::describe(engine::Type<BuildingLogo>& type) {
    type.base<BaseBuildingLogo>().field("m_SpriteRenderer", &BuildingLogo::m_SpriteRenderer);
}

engine::SpriteRenderer* BuildingLogo::renderer(size_t i) {
    // Without renderers set, the layers are the sprite renderers of the logo's first two children.
    if (m_SpriteRenderer.empty())
        for (size_t k = 0; k < iNumOfMaterials; ++k) {
            engine::Object* child = object().child(k);
            // A missing child still takes a place, so index 1 stays the upper layer and the search
            // is not repeated on later calls.
            m_SpriteRenderer.emplace_back(child ? child->getComponent<engine::SpriteRenderer>() : nullptr);
        }
    return i < m_SpriteRenderer.size() ? m_SpriteRenderer[i].get() : nullptr;
}

void BuildingLogo::SetData(const BuildingData& data) {
    placeData(data);
    for (size_t i = 0; i < iNumOfMaterials; ++i) {
        engine::SpriteRenderer* layer = renderer(i);
        if (!layer) continue;
        // A layer shows only when this page has a sprite for it.
        const bool shown = i < data.m_Sprite.size() && data.m_Sprite[i];
        layer->setEnabled(shown);
        if (!shown) continue;
        layer->setSprite(data.m_Sprite[i]);
        // Offsets start with the second layer: layer 1 takes offset 0, and layer 0 keeps its own
        // position. A layer without an offset also stays where it is.
        if (i >= 1 && i <= data.m_v2Offset.size()) {
            const glm::vec2 offset = data.m_v2Offset[i - 1];
            layer->object().transform().setLocalPosition({offset.x, offset.y, 0.0f});
        }
    }
}

void BuildingLogo::Startup(int32_t position) {
    engine::SpriteRenderer* first = renderer(0);
    // The first layer's colour is given to both layers, so they start with the same tint and
    // alpha; without a first layer the colour is white.
    glm::vec4 colour = first ? first->color() : glm::vec4(1.0f);
    colour.a = position == 0 ? 1.0f : 0.0f;
    for (size_t i = 0; i < iNumOfMaterials; ++i)
        if (engine::SpriteRenderer* layer = renderer(i)) layer->setColor(colour);
    // The standing logo is on show; the waiting one comes into view as it rises.
    object().setActive(position == 0);
    placeAt(position);
}

void BuildingLogo::DragTarget(float fraction) {
    // dragTo works from the fixed top position and not from the current one, so repeating it does
    // not add up.
    for (size_t i = 0; i < iNumOfMaterials; ++i) dragTo(fraction);
}

void BuildingLogo::Moving() {
    const float seconds = frameTime();
    for (size_t i = 0; i < iNumOfMaterials; ++i) {
        engine::SpriteRenderer* layer = renderer(i);
        glm::vec4 colour = layer ? layer->color() : glm::vec4(1.0f);
        colour.a = step(colour.a, seconds);
        if (layer) layer->setColor(colour);
    }
}

void BuildingLogo::SetColorful(bool colourful) {
    for (size_t i = 0; i < iNumOfMaterials; ++i) {
        engine::SpriteRenderer* layer = renderer(i);
        if (!layer) continue;
        // The material is fetched once and kept; while a layer has none, the next call tries
        // again.
        if (!m_materialBuildingLogo[i]) m_materialBuildingLogo[i] = layer->material();
        if (m_materialBuildingLogo[i]) m_materialBuildingLogo[i]->setFloat(kGrayDegree, colourful ? 0.0f : 1.0f);
    }
}

void BuildingLogo2D::describe(engine::Type<BuildingLogo2D>& type) {
    type.base<BaseBuildingLogo>().field("m_Image", &BuildingLogo2D::m_Image);
}

engine::Image* BuildingLogo2D::image() {
    if (!m_Image) m_Image = object().getComponent<engine::Image>();
    return m_Image.get();
}

void BuildingLogo2D::SetData(const BuildingData& data) {
    placeData(data);
    engine::Image* picture = image();
    if (!picture) return;
    // The end points are already set here. A page without a building clears the picture, or the
    // previous page's would stay on show.
    if (data.m_Sprite.empty()) {
        picture->setSprite(nullptr);
        return;
    }
    for (const auto& sprite : data.m_Sprite) picture->setSprite(sprite);
}

void BuildingLogo2D::Startup(int32_t position) {
    // Unlike the two-layer logo, this one keeps its colour and active state when placed.
    placeAt(position);
}

void BuildingLogo2D::DragTarget(float fraction) {
    dragTo(fraction);
}

void BuildingLogo2D::Moving() {
    engine::Image* picture = image();
    glm::vec4 colour = picture ? picture->color() : glm::vec4(1.0f);
    colour.a = step(colour.a, frameTime());
    if (picture) picture->setColor(colour);
}

}  // namespace LobbyMap
