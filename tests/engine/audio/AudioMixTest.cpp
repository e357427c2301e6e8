/*
 * Checks the audio path from channel through mixer group to the mixed block, and the clock that
 * moves with it. Constant-level clips stand in for sounds, so a volume, a send or a duck can be
 * read straight from one sample. Time passes only through AudioSystem::update, which mixes the
 * seconds it is given; a change to a channel or a mixer parameter is therefore heard in the next
 * update. Most of the tests share the Mix fixture, while those for ducking over time, broken
 * mixers and the device build what they need themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "testkit/LogCapture.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSystem;

constexpr int kRate = 48000;
constexpr double kFrame = 1.0 / 30;  // one game frame: 1600 mixed frames

// A clip that holds `left` and `right` for `seconds`: the mix of constants is exact, so levels read off directly.
std::shared_ptr<AudioClip> level(float left, float right, double seconds, int rate = kRate) {
    // The samples are interleaved stereo, so each pass adds one frame. A lower rate keeps the
    // duration and shortens the list: one second at 24000 is 24000 frames, not 48000.
    std::vector<float> samples;
    for (int i = 0; i < int(seconds * rate); ++i) samples.insert(samples.end(), {left, right});
    return AudioClip::fromSamples("level", rate, 2, samples).clip;
}

// The game's mixer as content describes it, with instant ducking so that levels settle within one block.
constexpr const char* kGameMixer = R"({"type": "engine::AudioMixerAsset", "fields": {
  "groups": [
    {"name": "Master"},
    {"name": "MusicOutput", "parent": "Master",
     "duck": {"threshold": -40, "ratio": 4, "depth": 80, "attack": 0, "release": 0}},
    {"name": "SoundOutput", "parent": "Master"},
    {"name": "SoundDuckSend", "parent": "Master", "send": {"to": "MusicOutput", "level": -80}}
  ],
  "parameters": [
    {"name": "MusicVolume", "group": "MusicOutput"},
    {"name": "SoundVolume", "group": "SoundOutput"},
    {"name": "SoundVolumeDuck", "group": "SoundDuckSend"},
    {"name": "DuckSendLevel", "group": "SoundDuckSend", "target": "SendLevel"}
  ]}})";

// Gives each test a fresh silent system with the game's mixer added, so parameters set by one test
// do not reach the next. If the mixer fails to parse, the fatal assertion in SetUp keeps the test
// body from running on a null mixer.
struct Mix : ::testing::Test {
    AudioSystem audio{{.openDevice = false}};
    std::shared_ptr<AudioMixer> mixer;

    void SetUp() override {
        auto created = AudioMixer::parse("GameAudioMixer", kGameMixer);
        ASSERT_TRUE(created) << created.error;
        mixer = created.mixer;
        audio.addMixer(mixer);
    }
    std::shared_ptr<engine::AudioChannel> channel(std::shared_ptr<AudioClip> clip, const char* group = nullptr) {
        auto c = audio.createChannel();
        c->setClip(std::move(clip));
        // Without a group name the output stays as createChannel made it, and the channel plays
        // past the mixer.
        if (group) c->output = mixer->group(group);
        return c;
    }
    // The last stereo frame of one game frame of mix.
    std::pair<float, float> frame() {
        auto mix = audio.update(kFrame);
        // One game frame is 1600 stereo frames, so these are samples 3198 and 3199. Reading the
        // end of the block leaves room for a duck to settle inside it.
        return {mix[mix.size() - 2], mix.back()};
    }
};

TEST(Decibels, ConvertBothWays) {
    struct Case {
        float db, gain;
    } cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
    for (auto [db, gain] : cases) {
        EXPECT_NEAR(engine::dbToGain(db), gain, 1e-5f) << db;
        // The way back is checked only for gains above 0: everything at or below -80 dB becomes
        // the same zero gain, so -120 could not be recovered.
        if (gain > 0) EXPECT_NEAR(engine::gainToDb(gain), db, 1e-3f) << gain;
    }
    EXPECT_EQ(engine::dbToGain(NAN), 0.0f);
    // Silence maps to the floor of -80 dB and not to minus infinity, which keeps later sums in
    // decibels finite.
    EXPECT_EQ(engine::gainToDb(0.0f), -80.0f);
    EXPECT_EQ(engine::clampDb(12.0f), 0.0f);
    EXPECT_EQ(engine::clampDb(-300.0f), -80.0f);
}

TEST_F(Mix, ChannelVolumeAndGroupVolumeScaleTheToneExactly) {
    auto music = channel(level(0.5f, -0.5f, 2.0), "MusicOutput");
    music->volume = 0.5f;
    music->play();
    // 0.5 times 0.5 is exact in binary, so equality can be asked for; the -20 dB step below needs
    // a tolerance because 0.1 is not.
    EXPECT_EQ(frame(), std::make_pair(0.25f, -0.25f));
    EXPECT_TRUE(mixer->setFloat("MusicVolume", -20.0f));
    auto [l, r] = frame();
    EXPECT_NEAR(l, 0.025f, 1e-7f);
    EXPECT_NEAR(r, -0.025f, 1e-7f);
    mixer->setFloat("MusicVolume", -80.0f);
    EXPECT_EQ(frame(), std::make_pair(0.0f, 0.0f));
    // The group is still at -80 dB here, so hearing 0.25 again shows that the channel really goes
    // round it.
    music->output = {};  // the direct output ignores the mixer
    EXPECT_EQ(frame(), std::make_pair(0.25f, -0.25f));
    music->mute = true;
    EXPECT_EQ(frame(), std::make_pair(0.0f, 0.0f));
}

TEST_F(Mix, DuckSendLowersTheMusicWhileTheSoundPlays) {
    // Music on the left, the ducking sound on the right, so each can be read alone.
    auto music = channel(level(0.5f, 0.0f, 5.0), "MusicOutput");
    auto sound = channel(level(0.0f, 0.5f, 0.5), "SoundDuckSend");
    music->play();
    sound->play();
    EXPECT_EQ(frame(), std::make_pair(0.5f, 0.5f));  // send level -80 dB: no ducking

    // Starts the 0.5 s sound again from the beginning, so that it lasts through the next 15 game
    // frames.
    sound->stop();
    sound->play();
    mixer->setFloat("DuckSendLevel", 0.0f);
    // The send carries 0.5 (-6.02 dB), 33.98 dB over the threshold; ratio 4 lowers the music by 25.48 dB.
    auto [l, r] = frame();
    // The reduction is 33.98 * (1 - 1/4) = 25.485 dB, under the depth of 80 that would cap it, and
    // 10^(-25.485/20) is the gain 0.05318.
    EXPECT_NEAR(l, 0.5f * 0.05318f, 1e-4f);
    // The send is a copy: the sound still reaches Master at its full level, and only the music is
    // lowered.
    EXPECT_EQ(r, 0.5f);
    // Groups are numbered in the order they are listed, so 1 is MusicOutput, after Master.
    EXPECT_NEAR(mixer->duckReductionDb(1), 25.485f, 1e-2f);

    // Muting the sound group also silences what it sends: the music comes back.
    mixer->setFloat("SoundVolumeDuck", -80.0f);
    EXPECT_EQ(frame(), std::make_pair(0.5f, 0.0f));
    mixer->setFloat("SoundVolumeDuck", 0.0f);
    frame();
    // With the three frames read since the restart this makes 23, well past the 15 that the sound
    // lasts.
    for (int i = 0; i < 20; ++i) frame();  // the 0.5 s sound ends
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(frame(), std::make_pair(0.5f, 0.0f));
}

TEST(AudioMixerDuck, AttackAndReleaseFollowTheSoundOverTime) {
    // The sound at -6.02 dB is 33.98 dB over the threshold, and a ratio of 1000 asks for nearly
    // all of that as reduction. The depth caps it at 20 dB, so the target is a round number and
    // the two time constants can be checked against it.
    auto created = AudioMixer::create({"m",
                                       {{"Master"},
                                        {"Music", "Master", 0.0f, AudioMixer::Duck{-40.0f, 1000.0f, 20.0f, 0.1f, 0.5f}},
                                        {"Send", "Master", 0.0f, std::nullopt, AudioMixer::Send{"Music", 0.0f}}},
                                       {}});
    ASSERT_TRUE(created) << created.error;
    AudioSystem audio({.openDevice = false});
    audio.addMixer(created.mixer);
    auto sound = audio.createChannel();
    sound->setClip(level(0.5f, 0.5f, 1.0));
    sound->output = created.mixer->group("Send");
    sound->play();
    audio.update(0.1);  // one attack time: 63 % of the 20 dB depth
    EXPECT_NEAR(created.mixer->duckReductionDb(1), 20.0f * 0.632f, 0.3f);
    // Completes the sound's one second. Ten attack times have passed, which leaves e^-10 of the 20
    // dB, less than 0.001 dB, still to go.
    audio.update(0.9);
    EXPECT_NEAR(created.mixer->duckReductionDb(1), 20.0f, 0.01f);
    audio.update(0.5);  // the sound ended; one release time later 37 % remains
    EXPECT_NEAR(created.mixer->duckReductionDb(1), 20.0f * 0.368f, 0.3f);
}

TEST(AudioMixerConfig, RejectsBrokenMixersAndClampsParameters) {
    // Group lists of broken mixers, and the parameters that go with them.
    struct Case {
        // The cases in order: no groups, an unknown parent, a name used twice, a group that is its
        // own parent, a send to a group without a duck, a circle of parent and send, a ratio below
        // 1, a volume that is no number, an unknown field, then parameters with an unknown group,
        // an unknown target, and a send level on a group that sends nothing.
        const char* groups;
        const char* parameters;
    } broken[] = {
        {"[]", "[]"},
        {R"([{"name": "A"}, {"name": "B", "parent": "C"}])", "[]"},
        {R"([{"name": "A"}, {"name": "A", "parent": "A"}])", "[]"},
        {R"([{"name": "A", "parent": "A"}])", "[]"},
        {R"([{"name": "A"}, {"name": "B", "parent": "A", "send": {"to": "A"}}])", "[]"},
        // The ducked group is inside the group that sends to it: each would have to run first.
        {R"([{"name": "A"}, {"name": "S", "parent": "A", "send": {"to": "T"}},
             {"name": "T", "parent": "S", "duck": {}}])",
         "[]"},
        {R"([{"name": "A", "duck": {"ratio": 0.5}}])", "[]"},
        {R"([{"name": "A", "volume": "loud"}])", "[]"},
        {R"([{"name": "A", "pan": 0}])", "[]"},
        {R"([{"name": "A"}])", R"([{"name": "V", "group": "B"}])"},
        {R"([{"name": "A"}])", R"([{"name": "V", "group": "A", "target": "Pan"}])"},
        {R"([{"name": "A"}])", R"([{"name": "V", "group": "A", "target": "SendLevel"}])"},
    };
    for (auto [groups, parameters] : broken) {
        // The wrapper around the two lists is well formed, so a refusal comes from the lists
        // themselves.
        const std::string json = std::string(R"({"type": "engine::AudioMixerAsset", "fields": {"groups": )") + groups +
                                 R"(, "parameters": )" + parameters + "}}";
        auto created = AudioMixer::parse("m", json);
        EXPECT_FALSE(created) << json;
        // rfind with position 0 matches only at the very start: the message must open with the
        // name the mixer was parsed under.
        EXPECT_EQ(created.error.rfind("m: ", 0), 0u) << created.error;
    }
    EXPECT_FALSE(AudioMixer::parse("m", "not json"));
    // Well-formed JSON is not enough; the type must be the mixer's own.
    EXPECT_FALSE(AudioMixer::parse("m", R"({"type": "engine::AudioSource", "fields": {}})"));

    auto mixer = AudioMixer::parse("GameAudioMixer", kGameMixer).mixer;
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->name(), "GameAudioMixer");
    EXPECT_FALSE(mixer->setFloat("Nope", 0.0f));
    EXPECT_EQ(mixer->getFloat("Nope"), std::nullopt);
    mixer->setFloat("SoundVolume", -100.0f);
    // Values outside -80 to 0 are stored clamped and not refused, so reading back gives the limit.
    EXPECT_EQ(mixer->getFloat("SoundVolume"), -80.0f);
    mixer->setFloat("SoundVolume", 6.0f);
    EXPECT_EQ(mixer->getFloat("SoundVolume"), 0.0f);
    // A parameter nobody has set reads the value its group or send has in the content.
    EXPECT_EQ(mixer->getFloat("DuckSendLevel"), -80.0f);
    EXPECT_EQ(mixer->group("SoundOutput").name(), "SoundOutput");
    EXPECT_FALSE(mixer->group("Other"));
    // The last part of the path needs to match only part of a name: "Sound" finds two groups under
    // Master, in the order they are listed, and leaves out MusicOutput.
    auto found = mixer->findMatchingGroups("Master/Sound");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name(), "SoundOutput");
    EXPECT_EQ(found[1].name(), "SoundDuckSend");
}

TEST_F(Mix, PositionFollowsTheGameClockThroughPauseSeekAndEnd) {
    auto c = channel(level(0.25f, 0.25f, 1.0));
    EXPECT_EQ(c->clipName(), "level");
    EXPECT_DOUBLE_EQ(c->clipLength(), 1.0);
    c->play();
    for (int i = 0; i < 9; ++i) audio.update(kFrame);
    // Nine updates of 1600 frames are 14400 frames, and 14400 / 48000 is 0.3.
    EXPECT_DOUBLE_EQ(c->time(), 0.3);
    c->pause();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(frame(), std::make_pair(0.0f, 0.0f));
    EXPECT_DOUBLE_EQ(c->time(), 0.3);
    c->unPause();
    EXPECT_EQ(frame(), std::make_pair(0.25f, 0.25f));
    EXPECT_NEAR(c->time(), 0.3 + kFrame, 1e-12);
    c->setTime(0.9);
    audio.update(0.05);
    EXPECT_NEAR(c->time(), 0.95, 1e-12);
    audio.update(0.1);  // runs off the end: stopped, back at 0, silent for the rest of the block
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->time(), 0.0);
    c->setTime(5.0);
    // A position past the end is clamped to the clip's length. This works on a stopped channel
    // too, which is why the position goes back to 0 before the loop is tried.
    EXPECT_DOUBLE_EQ(c->time(), 1.0);
    c->loop = true;
    c->setTime(0.0);
    c->play();
    audio.update(1.0);
    EXPECT_EQ(c->time(), 0.0);  // round the loop
    audio.update(0.25);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_NEAR(c->time(), 0.25, 1e-9);
    c->play();  // already playing: from the start again
    EXPECT_EQ(c->time(), 0.0);
    c->stop();
    EXPECT_EQ(c->time(), 0.0);
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(Mix, DelayedPlayWaitsOnTheMixClock) {
    auto c = channel(level(0.25f, 0.25f, 1.0));
    c->play(uint64_t(1000));  // frames at 48 kHz
    EXPECT_TRUE(c->isPlaying());
    auto mix = audio.update(kFrame);
    // The mix is interleaved, so index 2 * n is the left sample of frame n: 999 is the last silent
    // frame and 1000 the first that sounds.
    EXPECT_EQ(mix[2 * 999], 0.0f);
    EXPECT_EQ(mix[2 * 1000], 0.25f);
    c->stop();
    c->playDelayed(0.1);
    // 0.1 s is 4800 frames, exactly three game frames of silence; the sound starts with the
    // fourth.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(frame(), std::make_pair(0.25f, 0.25f));
}

TEST_F(Mix, OneShotsOverlapAndEndOnTheirOwn) {
    // One-shots bring their own clips, so the channel needs none.
    auto c = channel(nullptr, "SoundOutput");
    c->volume = 0.5f;
    c->playOneShot(level(0.25f, 0.25f, 0.1));
    audio.update(0.05);
    c->playOneShot(level(0.25f, 0.25f, 0.1), 2.0f);
    // The first gives 0.25 * 0.5 for the channel's volume, the second twice that for its own scale
    // of 2.
    EXPECT_EQ(audio.update(0.01)[0], 0.125f + 0.25f);
    EXPECT_TRUE(c->isPlaying());
    audio.update(0.05);
    // By now 0.11 s have been mixed: the first ran from 0 to 0.1 s, the second runs from 0.05 to
    // 0.15 s.
    EXPECT_EQ(audio.update(0.01)[0], 0.25f);  // the first has ended
    audio.update(0.1);
    EXPECT_FALSE(c->isPlaying());
    c->playOneShot(level(0.25f, 0.25f, 0.1));
    c->stop();
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(Mix, PitchAndClipRateSetTheSpeed) {
    auto fast = channel(level(0.25f, 0.25f, 1.0));
    fast->pitch = 2.0f;
    auto half = channel(level(0.25f, 0.25f, 1.0, 24000));  // a 24 kHz clip lasts as long at 48 kHz
    fast->play();
    half->play();
    audio.update(0.4);
    // time() counts seconds of the clip, not seconds played: at pitch 2, 0.4 s of mix moves it by
    // 0.8, and the next 0.2 s take it past the end.
    EXPECT_NEAR(fast->time(), 0.8, 1e-9);
    EXPECT_NEAR(half->time(), 0.4, 1e-9);
    audio.update(0.2);
    EXPECT_FALSE(fast->isPlaying());
    EXPECT_TRUE(half->isPlaying());
}

TEST(AudioSystem, SilentSystemKeepsTheSteppedClockAndLogsNothing) {
    testkit::LogCapture log;
    AudioSystem audio({.openDevice = false});
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(AudioSystem::current(), &audio);
    auto c = audio.createChannel();
    c->setClip(level(0.1f, 0.1f, 10.0));
    c->play();
    for (int i = 0; i < 150; ++i) audio.update(kFrame);
    EXPECT_EQ(audio.mixedFrames(), 240000u);
    EXPECT_DOUBLE_EQ(c->time(), 5.0);
    for (int i = 0; i < 150; ++i) audio.update(kFrame);
    EXPECT_FALSE(c->isPlaying());
    c.reset();  // a channel dropped by its owner leaves the mix
    EXPECT_EQ(audio.update(kFrame)[0], 0.0f);
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_TRUE(log.errors().empty());
}

TEST(AudioSystem, DeviceOutputKeepsUpWithAGameThatRunsAheadOfRealTime) {
    // OpenAL's null backend plays nowhere but runs the real queueing code.
    setenv("ALSOFT_DRIVERS", "null", 1);
    testkit::LogCapture log;
    AudioSystem audio;
    unsetenv("ALSOFT_DRIVERS");
    if (!audio.hasDevice()) GTEST_FAIL() << "OpenAL has no null backend here";
    auto c = audio.createChannel();
    c->setClip(level(0.1f, 0.1f, 1.0));
    c->loop = true;
    c->play();
    for (int i = 0; i < 600; ++i) audio.update(kFrame);  // 20 s of game time at once
    // 20 s are 20 whole rounds of the one-second loop. The position follows the updates, however
    // little real time the device has had.
    EXPECT_NEAR(c->time(), 0.0, 1e-9);
    EXPECT_TRUE(log.warnings().empty());
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
