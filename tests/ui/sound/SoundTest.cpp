/*
 * Checks sound effects and music end to end: a test starts clips through `SoundPlayer` or
 * `MusicPlayer`, steps time with `frames()`, then compares the player's own volume with the level
 * that `heard()` measures in the mix. Clips come from `level()` with a set loudness, so an
 * expected mix is simple arithmetic on volumes and levels. Players live in static pools and hang
 * on the object that `camera` points at, so tests that change the camera or fill a pool do so
 * before the next play.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "testkit/SoundRig.h"
#include "ui/sound/AudioPlayer.h"

namespace {

using ui::AudioPlayerPtr;
using ui::MusicPlayer;
using ui::SoundPlayer;
using Fade = SoundPlayer::FadeType;
using Pool = SoundPlayer::SoundType;

using Sound = testkit::SoundRig;

// The stored switches reach the mixer on a play: music off becomes -80 dB and sound on becomes 0
// dB. They are set before anything plays, because the test is about what the first play picks up.
TEST_F(Sound, FirstPlayAppliesTheStoredSwitchesAndWithoutAListenerNothingPlays) {
    auto& settings = core::CGameMgr::_instacne().slot<core::CSysSettingsMgr>();
    settings._musicSwitch(false);
    settings._soundSwitch(true);
    camera = nullptr;
    EXPECT_EQ(SoundPlayer::PlaySound(level("tick", 0.5f)), nullptr);

    // The new object starts bare. The successful play is what puts the listener and the per-frame
    // fade component on it, as the last two expectations show.
    engine::Object& cam = world.createObject("Camera");
    camera = &cam;
    ASSERT_NE(SoundPlayer::PlaySound(level("tick", 0.5f)), nullptr);
    EXPECT_FLOAT_EQ(*mixer->getFloat("MusicVolume"), -80.0f);
    EXPECT_FLOAT_EQ(*mixer->getFloat("SoundVolume"), 0.0f);
    EXPECT_NE(cam.getComponent<ui::AudioListener>(), nullptr);
    EXPECT_NE(cam.getComponent<ui::SoundFadeUpdate>(), nullptr);
}

TEST_F(Sound, AFadeInRisesFrameByFrameInTheMix) {
    AudioPlayerPtr p = SoundPlayer::PlaySound(level("chime", 0.5f), Fade::In, Pool::Sound, 30);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->volume(), 0.0f);
    EXPECT_EQ(p->outputAudioMixerGroup().name(), "SoundOutput");
    // Half of the 30 fade frames gives volume 15/30 = 0.5, and the mix carries the clip's 0.5
    // level times that, 0.25.
    frames(15);
    EXPECT_NEAR(p->volume(), 0.5f, 1e-6);
    EXPECT_NEAR(heard(), 0.25f, 0.01f);
    frames(15);
    EXPECT_FLOAT_EQ(p->volume(), 1.0f);
    EXPECT_EQ(SoundPlayer::fades().size(), 1u) << "the record lasts until the frame after the last step";
    frames(1);
    EXPECT_TRUE(SoundPlayer::fades().empty());
    EXPECT_NEAR(heard(), 0.5f, 0.01f);
}

// A player has one fade record at a time: the fade-out takes the place of the unfinished fade-in
// instead of running beside it. With 4 frames the volume goes 0.75, 0.5, 0.25, 0, and a fifth
// frame runs the callback, stops the player and drops its clip.
TEST_F(Sound, FadeOutReplacesAFadeInAndFreesThePlayerAtItsEnd) {
    AudioPlayerPtr p = SoundPlayer::PlaySound(level("loop", 0.5f), Fade::In, Pool::Sound, 30);
    frames(10);
    AudioPlayerPtr told;
    SoundPlayer::PlaySoundFadeOut(p, 4, true, [&told](AudioPlayerPtr player) { told = player; });
    ASSERT_EQ(SoundPlayer::fades().size(), 1u);
    EXPECT_EQ(SoundPlayer::fades()[0].m_eType, Fade::Out);
    // Ten of 30 fade-in frames had brought the volume to about 0.33, so 1 - 1/4 = 0.75 shows that
    // the fade-out counts down from full volume and not from where the fade-in stood.
    frames(1);
    EXPECT_FLOAT_EQ(p->volume(), 0.75f) << "the volume jumps to the start of the fade-out";
    frames(3);
    EXPECT_FLOAT_EQ(p->volume(), 0.0f);
    EXPECT_TRUE(p->isPlaying());
    frames(1);
    EXPECT_EQ(told, p);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->clip(), nullptr);
}

TEST_F(Sound, MusicCrossFadesBetweenClipsInTheMix) {
    // The second clip has a negative level so that the mix tells the two apart: halfway through
    // the cross-fade 0.4 * 0.5 - 0.2 * 0.5 = 0.1, which neither clip gives alone.
    auto first = level("first", 0.4f, 60.0), second = level("second", -0.2f);
    MusicPlayer::playMusicByClip(first);
    // Thirty frames finish the fade and one more removes its record, which the check for empty
    // fades further down relies on.
    frames(31);
    EXPECT_NEAR(heard(), 0.4f, 0.01f);
    EXPECT_TRUE(MusicPlayer::IsPlaying());
    const AudioPlayerPtr old = MusicPlayer::player();
    EXPECT_EQ(old->outputAudioMixerGroup().name(), "MusicOutput");
    EXPECT_TRUE(old->loop());

    MusicPlayer::playMusicByClip(first);  // the same clip: no fade, the same player
    EXPECT_EQ(MusicPlayer::player(), old);
    EXPECT_TRUE(SoundPlayer::fades().empty());

    MusicPlayer::playMusicByClip(second);
    frames(15);
    EXPECT_NEAR(heard(), 0.4f * 0.5f - 0.2f * 0.5f, 0.01f) << "half of each";
    frames(16);
    EXPECT_NEAR(heard(), -0.2f, 0.01f);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(old->clip(), nullptr);

    // A position past the end is cut to 0.01 s before it, just as the 3 s clip in the
    // `AudioPlayer` test stops at 2.99.
    MusicPlayer::setMusicTime(1000.0f);
    EXPECT_NEAR(MusicPlayer::getMusicTime(), 3.99f, 1e-3);
    // The music player lets go of its player at once, while the sound gets 31 more frames to die
    // away in the mix.
    MusicPlayer::Stop();
    EXPECT_EQ(MusicPlayer::player(), nullptr);
    EXPECT_EQ(MusicPlayer::getMusicTime(), 0.0f);
    frames(31);
    EXPECT_NEAR(heard(), 0.0f, 1e-4);
}

TEST_F(Sound, ADuckingSoundLowersTheMusic) {
    MusicPlayer::playMusicByClip(level("bgm", 0.5f, 60.0));
    frames(31);
    ASSERT_NEAR(heard(), 0.5f, 0.01f);
    // The last argument, 0.3, asks for ducking and sends the voice through another mixer group
    // than a plain sound.
    AudioPlayerPtr voice = SoundPlayer::PlaySound(level("voice", 0.8f), Fade::None, Pool::Sound, 30, 0.3f);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->outputAudioMixerGroup().name(), "SoundDuckSend");
    EXPECT_FLOAT_EQ(*mixer->getFloat("DuckSendLevel"), -24.0f);
    // Without ducking the mix would be 0.8 + 0.5 = 1.3. The bounds 0.8 and 1.05 demand that the
    // music loses more than half its level but can still be heard.
    frames(10);
    EXPECT_LT(heard(), 0.8f + 0.5f * 0.5f) << "the music is held well down under the sound";
    EXPECT_GT(heard(), 0.8f);

    AudioPlayerPtr plain = SoundPlayer::PlaySound(level("plain", 0.1f));
    EXPECT_EQ(plain->outputAudioMixerGroup().name(), "SoundOutput");
}

// No frames run in this test, so the half-second clips cannot end by themselves: a player is idle
// here only after an explicit `Stop()`.
TEST_F(Sound, PoolsReuseIdlePlayersButAFullPoolRefusesAndIsCleared) {
    auto clip = level("pop", 0.01f, 0.5);
    AudioPlayerPtr first = SoundPlayer::PlaySound(clip);
    first->Stop();
    EXPECT_EQ(SoundPlayer::PlaySound(clip), first) << "an idle player is reused";
    first->Pause();
    EXPECT_NE(SoundPlayer::PlaySound(clip), first) << "a paused one is not";

    AudioPlayerPtr loop;
    SoundPlayer::PlayLoopSound(clip, loop, Fade::None, Pool::RecycleOnClear);
    // Keeps the first looping player reachable, since the next call overwrites `loop`. That `held`
    // is stopped while `loop` plays proves that the call took a different player.
    AudioPlayerPtr held = loop;
    SoundPlayer::PlayLoopSound(clip, loop, Fade::None, Pool::RecycleOnClear);
    EXPECT_FALSE(held->isPlaying()) << "the player held in the reference is stopped first";
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_TRUE(loop->loop());

    for (int i = 0; i < 2; ++i) SoundPlayer::PlaySound(clip, Fade::None, Pool::RecycleOnClear);
    while (SoundPlayer::pool(Pool::Sound).size() < SoundPlayer::MAX_AUDIO_NUMBER) SoundPlayer::PlaySound(clip);
    // Stopping the players shows that the limit counts places in the pool, not players in use:
    // idle ones would otherwise be reused.
    for (const AudioPlayerPtr& p : SoundPlayer::pool(Pool::Sound)) p->Stop();
    MusicPlayer::playMusicByClip(level("bgm", 0.1f));

    // The refused call does the clearing itself. It returns null and empties both effect pools,
    // destroying their players, so the play after it succeeds.
    EXPECT_EQ(SoundPlayer::PlaySound(clip), nullptr) << "thirty players refuse even when all are idle";
    EXPECT_TRUE(SoundPlayer::pool(Pool::Sound).empty());
    EXPECT_TRUE(SoundPlayer::pool(Pool::RecycleOnClear).empty());
    EXPECT_FALSE(held->exists());
    EXPECT_EQ(SoundPlayer::pool(Pool::Music).size(), 1u) << "clearing leaves the music alone";
    EXPECT_NE(SoundPlayer::PlaySound(clip), nullptr) << "the next play finds room";
}

TEST_F(Sound, PlayersOfAnObjectThatWentAwayFreeTheirPlaces) {
    auto clip = level("pop", 0.01f, 0.5);
    while (SoundPlayer::pool(Pool::Sound).size() < SoundPlayer::MAX_AUDIO_NUMBER) SoundPlayer::PlaySound(clip);
    // Destroying the camera takes its thirty players with it. The pointer must be set to a new
    // object before the next play, and that play must drop the dead entries before it checks the
    // limit, or it would be refused.
    world.destroyImmediate(*camera);
    camera = &world.createObject("Next Camera");
    EXPECT_NE(SoundPlayer::PlaySound(clip), nullptr);
    EXPECT_EQ(SoundPlayer::pool(Pool::Sound).size(), 1u);
}

TEST_F(Sound, AudioPlayerClampsItsPositionAndIsInertWithoutItsSource) {
    engine::Object& holder = world.createObject("Holder");
    ui::AudioPlayer player(holder);
    player.time(5.0);
    EXPECT_EQ(player.time(), 0.0) << "no clip: the position is 0";
    player.clip(level("three", 0.1f, 3.0));
    player.Pause();
    player.time(10.0);
    EXPECT_NEAR(player.time(), 2.99, 1e-4);
    EXPECT_FALSE(player.IsPaused());
    player.time(-1.0);
    EXPECT_EQ(player.time(), 0.0);

    // From here the player has no source: each call must do nothing and each getter must give its
    // resting value, false or null.
    player.Destory();
    player.Pause();
    player.Play();
    EXPECT_FALSE(player.IsPaused());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.clip(), nullptr);
    EXPECT_EQ(holder.getComponent<engine::AudioSource>(), nullptr);
}

TEST_F(Sound, MusicTracksByNumber) {
    // Numbers outside the tracks, on both sides of the range, leave the current index at 0.
    for (int outside : {0, 12, -1}) {
        MusicPlayer::Play(static_cast<MusicPlayer::MUSIC>(outside));
        EXPECT_EQ(MusicPlayer::currentMusicIndex(), 0) << outside;
    }
    EXPECT_EQ(MusicPlayer::fileName(10), "music10.ogg");
    EXPECT_EQ(MusicPlayer::fileName(7), "music07.ogg");
    struct Case {
        const char* file;
        int track;
    };
    // The number must fill the whole part between "music" and the extension: "music3a.ogg" gives
    // -1 rather than 3, and so does a name with no digits.
    for (Case c : {Case{"music07.ogg", 7}, Case{"music10.ogg", 10}, Case{"music.ogg", -1}, Case{"musicXY.ogg", -1},
                   Case{"music3a.ogg", -1}}) {
        EXPECT_EQ(MusicPlayer::trackOfFile(c.file), c.track) << c.file;
    }
}

}  // namespace
