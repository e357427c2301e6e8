// Renders the kit's particle effects from the packed bundles mid-animation, and checks that they are lit with more
// than a flat colour. MARLOWEN_FX_SHOT=file.png keeps the picture for a look.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "FxFixture.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Template.h"
#include "testkit/LogCapture.h"

using namespace fxtest;
using gfx::Color32;

namespace {

// A bundle that fails to open is recorded as a failure without ending the test, and the null
// returned is skipped by the caller, so problems with both bundles show up in one run.
std::shared_ptr<const Bundle> openPacked(const std::filesystem::path& packed, const std::string& name) {
    auto opened = Bundle::openFile(name, packed / "host" / "Android" / name);
    if (!opened.bundle) ADD_FAILURE() << name << ": " << opened.error;
    return opened.bundle;
}

struct Region {
    const char* name;
    glm::vec2 centre;  // Reference pixels from the middle, y up.
    glm::vec2 half;
};

}  // namespace

using Look = Fx;

TEST_F(Look, KitEffectsAreRichMidAnimation) {
    const char* packedDir = std::getenv("MARLOWEN_PACKED");
    if (!packedDir) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
    const std::filesystem::path packed(packedDir);
    // Must exist before the bundles are opened, so that the check at the end also covers what
    // loading logs.
    testkit::LogCapture log;
    window();

    auto assets = BundleAssets::create();
    for (const char* name : {"kit", "effects"})
        if (auto b = openPacked(packed, name)) assets->add(b);
    auto effects = assets->templateOf("effects");
    ASSERT_TRUE(effects);

    addRenderPass(world);
    auto target = gfx::RenderTexture::create({1280, 720});
    Camera& camera = world.createObject("Camera").addComponent<Camera>();
    camera.transform().setPosition({0, 0, -10});
    camera.setBackgroundColor({0.10f, 0.04f, 0.23f, 1});
    camera.setTargetTexture(target);
    Object& root = world.instantiate(*effects);
    Transform& star = root.findChild("StarTrail")->transform();

    constexpr int kFrames = 14;  // 0.47 s: bursts open, coins in the air.
    for (int i = 0; i < kFrames; ++i) {
        // The star must move to leave a trail. It turns 7 radians a second, so by the last frame a
        // is about 3.03, roughly half an ellipse, which stays inside the StarTrail region below.
        const float a = float(i) / 30.0f * 7.0f;
        star.setAnchoredPosition({330 + 170 * std::cos(a), -170 + 110 * std::sin(a)});
        // Only the last step draws; the earlier ones just advance the effects.
        world.step(i + 1 == kFrames);
    }
    const gfx::Image image = window().renderer().readPixels(target.get());
    if (const char* shot = std::getenv("MARLOWEN_FX_SHOT")) image.savePng(shot);

    const Region regions[] = {{"GoldSparkle", {-330, 170}, {220, 90}},
                              {"GlowBurst", {330, 170}, {250, 160}},
                              {"CoinShower", {-330, -120}, {260, 200}},
                              {"StarTrail", {330, -170}, {220, 150}}};
    for (const Region& r : regions) {
        std::set<uint32_t> colours;
        int bright = 0;
        for (int y = int(r.centre.y - r.half.y); y < int(r.centre.y + r.half.y); y += 2) {
            for (int x = int(r.centre.x - r.half.x); x < int(r.centre.x + r.half.x); x += 2) {
                // Turns reference pixels into image pixels, with (640, 360) the middle and rows
                // running down. GoldSparkle's x = -550, y = 80 is column 90, row 280.
                const Color32 c = image.at(640 + x, 360 - y);
                // Keeps five bits a channel, so that tiny differences do not count as new shades:
                // (255, 200, 40) becomes 31, 25, 5.
                colours.insert(uint32_t(c.r / 8) << 10 | uint32_t(c.g / 8) << 5 | uint32_t(c.b / 8));
                if (c.r > 200 && c.g > 150) ++bright;
            }
        }
        EXPECT_GT(colours.size(), 150u) << r.name << ": shades of light, not a flat colour";
        EXPECT_GT(bright, 40) << r.name << ": bright gold somewhere";
    }
    EXPECT_FALSE(log.contains("error")) << "loaded cleanly";
}
