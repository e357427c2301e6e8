// The videos of a game: their names, the copy each one plays, and plays that end.
#include "assets/AssetFixture.h"
#include "assets/AssetsTypes.h"
#include "assets/jobs/CDataProcessingChain.h"
#include "assets/video/GameVideoMgr.h"
#include "assets/video/VideoSource.h"
#include "base/Hash.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Type.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoWriter.h"
#include "server/AssetHost.h"
#include "testkit/LogCapture.h"

namespace {

namespace fs = std::filesystem;

using Video_Play::GameVideoMgr;
using Video_Play::VideoPlay;
using Video_Play::VideoSource;

// The folder that videoFolder() must give while the game number is 66. The same path is used under
// the host, the app and the save folder, so one constant both places a file and predicts its URL.
constexpr const char* kFolder = "gamevideo/game066/en_us";

// Fixture that serves assets from a local host and answers 66 for the current game number. A test
// can put a clip in a folder with video(), announce it through the row that returns, and let a
// GameVideoMgr from manager() find it.
class GameVideos : public assetstest::AssetFixture {
protected:
    static void SetUpTestSuite() {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerVideoTypes();
        engine::registerUiTypes();
        assets::registerAssetsTypes();
    }
    void SetUp() override {
        AssetFixture::SetUp();
        host = std::make_unique<server::AssetHost>(
            server::AssetHostOptions{.root = root / "host", .reportLog = root / "reports.log"});
        // The port comes from the running host, so the host has to be made before the address can
        // be built.
        useHost("http://127.0.0.1:" + std::to_string(host->port()) + "/");
        assets::hooks().currentGameNumber.connect([] { return 66; });
    }
    void TearDown() override {
        // The base tears down first, while the host still exists; the host goes last.
        AssetFixture::TearDown();
        host.reset();
    }

    /// A short video written where `where` says, and its row of the version list.
    std::string video(const fs::path& where, const std::string& name) {
        const fs::path file = where / kFolder / name;
        fs::create_directories(file.parent_path());
        EXPECT_EQ(testing_video::writeVideo(file.string(), {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, 32, 16, 30), "");
        // Checksum and size come from the finished file, so the row matches it. Its columns are
        // name, CRC-32 in hex, byte count, 0 and folder.
        const std::string bytes = read(file);
        return name + "," + base::crc32Hex(bytes) + "," + std::to_string(bytes.size()) + ",0," + kFolder + "\n";
    }

    GameVideoMgr& manager(int videos) {
        auto& holder = world.createObject("Videos");
        // The component is added to an inactive object so that m_iTotalVideos is set before the
        // object becomes active.
        holder.setActive(false);
        auto& made = holder.addComponent<GameVideoMgr>();
        made.m_iTotalVideos = videos;
        holder.setActive(true);
        return made;
    }

    std::unique_ptr<server::AssetHost> host;
};

TEST_F(GameVideos, FilesAreNamedByGameAndNumber) {
    struct Case {
        int game;
        std::vector<std::string> files;
    };
    for (const Case& c : {Case{66, {"game066video01.webm", "game066video02.mp4", "game066video03.webm"}},
                          Case{62, {"game062video01.mp4", "game062video02.mp4", "game062video03.webm"}},
                          Case{25, {"game025video01.webm", "game025video02.webm", "game025video03.webm"}},
                          Case{23, {"game023video01.webm", "game023video02.mp4", "game023video03.webm"}},
                          Case{10, {"game010video01.mp4", "game010video02.mp4", "game010video03.mp4"}}}) {
        // The number is captured by value because the hook is kept beyond this loop pass, when c
        // is gone.
        assets::hooks().currentGameNumber.connect([game = c.game] { return game; });
        GameVideoMgr& videos = manager(3);
        videos.Initial();
        // Videos count from 1 and the list from 0, so video 3 is compared with files[2].
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(videos.RunDownloadFileName(n), c.files[size_t(n - 1)]) << c.game;
    }
    assets::hooks().currentGameNumber.connect([] { return 66; });
    EXPECT_EQ(manager(1).videoFolder(), kFolder);
}

TEST_F(GameVideos, EachVideoPlaysTheCopyThatPassedAndOneThatPassedNowhereEndsAtOnce) {
    std::string rows = "Version,2.17\n";
    rows += video(root / "host", "game066video01.webm");                         // downloaded
    rows += video(root / "app", "game066video02.mp4");                           // packed
    rows += "game066video03.webm,00000000,10,0," + std::string(kFolder) + "\n";  // on no host
    write(root / "host" / "VersionAndroid.ver", rows);
    assets::CVerification::GetInstance().onInitVersionList(rows, "VersionAndroid.ver");
    testkit::LogCapture log;

    GameVideoMgr& videos = manager(3);
    std::vector<std::shared_ptr<VideoSource>> sources;
    videos.m_LoadVideoComplete = [&](const std::vector<std::shared_ptr<VideoSource>>& made) { sources = made; };
    auto start = assets::CDataProcessingChain::create(assets::ELoadType::NONE, false);
    // LoadGameVideo runs as the chain's callback. Its result arrives through m_LoadVideoComplete,
    // hence the wait below until there are three sources.
    videos.AddDownloadGameVideoChain(*start, [&] { videos.LoadGameVideo(); });
    videos.Initial();
    assets::CExcutionStatusManager::_Instance().addData(start, assets::CExcutionStatusManager::ESceneType::GAME);
    ASSERT_TRUE(runUntil([&] { return sources.size() == 3; }));

    EXPECT_EQ(sources[0]->sUrl(), "file://" + (save() / kFolder / "game066video01.webm").string());
    EXPECT_EQ(sources[1]->sUrl(), "file://" + (root / "app" / kFolder / "game066video02.mp4").string());
    // The video that could not be fetched keeps its slot with an empty URL, so index 2 still
    // stands for video 3.
    EXPECT_EQ(sources[2]->sUrl(), "");

    auto& area = world.createObject("Area");
    auto& image = area.addComponent<engine::RawImage>();
    area.setActive(false);
    auto& play = area.addComponent<VideoPlay>();
    area.setActive(true);
    engine::setField(play, "m_RawImage", engine::Value(""));
    play.InitVideoUrl(sources);
    for (int i = 0; i < 3; ++i) world.step();  // prepared, they rest

    int ends = 0;
    // Index 2 is the source with the empty URL. The third argument asks for a loop; here it is
    // false, so the end call runs before PlayVideo returns.
    play.PlayVideo(2, [&] { ++ends; }, false, false, false, 0);
    EXPECT_EQ(ends, 1);  // nothing to play: over at once, so the game goes on
    play.PlayVideo(-1, [&] { ++ends; }, false, false, false, 0);
    play.PlayVideo(3, [&] { ++ends; }, false, false, false, 0);
    EXPECT_EQ(ends, 3);  // a missing video ends at once too
    play.PlayVideo(3, [&] { ++ends; }, true, false, false, 0);
    EXPECT_EQ(ends, 3);  // a loop has no end to report
    // Set back so the target in the loop fits: the first play takes the count from 1 to 2, the
    // second from 2 to 3.
    ends = 1;

    for (int which : {0, 1}) {
        play.PlayVideo(which, [&] { ++ends; }, false, true, false, 0);
        EXPECT_EQ(image.texture(), play.renderTexture());
        ASSERT_TRUE(runUntil([&] { return ends == 2 + which; })) << which;
        EXPECT_TRUE(image.enabled());  // the last frame stays on show
        // The source itself has gone back to frame 0, though the picture on show is its last
        // frame.
        EXPECT_EQ(sources[size_t(which)]->lCurrentFrame(), 0);
    }

    // A looping play keeps no end call and reports no end; a stop hides it and lets go of the texture.
    play.PlayVideo(0, [&] { ++ends; }, true, false, false, 0);
    for (int i = 0; i < 10; ++i) world.step();
    // Still 3 from the two plays above: the call passed with the loop has not run.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(sources[0]->isPlaying());
    play.Stop(0);
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(sources[0]->targetTexture());
}

}  // namespace
