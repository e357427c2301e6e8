/*
 * Checks the limit on saved bundles: each LimitFile call moves a name to the end of a use order,
 * and once 96 names are held a new one pushes out the name at the front together with its files.
 * The order is kept in UseOrderFile.ver, which a new instance reads back, so tests call Destroy to
 * act out a restart. Names from the pre-download list, and names that lead out of the bundle
 * folder, stay out of the order.
 */
#include <fmt/format.h>

#include "assets/AssetFixture.h"
#include "assets/files/DiskWriter.h"

namespace {

namespace fs = std::filesystem;

using assets::CFileLimitation;
class CacheLimitTest : public assetstest::AssetFixture {
protected:
    // The bundles lie one level below the folder that holds UseOrderFile.ver, gamehelp and
    // gamevideo.
    fs::path bundles() const { return root / "data" / "Android" / "Android"; }
};

TEST_F(CacheLimitTest, The97thBundleEvictsTheLeastRecentlyUsedWithItsManifest) {
    auto& cache = CFileLimitation::getInstance();
    // Fills the limit exactly. The names are passed as B00 to B95 and recorded in lower case,
    // which is how they match the files b00 to b95.
    for (int i = 0; i < 96; ++i) {
        write(bundles() / fmt::format("b{:02d}", i), "x");
        cache.LimitFile(fmt::format("B{:02d}", i));
    }
    write(bundles() / "b00.manifest", "m");
    cache.LimitFile("b01");  // used again: moves to the end, nothing goes
    EXPECT_EQ(cache.order().size(), 96u);
    EXPECT_EQ(cache.order().back(), "b01");
    EXPECT_TRUE(fs::exists(bundles() / "b00"));

    // The 97th name. With b01 moved to the end, b00 is the oldest and goes, which leaves b02 in
    // front.
    cache.LimitFile("new");
    EXPECT_FALSE(fs::exists(bundles() / "b00"));
    EXPECT_FALSE(fs::exists(bundles() / "b00.manifest"));
    EXPECT_TRUE(fs::exists(bundles() / "b01"));
    EXPECT_EQ(cache.order().front(), "b02");

    // The order survives a restart as the file "b02,b03,...".
    assets::DiskWriter::flush();
    EXPECT_TRUE(read(root / "data" / "Android" / "UseOrderFile.ver").starts_with("b02,b03,"));
    CFileLimitation::Destroy();
    EXPECT_EQ(CFileLimitation::getInstance().order().size(), 96u);
    EXPECT_EQ(CFileLimitation::getInstance().order().back(), "new");
}

TEST_F(CacheLimitTest, AnEvictedGameResourceTakesItsHelpAndVideosWithIt) {
    struct Case {
        const char* name;
        bool folders;
    } cases[] = {{"game005resources.en_us", true}, {"game005res", false}};
    for (const auto& c : cases) {
        // Without a new instance and a removed order file, the second case would begin with the
        // names of the first.
        CFileLimitation::Destroy();
        fs::remove(root / "data" / "Android" / "UseOrderFile.ver");
        write(root / "data" / "Android" / "gamehelp" / "game005" / "1.png", "p");
        write(root / "data" / "Android" / "gamevideo" / "game005" / "v.webm", "v");
        write(bundles() / c.name, "x");
        auto& cache = CFileLimitation::getInstance();
        cache.LimitFile(c.name);
        // The resource plus 96 others makes 97, so the resource is the one evicted, in both cases.
        for (int i = 0; i < 96; ++i) cache.LimitFile(fmt::format("other{}", i));
        EXPECT_FALSE(fs::exists(bundles() / c.name)) << c.name;
        EXPECT_EQ(!fs::exists(root / "data" / "Android" / "gamehelp" / "game005"), c.folders) << c.name;
        EXPECT_EQ(!fs::exists(root / "data" / "Android" / "gamevideo" / "game005"), c.folders) << c.name;
    }
}

TEST_F(CacheLimitTest, PreDownloadFilesAreLeftOutOnceThatRunHasFinished) {
    assets::CVerification::GetInstance().onInitVersionList("kit,00000000,1,1,Android\nKit2,00000000,1,1,Android\n",
                                                           "VersionAndroid.ver");
    auto& cache = CFileLimitation::getInstance();
    cache.checkExcludeList();
    cache.LimitFile("KIT");
    cache.LimitFile("Kit2");  // recorded as kit2, which the list spells otherwise
    EXPECT_EQ(cache.order(), (std::vector<std::string>{"kit2"}));
}

TEST_F(CacheLimitTest, NamesThatLeaveTheBundleFolderAreNeverRecordedOrDeleted) {
    write(root / "data" / "precious", "keep");
    // One entry climbs out by "..", one is an absolute path; only the plain name survives the
    // reading.
    write(root / "data" / "Android" / "UseOrderFile.ver", "../../precious,/etc/hostname,ok");
    auto& cache = CFileLimitation::getInstance();
    EXPECT_EQ(cache.order(), (std::vector<std::string>{"ok"}));
    cache.LimitFile("../../precious");
    // 200 names turn the whole order over twice, so a recorded "../../precious" would have been
    // evicted and its file deleted.
    for (int i = 0; i < 200; ++i) cache.LimitFile(fmt::format("b{}", i));
    EXPECT_EQ(read(root / "data" / "precious"), "keep");
    EXPECT_EQ(std::count(cache.order().begin(), cache.order().end(), "../../precious"), 0);
}

}  // namespace
