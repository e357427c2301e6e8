// A mini-game's sound set: clips by name (the first of a repeated name), one player kept a name for stop and pause,
// and a stop that leaves alone a pooled player that has gone on to another sound.
#include <gtest/gtest.h>

#include <map>

#include "bonus/BonusSoundMgr.h"
#include "bonus/BonusTypes.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "engine/scene/Template.h"
#include "testkit/SoundRig.h"
#include "ui/sound/AudioPlayer.h"

namespace {

std::shared_ptr<engine::AudioClip> tone(const std::string& name, double seconds) {
    return testkit::SoundRig::level(name, 0.25f, seconds);
}

/// The set's clips: "first:ngWin" and "second:ngWin" share a name, as two clips of one list may.
class Clips : public engine::AssetResolver {
public:
    std::shared_ptr<void> resolve(const engine::AssetKind& kind, const engine::AssetName& name) override {
        // Other asset kinds and unknown names resolve to null. The template below writes "ngTick"
        // without a prefix; the document is parsed under the name "test", so the lookup arrives as
        // "test:ngTick".
        if (kind.name != "sounds") return nullptr;
        const auto it = clips.find(name.text());
        return it == clips.end() ? nullptr : it->second;
    }
    // The two ngWin clips differ in length and in their own names, so a test can tell which was
    // taken. The sound set looks clips up by the asset name, not by the clip's own name such as
    // "win-1".
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips = {{"first:ngWin", tone("win-1", 2.0)},
                                                                       {"second:ngWin", tone("win-2", 5.0)},
                                                                       {"test:ngTick", tone("tick", 0.2)},
                                                                       {"test:ngRoll", tone("roll", 3.0)}};
};

class BonusSound : public testkit::SoundRig {
protected:
    static void SetUpTestSuite() {
        // This static function hides the one in `SoundRig`, so the rig's setup has to be called
        // explicitly.
        SoundRig::SetUpTestSuite();
        Bonus::registerBonusTypes();
    }
    void SetUp() override {
        SoundRig::SetUp();
        // The sound switch lives in shared settings, so it is turned on here whatever an earlier
        // test left.
        core::CGameMgr::_instacne()._sysSettingMgr()._soundSwitch(true);
        static const char* json = R"({"kind": "template", "name": "Sounds", "root": {"name": "Sounds",
            "components": [{"type": "Bonus::BonusSoundMgr", "fields": {
                "m_audioClipArySound": ["first:ngWin", "second:ngWin", "ngTick", "ngRoll"]}}]}})";
        // The template needs the resolver, since its clip list holds names and not the clips
        // themselves.
        m_template = std::make_shared<engine::Template>(engine::Document::parse(json, "test"), resolver);
        sounds = world.instantiate(*m_template, nullptr).getComponent<Bonus::BonusSoundMgr>();
        world.step(false);
    }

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
    // Neither playing nor stopping an unknown name may leave an entry behind.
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
    // `ngWin` was first played after the pause, so it shows that the pause is a state of the whole
    // set and not just a call to the players that existed then.
    const ui::AudioPlayerPtr win = sounds->player("ngWin");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->IsPaused()) << "started paused";
    // Three seconds is longer than the 2 s clip. Had it been running silently, it would be over
    // and could not be playing after the resume.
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
    // The rest of the test depends on this: the set still links "ngTick" to a player that now
    // carries a foreign clip.
    ASSERT_EQ(other, tick) << "the pool hands out the free player again";
    // The stop has to compare what the player is playing now with its own clip. It drops the link
    // either way, so the name has no player afterwards.
    sounds->stopSound("ngTick");
    EXPECT_TRUE(other->isPlaying()) << "the other sound plays on";
    EXPECT_EQ(sounds->player("ngTick"), nullptr);

    sounds->playSound("ngRoll", true);
    // The player is held here because the set forgets it on the stop, after which it could no
    // longer be asked for by name.
    const ui::AudioPlayerPtr roll = sounds->player("ngRoll");
    ASSERT_NE(roll, nullptr);
    sounds->stopSound("ngRoll");
    EXPECT_FALSE(roll->isPlaying()) << "a player still on its own sound stops";
}
