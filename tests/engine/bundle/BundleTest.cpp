/*
 * Checks that Bundle opens good archives and indexes their assets, that it refuses bad ones with a
 * telling error, and that Manifest reads hashes and dependency lists. Most cases start from one
 * good set of entries and change a single thing, so a refusal can be put down to that change.
 * Archives are built in memory, and errors are matched by a part of their text.
 */
#include "engine/bundle/Bundle.h"

#include <gtest/gtest.h>

#include <random>

#include "ZipMaker.h"
#include "engine/bundle/Manifest.h"

namespace {

using engine::Bundle;
using engine::BundleLimits;
using engine::Manifest;
using testkit::makeRawZip;
using testkit::makeZip;
using testkit::ZipEntries;

const std::string kMain = R"({"kind": "template", "name": "WinPanel", "root": {"name": "WinPanel"}})";
// One asset for each shape an entry can take: an object naming its atlas, an object with no file,
// and a plain path.
const std::string kAssets = R"({
  "sprites": {"coin": {"atlas": "atlas/0.png", "rect": [0, 0, 16, 16], "border": [0, 0, 0, 0], "pivot": [0.5, 0.5]}},
  "clips": {"pop": {"length": 0.5}},
  "sounds": {"ding": "sounds/ding.ogg"},
  "data": {"table": "data/table.json"}
})";

// The smallest set that satisfies kAssets: each file it names is present. main.json has to stay
// first, as a test below removes it by position. The "atlas/" entry is a bare folder.
ZipEntries goodEntries() {
    return {{"main.json", kMain},
            {"assets.json", kAssets},
            {"atlas/", ""},
            {"atlas/0.png", "PNG bytes"},
            {"sounds/ding.ogg", "OGG bytes"},
            {"data/table.json", R"({"type": "Slot::Table", "fields": {}})"}};
}

TEST(Bundle, OpensAndIndexesItsAssets) {
    auto opened = Bundle::open("winpanel", makeZip(goodEntries()));
    ASSERT_TRUE(opened) << opened.error;
    const Bundle& bundle = *opened.bundle;
    EXPECT_EQ(bundle.name(), "winpanel");
    EXPECT_EQ(bundle.kind(), "template");
    EXPECT_EQ(bundle.mainJson(), kMain);

    const auto* coin = bundle.asset("sprites", "coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->file, "atlas/0.png");
    // The entry is kept as compact JSON, without the spaces of the source text.
    EXPECT_NE(coin->entryJson.find("\"rect\":[0,0,16,16]"), std::string::npos) << coin->entryJson;
    ASSERT_TRUE(bundle.file(coin->file));
    EXPECT_EQ(std::string(bundle.file(coin->file)->begin(), bundle.file(coin->file)->end()), "PNG bytes");

    const auto* pop = bundle.asset("clips", "pop");
    ASSERT_NE(pop, nullptr);
    // A clip is described by its entry alone, so its file is empty, not an error.
    EXPECT_EQ(pop->file, "");
    EXPECT_EQ(pop->entryJson, R"({"length":0.5})");
    EXPECT_EQ(bundle.asset("sounds", "ding")->file, "sounds/ding.ogg");
    EXPECT_EQ(bundle.asset("data", "table")->file, "data/table.json");
    EXPECT_EQ(bundle.asset("sprites", "ding"), nullptr);  // kinds are apart
    EXPECT_EQ(bundle.asset("videos", "x"), nullptr);
    EXPECT_EQ(bundle.assets("sounds").size(), 1u);
    // Sorted by name, not in archive order. main.json, assets.json and the folder entry are left
    // out.
    EXPECT_EQ(bundle.fileNames(), (std::vector<std::string>{"atlas/0.png", "data/table.json", "sounds/ding.ogg"}));

    // A bundle of main.json alone has no assets; stored entries read as well as deflated ones.
    auto bare = Bundle::open("bare", makeZip({{"main.json", R"({"kind": "scene", "roots": []})"}}, true));
    ASSERT_TRUE(bare) << bare.error;
    EXPECT_EQ(bare.bundle->kind(), "scene");
}

TEST(Bundle, RefusesInvalidAndHostileArchives) {
    // The good archive with one entry more, for bad names and bad contents.
    auto with = [](std::string name, std::string data) {
        ZipEntries entries = goodEntries();
        entries.emplace_back(std::move(name), std::move(data));
        return makeZip(entries);
    };
    // The good archive with one entry's contents exchanged; the names and their order stay.
    auto replacing = [](const std::string& name, std::string data) {
        ZipEntries entries = goodEntries();
        for (auto& entry : entries)
            if (entry.first == name) entry.second = std::move(data);
        return makeZip(entries);
    };
    ZipEntries noMain = goodEntries();
    noMain.erase(noMain.begin());
    // Goes through makeRawZip below, to get an archive that really holds the same name twice.
    ZipEntries duplicate = {{"main.json", kMain}, {"a.txt", "one"}, {"a.txt", "two"}};
    // Stored without compression, so the run of q's can be found byte for byte in the archive.
    auto corrupt = makeZip({{"main.json", kMain}, {"big.bin", std::string(4000, 'q')}}, true);
    for (size_t i = 0; i + 4 < corrupt.size(); ++i)
        if (corrupt[i] == 'q' && corrupt[i + 1] == 'q') {
            // The run is 4000 long, so 100 bytes past its start is still file data and no header
            // is touched.
            corrupt[i + 100] = 'Q';  // inside the stored data: the checksum no longer holds
            break;
        }
    // 3 MiB of zeros deflate to a few kilobytes, a ratio that real content doesn't reach.
    const std::string zeros(3 << 20, '\0');

    // The error column is only a part of the expected message. It matters as much as the refusal:
    // without it, a case could pass because the archive was refused for some other reason.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"no zip", {'h', 'e', 'l', 'l', 'o'}, "cannot open the archive: Not a zip archive"},
        {"no bytes", {}, "no main.json"},
        {"parent segment", with("../evil.txt", "x"), "unsafe entry name \"../evil.txt\""},
        {"inner parent", with("atlas/../../evil.txt", "x"), "unsafe entry name"},
        {"absolute", with("/etc/evil", "x"), "unsafe entry name"},
        {"backslash", with("atlas\\evil.png", "x"), "unsafe entry name"},
        {"drive", with("C:/evil", "x"), "unsafe entry name"},
        {"duplicate", makeRawZip(duplicate), "duplicate entry"},
        {"no main", makeZip(noMain), "no main.json"},
        {"main not json", replacing("main.json", "{kind: template"), "main.json is no JSON object"},
        {"main a list", replacing("main.json", "[1, 2]"), "main.json is no JSON object"},
        {"main no kind", replacing("main.json", R"({"name": "x"})"), "main.json has no kind"},
        {"assets not json", replacing("assets.json", "{"), "assets.json is no JSON object"},
        {"assets kind no object", replacing("assets.json", R"({"sprites": []})"), "sprites is no object"},
        {"missing file", replacing("assets.json", R"({"sounds": {"x": "sounds/x.ogg"}})"), "names missing file"},
        {"bomb", with("zeros.bin", zeros), "compression bomb"},
        {"checksum", corrupt, "entry \"big.bin\""},
    };
    for (const auto& c : cases) {
        auto opened = Bundle::open("bundle", c.bytes);
        EXPECT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error.find(c.error), std::string::npos) << c.what << ": " << opened.error;
    }

    // The 2000-byte entry is over the limit of 1000, while the good entries are all smaller and
    // can't set it off.
    BundleLimits small;
    small.maxEntryBytes = 1000;
    auto large = Bundle::open("bundle", with("big.bin", std::string(2000, 'x')), small);
    EXPECT_NE(large.error.find("larger than the limit"), std::string::npos) << large.error;
    // Back to the defaults first, so that only the entry count, 6 against 3, can be the cause.
    small = {};
    small.maxEntries = 3;
    EXPECT_NE(Bundle::open("bundle", makeZip(goodEntries()), small).error.find("too many entries"), std::string::npos);
    // The archive is good here, so the name alone is refused: empty, with a slash or backslash, or
    // the parent folder.
    for (const char* name : {"", "a/b", "..", "x\\y"})
        EXPECT_NE(Bundle::open(name, makeZip(goodEntries())).error.find("not a valid bundle name"), std::string::npos);
    EXPECT_NE(Bundle::openFile("bundle", "/nonexistent/bundle").error.find("cannot read"), std::string::npos);
}

// Overwrites random bytes of a good archive 3000 times. A round may open or fail, but the result
// has to be consistent and the process has to survive.
TEST(Bundle, DamagedArchivesNeverCrash) {
    const auto good = makeZip(goodEntries());
    // A fixed seed: mt19937 gives the same numbers everywhere, so a failing round can be repeated.
    std::mt19937 random(20261228);
    int opened = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = good;
        // Between 1 and 8 bytes. A random value may equal the byte it replaces, so a round can
        // even leave the archive as it was.
        const int damage = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < damage; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
        // Every fifth round also cuts the archive, to anything from 0 bytes to one less than the
        // whole.
        if (round % 5 == 0) bytes.resize(random() % bytes.size());
        auto result = Bundle::open("bundle", bytes);
        // The error text is empty exactly when a bundle was opened; callers can rely on either
        // one.
        EXPECT_EQ(static_cast<bool>(result), result.error.empty());
        if (result) {
            ++opened;
            EXPECT_FALSE(result.bundle->mainJson().empty());
        }
    }
    // Damage to file data is caught by the checksums, so only damage to unused header bytes may open.
    EXPECT_LT(opened, 300);
}

// Dependencies come back complete: those of the dependencies are included, without the bundle
// itself.
TEST(Manifest, HashesAndCompleteDependencyLists) {
    auto manifest = Manifest::parse(R"({"kind": "manifest", "bundles": {
        "prelobby": {"hash": "aa", "dependencies": ["kit"]},
        "kit": {"hash": "bb", "dependencies": ["fonts"]},
        "fonts": {"hash": "cc", "dependencies": []},
        "loop": {"hash": "dd", "dependencies": ["loop", "kit"]}}})");
    ASSERT_TRUE(manifest);
    // The order of the manifest's text, not sorted by name.
    EXPECT_EQ(manifest->names(), (std::vector<std::string>{"prelobby", "kit", "fonts", "loop"}));
    EXPECT_EQ(manifest->hash("kit"), "bb");
    EXPECT_EQ(manifest->hash("nothing"), "");
    // prelobby lists only kit, and fonts comes in through kit.
    EXPECT_EQ(manifest->dependencies("prelobby"), (std::vector<std::string>{"kit", "fonts"}));
    // loop lists itself as well; it is left out, and following it doesn't go round for ever.
    EXPECT_EQ(manifest->dependencies("loop"), (std::vector<std::string>{"kit", "fonts"}));
    EXPECT_TRUE(manifest->dependencies("nothing").empty());

    // A text and a part of the reason expected for it. Each is wrong in one way, from no JSON at
    // all down to a single bundle's field or name.
    const std::pair<const char*, const char*> bad[] = {
        {"nonsense", "not a JSON object"},
        {R"({"kind": "template", "bundles": {}})", "kind is not"},
        {R"({"kind": "manifest"})", "no bundles"},
        {R"({"kind": "manifest", "bundles": {"a": {"hash": 5}}})", "hash is no text"},
        {R"({"kind": "manifest", "bundles": {"a": {"dependencies": "b"}}})", "dependencies is no list"},
        {R"({"kind": "manifest", "bundles": {"../a": {}}})", "bad bundle name"},
    };
    for (const auto& [text, error] : bad) {
        // Declared inside the loop, so a reason left from the case before can't satisfy this one.
        std::string why;
        EXPECT_FALSE(Manifest::parse(text, &why)) << text;
        EXPECT_NE(why.find(error), std::string::npos) << text << ": " << why;
    }

    // The manifest travels as a bundle too, with its JSON as main.json. The entry for "a" has no
    // dependencies field, which is accepted.
    auto bundle = Bundle::open(Manifest::kBundleName,
                               makeZip({{"main.json", R"({"kind": "manifest", "bundles": {"a": {"hash": "h"}}})"}}));
    ASSERT_TRUE(bundle) << bundle.error;
    EXPECT_EQ(Manifest::fromBundle(*bundle.bundle)->hash("a"), "h");
}

}  // namespace
