#include "engine/bundle/BundleLoader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "ZipMaker.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/PixelJob.h"
#include "engine/scene/Value.h"
#include "testkit/LogCapture.h"

namespace {

using engine::BundleLoad;
using engine::BundleLoader;

bool pollUntilDone(BundleLoader& loader, const BundleLoad& load) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!load.isDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        loader.poll();
    }
    return load.isDone();
}

std::vector<uint8_t> bundleBytes() {
    return testkit::makeZip({{"main.json", R"({"kind": "template", "name": "Kit", "root": {}})"}});
}

TEST(BundleLoader, OpensOnAWorkerAndCachesByHashWhileHeld) {
    auto path = std::filesystem::temp_directory_path() / ("bundle-" + std::to_string(::getpid()));
    {
        auto bytes = bundleBytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    BundleLoader loader;
    auto first = loader.openFile("kit", path, "h1");
    auto shared = loader.openFile("kit", path, "h1");
    EXPECT_EQ(first, shared);  // one open for both
    EXPECT_FALSE(first->isDone());
    int calls = 0;
    first->whenDone([&] { ++calls; });
    ASSERT_TRUE(pollUntilDone(loader, *first));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(first->bundle()) << first->error();
    EXPECT_EQ(first->bundle()->name(), "kit");
    EXPECT_EQ(loader.cache().size(), 1u);

    // The same version again comes from the cache, on a later frame, even with the file gone.
    std::filesystem::remove(path);
    auto again = loader.openFile("kit", path, "h1");
    EXPECT_FALSE(again->isDone());
    loader.poll();
    ASSERT_TRUE(again->isDone());
    EXPECT_EQ(again->bundle(), first->bundle());

    // Another version is opened anew, and its failure is reported.
    testkit::LogCapture log;
    auto newer = loader.openFile("kit", path, "h2");
    ASSERT_TRUE(pollUntilDone(loader, *newer));
    EXPECT_FALSE(newer->bundle());
    EXPECT_NE(newer->error().find("cannot read"), std::string::npos) << newer->error();
    EXPECT_EQ(log.errors().size(), 1u);

    // Without a hash nothing is shared or cached: the second open reads its own bytes.
    auto fromBytes = loader.openBytes("kit2", bundleBytes());
    auto other = loader.openBytes("kit2", testkit::makeZip({{"main.json", R"({"kind": "scene", "roots": []})"}}));
    EXPECT_NE(fromBytes, other);
    ASSERT_TRUE(pollUntilDone(loader, *fromBytes));
    ASSERT_TRUE(pollUntilDone(loader, *other));
    EXPECT_EQ(fromBytes->bundle()->kind(), "template");
    EXPECT_EQ(other->bundle()->kind(), "scene");
    EXPECT_EQ(loader.cache().size(), 1u);
    EXPECT_EQ(loader.pending(), 0u);

    // A bundle nothing holds any more is not kept: the same version then opens anew, from its file (gone here).
    first.reset();
    shared.reset();
    again.reset();
    EXPECT_EQ(loader.cache().size(), 0u);
    auto reopened = loader.openFile("kit", path, "h1");
    ASSERT_TRUE(pollUntilDone(loader, *reopened));
    EXPECT_FALSE(reopened->bundle());
    EXPECT_EQ(log.errors().size(), 2u);
}

}  // namespace

// On a stepped clock the app waits for the opens asked so far, so that each arrives on the very next poll however
// slow the open: many opens, one wait, one poll.
TEST(BundleLoader, WaitForOpensMakesTheNextPollPublishEverything) {
    BundleLoader loader;
    std::vector<std::shared_ptr<BundleLoad>> loads;
    for (int i = 0; i < 20; ++i) loads.push_back(loader.openBytes("kit" + std::to_string(i), bundleBytes()));
    loader.waitForOpens();
    loader.poll();
    for (const auto& load : loads) {
        EXPECT_TRUE(load->isDone()) << load->name();
        EXPECT_TRUE(load->bundle()) << load->name();
    }
    loader.waitForOpens();  // Nothing asked: returns at once.
}

// The atlas pages that a bundle's sprites name begin decoding as soon as it is open; a decode nothing takes is given
// up with its hold on the bundle, after the loader and every other holder have gone.
TEST(BundleLoader, PrefetchesTheAtlasPagesOfItsSpritesUntilGivenUp) {
    namespace gfx = engine::gfx;
    const std::vector<uint8_t> png = gfx::Image({4, 2}, {9, 8, 7, 255}).encodePng();
    const std::string page(png.begin(), png.end());
    const auto bytes = testkit::makeZip({
        {"main.json", R"({"kind": "template", "name": "Kit", "root": {}})"},
        {"assets.json", R"({"sprites": {"a": {"atlas": "atlas/0.png", "rect": [0, 0, 2, 2]},
                                        "b": {"atlas": "atlas/0.png", "rect": [2, 0, 2, 2]}}})"},
        {"atlas/0.png", page},
        {"atlas/1.png", page},  // named by no sprite
    });
    const size_t before = gfx::prefetchedCount();
    std::weak_ptr<const engine::Bundle> bundle;
    {
        BundleLoader loader;
        auto load = loader.openBytes("kit", bytes);
        loader.waitForOpens();
        loader.poll();
        ASSERT_TRUE(load->bundle()) << load->error();
        bundle = load->bundle();
    }
    EXPECT_EQ(gfx::prefetchedCount(), before + 1) << "one page, once";
    EXPECT_FALSE(bundle.expired()) << "its decode holds the bundle";
    const auto file = bundle.lock()->file("atlas/0.png");
    ASSERT_TRUE(file);
    const std::vector<uint8_t> read(file->begin(), file->end());
    gfx::dropStalePrefetches(std::chrono::seconds(0));
    EXPECT_EQ(gfx::takePrefetched(read), nullptr) << "given up";
    gfx::PixelJob::waitForThreads();
    EXPECT_TRUE(bundle.expired());
}

// A bundle used again after its screen and pictures went decodes again the pages no texture holds, and only those,
// once however often it is asked.
TEST(BundleLoader, PagesLetGoDecodeAgainWhenTheBundleIsUsedAgain) {
    namespace gfx = engine::gfx;
    const std::vector<uint8_t> png = gfx::Image({4, 2}, {9, 8, 7, 255}).encodePng();
    const std::string page(png.begin(), png.end());
    const char* entry = R"({"atlas": "atlas/0.png", "rect": [0, 0, 2, 2]})";
    auto opened = engine::Bundle::open("kit", testkit::makeZip({
                                                  {"main.json", R"({"kind": "template", "name": "Kit", "root": {}})"},
                                                  {"assets.json", std::string(R"({"sprites": {"a": )") + entry +
                                                                      R"(, "b": {"atlas": "atlas/1.png",
                                                                      "rect": [0, 0, 2, 2]}}})"},
                                                  {"atlas/0.png", page},
                                                  {"atlas/1.png", page},
                                              }));
    ASSERT_TRUE(opened.bundle) << opened.error;
    const auto assets = engine::BundleAssets::create();
    assets->add(opened.bundle);
    const engine::Value spriteA = engine::Value::parseJson(entry);
    engine::AssetRequest request;
    request.kind = "sprites";
    request.name = {"kit", "a"};
    request.inlineData = &spriteA;
    request.readFile = [bundle = opened.bundle](std::string_view path) {
        const auto bytes = bundle->file(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    };
    request.resolver = assets.get();
    auto held = gfx::loadSprite(request);
    ASSERT_TRUE(held);

    const size_t before = gfx::prefetchedCount();
    assets->prefetchPictures("kit");
    assets->prefetchPictures("kit");
    EXPECT_EQ(gfx::prefetchedCount(), before + 1) << "the page without a texture, once";
    held.reset();
    assets->prefetchPictures("kit");
    EXPECT_EQ(gfx::prefetchedCount(), before + 2) << "the page let go too";
    assets->prefetchPictures("not-open");
    EXPECT_EQ(gfx::prefetchedCount(), before + 2);
    gfx::dropStalePrefetches(std::chrono::seconds(0));
    gfx::PixelJob::waitForThreads();
}
