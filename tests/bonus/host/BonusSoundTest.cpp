// A mini-game's sound set: clips by name (the first of a repeated name), one player kept a name for stop and pause,
// and a stop that leaves alone a pooled player that has gone on to another sound.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>

#include "bonus/BonusSoundMgr.h"
#include "bonus/BonusTypes.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "ui/Hooks.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/sound/MusicPlayer.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/sound/SoundTypes.h"

namespace {

namespace fs = std::filesystem;

// The game's mixer as the shared resources describe it.
constexpr const char* kMixer = R"({"type": "engine::AudioMixerAsset", "fields": {"groups": [
    {"name": "Master"},
    {"name": "MusicOutput", "parent": "Master",
     "duck": {"threshold": -40, "ratio": 4, "depth": 80, "attack": 0.001, "release": 0.3}},
    {"name": "SoundOutput", "parent": "Master"},
    {"name": "SoundDuckSend", "parent": "Master", "send": {"to": "MusicOutput", "level": -80}}],
  "parameters": [
    {"name": "MusicVolume", "group": "MusicOutput"}, {"name": "SoundVolume", "group": "SoundOutput"},
    {"name": "SoundVolumeDuck", "group": "SoundDuckSend"},
    {"name": "DuckSendLevel", "group": "SoundDuckSend", "target": "SendLevel"}]}})";

std::shared_ptr<engine::AudioClip> tone(const std::string& name, double seconds) {
    return engine::AudioClip::fromSamples(name, 48000, 1, std::vector<float>(size_t(seconds * 48000), 0.25f)).clip;
}

/// The set's clips: "first:ngWin" and "second:ngWin" share a name, as two clips of one list may.
class Clips : public engine::AssetResolver {
public:
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override {
        if (kind.name != "sounds") return nullptr;
        const auto it = clips.find(name.text());
        return it == clips.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips = {{"first:ngWin", tone("win-1", 2.0)},
                                                                       {"second:ngWin", tone("win-2", 5.0)},
                                                                       {"test:ngTick", tone("tick", 0.2)},
                                                                       {"test:ngRoll", tone("roll", 3.0)}};
};

class BonusSound : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerAudioTypes();
        ui::registerSoundTypes();
        Bonus::registerBonusTypes();
    }
    void SetUp() override {
        home = fs::temp_directory_path() / ("marlowen-bonus-sound-" + std::to_string(::getpid()));
        fs::remove_all(home);
        engine::platform::Paths::setHome(home);
        core::Preferences::reopen();
        core::CGameMgr::_instacne()._sysSettingMgr()._soundSwitch(true);
        ui::SoundPlayer::reset();
        ui::MusicPlayer::reset();
        auto made = engine::AudioMixer::parse("GameAudioMixer", kMixer);
        ASSERT_TRUE(made.mixer) << made.error;
        audio.addMixer(made.mixer);
        audio.attach(world);
        camera = &world.createObject("Main Camera");
        ui::hooks().mainCamera.connect([this] { return camera; });
        static const char* json = R"({"kind": "template", "name": "Sounds", "root": {"name": "Sounds",
            "components": [{"type": "Bonus::BonusSoundMgr", "fields": {
                "m_audioClipArySound": ["first:ngWin", "second:ngWin", "ngTick", "ngRoll"]}}]}})";
        m_template = std::make_shared<engine::Template>(engine::Document::parse(json, "test"), resolver);
        sounds = world.instantiate(*m_template, nullptr).getComponent<Bonus::BonusSoundMgr>();
        world.step(false);
    }
    void TearDown() override {
        ui::hooks() = {};
        ui::SoundPlayer::reset();
        ui::MusicPlayer::reset();
        core::Preferences::reopen();
        engine::platform::Paths::clearHome();
        fs::remove_all(home);
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5f); ++i) world.step(false);
    }

    fs::path home;
    engine::AudioSystem audio{{.openDevice = false}};
    engine::World world;
    engine::Object* camera = nullptr;
    std::shared_ptr<Clips> resolver = std::make_shared<Clips>();
    std::shared_ptr<engine::Template> m_template;
    Bonus::BonusSoundMgr* sounds = nullptr;
};

}  // namespace

TEST_F(BonusSound, NamesFindTheirFirstClipAndUnknownNamesDoNothing) {
    EXPECT_NEAR(sounds->getSoundLength("ngWin"), 2.0f, 0.01f) << "the first clip of a repeated name stays";
    EXPECT_EQ(sounds->getSoundLength("ngNone"), 0.0f);
    sounds->playSound("ngNone");
    sounds->stopSound("ngNone");
    EXPECT_EQ(sounds->player("ngNone"), nullptr);
    sounds->playSound("ngWin");
    ASSERT_NE(sounds->player("ngWin"), nullptr);
    EXPECT_EQ(sounds->player("ngWin")->clip()->name(), "win-1");
}

TEST_F(BonusSound, ASoundStartedWhileAllArePausedWaitsForTheOthers) {
    sounds->playSound("ngRoll", true);
    sounds->pauseAllSound();
    EXPECT_TRUE(sounds->player("ngRoll")->IsPaused());
    sounds->playSound("ngWin");
    const ui::AudioPlayerPtr win = sounds->player("ngWin");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->IsPaused()) << "started paused";
    seconds(3);
    sounds->unPauseAllSound();
    EXPECT_TRUE(win->isPlaying());
    EXPECT_TRUE(sounds->player("ngRoll")->isPlaying());
    EXPECT_FALSE(sounds->m_bPausedAll());
}

TEST_F(BonusSound, StoppingASoundWhosePlayerServesAnotherLeavesThatOneAlone) {
    sounds->playSound("ngTick");
    const ui::AudioPlayerPtr tick = sounds->player("ngTick");
    ASSERT_NE(tick, nullptr);
    seconds(0.5f);  // the tick is over; its pooled player is free again
    ASSERT_FALSE(tick->isPlaying());
    const ui::AudioPlayerPtr other = ui::SoundPlayer::PlaySound(tone("other", 3.0));
    ASSERT_EQ(other, tick) << "the pool hands out the free player again";
    sounds->stopSound("ngTick");
    EXPECT_TRUE(other->isPlaying()) << "the other sound plays on";
    EXPECT_EQ(sounds->player("ngTick"), nullptr);

    sounds->playSound("ngRoll", true);
    const ui::AudioPlayerPtr roll = sounds->player("ngRoll");
    ASSERT_NE(roll, nullptr);
    sounds->stopSound("ngRoll");
    EXPECT_FALSE(roll->isPlaying()) << "a player still on its own sound stops";
}
