// Bundle jobs and chains through the bundle loader, with files from the practice server's asset host over loopback.
#include <optional>

#include "assets/AssetFixture.h"
#include "assets/AssetsTypes.h"
#include "assets/bundles/CBundleLoadMgr.h"
#include "assets/bundles/PackLoader.h"
#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CDataProcessingChainFactory.h"
#include "base/Hash.h"
#include "engine/bundle/BundleAssets.h"
#include "engine/bundle/BundleLoader.h"
#include "engine/bundle/ZipMaker.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "server/AssetHost.h"
#include "testkit/LogCapture.h"

namespace {

namespace fs = std::filesystem;

using AssetBundles::PackLoader;
using assets::BundleObject;
using assets::CAssetBundleData;
using assets::CBundleLoadMgr;
using assets::CExcutionStatusManager;
using Type = CAssetBundleData::EDownloadCompleteType;

// Copies the archive by its iterator range, so zero bytes survive, into the string type that the
// file, checksum and size helpers below work with.
std::string zip(const testkit::ZipEntries& entries) {
    auto bytes = testkit::makeZip(entries);
    return std::string(bytes.begin(), bytes.end());
}

// Both arguments are pasted into the JSON unescaped, so `root` must itself be a valid JSON object.
// The template's name is separate from its root object's: with the default root,
// templateBundle("Help") has a root called Panel, yet its template is called Help.
std::string templateBundle(const std::string& name, const std::string& root = "{\"name\": \"Panel\"}") {
    return zip({{"main.json", "{\"kind\": \"template\", \"name\": \"" + name + "\", \"root\": " + root + "}"}});
}

// The one root object is named after the scene, so sceneBundle("GameService003") can be recognised
// in the world by the object GameService003Root.
std::string sceneBundle(const std::string& scene) {
    return zip({{"main.json", "{\"kind\": \"scene\", \"name\": \"" + scene + "\", \"roots\": [{\"name\": \"" + scene +
                                  "Root\"}]}"}});
}

// Adds a running asset host, a bundle loader and a bundle store to the asset fixture. A test
// describes its bundles with content(), registers jobs or chains, and turns frames with runUntil()
// until the replies arrive. The runUntil, messages and pressOk declared here hide the base's
// members of the same names.
class BundleJobs : public assetstest::AssetFixture {
protected:
    // One bundle for content() to publish. The name is used unchanged as file name, version row
    // and manifest key, and a dependency must be spelled like the name of the bundle it means.
    struct Bundle {
        std::string name, bytes;
        std::vector<std::string> dependencies;
        bool packed = false;  // in the package and flagged 1, else on the host only
    };

    // Registration is needed once for the whole suite. The bundles' JSON names components as text,
    // such as "engine::Image", and those names have to be known before a bundle that uses them is
    // built.
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerUiTypes();
        assets::registerAssetsTypes();
    }
    // The base goes first: it creates the folders the host serves and empties the hooks, which
    // would wipe the message handler added at the end if the order were turned round.
    void SetUp() override {
        AssetFixture::SetUp();
        host = std::make_unique<server::AssetHost>(
            server::AssetHostOptions{.root = root / "host", .reportLog = root / "reports.log"});
        useHost("http://127.0.0.1:" + std::to_string(host->port()) + "/");
        // The pack loader and the load manager keep static state that outlives a test, so both are
        // cleared before this test's own loader and store are attached.
        PackLoader::reset();
        PackLoader::m_LogMode = AssetBundles::LogMode::JustErrors;
        CBundleLoadMgr::reset();
        PackLoader::attach(&loader, bundles);
        world.keepAcrossLoads(runner->object());  // the game's task runner outlives scenes
        // The same store answers both questions of the world: where a scene comes from and what an
        // asset name stands for.
        world.setSceneSource(bundles);
        world.setAssetResolver(bundles);
        // Records each message number but keeps only the latest OK callback, so after two messages
        // pressOk answers the second.
        assets::hooks().showSystemMessage += [this](int number, base::Callback<> ok) {
            messages.push_back(number);
            pressOk = ok;
        };
    }
    // The bundle side lets go first, while this fixture's loader and store are still alive. The
    // base then closes the web loader's connections, and only after that is the host stopped, so
    // it has no open connection to wait for.
    void TearDown() override {
        PackLoader::reset();
        CBundleLoadMgr::reset();
        AssetFixture::TearDown();
        host.reset();
    }

    /// The version list and the manifest of these bundles; the manifest is packed.
    void content(const std::vector<Bundle>& list) {
        // The list starts with its version row; one row for each bundle follows.
        std::string rows = "Version,2.17\n";
        std::string entries;
        for (const Bundle& b : list) {
            write((b.packed ? root / "app" : root / "host") / "Android" / b.name, b.bytes);
            // A row holds name, CRC-32 in hex, size in bytes, packed flag and folder. A packed kit
            // of 200 bytes gives "kit,<its checksum>,200,1,Android".
            rows += b.name + "," + base::crc32Hex(b.bytes) + "," + std::to_string(b.bytes.size()) + "," +
                    (b.packed ? "1" : "0") + ",Android\n";
            std::string deps;
            // The separator goes before every name but the first: kit and shared become "kit",
            // "shared", and an empty list leaves an empty JSON array.
            for (const auto& d : b.dependencies) deps += (deps.empty() ? "\"" : ", \"") + d + "\"";
            entries += (entries.empty() ? "" : ", ") + ("\"" + b.name + "\": {\"hash\": \"" + base::crc32Hex(b.bytes) +
                                                        "\", \"dependencies\": [" + deps + "]}");
        }
        const std::string manifest = zip({{"main.json", "{\"kind\": \"manifest\", \"bundles\": {" + entries + "}}"}});
        // The manifest is a bundle named like its folder, hence the doubled path. Writing it below
        // app/ is what makes the packed flag 1 in its own row true.
        write(root / "app" / "Android" / "Android", manifest);
        // This row can be added only now, because it needs the checksum and size of the finished
        // manifest, which in turn contains the hashes of the other bundles.
        rows += "Android," + base::crc32Hex(manifest) + "," + std::to_string(manifest.size()) + ",1,Android\n";
        write(root / "host" / "VersionAndroid.ver", rows);
        // The rows are also handed over directly, so a test can start jobs at once without first
        // downloading the version list.
        assets::CVerification::GetInstance().onInitVersionList(rows, "VersionAndroid.ver");
    }

    /// One frame of the game: transfers, bundle opens, then the world.
    void frame() {
        web->poll();
        loader.waitForOpens();
        loader.poll();
        world.step();
    }
    // Unlike the base's version, this one turns whole frames with frame(), so bundle opens
    // progress too. It gives up after five seconds of real time, since transfers run beside the
    // frames.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// A registered bundle job whose reply lands in `reply`.
    std::shared_ptr<CAssetBundleData> job(const std::string& name, Type type, std::optional<BundleObject>& reply,
                                          bool instantiate = true) {
        // The callback writes through a reference, so `reply` must outlive the job. An empty
        // optional means that no answer has come, while one holding an empty BundleObject means
        // that the job answered with nothing.
        auto made = CAssetBundleData::create(
            name, type, [&reply](const CAssetBundleData::Data& data) { reply = data.m_result; }, false, instantiate);
        // Registering the job is what gets it run; a job that was only created would never reply.
        CExcutionStatusManager::_Instance().addData(made);
        return made;
    }

    std::unique_ptr<server::AssetHost> host;
    engine::BundleLoader loader;
    std::shared_ptr<engine::BundleAssets> bundles = engine::BundleAssets::create();
    std::vector<int> messages;
    base::Callback<> pressOk;
};

// Covers the three ways to a bundle in one go: kit lies in the package, while winpanel, which
// depends on it, and help have to be downloaded.
TEST_F(BundleJobs, TemplatesDownloadOnceAndOpenWithTheirDependencies) {
    const std::string panel = templateBundle("WinPanel");
    content({{"kit", templateBundle("Kit"), {}, true}, {"winpanel", panel, {"kit"}}, {"help", templateBundle("Help")}});
    std::optional<BundleObject> first, second, plain;
    job("WinPanel", Type::TEMPLATE, first);  // before the loader or its manifest exist: both wait
    // Differs from the job above only in letter case. Both must reach the same bundle, yet each
    // gets an instance of its own.
    job("winpanel", Type::TEMPLATE, second);
    job("help", Type::TEMPLATE, plain, false);
    ASSERT_TRUE(runUntil([&] { return first && second && plain; }));

    ASSERT_TRUE(first->instance);
    EXPECT_EQ(first->instance->name(), "winpanel");
    EXPECT_NE(first->instance.get(), second->instance.get());
    // save() already ends in Android and the version row's folder adds another, so the file lies
    // at data/Android/Android/winpanel.
    EXPECT_EQ(read(save() / "Android" / "winpanel"), panel);  // downloaded and kept
    EXPECT_TRUE(fs::exists(save() / "Android" / "help"));
    EXPECT_FALSE(fs::exists(save() / "Android" / "kit"));  // the packed dependency is read where it lies
    EXPECT_TRUE(bundles->find("kit"));
    // Without instantiation the reply is the template itself.
    EXPECT_FALSE(plain->instance);
    ASSERT_TRUE(plain->prefab);
    EXPECT_EQ(plain->prefab->name(), "Help");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(CExcutionStatusManager::_Instance().entries().empty());

    // Asked again once open: no transfer, one more reference.
    const int references = PackLoader::referenceCount("winpanel");
    std::optional<BundleObject> again;
    job("winpanel", Type::TEMPLATE, again);
    // Checked before any frame runs, so a transfer started by adding the job could not have
    // finished unnoticed.
    EXPECT_FALSE(PackLoader::inTransfer("winpanel"));
    ASSERT_TRUE(runUntil([&] { return again.has_value(); }));
    EXPECT_EQ(PackLoader::referenceCount("winpanel"), references + 1);
}

// The chain has to bring both bundles, the game's resources and then its scene, from the one call
// that names the scene and game 3.
TEST_F(BundleJobs, AGameSceneLoadsAfterItsLanguageResources) {
    content({{"game003resources.en_us", templateBundle("game003resources.en_us")},
             {"gameservice003", sceneBundle("GameService003")}});
    auto chain = assets::CDataProcessingChainFactory::_Instance().getSceneData("GameService003", 3);
    bool done = false;
    std::static_pointer_cast<assets::CDataProcessingChain>(chain)->_replyResult([&] { done = true; });
    CExcutionStatusManager::_Instance().addData(chain);
    // Waits for the reply and for the scene, so that neither is taken as a sign of the other.
    ASSERT_TRUE(runUntil([&] { return done && world.scene("GameService003"); }));
    frame();
    EXPECT_TRUE(world.find("GameService003Root"));
    // The resources survived the scene's load, waiting for the scene's loader.
    engine::Object* resources = world.find("game003resources.en_us");
    ASSERT_TRUE(resources);
    EXPECT_EQ(&resources->scene(), &world.persistentScene());
}

// Jobs that load side by side, each after the one before, are made and answered in their order even when a later
// bundle is open first (read from the package while the first downloads).
TEST_F(BundleJobs, JobsSideBySideAreMadeInTheirOrder) {
    // Only panel has to be downloaded. The other two are packed and can be open earlier, which is
    // what puts the order at risk.
    content({{"panel", templateBundle("Panel")},
             {"social", templateBundle("Social"), {}, true},
             {"bigwin", templateBundle("BigWin"), {}, true}});
    std::vector<std::string> made;
    std::shared_ptr<assets::IExcutionData> before;
    for (const std::string name : {"panel", "social", "bigwin"}) {
        auto load = CAssetBundleData::create(
            name, Type::TEMPLATE,
            [&made, name](const CAssetBundleData::Data& data) {
                // A job that fails still adds an entry, so the wait for three ends and the
                // comparison shows which name went wrong.
                made.push_back(data.m_result.instance ? data.m_result.instance->name() : "nothing from " + name);
            },
            false, true);
        // `before` is null in the first round, so panel waits for nothing; social then follows
        // panel, and bigwin follows social.
        load->_after(before);
        before = load;
        CExcutionStatusManager::_Instance().addData(load);
    }
    ASSERT_TRUE(runUntil([&] { return made.size() == 3; }));
    EXPECT_EQ(made, (std::vector<std::string>{"panel", "social", "bigwin"}));
    EXPECT_TRUE(messages.empty());
}

// A scene that takes the place of another lets go of what only the bundle cache still held, so that the pictures of
// the screen left do not stay beside those of the one that came, and closes the bundles nothing holds then; what
// something still holds stays as it is, and so does a bundle that one still open depends on. A bundle closed opens
// again for the next job that asks for it.
TEST_F(BundleJobs, ASceneInPlaceOfAnotherLetsGoWhatNothingHolds) {
    // kit will be held by nobody, help by the test, and shared only through help's dependency, so
    // each reason to keep or close a bundle occurs once.
    content({{"kit", templateBundle("Kit"), {}, true},
             {"help", templateBundle("Help"), {"shared"}, true},
             {"shared", templateBundle("Shared"), {}, true},
             {"prelobby", sceneBundle("preLobby"), {}, true},
             {"game003resources.en_us", templateBundle("game003resources.en_us")},
             {"gameservice003", sceneBundle("GameService003")}});
    std::optional<BundleObject> kit, help;
    job("kit", Type::TEMPLATE, kit, false);
    job("help", Type::TEMPLATE, help, false);
    ASSERT_TRUE(runUntil([&] { return kit && help; }));
    // The weak pointer watches kit's template without keeping it alive, while the shared pointer
    // below makes the test a real holder of help's.
    const std::weak_ptr<engine::Template> left = kit->prefab;
    const std::shared_ptr<engine::Template> held = help->prefab;
    // The replies own their templates as well. If they were kept, the test itself would hold kit
    // and nothing could expire.
    kit.reset();
    help.reset();
    ASSERT_FALSE(left.expired()) << "the cache holds it until a scene goes";

    // Two scenes are needed: preLobby arrives first, and only GameService003 then takes the place
    // of a scene that came from a bundle.
    for (const auto& [scene, game] : {std::pair{"preLobby", 1}, std::pair{"GameService003", 3}}) {
        auto chain = assets::CDataProcessingChainFactory::_Instance().getSceneData(scene, game);
        bool done = false;
        std::static_pointer_cast<assets::CDataProcessingChain>(chain)->_replyResult([&] { done = true; });
        CExcutionStatusManager::_Instance().addData(chain);
        ASSERT_TRUE(runUntil([&] { return done && world.scene(scene); })) << scene;
        frame();
    }
    EXPECT_TRUE(world.find("GameService003Root"));
    EXPECT_FALSE(world.find("preLobbyRoot"));
    EXPECT_TRUE(left.expired());
    EXPECT_EQ(bundles->templateOf("help"), held);
    EXPECT_TRUE(bundles->find("shared")) << "help, still open, depends on it";
    EXPECT_FALSE(bundles->find("kit"));
    EXPECT_FALSE(bundles->find("prelobby"));

    std::optional<BundleObject> again;
    job("kit", Type::TEMPLATE, again, false);
    ASSERT_TRUE(runUntil([&] { return again.has_value(); }));
    ASSERT_TRUE(again->prefab) << "opened again";
    EXPECT_EQ(again->prefab->name(), "Kit");
}

TEST_F(BundleJobs, AnUnrecordedSavedFileIsPassedOverForThePackedCopy) {
    content({{"kit", templateBundle("Kit"), {}, true}});
    // These bytes are no archive, so opening them could not give an instance. The instance below
    // therefore proves that the packed copy was read.
    write(save() / "Android" / "kit", "left over from another version");
    std::optional<BundleObject> reply;
    job("kit", Type::TEMPLATE, reply);
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->instance);
    EXPECT_TRUE(messages.empty());
}

TEST_F(BundleJobs, AFileJobInAChainRunsAgainUntilItSucceeds) {
    // Even an empty list writes a manifest and a version list, so only table.ver is absent at the
    // start.
    content({});
    std::vector<std::string> errors;
    auto file = assets::CDownloadData::create("table.ver", "", assets::CDownloadData::Priority::Lowest, false);
    // The reply runs once for each attempt, not once for each job, so `errors` counts the
    // attempts. Creating the file inside the first reply guarantees that the first attempt found
    // nothing and a later one can succeed.
    file->_replyResult([&](const assets::CDownloadData::Data& data) {
        errors.push_back(data.m_sError);
        if (errors.size() == 1) write(root / "host" / "table.ver", "rows");  // there for the second attempt
    });
    auto chain = assets::CDataProcessingChain::create(assets::ELoadType::NONE, false);
    chain->addData(file);
    bool done = false;
    chain->_replyResult([&] { done = true; });
    testkit::LogCapture log;
    CExcutionStatusManager::_Instance().addData(chain);
    ASSERT_TRUE(runUntil([&] { return done; }));
    // Exactly two: one failure, one success, and no further attempt once the file has arrived.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0], "");
    EXPECT_EQ(errors[1], "");
    EXPECT_FALSE(file->_bInOperation());
    EXPECT_EQ(file->data().m_result->m_www->text(), "rows");
}

TEST_F(BundleJobs, AScreenGetsItsLanguageAssetsFromItsCompanion) {
    // The companion's root carries an AssetsPool that holds the material "glow", whose blend is
    // Additive.
    const std::string companion = zip(
        {{"main.json", R"({"kind": "template", "name": "panelresources.en_us", "root": {"name": "panelresources.en_us",
            "components": [{"type": "assets::AssetsPool", "fields": {"ObjectPool": {"materials": ["glow"]}}}]}})"},
         {"assets.json", R"({"materials": {"glow": "materials/glow.json"}})"},
         {"materials/glow.json", R"({"shader": "Sprites/Default", "blend": "Additive"})"}});
    // The screen's own Icon has an Image without a material. Its mapping ties the component Icon
    // to the object path /Panel/Icon and lists "glow" for the variable "material", so the picture
    // can be completed only from the companion's pool.
    const std::string screen =
        zip({{"main.json", R"({"kind": "template", "name": "Panel", "root": {"name": "Panel",
            "components": [{"type": "assets::LS_Loader", "fields": {"m_MappingDB": "mapping", "m_MappingComponents": ["Icon"]}}],
            "children": [{"name": "Icon", "components": [{"type": "engine::Image"}]}]}})"},
             {"assets.json", R"({"data": {"mapping": "data/mapping.json"}})"},
             {"data/mapping.json", R"({"type": "assets::MappingDB", "fields": {"m_List": [{"sComponentName": "Icon",
            "sSceneObjectPath": "/Panel/Icon", "eType": "IMAGE", "oListAsset": [
              {"sVariableName": "", "iIndex": -1, "iType": -1, "sName": ""},
              {"sVariableName": "material", "iIndex": 0, "iType": 0, "sName": "glow"}]}]}})"}});
    content({{"panelresources.en_us", companion}, {"panel", screen}});
    std::optional<BundleObject> reply;
    // The chain is asked for the screen alone; finding and loading the language companion is the
    // factory's part. The reply is that of the screen's bundle.
    auto chain = assets::CDataProcessingChainFactory::_Instance().getAssetBundleDataInventoryResources(
        "panel", Type::TEMPLATE, [&](const CAssetBundleData::Data& data) { reply = data.m_result; },
        assets::ELoadType::Simple, false);
    CExcutionStatusManager::_Instance().addData(chain);
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply->instance);
    auto* image = reply->instance->findChild("Icon")->getComponent<engine::Image>();
    // The bundled Image names no material, so an additive one here must have come through the
    // mapping.
    ASSERT_TRUE(image->material());
    EXPECT_EQ(image->material()->blend(), engine::gfx::BlendMode::Additive);
    frame();
    EXPECT_FALSE(world.find("panelresources.en_us"));  // consumed
}

TEST_F(BundleJobs, AFailedBundleAsksOnceAndItsOkRetriesEveryWaitingJob) {
    content({{"lobby", templateBundle("Lobby")}});
    // Removed after content() ran, so the version list and manifest still promise a file that the
    // host cannot deliver.
    fs::remove(root / "host" / "Android" / "lobby");  // listed, but on no host and in no package
    testkit::LogCapture log;
    std::optional<BundleObject> first, second, unlisted, outside;
    job("lobby", Type::TEMPLATE, first);
    job("lobby", Type::TEMPLATE, second);
    job("nothere", Type::TEMPLATE, unlisted);
    job("../../lobby", Type::TEMPLATE, outside);
    ASSERT_TRUE(runUntil([&] { return unlisted && outside && !messages.empty(); }));
    EXPECT_FALSE(*unlisted);  // a bundle the manifest does not list replies none, asking nothing
    EXPECT_FALSE(*outside);
    // Two steps up from the save folder data/Android is the test's root, so this is where a name
    // used as a plain path would have put the file.
    EXPECT_FALSE(fs::exists(root / "lobby"));
    ASSERT_TRUE(runUntil([&] { return messages.size() == 2; }));  // each job asks as it fails
    // Extra frames give a stray retry, reply or third message the chance to appear before the
    // checks.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(first || second);                        // waiting for the player
    EXPECT_EQ(messages, (std::vector<int>{2008, 2008}));  // equal boxes, merged by the message queue

    write(root / "host" / "Android" / "lobby", templateBundle("Lobby"));
    // This is the OK of the later message only, yet both jobs must be answered by it.
    pressOk();
    ASSERT_TRUE(runUntil([&] { return first && second; }));
    EXPECT_TRUE(first->instance);
    EXPECT_TRUE(second->instance);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(BundleJobs, ADependencyWhoseFailureWasForgottenIsFetchedAgainByTheNextOpen) {
    // Kept in a variable so that the very bytes listed by checksum can be put back later.
    const std::string kit = templateBundle("Kit");
    content({{"kit", kit, {}, true}, {"winpanel", templateBundle("WinPanel"), {"kit"}}});
    fs::remove(root / "app" / "Android" / "kit");  // the packed dependency is missing
    testkit::LogCapture log;
    std::optional<BundleObject> first, again;
    job("winpanel", Type::TEMPLATE, first);
    ASSERT_TRUE(runUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(first->instance);  // a failed dependency does not hold its bundle back
    EXPECT_TRUE(PackLoader::hasError("kit"));

    // Putting the file back is not enough by itself: the error recorded for kit has to be
    // forgotten as well, which the next call does.
    write(root / "app" / "Android" / "kit", kit);
    CBundleLoadMgr::retryFailed();  // another bundle's message 2008 was answered
    // winpanel is already open from the first job, so this shows that opening it again also looks
    // after a dependency that is still absent.
    job("winpanel", Type::TEMPLATE, again);
    ASSERT_TRUE(runUntil([&] { return again.has_value(); }));
    EXPECT_TRUE(again->instance);
    EXPECT_TRUE(bundles->find("kit"));
}

TEST_F(BundleJobs, ABundleWaitsForADependencyThatOpensAfterIt) {
    content({{"card", templateBundle("Card"), {}, true}, {"toolbar", templateBundle("Toolbar"), {"card"}, true}});
    loader.hold("card");  // The toolbar's own bundle opens first, its card's frames later.
    std::optional<BundleObject> reply;
    job("toolbar", Type::TEMPLATE, reply);
    // A reference to the toolbar shows that its own bundle is open, so from here on only the card
    // can be holding the reply back.
    ASSERT_TRUE(runUntil([] { return PackLoader::referenceCount("toolbar") > 0; }));
    // Five frames in which a job that did not wait would have had time to answer.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(bundles->find("card"));
    EXPECT_FALSE(reply.has_value()) << "the toolbar was built before its card's bundle was open";

    loader.release("card");
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->instance);
    EXPECT_TRUE(bundles->find("card"));
}

TEST_F(BundleJobs, AMissingManifestAsksAndItsOkLoadsIt) {
    content({{"lobby", templateBundle("Lobby")}});
    // Read before the removal, because the version list holds the checksum and size of exactly
    // these bytes.
    const std::string manifest = read(root / "app" / "Android" / "Android");
    fs::remove(root / "app" / "Android" / "Android");
    testkit::LogCapture log;
    std::optional<BundleObject> reply;
    job("lobby", Type::TEMPLATE, reply);
    // The lobby's own file is on the host all along, so the message can only concern the manifest.
    ASSERT_TRUE(runUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages.front(), 2008);
    write(root / "app" / "Android" / "Android", manifest);
    pressOk();
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->instance);
}

TEST_F(BundleJobs, AStoppedJobFinishesItsTransferAndOpensNothing) {
    content({{"gameservice012", sceneBundle("GameService012")}, {"bonus", templateBundle("Bonus")}});
    std::optional<BundleObject> scene, bonus;
    job("GameService012", Type::SCENES, scene);
    job("bonus", Type::TEMPLATE, bonus);
    // Stopping any earlier could catch a job before its transfer began, and the saved file checked
    // below would then never appear.
    ASSERT_TRUE(runUntil([&] { return web->pending() == 2; }));  // both transfers under way
    CExcutionStatusManager::_Instance().suspendAll(CExcutionStatusManager::ESceneType::ALL);
    // This is the base's settle(), which polls only the web loader and the world but also flushes
    // the disk writer, so the saved file can be checked. The frames after it poll the bundle
    // loader too, giving a wrongly continued job its chance to open something.
    settle();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(fs::exists(save() / "Android" / "gameservice012"));  // the transfer ran to its end
    EXPECT_FALSE(world.scene("GameService012"));
    EXPECT_FALSE(world.find("bonus"));
    EXPECT_FALSE(scene || bonus);  // nobody is told
}

}  // namespace
