// Draws the packed big win over a plain screen mid-animation and checks that each of its parts shows, and that its
// rays drawn as their shape look as their whole picture does. MARLOWEN_BIGWIN_SHOT=file.png keeps the
// picture for a look.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include "ShowWorld.h"
#include "engine/app/AppTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/fx/ParticleRandom.h"
#include "engine/gfx/BaseRenderer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderWorld.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RadialMesh.h"
#include "slot/show/CGameControlBigWin.h"

namespace {

using engine::gfx::Color32;

std::unique_ptr<engine::gfx::Window>& windowSlot() {
    static std::unique_ptr<engine::gfx::Window> w;
    return w;
}

// Closes the window before static destruction, while GL can still be called.
class CloseWindow : public ::testing::Environment {
public:
    void TearDown() override { windowSlot().reset(); }
};
const auto* const g_close = ::testing::AddGlobalTestEnvironment(new CloseWindow);

engine::gfx::Window& window() {
    std::unique_ptr<engine::gfx::Window>& w = windowSlot();
    if (!w) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        w = engine::gfx::Window::open({}, &error);
        if (!w) {
            std::fprintf(stderr, "drawing tests need a GL context: %s\n", error.c_str());
            std::exit(1);
        }
    }
    return *w;
}

int brightness(Color32 c) {
    return c.r + c.g + c.b;
}

}  // namespace

class BigWinLook : public ShowWorld {
protected:
    static void SetUpTestSuite() {
        ShowWorld::SetUpTestSuite();
        engine::registerFxTypes();
        engine::registerAppTypes();
        engine::registerAudioTypes();  // the show's sounds, silent here
    }
};

TEST_F(BigWinLook, ItsVeilRaysHaloBannerAndAmountShowAndItsRaysDrawAsTheirPicture) {
    const char* packedDir = std::getenv("MARLOWEN_PACKED");
    if (!packedDir) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
    window();
    engine::ParticleRandom::setSeedSource(7);
    auto assets = engine::BundleAssets::create();
    for (const char* name : {"kit", "preuibigwin"}) {
        auto opened = engine::Bundle::openFile(name, std::filesystem::path(packedDir) / "host" / "Android" / name);
        ASSERT_TRUE(opened.bundle) << opened.error;
        assets->add(opened.bundle);
    }
    auto show = assets->templateOf("preuibigwin");
    ASSERT_TRUE(show);

    engine::addRenderPass(world);
    auto& camera = world.createObject("Camera").addComponent<engine::Camera>();
    camera.transform().setPosition({0, 0, -10});
    const Color32 background(110, 150, 200, 255);
    camera.setBackgroundColor({110 / 255.0f, 150 / 255.0f, 200 / 255.0f, 1});
    engine::Object& o = world.instantiate(*show);
    auto* bigWin = o.getComponent<slot::CGameControlBigWin>();
    ASSERT_TRUE(bigWin);
    // Particles sort by their own order, not by their place in the canvas: the flash, the coins and their glints
    // must sort over the overlay (its veil), not under it and the machine's bar.
    engine::Object* overlay = o.findChild("Overlay");
    ASSERT_TRUE(overlay && overlay->getComponent<engine::Canvas>());
    const int overlayOrder = overlay->getComponent<engine::Canvas>()->sortingOrder();
    const auto particles = overlay->getComponentsInChildren<engine::BaseRenderer>(true);
    EXPECT_GE(particles.size(), 4u);
    for (const engine::BaseRenderer* r : particles) EXPECT_GT(r->sortingOrder(), overlayOrder) << r->object().name();
    frames(1);  // started, its overlay hidden
    bigWin->showBigWinMoney(100'000, 1000, [] {});
    // 5 s: the second tier's banner up, its flash just gone, the amount counting, coins in the air.
    constexpr int kFrames = 150;
    frames(kFrames);
    auto draw = [] {
        engine::gfx::Renderer& renderer = window().renderer();
        renderer.beginFrame();
        engine::gfx::RenderWorld::instance().renderFrame(renderer);
        return renderer.readPixels();
    };
    const engine::gfx::Image image = draw();
    if (const char* shot = std::getenv("MARLOWEN_BIGWIN_SHOT")) image.savePng(shot);
    // Reference pixels from the middle, y up.
    auto at = [&](float x, float y) { return image.at(640 + int(std::lround(x)), 360 - int(std::lround(y))); };

    // The veil darkens the corners, which nothing else reaches, by its own colour (#05021a at 0.8) while its tiers
    // play and it cannot be tapped yet: a disabled button's tint once halved it.
    int veiled = 0;
    const auto veil = [](int under, int over) { return (under * 51 + over * 204 + 127) / 255; };
    const Color32 expected(veil(background.r, 0x05), veil(background.g, 0x02), veil(background.b, 0x1a), 255);
    for (auto [x, y] : {std::pair{-620.0f, 340.0f}, {620, 340}, {-620, -340}, {620, -340}}) {
        const Color32 c = at(x, y);
        veiled = std::max(veiled, brightness(c));
        EXPECT_NEAR(c.r, expected.r, 3) << "veil at " << x << ", " << y;
        EXPECT_NEAR(c.g, expected.g, 3) << "veil at " << x << ", " << y;
        EXPECT_NEAR(c.b, expected.b, 3) << "veil at " << x << ", " << y;
    }

    // Twelve rays turn round the middle: bright runs round a circle. The rays cover about a third of it, so the
    // line between dark and bright lies halfway to the fifth brightest part, below the banner's gems that the circle
    // crosses.
    const float radius = 340;
    std::vector<int> ring;
    for (int i = 0; i < 720; ++i) {
        const float a = float(i) * std::numbers::pi_v<float> / 360;
        ring.push_back(brightness(at(radius * std::cos(a), 10 + radius * std::sin(a))));
    }
    std::vector<int> sorted = ring;
    std::sort(sorted.begin(), sorted.end());
    const int between = sorted[sorted.size() / 4], bright = (between + sorted[sorted.size() * 4 / 5]) / 2;
    int runs = 0;
    for (size_t i = 0; i < ring.size(); ++i) runs += ring[i] > bright && ring[(i + 1) % ring.size()] <= bright;
    EXPECT_GE(runs, 10) << "rays";
    EXPECT_LE(runs, 16) << "rays";

    // The halo lights the veil between the rays; the banner is blue with golden letters; the plate holds the
    // golden amount.
    EXPECT_GT(between, veiled + 40) << "halo";
    int plate = 0, gold = 0, amount = 0;
    for (int y = 60; y < 180; y += 2) {
        for (int x = -330; x < 330; x += 2) {
            const Color32 c = at(float(x), float(y));
            plate += c.b > c.g + 60;
            gold += c.r > 200 && c.g > 150 && c.b < 140;
        }
    }
    for (int y = -80; y < 0; y += 2)
        for (int x = -300; x < 300; x += 2) amount += at(float(x), float(y)).r > 200 && at(float(x), float(y)).b < 140;
    EXPECT_GT(plate, 2000) << "banner";
    EXPECT_GT(gold, 500) << "banner letters";
    EXPECT_GT(amount, 300) << "amount";

    // The same frame drawn again with the rays given up for their picture's whole quad.
    auto* shape = o.findChild("Overlay/Rays")->getComponent<engine::RadialMesh>();
    ASSERT_TRUE(shape) << "the rays draw their shape";
    shape->setEnabled(false);
    const engine::gfx::Image whole = draw();
    int differ = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const Color32 a = image.at(x, y), b = whole.at(x, y);
            differ += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
    }
    EXPECT_EQ(differ, 0);
}
