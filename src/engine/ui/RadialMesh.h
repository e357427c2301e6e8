#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Fits a simple image's quad to the rays of a burst of light (`gfx::RadialShape`), so the clear wedges between them
/// are neither shaded nor blended. Texture coordinates keep following the position, so what shows is the same
/// picture; the rays are grown by a few texels and units for the picture's soft edges and texture filtering
/// (`gfx::radialMargin`) and cut to the rectangle, in the rectangle's frame stretched to a square. An image that is
/// not simple, a mesh another modifier changed first, or rays with no room to be drawn so are left as they are.
class RadialMesh : public Component, public IMeshModifier {
public:
    static void describe(Type<RadialMesh>& type);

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

    int m_rays = 12;
    float m_angle = 90;
    float m_width = 0.1f;
    float m_radius = 1;
};

/// Fits a simple image's quad to a ring round its centre (`gfx::ringPolygons`), for a picture clear inside `m_inner`
/// and outside `m_outer` (fractions of half the rectangle: a wheel's rim, or with `m_inner` 0 a halo, a disc), so
/// that its clear corners and middle are neither shaded nor blended. What shows is the same picture, grown by the
/// same margins as `RadialMesh`'s rays; what that leaves as it is, this does too.
class RingMesh : public Component, public IMeshModifier {
public:
    static void describe(Type<RingMesh>& type);

    float inner() const { return m_inner; }
    float outer() const { return m_outer; }
    void setRadii(float inner, float outer);

    void modifyMesh(UiMesh& mesh) override;

protected:
    void OnEnable() override { setRadii(m_inner, m_outer); }
    void OnDisable() override { setRadii(m_inner, m_outer); }

private:
    float m_inner = 0;
    float m_outer = 1;
};

}  // namespace engine
