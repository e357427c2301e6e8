// The request queue: one request at a time, each in its scene.
#include "DialogFixture.h"
#include "ui/Hooks.h"
#include "ui/dialog/MsgQueueMgr.h"

using namespace dialogtest;

TEST_F(DialogTest, RequestsGoOutOneViewAtATimeAndInTheirScene) {
    std::vector<std::vector<uint8_t>> sent;
    hooks().sendMessage.add([&](std::vector<uint8_t> bytes) { sent.push_back(bytes); });
    enterScene(EExcutedScene::GAME);
    // Queued first but bound to the lobby, so in GAME it is passed over without blocking those
    // behind it.
    MsgQueueMgr::SendMessage({251, 15}, nullptr, nullptr, EExcutedScene::LOBBYMAP);
    MsgQueueMgr::SendMessage({251, 12}, nullptr, nullptr, EExcutedScene::All);
    // May be sent in this scene, yet it waits because the view of {251, 12} has not ended.
    MsgQueueMgr::SendMessage({251, 12, 1}, nullptr, nullptr, EExcutedScene::All);
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{251, 12}})) << "All is sent past the lobby's request";

    int ended = 0;
    // The third argument is the end callback, which runs when this request's view ends and not
    // when it is sent.
    MsgQueueMgr::SendMessage({1}, nullptr, [&] { ++ended; }, EExcutedScene::LOBBYMAP);
    MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
    EXPECT_EQ(sent.back(), (std::vector<uint8_t>{251, 12, 1})) << "the next one once the view has ended";
    MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
    EXPECT_EQ(sent.size(), 2u) << "the lobby's requests wait for the lobby";

    // Entering the scene sends the next request by itself. {251, 15} goes before {1} because it
    // was queued earlier.
    enterScene(EExcutedScene::LOBBYMAP);
    EXPECT_EQ(sent.back(), (std::vector<uint8_t>{251, 15}));
    MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
    EXPECT_EQ(sent.back(), (std::vector<uint8_t>{1}));
    // Ends the view of {1}, which runs its callback and leaves the queue empty.
    MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(MsgQueueMgr::_instacne().queued(), 0u);
}

TEST_F(DialogTest, WithoutASenderRequestsWaitInsteadOfBlockingTheQueue) {
    int ran = 0;
    // With no sender hooked up the request stays queued, and its view callback is held back with
    // it.
    MsgQueueMgr::SendMessage({251, 12}, [&] { ++ran; }, nullptr, EExcutedScene::All);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(MsgQueueMgr::_instacne().queued(), 1u) << "not sent, so no view runs";
    EXPECT_EQ(MsgQueueMgr::_instacne().sent(), 0u);

    std::vector<std::vector<uint8_t>> sent;
    hooks().sendMessage.add([&](std::vector<uint8_t> bytes) { sent.push_back(bytes); });
    // Makes the queue look again now that a sender is there; the request goes out and its view
    // callback runs.
    MsgQueueMgr::changeSceneCheckNextPackage();
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{251, 12}})) << "once a sender exists it goes out";
    EXPECT_EQ(ran, 1);
}
