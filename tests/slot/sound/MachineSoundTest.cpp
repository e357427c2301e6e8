// The machines' shared sound set: the reels' running loop starts after its delay in real seconds, whatever the time
// scale, and a switch off drops a start still waiting.
#include <gtest/gtest.h>

#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "slot/sound/MachineSound.h"
#include "testkit/SoundRig.h"

namespace {

class MachineSoundTest : public testkit::SoundRig {
protected:
    void SetUp() override {
        SoundRig::SetUp();
        core::CGameMgr::_instacne()._sysSettingMgr()._soundSwitch(true);
        sounds = &world.createObject("Sounds").addComponent<slot::MachineSound>();
        frames(1);
    }

    std::shared_ptr<engine::AudioClip> roll = level("roll", 0.25f, 3.0);
    slot::MachineSound* sounds = nullptr;
};

}  // namespace

TEST_F(MachineSoundTest, TheRollLoopStartsAfterItsDelayInRealSecondsAndASwitchOffDropsItsStart) {
    for (const float scale : {1.0f, 0.25f, 4.0f}) {
        world.clock().setTimeScale(scale);
        sounds->switchLoop(roll, true, 0.2f);
        frames(5);
        EXPECT_FALSE(sounds->looping(roll)) << "time scale " << scale << ": 0.17 s in";
        frames(2);
        EXPECT_TRUE(sounds->looping(roll)) << "time scale " << scale << ": 0.23 s in";
        sounds->switchLoop(roll, false);
        EXPECT_FALSE(sounds->looping(roll));
    }
    world.clock().setTimeScale(1);
    sounds->switchLoop(roll, true, 0.2f);
    frames(2);
    sounds->switchLoop(roll, false);
    frames(10);
    EXPECT_FALSE(sounds->looping(roll)) << "the waiting start went with the switch";
}
