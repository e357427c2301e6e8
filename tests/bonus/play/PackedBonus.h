#pragma once
// A mini-game made from its packed template in a world of its own, played frame by frame on a stepped clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bonus/BonusGameInstance.h"
#include "bonus/BonusTypes.h"
#include "core/CoreTypes.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/anim/AnimTypes.h"
#include "engine/app/AppTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/Manifest.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "server/games/bonus/BonusDeals.h"
#include "testkit/LogCapture.h"
#include "ui/WidgetTypes.h"
#include "ui/sound/SoundTypes.h"

namespace bonustest {

namespace fs = std::filesystem;

/// Every packed bundle, opened once for the test program.
inline std::shared_ptr<engine::BundleAssets> packedAssets() {
    static std::shared_ptr<engine::BundleAssets> assets = [] {
        std::shared_ptr<engine::BundleAssets> out;
        const char* packed = std::getenv("MARLOWEN_PACKED");
        if (!packed) return out;
        const fs::path folder = fs::path(packed) / "host" / "Android";
        auto manifestBundle =
            engine::Bundle::openFile(engine::Manifest::kBundleName, folder / engine::Manifest::kBundleName);
        if (!manifestBundle.bundle) return out;
        const auto manifest = engine::Manifest::fromBundle(*manifestBundle.bundle, nullptr);
        if (!manifest) return out;
        out = engine::BundleAssets::create();
        for (const std::string& name : manifest->names())
            if (auto bundle = engine::Bundle::openFile(name, folder / name); bundle.bundle) out->add(bundle.bundle);
        return out;
    }();
    return assets;
}

inline void registerTypes() {
    static const bool once = [] {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerAudioTypes();
        engine::registerUiTypes();
        engine::registerFxTypes();
        engine::registerAnimTypes();
        engine::registerAppTypes();
        core::registerCoreTypes();
        ui::registerWidgetTypes();
        ui::registerSoundTypes();
        Bonus::registerBonusTypes();
        return true;
    }();
    (void)once;
}

/// One mini-game of a packed bundle, its camera and what it ended with.
class PackedBonus {
public:
    struct End {
        int32_t score = 0;
        std::string record;
    };

    explicit PackedBonus(const std::string& bundle, bool help = false) {
        registerTypes();
        core::Preferences::reopen(fs::path(testing::TempDir()) / ("bonus-prefs-" + bundle));
        core::CGameMgr::_instacne()._sysSettingMgr().bShowBonusHelp(help);
        m_assets = packedAssets();
        if (!m_assets) return;
        m_world.setAssetResolver(m_assets);
        m_world.setSceneSource(m_assets);
        m_template = m_assets->templateOf(bundle);
        if (!m_template) return;
        m_camera = &m_world.createObject("GameCamera").addComponent<engine::Camera>();
        m_root = &m_world.instantiate(*m_template, nullptr);
        m_game = m_root->getComponent<Bonus::BonusGameInstance>();
    }

    bool ready() const { return m_game != nullptr; }

    /// Hands the game the packet as the host does, in the frame the object was made.
    void start(const std::vector<uint8_t>& packet) {
        m_game->SetCanvasCamera(m_camera);
        m_game->Init(Bonus::BonusGameInstance::BonusEndCallBack(
            [this](int32_t score, std::string record) { m_end = End{score, std::move(record)}; }));
        m_game->InitialGameData(base::ByteArray(packet));
    }

    /// Steps frames until the game has ended or `seconds` have passed; whether it ended.
    bool runUntilEnd(float seconds) {
        for (int f = 0; f < int(seconds * 30) && !m_end; ++f) m_world.step(false);
        return m_end.has_value();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) m_world.step(false);
    }
    void seconds(float s) { frames(int(s * 30 + 0.5f)); }

    engine::World& world() { return m_world; }
    engine::Object& root() { return *m_root; }
    engine::Camera& camera() { return *m_camera; }
    const std::optional<End>& end() const { return m_end; }
    template <class T>
    T* find(const std::string& path) const {
        engine::Object* o = m_root->findChild(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    engine::Object* object(const std::string& path) const { return m_root->findChild(path); }

private:
    std::shared_ptr<engine::BundleAssets> m_assets;
    std::shared_ptr<engine::Template> m_template;
    engine::World m_world;
    engine::Camera* m_camera = nullptr;
    engine::Object* m_root = nullptr;
    Bonus::BonusGameInstance* m_game = nullptr;
    std::optional<End> m_end;
};

/// Plays `count` packets of `type` as the practice server deals them (seed 2026, the bet of packet n from `betOf`),
/// each in a fresh game of `bundle` left alone: every one must end within `seconds` on the dealt win, and no error
/// may be logged. `check` looks at each game once it has ended.
inline void playDealtPackets(const std::string& bundle, int type, std::function<int32_t(int)> betOf, float seconds,
                             std::function<void(PackedBonus&, const server::games::BonusDeal&, int)> check = {},
                             int count = 200) {
    std::mt19937_64 random(2026);
    const server::games::BonusDeals deals = server::games::standardBonusDeals();
    testkit::LogCapture log;
    for (int n = 0; n < count; ++n) {
        const auto deal = deals.deal(type, betOf(n), random);
        ASSERT_TRUE(deal) << "type " << type << " is not dealt";
        PackedBonus game(bundle);
        ASSERT_TRUE(game.ready()) << "content not packed (./check packs it)";
        game.start(deal->packet);
        ASSERT_TRUE(game.runUntilEnd(seconds)) << bundle << ", packet " << n;
        EXPECT_EQ(game.end()->score, static_cast<int32_t>(deal->win)) << bundle << ", packet " << n;
        if (check) check(game, *deal, n);
    }
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace bonustest
