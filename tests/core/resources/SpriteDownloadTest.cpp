// Downloaded pictures reach every subscriber of their kind, once per download; failures reach the failure listeners.
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "core/resources/CSpriteDownloadMgr.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace {

using core::CSpriteDownloadMgr;

// Plays the part of the download host: each request is noted and its callback kept, so a test
// decides when and how to answer. Entries with the same index in asked and replies belong to one
// request.
class SpriteDownloads : public ::testing::Test {
protected:
    SpriteDownloads() {
        core::hooks().downloadHostFile.add(
            [this](std::string file, std::string folder, base::Callback<core::HostFile> done) {
                asked.push_back(folder + "/" + file);
                replies.push_back(std::move(done));
            });
    }
    // The hook captures this fixture, so it must be removed before the fixture is gone. The
    // manager goes too, taking along listeners that refer to locals of the finished test.
    ~SpriteDownloads() override {
        CSpriteDownloadMgr::doDestroy();
        core::hooks() = {};
    }
    static std::vector<uint8_t> png() { return engine::gfx::Image({3, 2}, engine::gfx::Color32(255)).encodePng(); }

    std::vector<std::string> asked;
    std::vector<base::Callback<core::HostFile>> replies;
};

TEST_F(SpriteDownloads, EverySubscriberSeesEveryPicture) {
    auto& mgr = CSpriteDownloadMgr::getInstance();
    std::vector<std::string> calls;
    // Listeners are kept in named variables because adding one again or removing it has to find
    // the same one.
    CSpriteDownloadMgr::DelegateSpriteData raw1(
        [&](const core::SpriteDownload& d) { calls.push_back("raw1 " + d.fileName); });
    CSpriteDownloadMgr::DelegateSpriteData raw2(
        [&](const core::SpriteDownload& d) { calls.push_back("raw2 " + d.fileName); });
    core::SpritePtr seen;
    CSpriteDownloadMgr::DelegateSpriteInfo info1([&](core::SpritePtr s, std::string name) {
        calls.push_back("info1 " + name);
        seen = s;
    });
    CSpriteDownloadMgr::DelegateSpriteInfo info2(
        [&](core::SpritePtr, std::string name) { calls.push_back("info2 " + name); });
    mgr.AddDelegateSpriteInfo(info1);
    mgr.AddDelegateSpriteData(raw1);
    mgr.AddDelegateSpriteInfo(info2);
    mgr.AddDelegateSpriteData(raw2);
    // A repeated add does not double the listener but moves it to the end, so the data listeners
    // now run as raw2, raw1.
    mgr.AddDelegateSpriteData(raw1);  // once, now last

    mgr.getSpriteDownload("photo_12.png", "playerHead");
    ASSERT_EQ(asked, (std::vector<std::string>{"playerHead/photo_12.png"}));
    replies[0](core::HostFile{"photo_12.png", "", png()});
    // Data listeners run before info listeners, although info1 was added first. They get the full
    // file name, while info listeners get it without the extension.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"raw2 photo_12.png", "raw1 photo_12.png", "info1 photo_12", "info2 photo_12"}));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->pixelSize(), glm::vec2(3, 2));
    EXPECT_EQ(seen->pivot, glm::vec2(0, 0));

    mgr.removeDelegateSpriteInfo(info1);
    calls.clear();
    mgr.getSpriteDownload("photo_3.png", "playerHead");
    replies[1](core::HostFile{"photo_3.png", "", png()});
    // Without info1 the three calls left are raw2, raw1 and info2.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SpriteDownloads, FailuresReachOnlyTheFailureListeners) {
    auto& mgr = CSpriteDownloadMgr::getInstance();
    int pictures = 0;
    std::vector<std::string> failed;
    mgr.AddDelegateSpriteData([&](const core::SpriteDownload&) { ++pictures; });
    mgr.AddDelegateSpriteInfo([&](core::SpritePtr, std::string) { ++pictures; });
    mgr.AddDelegateSpriteFailed([&](std::string name) { failed.push_back(name); });
    mgr.getSpriteDownload("a.png", "missionIcon/00");
    mgr.getSpriteDownload("b.png", "missionIcon/00");
    // Two ways to fail: an error text without bytes, then no error but three bytes that are no
    // picture. Neither may reach even the data listeners, so the bytes must be decoded before
    // those are told.
    replies[0](core::HostFile{"a.png", "HTTP 404", {}});
    replies[1](core::HostFile{"b.png", "", {1, 2, 3}});
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(failed, (std::vector<std::string>{"a.png", "b.png"}));
}

TEST_F(SpriteDownloads, RepliesAfterALoginResetReachNobody) {
    int pictures = 0;
    CSpriteDownloadMgr::getInstance().getSpriteDownload("old.png", "MissionLogo/");
    // The request is still open when the login is reset. Its late reply must do no harm and must
    // not reach the listener added afterwards.
    core::CGameMgr::_instacne().clear();
    CSpriteDownloadMgr::getInstance().AddDelegateSpriteInfo([&](core::SpritePtr, std::string) { ++pictures; });
    replies[0](core::HostFile{"old.png", "", png()});
    EXPECT_EQ(pictures, 0);
}

}  // namespace
