#pragma once
// A stepped world that mixes sound as the game does: the game's mixer, a listener on the main camera, a fresh sound
// service and music player, and a home folder of its own for the stored switches. Header only: for test programs
// that link the interface layer (the sound service's tests, the mini-games' sound sets).
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/Preferences.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/Hooks.h"
#include "ui/sound/MusicPlayer.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/sound/SoundTypes.h"

namespace testkit {

// The game's mixer as the shared resources describe it, with a quick duck attack.
inline constexpr const char* kGameMixer = R"({"type": "engine::AudioMixerAsset", "fields": {"groups": [
    {"name": "Master"},
    {"name": "MusicOutput", "parent": "Master",
     "duck": {"threshold": -40, "ratio": 4, "depth": 80, "attack": 0.001, "release": 0.3}},
    {"name": "SoundOutput", "parent": "Master"},
    {"name": "SoundDuckSend", "parent": "Master", "send": {"to": "MusicOutput", "level": -80}}],
  "parameters": [
    {"name": "MusicVolume", "group": "MusicOutput"}, {"name": "SoundVolume", "group": "SoundOutput"},
    {"name": "SoundVolumeDuck", "group": "SoundDuckSend"},
    {"name": "DuckSendLevel", "group": "SoundDuckSend", "target": "SendLevel"}]}})";

class SoundRig : public ::testing::Test {
public:
    /// A mono clip holding one level for its whole length.
    static std::shared_ptr<engine::AudioClip> level(const std::string& name, float value, double seconds = 4.0) {
        return engine::AudioClip::fromSamples(name, 48000, 1, std::vector<float>(size_t(seconds * 48000), value)).clip;
    }

protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerAudioTypes();
        ui::registerSoundTypes();
    }
    void SetUp() override {
        home = std::filesystem::temp_directory_path() / ("marlowen-sound-rig-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        engine::platform::Paths::setHome(home);
        core::Preferences::reopen();
        ui::SoundPlayer::reset();
        ui::MusicPlayer::reset();
        auto made = engine::AudioMixer::parse("GameAudioMixer", kGameMixer);
        ASSERT_TRUE(made.mixer) << made.error;
        mixer = made.mixer;
        audio.addMixer(mixer);
        audio.attach(world);
        camera = &world.createObject("Main Camera");
        ui::hooks().mainCamera.connect([this] { return camera; });
    }
    void TearDown() override {
        ui::hooks() = {};
        ui::SoundPlayer::reset();
        ui::MusicPlayer::reset();
        core::Preferences::reopen();
        engine::platform::Paths::clearHome();
        std::filesystem::remove_all(home);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    void seconds(float s) { frames(static_cast<int>(s * 30 + 0.5f)); }
    /// The left sample at the end of the last frame's mix.
    float heard() const { return audio.lastMix().empty() ? 0.0f : audio.lastMix()[audio.lastMix().size() - 2]; }
    std::filesystem::path home;
    engine::AudioSystem audio{{.openDevice = false}};
    engine::World world;
    std::shared_ptr<engine::AudioMixer> mixer;
    engine::Object* camera = nullptr;
};

}  // namespace testkit
