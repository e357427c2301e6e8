/*
 * Walks the packed Android bundles, decodes each sound they list and plays it through an
 * AudioSystem without a device, measuring the loudest sample. The folder comes from an environment
 * variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/bundle/Bundle.h"

namespace {

namespace fs = std::filesystem;

// Every sound the packer wrote decodes, and is heard: neither silent nor beyond full scale.
TEST(PackedSounds, EverySoundOfEveryBundleDecodesAndSounds) {
    const char* packed = std::getenv("MARLOWEN_PACKED");
    // Missing content fails the test rather than skipping it, so an unpacked tree can't pass
    // unnoticed.
    if (!packed || !fs::is_directory(fs::path(packed) / "host" / "Android"))
        GTEST_FAIL() << "content not packed (./check packs it)";
    int sounds = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(packed) / "host" / "Android")) {
        const std::string name = entry.path().filename().string();
        if (name == "Android") continue;  // the manifest
        auto opened = engine::Bundle::openFile(name, entry.path());
        ASSERT_TRUE(opened) << name << ": " << opened.error;
        for (const engine::BundleAsset* asset : opened.bundle->assets("sounds")) {
            SCOPED_TRACE(name + ":" + asset->name);
            auto bytes = opened.bundle->file(asset->file);
            ASSERT_TRUE(bytes);
            auto decoded = engine::AudioClip::fromOgg(asset->name, *bytes);
            ASSERT_TRUE(decoded) << decoded.error;
            EXPECT_GT(decoded.clip->length(), 0.05);
            // With no device open, the test itself pulls the mixed samples through update(). A new
            // system per sound keeps one from being heard in the next.
            engine::AudioSystem audio({.openDevice = false});
            auto channel = audio.createChannel();
            channel->setClip(decoded.clip);
            channel->play();
            float peak = 0.0f;
            // At most two seconds are played, in steps of 1/30 s, so a long piece of music costs
            // about 60 updates.
            for (double t = 0; t < std::min(decoded.clip->length(), 2.0); t += 1.0 / 30)
                for (float s : audio.update(1.0 / 30)) peak = std::max(peak, std::abs(s));
            // The upper bound leaves a little room above 1.0, as lossy coding can overshoot full
            // scale.
            EXPECT_GT(peak, 0.01f);
            EXPECT_LT(peak, 1.05f);
            ++sounds;
        }
    }
    // Without this, a folder whose bundles list no sounds would pass.
    EXPECT_GT(sounds, 0);
}

}  // namespace
