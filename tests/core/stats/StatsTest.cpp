#include <unistd.h>

#include <filesystem>
#include <mutex>

#include <gtest/gtest.h>

#include "base/Log.h"
#include "core/CoreTypes.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/settings/Preferences.h"
#include "core/stats/AttributionMgr.h"
#include "core/stats/AttributionTokens.h"
#include "core/stats/AttributionWatchTimer.h"
#include "core/stats/PushSample.h"
#include "core/timers/RealTime.h"
#include "engine/platform/Paths.h"
#include "engine/scene/World.h"

namespace {

namespace fs = std::filesystem;
using core::AttributionMgr;
using core::AttributionWatchTimer;
namespace tokens = core::AttributionTokens::EventTokens;

class Statistics : public ::testing::Test {
protected:
    void SetUp() override {
        m_service = std::make_shared<core::LocalAttributionService>();
        AttributionMgr::setService(m_service);
        core::RealTime::setSource([this] { return m_now; });
    }
    void TearDown() override {
        AttributionMgr::setService(nullptr);
        core::RealTime::setSource({});
        AttributionWatchTimer::DoDestroy();
    }
    std::shared_ptr<core::LocalAttributionService> m_service;
    float m_now = 100;
};

TEST_F(Statistics, StartsInProductionWithTheGameToken) {
    AttributionMgr::InitAttribution();
    ASSERT_TRUE(m_service->started());
    EXPECT_EQ(m_service->config().appToken, core::AttributionTokens::AppToken);
    EXPECT_FALSE(m_service->config().sandbox || m_service->config().serviceLogging ||
                 m_service->config().sendInBackground || m_service->config().eventBuffering);
    EXPECT_TRUE(m_service->config().launchDeferredDeepLinks);
    AttributionMgr::SendEvent(tokens::UnLockMachineMode);
    EXPECT_EQ(m_service->events(), (std::vector<std::string>{std::string(tokens::UnLockMachineMode)}));
}

TEST_F(Statistics, AWatchedEventCountsOnlyWhenTrackedWhileWatched) {
    AttributionMgr::TrackWatchEvent(tokens::PlayerHeadChange);  // not watched: no effect
    AttributionMgr::StartWatchEvent(tokens::PlayerHeadChange);
    AttributionMgr::EndWatchEvent(tokens::PlayerHeadChange);
    EXPECT_TRUE(m_service->events().empty());

    AttributionMgr::StartWatchEvent(tokens::VipCoinTrans);
    AttributionMgr::TrackWatchEvent(tokens::VipCoinTrans);
    AttributionMgr::StartWatchEvent(tokens::VipCoinTrans);  // a restart forgets the track
    AttributionMgr::EndWatchEvent(tokens::VipCoinTrans);
    EXPECT_TRUE(m_service->events().empty());

    AttributionMgr::StartWatchEvent(tokens::VipCoinTrans);
    AttributionMgr::TrackWatchEvent(tokens::VipCoinTrans);
    AttributionMgr::TrackWatchEvent(tokens::VipCoinTrans);
    AttributionMgr::EndWatchEvent(tokens::VipCoinTrans);
    AttributionMgr::EndWatchEvent(tokens::VipCoinTrans);  // forgotten: nothing more
    EXPECT_EQ(m_service->events(), (std::vector<std::string>{std::string(tokens::VipCoinTrans)}));
}

TEST_F(Statistics, TimedTokensCountWithinTheirWindow) {
    EXPECT_FALSE(AttributionWatchTimer::IsWatchTokenOnTime(tokens::CountdownClickMachineMode, 60));
    AttributionWatchTimer::StartWatchToken(tokens::CountdownClickMachineMode);
    m_now += 60;
    EXPECT_TRUE(AttributionWatchTimer::IsWatchTokenOnTime(tokens::CountdownClickMachineMode, 60));  // at the window
    m_now += 0.5f;
    EXPECT_FALSE(AttributionWatchTimer::IsWatchTokenOnTime(tokens::CountdownClickMachineMode, 60));
    AttributionWatchTimer::StartWatchToken(tokens::CountdownClickMachineMode);  // restarts
    EXPECT_TRUE(AttributionWatchTimer::IsWatchTokenOnTime(tokens::CountdownClickMachineMode, 60));
    AttributionWatchTimer::RemoveWatchToken(tokens::CountdownClickMachineMode);
    EXPECT_FALSE(AttributionWatchTimer::IsWatchTokenOnTime(tokens::CountdownClickMachineMode, 60));
}

TEST(EventTokens, AreSixLowerCaseLettersOrDigits) {
    for (std::string_view token :
         {tokens::ClickTeachingOpenWheel, tokens::SocialSystem_SendGift, tokens::PatchFriend_In}) {
        ASSERT_EQ(token.size(), 6u);
        for (char c : token) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << token;
    }
    EXPECT_EQ(core::AttributionTokens::AppToken.size(), 12u);
}

/// Every log line, info included.
class AllLines {
public:
    AllLines()
        : m_hook(base::log::addHook([this](std::string_view text, std::string_view, base::LogType) {
              std::lock_guard lock(m_mutex);
              m_text += std::string(text) + "\n";
          })) {}
    ~AllLines() { base::log::removeHook(m_hook); }
    std::string text() const {
        std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
    int m_hook;
};

class Push : public ::testing::Test {
protected:
    void SetUp() override {
        m_home = fs::temp_directory_path() / ("marlowen-push-" + std::to_string(::getpid()));
        fs::remove_all(m_home);
        engine::platform::Paths::setHome(m_home);
        core::Preferences::reopen();
        core::registerCoreTypes();
    }
    void TearDown() override {
        core::PushSample::setPlatform(nullptr);
        core::Preferences::reopen();
        engine::platform::Paths::clearHome();
        fs::remove_all(m_home);
    }
    fs::path m_home;
};

TEST_F(Push, RegistersTheDeviceAndLogsOnlyTheLabels) {
    AllLines log;
    engine::World world;
    auto& push = world.createObject("PushObject").addComponent<core::PushSample>();
    EXPECT_EQ(push.message(), core::PushSample::kInitialMessage);
    world.step();
    world.step();
    const auto settings = core::CSysSettingsMgr::LoadSettings();
    const std::string id = settings._GCMID(), device = settings._IMEI();
    ASSERT_FALSE(id.empty());
    ASSERT_FALSE(device.empty());
    EXPECT_NE(push.message(), core::PushSample::kInitialMessage);
    EXPECT_NE(log.text().find("GCMID"), std::string::npos);
    EXPECT_NE(log.text().find("IMEI"), std::string::npos);
    EXPECT_EQ(log.text().find(id), std::string::npos);
    EXPECT_EQ(log.text().find(device), std::string::npos);

    push.getLastMessage();
    world.step();
    EXPECT_EQ(push.allMessages().find(push.message()) + push.message().size(), push.allMessages().size());
    EXPECT_FALSE(push.receive("Unknown", "x"));
}

TEST_F(Push, ADeviceThatCannotRegisterStaysUnregisteredAndSaysWhy) {
    struct Missing final : core::IPushPlatform {
        int missing;  // 0 the player class, 1 the activity, 2 the module, 3 the module's instance
        explicit Missing(int what) : missing(what) {}
        bool hasPlayerClass() const override { return missing != 0; }
        bool hasActivity() const override { return missing != 1; }
        bool hasModule() const override { return missing != 2; }
        std::shared_ptr<core::IPushModule> moduleInstance() override { return nullptr; }
    };
    const std::string_view lines[] = {
        "RegisterForPush: actClass is null", "RegisterForPush: playerActivityContext is null",
        "RegisterForPush: the push module is not on this device", "RegisterForPush: testObj is null"};
    for (int what = 0; what < 4; ++what) {
        SCOPED_TRACE(lines[what]);
        AllLines log;
        core::PushSample::setPlatform(std::make_shared<Missing>(what));
        engine::World world;
        auto& push = world.createObject("PushObject").addComponent<core::PushSample>();
        world.step();
        world.step();
        EXPECT_EQ(core::CSysSettingsMgr::LoadSettings()._GCMID(), "");
        EXPECT_NE(log.text().find(lines[what]), std::string::npos) << log.text();
        push.getLastMessage();  // nothing registered, nothing to ask
        EXPECT_EQ(push.message(), core::PushSample::kInitialMessage);
    }
}

}  // namespace
