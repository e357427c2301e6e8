#pragma once
// A screen built from its packed template in a world of its own, stepped a frame at a time. Header only, as
// PackedBundles.h: only the programs that build on the interface kit need its libraries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/registry/CGameMgr.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTypes.h"
#include "testkit/PackedBundles.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/sound/SoundTypes.h"

namespace testkit {

/// The engine's and the interface kit's component types, which every packed screen is made of.
inline void registerScreenTypes() {
    engine::registerSceneTypes();
    engine::registerGfxTypes();
    engine::registerUiTypes();
    engine::registerAnimTypes();
    engine::registerAudioTypes();
    engine::registerFxTypes();
    ui::registerWidgetTypes();
    ui::registerDialogTypes();
    ui::registerSoundTypes();
}

/// A fixture for a screen of the packed content: the engine's and the interface kit's types, and those of the
/// screen's own layer (`registerLayer`), are registered once; each test starts and ends with no dialog and no game.
template <void (*registerLayer)()>
class PackedScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerScreenTypes();
        registerLayer();
    }
    void SetUp() override {
        ASSERT_NE(std::getenv("MARLOWEN_PACKED"), nullptr) << "MARLOWEN_PACKED is not set (./check sets it)";
        ui::DialogMgr::DoDestroy();
        core::CGameMgr::_instacne().clear();
    }
    void TearDown() override {
        ui::DialogMgr::DoDestroy();
        core::CGameMgr::_instacne().clear();
    }

    /// Reads the packed bundles `names` (a fresh set each call).
    void useBundles(std::initializer_list<const char*> names) {
        assets = engine::BundleAssets::create();
        for (const char* name : names)
            if (auto bundle = openPacked(name)) assets->add(bundle);
    }
    /// Builds the template `name` of the bundles read, steps `steps` frames and keeps it as `root`.
    engine::Object& show(const std::string& name, int steps = 2) {
        auto made = assets ? assets->templateOf(name) : nullptr;
        if (!made) throw std::runtime_error("no template " + name);
        root = &world.instantiate(*made);
        frames(steps);
        return *root;
    }
    /// `n` frames of a thirtieth of a second each.
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    /// The object at `path` below `root`; a missing one fails the test where it is asked for.
    engine::Object& at(const std::string& path) {
        engine::Object* found = root ? root->findChild(path) : nullptr;
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    static void click(engine::Object& button) { EXPECT_TRUE(button.getComponent<engine::Button>()->click()); }

    std::shared_ptr<engine::BundleAssets> assets;  // declared first: the world's objects go before their pictures
    engine::World world;
    engine::Object* root = nullptr;
};

}  // namespace testkit
