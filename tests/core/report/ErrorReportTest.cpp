// Error reports: each distinct error once, posted one at a time in order, landing at the practice server as one line
// with every field.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/Hooks.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/report/ErrorLogReport.h"
#include "engine/platform/WebLoader.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "server/AssetHost.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

namespace {

using core::ErrorLogReport;

// Runs the whole path in one process: the reporter posts through the loader to a local host, which
// writes each report as a line into reports.log. The members depend on their order. The directory
// must exist before the host takes its paths from it, and in reverse the world with the reporter
// is torn down before the loader it posts through.
class Reports : public ::testing::Test {
protected:
    Reports() : host({.root = dir / "host", .reportLog = dir / "reports.log"}) {
        // Drops the per-login slots that earlier tests left, before the new reporter is set up.
        core::CGameMgr::_instacne().clear();
        reporter = &world.createObject("Reporter").addComponent<ErrorLogReport>();
        reporter->configure("http://127.0.0.1:" + std::to_string(host.port()) + "/report", &web);
    }
    // The hooks are process-wide, and the functions connected in a test would otherwise answer in
    // the next one.
    ~Reports() override { core::hooks() = {}; }

    // Runs frames until every report has been posted and answered.
    void settle() {
        // Polling delivers answers and the step gives the reporter its frame. The check comes
        // after both, so entries that were only logged get a frame before an empty queue counts as
        // finished. The sleeps alone allow about four seconds; the failure below ends only this
        // helper, not the test that called it.
        for (int i = 0; i < 2000; ++i) {
            web.poll();
            world.step(false);
            if (reporter->sender().waiting() == 0 && !reporter->sender().sending() && web.pending() == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        FAIL() << "reports still waiting";
    }
    // Reads the log afresh on each call; a file that is not there yet gives no lines.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::ifstream in(dir / "reports.log");
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Takes the text from the first "name=" up to the next tab or the end of the line. In
    // "type=Error", tab, "message=x" the name "type" starts at 0 and the tab is at 10, so 10 - 0 -
    // 4 - 1 = 5 characters from index 5 give "Error". The marker "<missing>" tells an absent field
    // from an empty one.
    static std::string field(const std::string& line, const std::string& name) {
        const auto start = line.find(name + "=");
        if (start == std::string::npos) return "<missing>";
        const auto end = line.find('\t', start);
        return line.substr(start + name.size() + 1, end == std::string::npos ? end : end - start - name.size() - 1);
    }

    testkit::LogCapture quiet;
    testkit::TempDir dir;
    server::AssetHost host;
    engine::platform::WebLoader web;
    engine::World world;
    // Points at a component inside the world, so it is valid only while the world lives.
    ErrorLogReport* reporter = nullptr;
};

TEST_F(Reports, EachDistinctErrorOnceWithEveryField) {
    // Six entries make three reports. Message and stack trace together decide what counts as the
    // same error, so "bad bet" goes out once for each of its two traces, while the warning and the
    // info entry are not reported.
    base::log::error("reel 3 stopped on no symbol");
    base::log::write(base::LogType::Exception, "bad bet", "at Spin");
    base::log::write(base::LogType::Exception, "bad bet", "at Spin");  // the same: once
    base::log::write(base::LogType::Exception, "bad bet", "at AutoSpin");
    base::log::warn("slow frame");
    base::log::info("spin sent");
    // The frame in between means the repeat that follows must be recognised across frames, not
    // just within one.
    world.step(false);
    ErrorLogReport::sendMsgToScriptGoogle("bad bet", "at Spin");  // as an earlier entry: not again
    settle();

    const auto got = lines();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(field(got[0], "message"), "reel 3 stopped on no symbol");
    EXPECT_EQ(field(got[0], "type"), "Error");
    EXPECT_EQ(field(got[1], "stacktrace"), "at Spin");
    EXPECT_EQ(field(got[2], "stacktrace"), "at AutoSpin");
    EXPECT_EQ(field(got[2], "type"), "Exception");
    // Only presence is checked here, since some fields, such as the nickname, are rightly empty
    // before login.
    for (const char* name : {"time", "phoneInfo", "filename", "classification", "version", "type", "message",
                             "stacktrace", "nickname", "id", "scene"}) {
        EXPECT_NE(field(got[0], name), "<missing>") << name;
    }
    EXPECT_EQ(field(got[0], "classification"), "month");
    EXPECT_EQ(field(got[0], "filename"), "com.dravik.marlowen 2.1701");
    // Before login: no player, level and money 0.
    EXPECT_EQ(field(got[0], "nickname"), "");
    EXPECT_EQ(field(got[0], "id"), "");
    // Line breaks inside the scene text arrive as a backslash and an n, which keeps the report on
    // one line. Hooks nobody connected read as empty text or 0.
    EXPECT_EQ(field(got[0], "scene"),
              "Sence:\\nDlgStatus: \\nDlgTarget: \\nLv: 0\\nMapStage:0\\nGameNo:0\\nStageStar:0\\nVer:2.1702\\n "
              "Money:0 dem:0");
}

TEST_F(Reports, ReportsThatWaitGoOutInOrderWithThePlayerAndPlace) {
    auto& player = core::CPlayerMgr::instance();
    player.set_sNickName("Nina");
    player.set_sID("777");
    // Money shows up in the scene text as Money:12500 and the game points as dem:30.
    player.set_iMoney(12500);
    player.set_iGamePoint(30);
    player.set_ushortGameStage(6);
    core::hooks().currentScene.connect([] { return std::optional<std::string>("GameService005"); });
    core::hooks().dialogScene.connect([] { return std::string("GAME"); });
    core::hooks().dialogTargetScene.connect([] { return std::string("LOBBYMAP"); });
    core::hooks().currentLevel.connect([] { return 6; });
    core::hooks().currentGameNo.connect([] { return 5; });
    core::hooks().currentNumStar.connect([] { return 2; });

    for (const char* text : {"first", "second", "third", "fourth"}) ErrorLogReport::sendMsgToScriptGoogle(text, "");
    // Looked at before any frame or poll: the first call starts its post at once and the other
    // three wait behind it.
    EXPECT_TRUE(reporter->sender().sending());
    EXPECT_EQ(reporter->sender().waiting(), 3u) << "one post at a time";
    settle();
    const auto got = lines();
    ASSERT_EQ(got.size(), 4u);
    std::vector<std::string> order;
    for (const auto& line : got) order.push_back(field(line, "message"));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    // Explicit reports carry no log type, unlike those taken from the log.
    EXPECT_EQ(field(got[0], "type"), "");
    EXPECT_EQ(field(got[0], "nickname"), "Nina");
    EXPECT_EQ(field(got[0], "id"), "777");
    EXPECT_EQ(
        field(got[0], "scene"),
        "Sence:GameService005\\nDlgStatus: GAME\\nDlgTarget: LOBBYMAP\\nLv: 6\\nMapStage:6\\nGameNo:5\\nStageStar:2"
        "\\nVer:2.1702\\n Money:12500 dem:30");
}

TEST_F(Reports, AnErrorLoggedBeforeAnExplicitReportInTheSameFrameGoesFirst) {
    base::log::error("score differs on spin 12");
    // The logged error has not had a frame yet, so this call must let it go ahead of its own
    // report. The type "Error" on the first line shows that the logged entry was sent and the
    // later explicit copy was the one dropped.
    ErrorLogReport::sendMsgToScriptGoogle("spin 12 refused", "SpinReply");
    ErrorLogReport::sendMsgToScriptGoogle("score differs on spin 12", "");  // the entry above: not again
    settle();
    const auto got = lines();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(field(got[0], "message"), "score differs on spin 12");
    EXPECT_EQ(field(got[0], "type"), "Error");
    EXPECT_EQ(field(got[1], "message"), "spin 12 refused");
}

TEST_F(Reports, ErrorsFromOtherThreadsAndAFailedPost) {
    // Joined at once, so the entry is logged before settle starts looking for work.
    std::thread([] { base::log::error("from the network thread"); }).join();
    settle();
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(field(lines()[0], "message"), "from the network thread");

    reporter->configure("http://127.0.0.1:1/report", &web);  // nobody listens: dropped, not repeated
    ErrorLogReport::sendMsgToScriptGoogle("lost", "");
    // Waits behind the first post, so settle can only finish if a failed post lets the next one
    // go.
    ErrorLogReport::sendMsgToScriptGoogle("also lost", "");
    settle();
    EXPECT_EQ(lines().size(), 1u);
    // The single error is the one from the thread. If a failed post logged an error, that would
    // become a new report, fail again and never end.
    EXPECT_TRUE(quiet.errors().size() == 1u) << "a failed post reports nothing of its own";
}

// Uses no fixture, so no reporter exists: those of earlier tests went with their worlds, and
// instance() must not keep pointing at one.
TEST(ReportsWithoutReporter, ExplicitReportDoesNothing) {
    EXPECT_EQ(ErrorLogReport::instance(), nullptr);
    ErrorLogReport::sendMsgToScriptGoogle("nobody listens", "");
}

}  // namespace
