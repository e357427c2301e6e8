/*
 * Checks the AudioSource component inside a running World: loaded from content, switched on and
 * off, destroyed, and used from code. Fields come in as JSON through a template, the clip name
 * goes through Sounds to the asset kind's loader, and the source then plays on a channel of the
 * AudioSystem. Once the system is attached to the world, world.step() is what moves the sound on,
 * and the tests read the result from lastMix. The last test runs the other way round, with a
 * source that plays before there is any system.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "OggWriter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr const char* kMixer = R"({"type": "engine::AudioMixerAsset", "fields": {
  "groups": [{"name": "Master"}, {"name": "SoundOutput", "parent": "Master"}],
  "parameters": [{"name": "SoundVolume", "group": "SoundOutput"}]}})";

// Serves "sounds" from Ogg bytes through the kind's own loader, as bundles do.
class Sounds : public engine::AssetResolver {
public:
    // Every name resolves to these same bytes, and they are read when the loader asks for them, so
    // a test can swap them before it instantiates.
    std::string ogg;
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override {
        engine::AssetRequest request{
            kind.name, name, nullptr, "sounds/" + name.name + ".ogg", [this](std::string_view) { return ogg; }, this};
        return kind.loader(request);
    }
};

// Registers the types first, since documents name them, and adds the mixer before any source is
// made, so that an output such as "GameAudioMixer/SoundOutput" can be found. Each test gets its
// own world, system and sounds.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerSceneTypes();
        engine::registerAudioTypes();
        audio.addMixer(engine::AudioMixer::parse("GameAudioMixer", kMixer).mixer);
        audio.attach(world);
        const auto tone = std::vector<float>(48000, 0.5f);  // 1 s of a steady level: survives the codec closely
        auto bytes = testing_audio::encodeOgg(tone, 48000, 1);
        sounds->ogg.assign(bytes.begin(), bytes.end());
    }
    AudioSource& instantiate(const std::string& fields) {
        // `fields` is pasted in as it is and so must be a whole JSON object. The template lives
        // only for this call; the source returned belongs to the world and is valid until its
        // object is destroyed.
        auto document = engine::Document::parse(
            R"({"kind": "template", "name": "Speaker", "root": {"name": "Speaker", "components": [
                {"type": "engine::AudioSource", "fields": )" +
                fields + "}]}}",
            "sfx");
        engine::Template speaker(document, sounds);
        return *world.instantiate(speaker).getComponent<AudioSource>();
    }
    // Gives 0 while nothing has been mixed; otherwise the left sample of the last stereo frame.
    float left() const { return audio.lastMix().empty() ? 0.0f : audio.lastMix()[audio.lastMix().size() - 2]; }

    engine::AudioSystem audio{{.openDevice = false}};
    // Members are destroyed in reverse order, so the world and its sources go before the system
    // that mixes them.
    engine::World world;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
};

TEST_F(AudioSourceTest, ContentSetsClipGroupAndLevelsAndPlaysOnAwake) {
    AudioSource& source =
        instantiate(R"({"clip": "beep", "output": "GameAudioMixer/SoundOutput", "loop": true, "volume": 0.5})");
    EXPECT_EQ(source.clipName(), "beep");
    EXPECT_DOUBLE_EQ(source.clipLength(), 1.0);
    EXPECT_EQ(source.output().name(), "SoundOutput");
    EXPECT_TRUE(source.isPlaying());
    world.step();  // the first frame has no length
    for (int i = 0; i < 45; ++i) world.step();
    EXPECT_NEAR(source.time(), 0.5, 1e-6);  // 45 frames of 1/30 s, once round the loop
    // 0.5 in the clip times the volume of 0.5. The margin allows for the codec's loss; -6.02 dB on
    // the group then halves the level again.
    EXPECT_NEAR(left(), 0.25f, 0.01f);
    audio.mixer("GameAudioMixer")->setFloat("SoundVolume", -6.0206f);
    world.step();
    EXPECT_NEAR(left(), 0.125f, 0.005f);
}

TEST_F(AudioSourceTest, DisableStopsEnableReplaysDestroyLeavesTheMix) {
    AudioSource& source = instantiate(R"({"clip": "beep", "loop": true})");
    world.step();
    world.step();
    // call() finds the method by name and says whether there was one.
    EXPECT_TRUE(source.call("Pause"));
    EXPECT_FALSE(source.isPlaying());
    source.call("UnPause");
    world.step();
    EXPECT_NEAR(left(), 0.5f, 0.02f);
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);
    // The content does not mention play on awake, so it is on, and enabling the source starts it
    // from the beginning. With it off, the object going inactive and active again leaves the
    // source stopped.
    source.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    source.setPlayOnAwake(false);
    source.object().setActive(false);
    source.object().setActive(true);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    world.step();
    EXPECT_GT(left(), 0.4f);
    world.destroy(source.object());
    world.step();  // destroyed at the end of this frame
    world.step();
    EXPECT_EQ(left(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotsAndClipsSetByCode) {
    engine::Object& object = world.createObject("Coins");
    AudioSource& source = object.addComponent<AudioSource>();
    EXPECT_FALSE(source.isPlaying());  // no clip: nothing to play on awake
    auto clip = AudioClip::fromSamples("Getcoin", 48000, 1, std::vector<float>(4800, 0.25f)).clip;
    source.playOneShot(clip);
    source.playOneShot(clip, 2.0f);
    world.step();
    world.step();
    // 0.25 plus 0.25 * 2. The first step has no length, so only one frame of the 0.1 s clip has
    // been mixed and both shots still sound. These samples never went through the codec, hence the
    // tight bound.
    EXPECT_NEAR(left(), 0.75f, 1e-6f);
    source.setClip(clip);
    EXPECT_EQ(source.clipName(), "Getcoin");
    source.playDelayed(0.05);
    // Five steps are 0.167 s, just over the 0.15 s of wait and sound.
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_FALSE(source.isPlaying());  // 0.05 s wait and 0.1 s of sound are over
}

TEST_F(AudioSourceTest, ACorruptSoundFailsItsLoadWithItsName) {
    sounds->ogg = "not a sound at all";
    testkit::LogCapture log;
    try {
        instantiate(R"({"clip": "broken"})");
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        // The loader's failure comes out of instantiate as an exception that carries the clip's
        // name, so a bad sound can be traced to its content.
        EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
    }
}

TEST(AudioSourceWithoutSystem, KeepsItsStateAndPlaysOnceASystemComes) {
    engine::registerSceneTypes();
    engine::registerAudioTypes();
    engine::World world;
    AudioSource& source = world.createObject("Early").addComponent<AudioSource>();
    source.setClip(AudioClip::fromSamples("loop", 48000, 1, std::vector<float>(48000, 0.5f)).clip);
    source.setLoop(true);
    source.play();
    world.step();
    world.step();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0);  // nothing mixes yet
    engine::AudioSystem audio({.openDevice = false});
    audio.attach(world);
    EXPECT_TRUE(source.channel().mixed());
    // The world has already had its first step, the one without length, so all three count: 3/30 s
    // is 0.1.
    for (int i = 0; i < 3; ++i) world.step();
    EXPECT_NEAR(source.time(), 0.1, 1e-6);
    EXPECT_NEAR(audio.lastMix()[0], 0.5f, 1e-6f);
}

}  // namespace
