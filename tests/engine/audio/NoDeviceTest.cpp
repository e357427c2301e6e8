#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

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

// Where JACK's library is installed and no server runs, its reasons stay unsaid while the device is looked for, on
// both of its channels; afterwards it speaks again.
TEST(AudioOutputDeathTest, JacksReasonsAreQuietOnlyWhileTheDeviceIsLookedFor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child starts afresh and reads the library path then: it finds the stand-in before the installed library.
    const char* before = std::getenv("LD_LIBRARY_PATH");
    const std::string kept = before ? before : "";
    setenv("LD_LIBRARY_PATH", MARLOWEN_JACK_STANDIN, 1);
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "jack", 1);
            unsetenv("ALSOFT_LOGLEVEL");
            base::log::setOutput(true);
            auto output = engine::AudioOutput::open(48000, 0.1);
            void* jack = dlopen("libjack.so.0", RTLD_LAZY | RTLD_NOLOAD);
            auto* info = jack ? static_cast<void (**)(const char*)>(dlsym(jack, "jack_info_callback")) : nullptr;
            auto* error = jack ? static_cast<void (**)(const char*)>(dlsym(jack, "jack_error_callback")) : nullptr;
            if (info && error) {
                (*info)("a note after");
                (*error)("an error after");
            }
            std::exit(output ? 0 : 3);
        },
        ::testing::ExitedWithCode(3),
        "^\\[[a-z]+\\] no sound device: the game runs silent\na note after\nan error after\n$");
    if (before)
        setenv("LD_LIBRARY_PATH", kept.c_str(), 1);
    else
        unsetenv("LD_LIBRARY_PATH");
}
