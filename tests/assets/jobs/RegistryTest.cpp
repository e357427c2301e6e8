/*
 * Checks the registry of running jobs: stopping them by scene type, removing them one by one, and
 * what a real file job still does once it is stopped. Endless is a bare job whose inOperation flag
 * shows whether the registry has stopped it. The registry is shared by the whole process, so each
 * test ends with nothing of its own left in it.
 */
#include "assets/AssetFixture.h"
#include "assets/jobs/CDownloadData.h"
#include "base/Hash.h"

namespace {

namespace fs = std::filesystem;
using assets::CExcutionStatusManager;
using ESceneType = CExcutionStatusManager::ESceneType;

/// A job that works until it is stopped.
class Endless : public assets::IExcutionData {
public:
    bool _bDownloadingFiled() const override { return false; }
    void _bDownloadingFiled(bool) override {}
    bool _bInOperation() const override { return inOperation; }
    void _fProgress(float) override {}
    float _fProgress() const override { return 0; }
    // Looks at the flag once per frame. Nothing but stopWorking or a test clearing the flag ends
    // it.
    engine::Task runAction() override {
        while (inOperation) co_await engine::nextFrame();
    }
    void stopWorking() override { inOperation = false; }
    void init() override {}
    void setActionProgress(base::Callback<>) override {}
    void setLoadingProgress() override {}
    void _bShowProgress(bool) override {}
    bool _bShowProgress() const override { return false; }
    bool inOperation = true;
};

using RegistryTest = assetstest::AssetFixture;

TEST_F(RegistryTest, ASceneTypeStopsItsOwnJobsAndAllStopsEvery) {
    auto& registry = CExcutionStatusManager::_Instance();
    auto all = std::make_shared<Endless>(), other = std::make_shared<Endless>(), game = std::make_shared<Endless>();
    registry.addData(all, ESceneType::ALL);
    registry.addData(other, ESceneType::OTHER);
    registry.addData(game, ESceneType::GAME);

    // Stopping a scene type also removes its entries, so three become two.
    registry.suspendAll(ESceneType::GAME);
    EXPECT_TRUE(all->inOperation && other->inOperation);
    EXPECT_FALSE(game->inOperation);
    EXPECT_EQ(registry.entries().size(), 2u);

    // ALL reaches every entry and not only those added as ALL: the job added as OTHER stops too.
    registry.suspendAll(ESceneType::ALL);
    EXPECT_FALSE(all->inOperation || other->inOperation);
    EXPECT_TRUE(registry.entries().empty());
}

TEST_F(RegistryTest, RemovingAJobRemovesEveryEntryOfIt) {
    auto& registry = CExcutionStatusManager::_Instance();
    auto twice = std::make_shared<Endless>(), kept = std::make_shared<Endless>();
    registry.addData(twice);
    registry.addData(kept);
    // The same job may be registered twice, so there are three entries here, and the one removal
    // below must take out two of them.
    registry.addData(twice);
    registry.removeData(twice);
    ASSERT_EQ(registry.entries().size(), 1u);
    EXPECT_EQ(registry.entries()[0].data, kept);
    registry.suspendAll(ESceneType::ALL);
    // The registry no longer holds this job, so suspendAll could not reach it and its flag is
    // cleared by hand.
    twice->inOperation = false;
}

// A stopped file job still finishes its transfer (a download is still saved), but tells nobody.
TEST_F(RegistryTest, AStoppedFileJobFinishesItsTransferAndTellsNobody) {
    write(root / "host" / "Android" / "slot003", "reels");
    assets::CVerification::GetInstance().onInitVersionList("slot003," + base::crc32Hex("reels") + ",5,0,Android\n",
                                                           "VersionAndroid.ver");
    auto job = assets::CDownloadData::create("slot003", "Android", assets::CDownloadData::Priority::Lowest, false);
    // The callback refers to this local, which stays alive while settle lets the transfer run out.
    bool told = false;
    job->_replyResult([&told](const assets::CDownloadData::Data&) { told = true; });
    CExcutionStatusManager::_Instance().addData(job);
    CExcutionStatusManager::_Instance().suspendAll(ESceneType::ALL);
    settle();
    EXPECT_FALSE(told);
    EXPECT_TRUE(fs::exists(save() / "Android" / "slot003"));
}

}  // namespace
