#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "engine/audio/AudioOutput.h"
#include "testkit/TempDir.h"

// With no sound card the player reads the game's one line, not the reasons of each library that looked for one.
TEST(AudioOutputDeathTest, NoDeviceIsTheGamesOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const testkit::TempDir dir;
    std::ofstream(dir / "asound.conf").flush();  // ALSA knows no device at all, on any machine.
    const std::string config = (dir / "asound.conf").string();
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "alsa", 1);
            setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
            unsetenv("ALSOFT_LOGLEVEL");
            base::log::setOutput(true);
            auto output = engine::AudioOutput::open(48000, 0.1);
            std::exit(output ? 0 : 3);
        },
        ::testing::ExitedWithCode(3), "^\\[[a-z]+\\] no sound device: the game runs silent\n$");
}
