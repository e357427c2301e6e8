/*
 * Takes an empty save folder through the whole start against real packed content: version list,
 * data files, the question about missing files, the pre-download run, and then one bundle that has
 * to come from the host. Each stage begins only after the callback of the one before, and any
 * message shown on the way counts as a failure.
 */
#include <cstdlib>

#include "assets/AssetFixture.h"
#include "assets/jobs/CDownloadData.h"
#include "server/AssetHost.h"

namespace {

namespace fs = std::filesystem;

using assets::CDownloadData;
using assets::CDownloadFileManager;
using assets::CExcutionStatusManager;

/// The packer's real output: its application folder as the package, its host folder served by the practice server's
/// asset host at the address the server prints.
class PackedContentTest : public assetstest::AssetFixture {
protected:
    void SetUp() override {
        const char* packed = std::getenv("MARLOWEN_PACKED");
        // Returns before the base SetUp has run. The test body is then skipped, but gtest still
        // calls TearDown.
        if (!packed) GTEST_FAIL() << "MARLOWEN_PACKED is not set (./check sets it)";
        AssetFixture::SetUp();
        for (const auto& entry : fs::directory_iterator(fs::path(packed) / "app")) {
            // Copied into the test's own root, so the packed output is not the folder the test
            // works on; the fonts are left behind. The host folder is served in place, with its
            // log in the root.
            if (entry.path().filename() != "fonts") {
                fs::copy(entry.path(), root / "app" / entry.path().filename(), fs::copy_options::recursive);
            }
        }
        host = std::make_unique<server::AssetHost>(
            server::AssetHostOptions{.root = fs::path(packed) / "host", .reportLog = root / "reports.log"});
        useHost("http://127.0.0.1:" + std::to_string(host->port()));
    }
    void TearDown() override {
        // No host means SetUp gave up early, and the base fixture has nothing to tear down.
        if (!host) return;
        AssetFixture::TearDown();
        host.reset();
    }

    std::unique_ptr<server::AssetHost> host;
};

TEST_F(PackedContentTest, AnEmptyHomeStartsAndFetchesWhatIsOnlyOnTheHost) {
    auto& manager = CDownloadFileManager::getInstance();
    bool current = false, loaded = false, asked = false, fetched = false;
    manager.CheckVerList([&current] { current = true; });
    ASSERT_TRUE(runUntil([&] { return current; }));
    manager.LoadLocalRequisiteFile([&loaded] { loaded = true; });
    ASSERT_TRUE(runUntil([&] { return loaded; }));
    manager.AskPreDownload([&asked] { asked = true; });
    // A missing file would bring up a message that waits for OK, and asked would stay false until
    // the wait ran out.
    ASSERT_TRUE(runUntil([&] { return asked; })) << "everything flagged for after login is packed";
    manager.RunAllPreDownloadFile([&fetched] { fetched = true; });
    ASSERT_TRUE(runUntil([&] { return fetched; }));
    // Nothing in the four stages needed a retry or a download the player has to agree to.
    EXPECT_TRUE(messages.empty());

    // A bundle on the host alone comes down its normal path: downloaded, checked, kept.
    auto job = CDownloadData::create("music", "Android", CDownloadData::Priority::Lowest, false);
    std::optional<CDownloadData::Data> reply;
    job->_replyResult([&reply](const CDownloadData::Data& data) { reply = data; });
    CExcutionStatusManager::_Instance().addData(job);
    ASSERT_TRUE(runUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->m_sError, "");
    EXPECT_TRUE(fs::exists(save() / "Android" / "music"));
    EXPECT_TRUE(assets::CVerification::GetInstance().CheckVerificationLocalData("music"));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
