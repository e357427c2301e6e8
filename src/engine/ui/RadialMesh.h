#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Fits a simple image's quad to the shape of a picture that is mostly clear round its middle (`gfx::RadialShape`:
/// a disc, or rays from the centre), so the pixels outside the shape are neither shaded nor blended. Texture
/// coordinates keep following the position, so what shows is the same picture; the shape is grown by a few texels
/// and units for the picture's soft edges and texture filtering (`gfx::radialMargin`), and cut to the rectangle. The
/// shape is in the rectangle's frame stretched to a square. A graphic built otherwise (sliced, filled, tiled, or by
/// another modifier before this one), or a shape with no room to be drawn so, is left as it is.
class RadialMesh : public Component, public IMeshModifier {
public:
    static void describe(Type<RadialMesh>& type);

    /// 0 for a disc.
    int rays() const { return m_rays; }
    void setRays(int rays);
    void setAngle(float degrees);
    void setWidth(float width);
    void setRadius(float radius);

    void modifyMesh(UiMesh& mesh) override;

protected:
    void OnEnable() override { rebuild(); }
    void OnDisable() override { rebuild(); }

private:
    void rebuild();

    int m_rays = 0;
    float m_angle = 90;
    float m_width = 0.1f;
    float m_radius = 1;
};

}  // namespace engine
