// The mini-games' sounds as the player hears them: every packed clip is audible and unclipped, the cutscene's call
// (which silences the music) ends with the cutscene, and the dice and colour-ball sounds go through the game's sound
// output, so that the sound switch silences them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PackedBonus.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Type.h"
#include "testkit/SoundRig.h"

using bonustest::PackedBonus;

namespace {

constexpr const char* kBundles[] = {"prebonus01", "prebonus02", "prebonus03", "prebonus04",
                                    "prebonus05", "prebonus06", "prebonus07", "prebonusselector"};
constexpr float kQuietestPeakDb = -20.0f;  // a sound below this is lost under the game's music
constexpr float kClipped = 0.999f;

float decibels(float level) {
    return 20.0f * std::log10(std::max(level, 1e-6f));
}

std::shared_ptr<engine::AudioClip> decoded(const engine::Bundle& bundle, const engine::BundleAsset& asset) {
    const auto bytes = bundle.file(asset.file);
    if (!bytes) return nullptr;
    return engine::AudioClip::fromOgg(asset.name, *bytes, engine::AudioClip::Load::Decompress).clip;
}

/// The loudest moment of the mix while `game` plays for `seconds`.
float loudestWhilePlaying(PackedBonus& game, engine::AudioSystem& audio, float seconds) {
    float loudest = 0;
    for (int f = 0; f < int(seconds * 30); ++f) {
        game.frames(1);
        for (float s : audio.lastMix()) loudest = std::max(loudest, std::abs(s));
    }
    return loudest;
}

}  // namespace

TEST(BonusSounds, EveryClipIsHeardAndNoneClips) {
    const auto assets = bonustest::packedAssets();
    ASSERT_TRUE(assets) << "content not packed (./check packs it)";
    size_t checked = 0;
    for (const char* name : kBundles) {
        const auto bundle = assets->find(name);
        ASSERT_TRUE(bundle) << name;
        for (const engine::BundleAsset* asset : bundle->assets("sounds")) {
            SCOPED_TRACE(std::string(name) + ":" + asset->name);
            const auto clip = decoded(*bundle, *asset);
            ASSERT_TRUE(clip);
            float peak = 0;
            int run = 0, longestRun = 0;
            for (float s : clip->samples()) {
                peak = std::max(peak, std::abs(s));
                run = std::abs(s) >= kClipped ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            EXPECT_GE(decibels(peak), kQuietestPeakDb) << "too quiet to hear over the music";
            EXPECT_LT(longestRun, 3) << "clipped";
            EXPECT_GT(clip->length(), 0.1);
            ++checked;
        }
    }
    EXPECT_GT(checked, 40u);
}

TEST(BonusSounds, TheCutscenesCallEndsWithTheCutscene) {
    bonustest::registerTypes();
    const auto assets = bonustest::packedAssets();
    ASSERT_TRUE(assets);
    const auto bundle = assets->find("prebonusselector");
    ASSERT_TRUE(bundle);
    const auto cut = assets->get<engine::AnimationClip>("BonusCut", "prebonusselector");
    const engine::BundleAsset* call = bundle->asset("sounds", "cutscene");
    ASSERT_TRUE(cut && call);
    const auto clip = decoded(*bundle, *call);
    ASSERT_TRUE(clip);
    // The music stays silent while the call sounds: the mini-game's own music must not wait long behind it.
    EXPECT_LE(clip->length(), cut->length + 1.0)
        << "the call outlasts the cutscene by " << clip->length() - cut->length;
}

TEST(BonusSounds, TheDiceAndColourSoundsFollowTheSoundSwitch) {
    for (const char* name : {"prebonus01", "prebonus02"}) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(name) + (on ? ", sound on" : ", sound off"));
            PackedBonus game(name);
            ASSERT_TRUE(game.ready()) << "content not packed (./check packs it)";
            engine::AudioSystem audio({.openDevice = false});
            auto made = engine::AudioMixer::parse("GameAudioMixer", testkit::kGameMixer);
            ASSERT_TRUE(made.mixer) << made.error;
            made.mixer->setFloat("SoundVolume", on ? 0.0f : -80.0f);
            audio.addMixer(made.mixer);
            audio.attach(game.world());
            // Left alone the game plays itself: a roll or a draw, then the win or the game over, each with its sound.
            game.start(Bonus::BonusPacket::write(name[9] == '1' ? 1 : 2, 100, 100, std::vector<uint8_t>{1}));
            const float loudest = loudestWhilePlaying(game, audio, 15);
            if (on)
                EXPECT_GT(loudest, 0.01f) << "the game's sounds play";
            else
                EXPECT_EQ(loudest, 0.0f) << "a sound went past the switched-off sound output";
        }
    }
}
