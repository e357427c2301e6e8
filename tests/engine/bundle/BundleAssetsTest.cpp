/*
 * Checks how BundleAssets finds, builds, shares and drops the assets of open bundles, and how it
 * serves templates and scenes to a World. Bundles are zipped in memory and added under a name. A
 * registered loader for a test picture type records what it was given and counts its runs, so the
 * tests can tell a shared object from one built again.
 */
#include "engine/bundle/BundleAssets.h"

#include <gtest/gtest.h>

#include "ZipMaker.h"
#include "engine/scene/Value.h"
#include "engine/scene/World.h"
#include "testkit/LogCapture.h"

namespace {

using engine::AssetName;
using engine::AssetRequest;
using engine::Bundle;
using engine::BundleAssets;

// A stand-in for a decoded picture: what its loader was given.
struct TestPicture {
    std::string name, frame, bytes;
};

// Each test gets a fresh BundleAssets, so nothing built in one test is found in another. The
// loader and its counter are shared by the whole suite.
struct BundleAssetsTest : ::testing::Test {
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        // Runs once for each asset that has to be built. The count goes up before the throw, so a
        // failed build counts as a load too.
        engine::registerAssetKind<TestPicture>("sprites", [](const AssetRequest& request) -> std::shared_ptr<void> {
            ++loads;
            if (request.name.name == "broken") throw std::runtime_error("cannot decode");
            auto picture = std::make_shared<TestPicture>();
            picture->name = request.name.text();
            // The asset's own entry from assets.json, kept as text so that a test can compare it
            // whole.
            picture->frame = request.inlineData ? request.inlineData->toJson() : "";
            picture->bytes = request.readFile(request.file);
            return picture;
        });
    }
    // Static because the loader is registered once for the suite; a test that counts sets it back
    // to 0 first.
    static inline int loads = 0;

    // Zips main.json, assets.json and any further files into a bundle. A bundle that doesn't open
    // is recorded as a test failure, and the caller then gets whatever the result holds instead of
    // an abort.
    std::shared_ptr<const Bundle> open(std::string name, std::string main, std::string assets,
                                       testkit::ZipEntries more = {}) {
        testkit::ZipEntries entries{{"main.json", main}, {"assets.json", assets}};
        entries.insert(entries.end(), more.begin(), more.end());
        auto opened = Bundle::open(std::move(name), testkit::makeZip(entries));
        EXPECT_TRUE(opened) << opened.error;
        return opened.bundle;
    }

    std::shared_ptr<BundleAssets> assets = BundleAssets::create();
};

TEST_F(BundleAssetsTest, ResolvesNamesInTheOwnBundleAndInOthers) {
    // Both bundles list the same sprite names and the same atlas path, so only the file's bytes
    // tell which bundle an asset came from.
    const std::string sprites = R"({"sprites": {
        "coin": {"atlas": "atlas/0.png", "rect": [1, 2, 3, 4]},
        "broken": {"atlas": "atlas/0.png"}}})";
    assets->add(open("kit", R"({"kind": "template", "name": "Kit", "root": {"name": "Kit"}})", sprites,
                     {{"atlas/0.png", "kit atlas"}}));
    assets->add(open("winpanel", R"({"kind": "template", "name": "WinPanel", "root": {"name": "WinPanel"}})", sprites,
                     {{"atlas/0.png", "panel atlas"}}));
    loads = 0;

    // The second argument is the asking bundle: a bare name is looked up there, while "kit:coin"
    // names its bundle outright.
    auto own = assets->get<TestPicture>("coin", "winpanel");
    auto other = assets->get<TestPicture>("kit:coin", "winpanel");
    ASSERT_TRUE(own && other);
    EXPECT_EQ(own->name, "winpanel:coin");
    EXPECT_EQ(own->bytes, "panel atlas");
    EXPECT_EQ(other->bytes, "kit atlas");
    EXPECT_EQ(own->frame, R"({"atlas":"atlas/0.png","rect":[1,2,3,4]})");
    EXPECT_EQ(assets->get<TestPicture>("coin", "winpanel"), own);  // built once, then shared
    // One load for winpanel's coin and one for kit's; the repeated get added none.
    EXPECT_EQ(loads, 2);

    // Unloading lets go of what nobody holds any more; what is held stays the same object.
    other.reset();
    // Only kit's coin is counted, since the test still holds the other through own.
    EXPECT_EQ(assets->unloadUnused(), 1u);
    EXPECT_EQ(assets->get<TestPicture>("coin", "winpanel"), own);
    EXPECT_TRUE(assets->get<TestPicture>("kit:coin", "winpanel"));
    // The held coin cost nothing, kit's coin was built a second time: 2 + 1 = 3.
    EXPECT_EQ(loads, 3) << "built again when asked for";

    testkit::LogCapture log;
    // An unknown asset, a bundle that isn't open and a loader that throws all give null; the
    // exception ends up in the log and doesn't reach the caller.
    EXPECT_FALSE(assets->get<TestPicture>("nothing", "winpanel"));
    EXPECT_FALSE(assets->get<TestPicture>("closed:coin", "winpanel"));
    EXPECT_FALSE(assets->get<TestPicture>("broken", "winpanel"));
    EXPECT_TRUE(log.contains("cannot decode"));
    EXPECT_TRUE(log.contains("bundle closed is not open"));

    // A newer version of a bundle replaces what was built from the old one.
    assets->add(open("kit", R"({"kind": "template", "name": "Kit", "root": {"name": "Kit"}})", sprites,
                     {{"atlas/0.png", "kit atlas 2"}}));
    EXPECT_EQ(assets->get<TestPicture>("kit:coin", "winpanel")->bytes, "kit atlas 2");
}

// Assets built ahead of their screen: from where the last call stopped, until their weights fill the share (one at
// least); one that fails is tried once, and the screen then finds every one built.
TEST_F(BundleAssetsTest, AssetsAreBuiltAheadAShareAtATime) {
    const std::string sprites = R"({"sprites": {
        "a": {"atlas": "atlas/0.png"}, "b": {"atlas": "atlas/0.png"}, "broken": {"atlas": "atlas/0.png"},
        "c": {"atlas": "atlas/0.png"}}})";
    assets->add(open("bonus", R"({"kind": "template", "name": "Bonus", "root": {"name": "Bonus"}})", sprites,
                     {{"atlas/0.png", "atlas"}}));
    loads = 0;
    // Each built picture weighs 1, so a share of 1.0 is filled by a single one.
    const auto weigh = [](const std::shared_ptr<void>&) { return 1.0; };
    testkit::LogCapture log;
    // Carries the position from call to call; buildAhead moves it on, so the same variable has to
    // be passed each time.
    size_t next = 0;
    // False means that assets are left. A share of 0 still builds one, otherwise a caller with no
    // time to spare would never get to the end.
    EXPECT_FALSE(assets->buildAhead("bonus", "sprites", weigh, 0.0, next)) << "one at least";
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(assets->buildAhead("bonus", "sprites", weigh, 1.0, next));
    EXPECT_EQ(loads, 2);
    // Two were left, the broken one and one good one. Both are tried, which makes 4 loads, and
    // true says the end is reached.
    EXPECT_TRUE(assets->buildAhead("bonus", "sprites", weigh, 5.0, next)) << "the one that fails weighs nothing";
    EXPECT_EQ(loads, 4);
    EXPECT_TRUE(log.contains("cannot decode"));
    EXPECT_TRUE(assets->buildAhead("bonus", "sprites", weigh, 5.0, next));
    EXPECT_EQ(loads, 4) << "each is tried once";
    for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(assets->get<TestPicture>(name, "bonus")) << name;
    EXPECT_EQ(loads, 4) << "the screen finds them built";

    // Nothing to build counts as finished, whether the bundle isn't open or has no such kind, so a
    // caller waiting for true isn't stuck.
    size_t none = 0;
    EXPECT_TRUE(assets->buildAhead("closed", "sprites", weigh, 1.0, none));
    EXPECT_TRUE(assets->buildAhead("bonus", "no such kind", weigh, 1.0, none));
}

// Templates are asked for by bundle name and carry the name from main.json, here "winpanel" and
// "WinPanel". Asking by asset type gives the very same object as templateOf.
TEST_F(BundleAssetsTest, TemplatesAndScenes) {
    assets->add(open("winpanel", R"({"kind": "template", "name": "WinPanel", "root": {"name": "WinPanel"}})", "{}"));
    assets->add(open("prelobby", R"({"kind": "scene", "name": "preLobby", "roots": [{"name": "Root"}]})", "{}"));
    auto panel = assets->templateOf("winpanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), "WinPanel");
    EXPECT_EQ(panel->document().bundle(), "winpanel");
    EXPECT_EQ(assets->get<engine::Template>("winpanel", "prelobby"), panel);

    // Plugged into the scene core: instances and scene loads come from the open bundles.
    engine::World world;
    world.setSceneSource(assets);
    world.setAssetResolver(assets);
    EXPECT_EQ(world.instantiate(*panel).name(), "WinPanel(Clone)");
    auto load = world.loadScene("preLobby");
    // The load finishes during a step, not inside loadScene. Three frames are the limit, so a load
    // that never ends fails below instead of hanging.
    for (int frame = 0; frame < 3 && !load->done(); ++frame) world.step(false);
    ASSERT_TRUE(load->done());
    EXPECT_EQ(load->error(), "");
    ASSERT_NE(load->scene(), nullptr);

    std::shared_ptr<const engine::Document> scene;
    // This text would show in the failure message if the callback never ran. The callback captures
    // locals and its results are read right after fetch, so it has to run before fetch returns.
    std::string error = "not called";
    assets->fetch("preLobby", [&](std::shared_ptr<const engine::Document> d, std::string e) {
        scene = std::move(d);
        error = std::move(e);
    });
    ASSERT_TRUE(scene) << error;
    EXPECT_EQ(scene->name(), "preLobby");
    EXPECT_EQ(scene->roots().size(), 1u);

    testkit::LogCapture log;
    // Here scene still holds the document from the fetch above, so the null check proves that the
    // callback ran and passed null.
    assets->fetch("WinPanel", [&](std::shared_ptr<const engine::Document> d, std::string e) {
        scene = std::move(d);
        error = std::move(e);
    });
    EXPECT_FALSE(scene);
    EXPECT_NE(error.find("holds no scene"), std::string::npos) << error;
    // A bundle that holds a scene has no template, and is answered with null just like a name that
    // isn't open.
    EXPECT_FALSE(assets->templateOf("prelobby"));
    EXPECT_FALSE(assets->templateOf("missing"));
}

}  // namespace
