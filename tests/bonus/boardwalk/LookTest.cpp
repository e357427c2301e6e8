// The board walk drawn from its packed screen at its start, with the wheel turning, mid-walk, over the reward and at
// the win: every moment is a lit, many-coloured picture. MARLOWEN_BOARDWALK_SHOTS=folder keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "bonus/05/CRichGame.h"
#include "bonus/BonusTypes.h"
#include "bonus/common/rules/BonusPacket.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/app/AppTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Window.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/StandardFonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiTypes.h"
#include "ui/WidgetTypes.h"

namespace {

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

}  // namespace

TEST(BoardWalkLook, EveryMomentOfAWalkIsARichPicture) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    if (!packed) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // One window for the program: a repeated run draws in the one it opened first.
    if (!windowSlot()) windowSlot() = engine::gfx::Window::open({}, &error);
    ASSERT_TRUE(windowSlot()) << error;
    engine::registerSceneTypes();
    engine::registerGfxTypes();
    engine::registerAudioTypes();
    engine::registerUiTypes();
    engine::registerFxTypes();
    engine::registerAnimTypes();
    engine::registerAppTypes();
    ui::registerWidgetTypes();
    Bonus::registerBonusTypes();
    auto library = std::make_shared<engine::text::FontLibrary>();
    const std::filesystem::path fonts[] = {std::filesystem::path(packed) / "app" / "fonts"};
    engine::text::loadStandardFonts(*library, fonts);
    engine::UiFonts::setLibrary(library);
    auto& settings = core::CGameMgr::_instacne()._sysSettingMgr();
    const bool helpShown = settings.bShowBonusHelp();
    settings.bShowBonusHelp(false);
    // What the test set is given back however it ends.
    const std::shared_ptr<void> restore(nullptr, [&settings, helpShown](void*) {
        settings.bShowBonusHelp(helpShown);
        engine::UiFonts::setLibrary(nullptr);
    });

    auto assets = engine::BundleAssets::create();
    for (const char* name : {"kit", "prebonus05"}) {
        auto opened = engine::Bundle::openFile(name, std::filesystem::path(packed) / "host" / "Android" / name);
        ASSERT_TRUE(opened.bundle) << opened.error;
        assets->add(opened.bundle);
    }
    engine::World world;
    engine::addRenderPass(world);
    auto target = engine::gfx::RenderTexture::create({1280, 720});
    auto& camera = world.createObject("Camera").addComponent<engine::Camera>();
    camera.transform().setPosition({0, 0, -10});
    camera.setTargetTexture(target);
    engine::Object& root = world.instantiate(*assets->templateOf("prebonus05"));
    auto& game = *root.getComponent<BonusGame05::CRichGame>();
    bool ended = false;
    game.SetCanvasCamera(&camera);
    game.Init(Bonus::BonusGameInstance::BonusEndCallBack([&](int32_t, std::string) { ended = true; }));
    const uint8_t steps[] = {0, 3, 4};  // Board 0: cell 3 adds 3, cell 7 multiplies by 5.
    game.InitialGameData(base::ByteArray(Bonus::BonusPacket::write(5, 100, 1500, steps)));

    const char* shots = std::getenv("MARLOWEN_BOARDWALK_SHOTS");
    int shown = 0;
    const auto shoot = [&](float at, const char* name) {
        while (world.clock().time() + 1e-3 < at && !ended) world.step(false);
        world.step(true);
        const engine::gfx::Image image = windowSlot()->renderer().readPixels(target.get());
        if (shots) image.savePng((std::filesystem::path(shots) / (std::string(name) + ".png")).string());
        std::set<uint32_t> colours;
        for (int y = 0; y < image.height(); y += 8)
            for (int x = 0; x < image.width(); x += 8) {
                const auto p = image.at(x, y);
                colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4));
            }
        EXPECT_GT(colours.size(), 60u) << name;
        ++shown;
    };
    // The flag from 0 s to about 2.6 s, the labels and the wheel, 6 s of waiting, then the spin at about 9.4 s.
    shoot(1.2f, "1-flag");
    shoot(4.5f, "2-wheel-open");
    shoot(9.9f, "3-wheel-turning");
    shoot(12.6f, "4-walking");
    shoot(14.6f, "5-reward");
    shoot(16.4f, "6-star");
    shoot(17.6f, "7-score");
    shoot(45.0f, "8-win");
    EXPECT_EQ(shown, 8);
}
