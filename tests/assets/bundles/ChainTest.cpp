// Chains: the order they run their jobs in, their mean progress, and a stop.
#include <gtest/gtest.h>

#include "assets/Hooks.h"
#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CDataProcessingChainFactory.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using assets::CDataProcessingChain;
using assets::CExcutionStatusManager;
using assets::ELoadType;

/// A job that works for a number of frames, with a progress of its own.
class FakeJob final : public assets::IExcutionData {
public:
    // A new job counts as in operation from construction on, before runAction has been called,
    // because m_inOperation starts true. The frames are how long it works, show decides whether a
    // chain counts it, and progress is a fixed value that running never changes.
    FakeJob(int frames, bool show, float progress = 0) : m_frames(frames), m_show(show), m_progress(progress) {}
    bool _bDownloadingFiled() const override { return m_finished; }
    void _bDownloadingFiled(bool finished) override { m_finished = finished; }
    bool _bInOperation() const override { return m_inOperation; }
    void _fProgress(float progress) override { m_progress = progress; }
    float _fProgress() const override { return m_progress; }
    // The start is counted before the first co_await, so a test sees it in the same call that
    // starts the task. The loop does not look at m_inOperation: a stop only clears the flag, and
    // whoever runs the job has to notice it. If the task were still resumed after a stop, it would
    // go on to mark the job finished.
    engine::Task runAction() override {
        ++started;
        for (int i = 0; i < m_frames; ++i) co_await engine::nextFrame();
        m_finished = true;
        m_inOperation = false;
    }
    // Leaves m_finished alone, so a stopped job can be told from one that ran to its end.
    void stopWorking() override { m_inOperation = false; }
    void init() override {}
    // Only keeps the action. The job never calls it by itself, so a test decides when progress is
    // reported.
    void setActionProgress(base::Callback<> action) override { progressAction = std::move(action); }
    void setLoadingProgress() override {}
    void _bShowProgress(bool show) override { m_show = show; }
    bool _bShowProgress() const override { return m_show; }

    int started = 0;
    base::Callback<> progressAction;

private:
    int m_frames;
    bool m_show;
    float m_progress;
    bool m_finished = false;
    bool m_inOperation = true;
};

// An empty component whose one use is startTask: it gives the jobs' coroutines an owner inside the
// world, so they advance with world.step().
class Runner : public engine::Component {};

class Chains : public ::testing::Test {
protected:
    // The hooks and the registry are global and outlive a test, so both are emptied before the new
    // starter goes in. The starter hands each task to the Runner, which must exist by the time the
    // first job is added.
    void SetUp() override {
        assets::hooks() = {};
        CExcutionStatusManager::doDestroy();
        runner = &world.createObject("Runner").addComponent<Runner>();
        CExcutionStatusManager::setTaskStarter([this](engine::Task task) { runner->startTask(std::move(task)); });
    }
    // The starter captures this fixture, so it is taken out before the fixture's world and runner
    // go away.
    void TearDown() override {
        CExcutionStatusManager::setTaskStarter({});
        CExcutionStatusManager::doDestroy();
        assets::hooks() = {};
    }
    engine::World world;
    // Points at a component that belongs to the world; the fixture does not delete it.
    Runner* runner = nullptr;
};

// The outer chain holds three entries: a shown job at 0.25, a hidden one at 0.9 and a chain whose
// own mean is 0.5.
TEST_F(Chains, MeanProgressCountsShownJobsAndNestedChainsOnce) {
    auto outer = CDataProcessingChain::create(ELoadType::General, true);
    EXPECT_EQ(outer->_fProgress(), 0.0f);  // nothing shows progress: no division by zero
    auto inner = CDataProcessingChain::create(ELoadType::NONE, true);
    auto innerJob = std::make_shared<FakeJob>(1, true, 0.5f);
    inner->addData(innerJob);
    outer->addData(std::make_shared<FakeJob>(1, true, 0.25f));
    outer->addData(std::make_shared<FakeJob>(1, false, 0.9f));  // left out
    outer->addData(inner);
    // The hidden job is missing from the sum and from the divisor, and the inner chain counts as
    // one entry: (0.25 + 0.5) / 2 = 0.375.
    EXPECT_FLOAT_EQ(outer->_fProgress(), (0.25f + 0.5f) / 2);

    // The inner job reports to the inner chain's display, not to the action the outer chain gave the inner one.
    std::vector<float> shown;
    assets::hooks().setDownloadProgress += [&](float value) { shown.push_back(value); };
    innerJob->progressAction();
    // The value is the inner chain's mean, 0.5. Had the report gone through the outer chain, 0.375
    // would have been shown.
    EXPECT_EQ(shown, std::vector<float>{0.5f});
}

// The jobs take 1, 3 and 1 frames one after another, and the stop falls while the middle one
// works.
TEST_F(Chains, AStoppedChainEndsWithItsRunningJobAndNeverCompletes) {
    auto chain = CDataProcessingChain::create(ELoadType::Simple, false);
    std::vector<std::shared_ptr<FakeJob>> jobs = {
        std::make_shared<FakeJob>(1, true), std::make_shared<FakeJob>(3, true), std::make_shared<FakeJob>(1, true)};
    for (auto& job : jobs) chain->addData(job);
    bool completed = false;
    chain->_replyResult([&] { completed = true; });
    std::vector<ELoadType> overlays;
    assets::hooks().showLoading += [&](ELoadType type) { overlays.push_back(type); };
    CExcutionStatusManager::_Instance().addData(chain, CExcutionStatusManager::ESceneType::GAME);
    // The overlay is asked for inside addData, before any frame has passed, and once for the whole
    // chain rather than once per job.
    EXPECT_EQ(overlays, std::vector<ELoadType>{ELoadType::Simple});

    // Two steps carry the chain past the first job's single frame and into the second job, which
    // needs three and is therefore still busy at the stop.
    world.step();
    world.step();
    ASSERT_EQ(jobs[1]->started, 1);  // the second job runs
    CExcutionStatusManager::_Instance().suspendAll(CExcutionStatusManager::ESceneType::GAME);
    // Five steps exceed the 3 + 1 frames that the second and third jobs need at most, so a chain
    // that ignored the stop would have started the third job by now.
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_EQ(jobs[2]->started, 0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(chain->_bInOperation());
    EXPECT_TRUE(CExcutionStatusManager::_Instance().entries().empty());
}

// The third argument of create selects running side by side. The jobs take 2, 5 and 1 frames, so
// the middle one decides when the chain ends.
TEST_F(Chains, SideBySideJobsStartAtOnceAndTheChainEndsWithTheSlowest) {
    auto chain = CDataProcessingChain::create(ELoadType::NONE, false, true);
    std::vector<std::shared_ptr<FakeJob>> jobs = {
        std::make_shared<FakeJob>(2, true), std::make_shared<FakeJob>(5, true), std::make_shared<FakeJob>(1, true)};
    for (auto& job : jobs) chain->addData(job);
    int completed = 0;
    chain->_replyResult([&] { ++completed; });
    CExcutionStatusManager::_Instance().addData(chain);
    // No world.step() has run yet: all three jobs get their first step inside addData.
    for (const auto& job : jobs) EXPECT_EQ(job->started, 1);
    // Four steps are enough for the jobs of 2 and 1 frames but not for the one of 5.
    for (int i = 0; i < 4; ++i) world.step();
    EXPECT_EQ(completed, 0) << "the second job still works";
    EXPECT_TRUE(chain->_bInOperation());
    // Seven steps in all, past the slowest job's five. The reply is counted rather than flagged,
    // so a second reply would show as 2.
    for (int i = 0; i < 3; ++i) world.step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(chain->_bInOperation());
    for (const auto& job : jobs) EXPECT_EQ(job->started, 1) << "none ran twice";
    EXPECT_TRUE(CExcutionStatusManager::_Instance().entries().empty());
}

// A stop for GAME takes only the GAME job, while a stop for ALL also takes the one registered as
// OTHER. The world is never stepped here, so a job can leave operation only through a stop.
TEST_F(Chains, TheRegistryStopsJobsByTheirSceneType) {
    using Scene = CExcutionStatusManager::ESceneType;
    auto& registry = CExcutionStatusManager::_Instance();
    auto all = std::make_shared<FakeJob>(100, true), other = std::make_shared<FakeJob>(100, true),
         game = std::make_shared<FakeJob>(100, true);
    registry.addData(all, Scene::ALL);
    registry.addData(other, Scene::OTHER);
    registry.addData(game, Scene::GAME);
    EXPECT_EQ(game->started, 1);  // its first step ran inside the call

    registry.suspendAll(Scene::GAME);  // the end of a slot game
    EXPECT_FALSE(game->_bInOperation());
    EXPECT_TRUE(all->_bInOperation() && other->_bInOperation());
    EXPECT_EQ(registry.entries().size(), 2u);
    registry.suspendAll(Scene::ALL);  // the change to the login scene
    EXPECT_FALSE(all->_bInOperation() || other->_bInOperation());
    EXPECT_TRUE(registry.entries().empty());

    // A single removal has to clear the registry even though the same job was added twice.
    auto twice = std::make_shared<FakeJob>(100, true);
    registry.addData(twice);
    registry.addData(twice);
    registry.removeData(twice);
    EXPECT_TRUE(registry.entries().empty());
}

TEST_F(Chains, TheStandardChainsNameTheirBundles) {
    auto& factory = assets::CDataProcessingChainFactory::_Instance();
    // Lists a chain's jobs as pairs of bundle name and asset name, in running order. The static
    // casts check nothing, so this may be used only on a chain whose jobs are all
    // CAssetBundleData.
    auto names = [](const std::shared_ptr<assets::IExcutionData>& made) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& job : std::static_pointer_cast<CDataProcessingChain>(made)->jobs()) {
            auto bundle = std::static_pointer_cast<assets::CAssetBundleData>(job);
            out.emplace_back(bundle->_sAssetBundleName(), bundle->_sAssetName());
        }
        return out;
    };
    using Names = std::vector<std::pair<std::string, std::string>>;
    // The bundle name is put in lower case, while the scene's asset name keeps its capitals.
    EXPECT_EQ(names(factory.getSceneData("preLobby", 1)), (Names{{"prelobby", "preLobby"}}));
    auto game = factory.getSceneData("GameService003", 3);
    // The number 003 is carried over into the name of the resource bundle, which stands before the
    // scene so that it is handled first.
    EXPECT_EQ(names(game),
              (Names{{"game003resources.en_us", "game003resources.en_us"}, {"gameservice003", "GameService003"}}));
    // A game's scene transfer is left out of the progress; the chain's mean then counts its resources alone.
    auto jobs = std::static_pointer_cast<CDataProcessingChain>(game)->jobs();
    EXPECT_TRUE(jobs[0]->_bShowProgress());
    EXPECT_FALSE(jobs[1]->_bShowProgress());
    auto map = factory.getAssetBundleDataInventoryResources(
        "preLobbyMap", assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE, {}, ELoadType::Simple, false);
    // Here the asset name is in lower case as well, unlike a scene's. The resource bundle again
    // comes first.
    EXPECT_EQ(names(map),
              (Names{{"prelobbymapresources.en_us", "prelobbymapresources.en_us"}, {"prelobbymap", "prelobbymap"}}));
}

}  // namespace
