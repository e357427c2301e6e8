/*
 * Draws particle systems, sprites and trails into a small offscreen target and checks the pixels
 * read back, or the renderer's counts of draw calls and vertices. Each test sets up its objects in
 * the fixture's world, calls frame() to step and draw, and samples the image at world positions
 * through at(). Particles come from standing(), which plays a system whose single burst is emitted
 * in the next step, so settings changed between the two calls still take effect.
 */
#include <cstdlib>
#include <memory>

#include "FxFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteRenderer.h"

using namespace fxtest;
using gfx::Color32;

namespace {

// One camera over a 64 x 64 target at 8 pixels a world unit; world (0, 0) is the target's centre.
class Drawing : public Fx {
protected:
    void SetUp() override {
        // The window comes first because the render texture and the sprites' textures need its GL
        // context.
        window();
        Fx::SetUp();
        addRenderPass(world);
        m_target = gfx::RenderTexture::create({64, 64});
        Camera& camera = world.createObject("Camera").addComponent<Camera>();
        camera.transform().setPosition({0, 0, -10});
        // Half the view's height in world units: 8 units over 64 pixels give the 8 pixels a unit
        // that at() counts on.
        camera.setOrthographicSize(4);
        camera.setBackgroundColor(kBackground);
        camera.setTargetTexture(m_target);
    }
    // Steps without the false that frames() passes, so that this step also draws; the pixels are
    // then those of the newest frame.
    gfx::Image frame() {
        world.step();
        return window().renderer().readPixels(m_target.get());
    }
    // Image rows run downwards, so y is subtracted: world (3.5, 3.5) is pixel (60, 4).
    static Color32 at(const gfx::Image& image, float x, float y) { return image.at(int(32 + x * 8), int(32 - y * 8)); }
    // A sprite one world unit across, 8 pixels at 8 a unit. Point filtering keeps its colour exact
    // right up to the edge.
    static std::shared_ptr<gfx::Sprite> solid(Color32 color) {
        auto texture = gfx::Texture::create(gfx::Image({8, 8}, color));
        texture->setFilter(gfx::FilterMode::Point);
        auto s = gfx::Sprite::whole(texture);
        s->pixelsPerUnit = 8;
        return s;
    }
    // A system of `count` particles standing at the origin (one burst), `size` units across.
    ParticleSystem& standing(const std::string& name, int count, float size) {
        ParticleSystem& ps = system(name);
        ps.m_startSpeed = 0;
        ps.m_startSize = size;
        ps.m_shape.m_shapeType = ShapeType::Point;
        // With no speed, a point shape and the fixture's zero rate, this burst at time 0 is the
        // sole source of particles, and all of them stay at the origin.
        ps.m_emission.m_bursts = {ParticleBurst{0, MinMaxCurve(float(count)), 1, 0.01f, 1}};
        ps.play();
        return ps;
    }

    static constexpr glm::vec4 kBackground{0.2f, 0.2f, 0.2f, 1.0f};
    std::shared_ptr<gfx::RenderTexture> m_target;
};

std::shared_ptr<gfx::Material> additive() {
    auto m = gfx::Material::create("Sprites/Default");
    m->setBlend(gfx::BlendMode::Additive);
    return m;
}

}  // namespace

TEST_F(Drawing, EachSystemIsOneDrawCall) {
    ParticleSystem& a = standing("A", 300, 1);
    a.m_shape.m_shapeType = ShapeType::Circle;
    a.m_shape.m_radius = 3;
    frame();
    EXPECT_EQ(window().renderer().stats().drawCalls, 1);
    // 300 particles of four corners each.
    EXPECT_EQ(window().renderer().stats().vertices, 1200);

    ParticleSystem& b = standing("B", 300, 1);
    // Another material and order keep this system from sharing a draw call with the first.
    b.object().getComponent<ParticleSystemRenderer>()->setSharedMaterial(additive());
    b.object().getComponent<ParticleSystemRenderer>()->setSortingOrder(1);
    TrailRenderer& trail = world.createObject("Trail").addComponent<TrailRenderer>();
    trail.setSprite(solid(Color32(255, 255, 255, 255)));  // The soft light would share the first system's call.
    // The trail needs movement over several frames to have a ribbon to draw.
    for (int i = 0; i < 10; ++i) {
        trail.transform().setPosition({-3.0f + 0.5f * float(i), -2, 0});
        frame();
    }
    EXPECT_EQ(window().renderer().stats().drawCalls, 3) << "two systems and a trail";
}

TEST_F(Drawing, AdditiveParticlesBrightenWhatLiesUnder) {
    ParticleSystem& light = standing("Light", 1, 2);
    light.m_startColor = glm::vec4(0.5f, 0.25f, 0.1f, 1.0f);
    auto& lightRenderer = *light.object().getComponent<ParticleSystemRenderer>();
    lightRenderer.setSharedMaterial(additive());
    lightRenderer.setSprite(solid(Color32(255, 255, 255, 255)));
    ParticleSystem& soft = standing("Soft", 1, 2);
    soft.transform().setPosition({2.5f, 0, 0});
    soft.object().getComponent<ParticleSystemRenderer>()->setSharedMaterial(additive());
    ParticleSystem& shade = standing("Shade", 1, 2);
    shade.transform().setPosition({-2.5f, 0, 0});
    shade.m_startColor = glm::vec4(0, 0, 0, 1);
    const gfx::Image image = frame();
    const Color32 background = at(image, 3.5f, 3.5f);
    EXPECT_EQ(background, Color32(51, 51, 51, 255));
    const Color32 centre = at(image, 0, 0);
    // The background's 0.2 is 51, and the light adds its start colour times 255: 0.5 gives 128,
    // 0.25 gives 64 and 0.1 gives 26. The tolerance absorbs rounding.
    EXPECT_NEAR(centre.r, 51 + 128, 2);
    EXPECT_NEAR(centre.g, 51 + 64, 2);
    EXPECT_NEAR(centre.b, 51 + 26, 2);
    // The soft particle reaches from x = 1.5 to 3.5, so the rim sample lies three quarters of the
    // way from its centre to its edge.
    const Color32 softCentre = at(image, 2.5f, 0), softRim = at(image, 3.25f, 0);
    EXPECT_GT(softCentre.r, 200) << "the built-in light is bright at its heart";
    EXPECT_GT(softRim.r, background.r) << "and fades out towards its rim";
    EXPECT_LT(softRim.r, softCentre.r);
    EXPECT_LT(at(image, -2.5f, 0).r, background.r) << "an alpha-blended dark particle darkens instead";
}

TEST_F(Drawing, ASystemSortsBetweenSpritesByOrder) {
    auto sprite = [&](const char* name, Color32 color, int order, glm::vec3 at) {
        SpriteRenderer& r = world.createObject(name).addComponent<SpriteRenderer>();
        r.setSprite(solid(color));
        r.setSortingOrder(order);
        r.transform().setPosition(at);
        r.transform().setLocalScale(glm::vec3(2));
    };
    // At scale 2 the red sprite covers x from -1.5 to 0.5 and the blue one from -0.5 to 1.5, while
    // the green particle covers -1 to 1. The samples below thus meet red and green, then all
    // three, then red alone. The particle system is created last, so creation order alone could
    // not put it in the middle.
    sprite("Below", Color32(255, 0, 0, 255), 0, {-0.5f, 0, 0});
    sprite("Above", Color32(0, 0, 255, 255), 2, {0.5f, 0, 0});
    ParticleSystem& ps = standing("Between", 1, 2);
    ps.object().getComponent<ParticleSystemRenderer>()->setSprite(solid(Color32(0, 255, 0, 255)));
    ps.object().getComponent<ParticleSystemRenderer>()->setSortingOrder(1);
    const gfx::Image image = frame();
    EXPECT_EQ(at(image, -0.75f, 0.5f), Color32(0, 255, 0, 255)) << "over the lower sprite";
    EXPECT_EQ(at(image, 0.25f, 0.5f), Color32(0, 0, 255, 255)) << "under the upper sprite";
    EXPECT_EQ(at(image, -1.25f, 0.5f), Color32(255, 0, 0, 255));
}

TEST_F(Drawing, ATrailIsARibbonAlongThePath) {
    TrailRenderer& trail = world.createObject("Trail").addComponent<TrailRenderer>();
    trail.setWidthMultiplier(0.5f);
    trail.setSprite(solid(Color32(255, 255, 255, 255)));
    // Yellow and opaque at both ends, so age does not change the colour along the ribbon.
    trail.setColorGradient(ColorGradient({{0, {1, 1, 0}}, {1, {1, 1, 0}}}, {{0, 1}, {1, 1}}));
    gfx::Image image;
    for (int i = 0; i <= 12; ++i) {
        trail.transform().setPosition({-3.0f + 0.5f * float(i), 1, 0});
        image = frame();
    }
    for (float x : {-2.5f, 0.0f, 2.5f}) EXPECT_EQ(at(image, x, 1), Color32(255, 255, 0, 255)) << x;
    // The ribbon is centred on y = 1 and reaches only to 1.25, so this point shows background.
    EXPECT_EQ(at(image, 0, 1.5f), Color32(51, 51, 51, 255)) << "half a unit wide";
}
