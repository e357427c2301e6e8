#pragma once
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/fx/ColorGradient.h"
#include "engine/fx/MinMaxCurve.h"
#include "engine/gfx/BaseRenderer.h"
#include "engine/gfx/Sprite.h"

namespace engine {

enum class TrailTextureMode {
    Stretch,  // The picture once along the whole trail.
    Tile,     // The picture repeated every `width` units along it.
};

/// A ribbon behind its object: each frame (after the frame's animation) the object's world position is added when
/// it lies at least `m_minVertexDistance` from the last point, and points older than `m_time` seconds fall away.
/// Widths and the vertex distance are in the object's units: its world scale applies, so a trail inside a canvas is
/// measured in canvas units. The ribbon runs from the object (time 0 of `m_widthCurve` and `m_colorGradient`) to the
/// oldest point (time 1), faces the camera, and is drawn in one piece at its place on the sorting scale. Switching it
/// on starts it afresh; `m_emitting` off keeps the points fading without adding new ones.
class TrailRenderer : public BaseRenderer {
public:
    static void describe(Type<TrailRenderer>& type);

    struct Point {
        glm::vec3 position{0.0f};  // World.
        float born = 0;            // On the trail's own clock.
    };

    float time() const { return m_time; }
    void setTime(float seconds) { m_time = seconds; }
    float minVertexDistance() const { return m_minVertexDistance; }
    void setMinVertexDistance(float distance) { m_minVertexDistance = distance; }
    void setWidthCurve(MinMaxCurve curve) { m_widthCurve = std::move(curve); }
    float widthMultiplier() const { return m_widthMultiplier; }
    void setWidthMultiplier(float width) { m_widthMultiplier = width; }
    void setColorGradient(ColorGradient gradient) { m_colorGradient = std::move(gradient); }
    bool emitting() const { return m_emitting; }
    void setEmitting(bool on) { m_emitting = on; }
    void setSprite(std::shared_ptr<gfx::Sprite> sprite) { m_sprite.set(AssetName{}, std::move(sprite)); }

    /// Forgets every point.
    void clear();
    /// The kept points, oldest first (the object's own position is added to them when drawing).
    std::span<const Point> points() const { return m_points; }
    /// The width at `t` along the trail (0 at the object, 1 at its end), in world units.
    float widthAt(float t) const;
    /// World units to one of the object's units (its world scale on x).
    float unitScale() const;

    gfx::RenderSpace renderSpace() const override;
    void submit(const gfx::RenderContext& context) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float m_time = 5;
    float m_minVertexDistance = 0.1f;
    MinMaxCurve m_widthCurve{1};
    float m_widthMultiplier = 1;
    ColorGradient m_colorGradient;
    bool m_emitting = true;
    bool m_autodestruct = false;  // Destroys the object once the trail has emptied after showing.
    AssetRef<gfx::Sprite> m_sprite;
    TrailTextureMode m_textureMode = TrailTextureMode::Stretch;

    std::vector<Point> m_points;
    float m_clock = 0;
    bool m_shown = false;
    std::vector<glm::vec3> m_line;  // Reused while drawing.
    std::vector<gfx::Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

}  // namespace engine
