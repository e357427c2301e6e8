// The main service: dispatch by main number, parking and the one retry, the error replies and the end of the main
// service.
#include <stdexcept>

#include "DispatchFixture.h"
#include "base/ByteArray.h"
#include "flow/Hooks.h"
#include "flow/dispatch/MainService.h"
#include "net/CConnectManager.h"
#include "ui/dialog/DialogMgr.h"

using namespace dispatchtest;
using flow::MainService;

namespace {

// Feeds raw messages to a real MainService and reads what comes of them. The first byte is the
// main number, which picks the route from a table. receive offers a message at once, and one that
// its route does not deal with is parked for graphicThreadTick to offer again. The constructor
// connects a hook behind [0, n] whose answer is loginSceneExists, so a test steers parking with
// one flag and follows each offer in seen. The other effects are read from the fixture's
// recorders, such as sent, boxes, pendingEnd and backToLogin.
class MainServiceTest : public DispatchTest {
protected:
    MainServiceTest() {
        // The login scene's process answers [0, n] with whether it exists.
        flow::hooks().onGetInstancePlayerID.connect([this](const base::ByteArray& message) {
            // Recorded before the answer is given, so a refused message shows up in seen too, and
            // its retry as a second entry.
            seen.push_back(message[1]);
            return loginSceneExists;
        });
    }
    MainService service;
    std::vector<int> seen;
    bool loginSceneExists = false;
};

TEST_F(MainServiceTest, AMessageNotDealtWithIsRetriedOnceOnALaterTickOldestFirst) {
    // A tick: the messages that came, then the main service's own tick.
    service.receive(bytes({0, 1}));
    service.receive(bytes({0, 2}));
    service.graphicThreadTick();
    EXPECT_EQ(seen, (std::vector<int>{1, 2})) << "the tick they came on does not offer them again";
    EXPECT_EQ(service.parkedCount(), 2u);

    // Message 1 fails for the second time here and is given up, which leaves only message 2
    // parked.
    service.graphicThreadTick();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1})) << "one parked message a tick, the oldest";
    loginSceneExists = true;
    service.receive(bytes({0, 3}));
    service.graphicThreadTick();
    // 3 comes before 2 because receive offers a new message immediately, while the parked 2 has to
    // wait for the tick.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 3, 2}));
    EXPECT_EQ(service.parkedCount(), 0u) << "a second failure is dropped, a success is done";
    service.graphicThreadTick();
    EXPECT_EQ(seen.size(), 5u);
}

// The first tick leaves the message parked and the second uses up its one retry, so the count goes
// 1, then 0.
TEST_F(MainServiceTest, AMainNumberWithoutHandlerIsParkedOnceThenDropped) {
    service.receive(bytes({20, 1}));
    service.graphicThreadTick();
    EXPECT_EQ(service.parkedCount(), 1u);
    service.graphicThreadTick();
    EXPECT_EQ(service.parkedCount(), 0u);

    service.receive(base::ByteArray());
    EXPECT_EQ(service.parkedCount(), 0u) << "an empty message counts as handled";
}

// An exception passes through receive to the caller. It is not taken for a refusal, so the message
// is not kept for a retry.
TEST_F(MainServiceTest, AHandlerThatFailsEndsTheTickWithoutParkingItsMessage) {
    flow::hooks().onLoginSuccess.connect([](const base::ByteArray&) -> bool { throw std::runtime_error("bad"); });
    EXPECT_THROW(service.receive(bytes({1, 1})), std::runtime_error);
    EXPECT_THROW(service.receive(bytes({10, 0, 1, 2})), base::CodecError) << "a record too short for its id";
    EXPECT_EQ(service.parkedCount(), 0u);
}

TEST_F(MainServiceTest, AFeatureReplyThatCannotBeReadEndsTheWaitBehindTheOverlay) {
    // Each route's reading fails as one past the end of its message does.
    for (const int family : {2, 12, 14, 18, 19, 214, 242, 251, 252, 253})
        service.addPacketProcessor(family, [](const base::ByteArray&) -> bool { throw std::out_of_range("cut"); });
    // The stub routes throw without reading anything, so only the main number can decide whether
    // the overlay goes. The exception still reaches the caller in both kinds of case.
    struct Case {
        base::ByteArray message;
        bool overlayAfter;
    } cases[] = {
        {bytes({12, 2, 0}), false}, {bytes({14, 0}), false},     {bytes({18, 3, 1}), false},  {bytes({19, 4}), false},
        {bytes({214, 2}), false},   {bytes({242, 1, 9}), false}, {bytes({251, 1, 1}), false}, {bytes({252, 5}), false},
        {bytes({253, 100}), false}, {bytes({2, 19, 1}), true},  // a family of its own: the bank
    };
    for (const Case& c : cases) {
        // Shown anew for each case, since the one before has usually taken it down.
        showOverlay();
        EXPECT_THROW(service.receive(c.message), std::out_of_range) << c.message[0];
        EXPECT_EQ(overlayShown(), c.overlayAfter) << c.message[0];
    }
    // Cut to its main number, a reply names no request: the wait ends before its route sees it, and the counts are
    // asked again.
    service.addPacketProcessor(252, [this](const base::ByteArray&) {
        // Notes the overlay's state at the moment the route runs: 0 means that it was already gone
        // by then.
        seen.push_back(overlayShown() ? 1 : 0);
        return true;
    });
    showOverlay();
    // Emptied so that the comparison below sees only the request that the cut reply sets off.
    sent.clear();
    service.receive(bytes({252}));
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(sent, std::vector<base::Bytes>{base::Bytes({10, 255})}) << "what it answered may have been served";
    // A scene on its way keeps its overlay.
    ui::DialogMgr::StartChangingScene(ui::EExcutedScene::LOBBYMAP);
    showOverlay();
    // The same message took the overlay down in the table above, so the scene change alone makes
    // the difference.
    EXPECT_THROW(service.receive(bytes({253, 100})), std::out_of_range);
    EXPECT_TRUE(overlayShown());
    ui::DialogMgr::FinishChangingScene();
}

TEST_F(MainServiceTest, TheTableTakesEntriesInRangeAndOnceClearedParksEverything) {
    // Entries run from 0 to kTableSize - 1, so kTableSize itself is the first number refused.
    EXPECT_FALSE(service.addPacketProcessor(MainService::kTableSize, [](const base::ByteArray&) { return true; }));
    EXPECT_TRUE(service.addPacketProcessor(20, [](const base::ByteArray&) { return true; }));
    service.receive(bytes({20}));
    EXPECT_EQ(service.parkedCount(), 0u);
    EXPECT_TRUE(service.delPacketProcessor(20));
    EXPECT_FALSE(service.delPacketProcessor(20)) << "an empty entry";

    service.clearPacketProcessor();
    // [13, 5] is normally dealt with by a built-in route. That it is parked now shows that
    // clearing removes those routes as well as the added ones.
    service.receive(bytes({13, 5}));
    EXPECT_EQ(service.parkedCount(), 1u);
}

// The 3 is the fewest bytes accepted, not the number read. 0x00 0x07 0xD6 gives 7 * 256 + 214 =
// 2006, and a fourth byte in front is read as part of the same big-endian number. Two bytes or
// none give -1.
TEST_F(MainServiceTest, TheErrorNumberRunsOverEveryRemainingByte) {
    struct Case {
        base::ByteArray reply;
        int expected;
    } cases[] = {
        {bytes({0x00, 0x07, 0xD6}), 2006},
        {bytes({0x07, 0xD6}), -1},
        {bytes({0x00, 0x00, 0x07, 0xD6}), 2006},
        {bytes({}), -1},
    };
    for (Case& c : cases) EXPECT_EQ(MainService::getErrorMsgIndex(c.reply, 3), c.expected);
}

TEST_F(MainServiceTest, AnErrorReplyShowsItsMessageOverTheOtherLayersAndRunsItsOk) {
    int oks = 0;
    base::ByteArray reply = bytes({0x00, 0x07, 0xD6});
    EXPECT_EQ(MainService::ShowErrorMsg(reply, 3, [&] { ++oks; }), "Really log out?");
    base::ByteArray tooShort = bytes({0x07});
    // Too few bytes for a number: the returned text is empty and no box opens, so the list below
    // still holds one box.
    EXPECT_EQ(MainService::ShowErrorMsg(tooShort, 3), "");
    ASSERT_EQ(boxes(), (std::vector<std::string>{"Really log out?"}));

    ui::MsgBoxData* shown = box("Really log out?");
    EXPECT_EQ(shown->_ePriority(), ui::EPriority::NONE);
    EXPECT_GE(shown->_iLayer(), 1) << "a box of priority NONE opens only over the other layers";
    // Calling the event stands in for a press of OK, which must run the callback given to
    // ShowErrorMsg.
    shown->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(oks, 1);
}

TEST_F(MainServiceTest, AGameErrorWithoutTextShowsMessage100AndItsOkGoesToTheLobby) {
    int exits = 0;
    flow::hooks().exitToLobby.add([&] { ++exits; });
    // 0x02 0x2B is 2 * 256 + 43 = 555. The fallback text carries this number, so the box reads
    // "Error 555."
    base::ByteArray reply = bytes({0x00, 0x02, 0x2B});  // 555, whose text is empty
    MainService::ShowErrorMsgAndGoLobby(reply, "trace", 3);
    ASSERT_EQ(boxes(), (std::vector<std::string>{"Error 555."}));
    box("Error 555.")->_SMsgBoxInfo().m_OkEvent();
    EXPECT_EQ(exits, 1);
}

TEST_F(MainServiceTest, TheEndOfTheMainServiceLeavesItsMessageAndGoesBackToLogin) {
    struct Case {
        bool basicData;
        std::string alreadyPending;
        std::string reason;
        std::string expected;
    } cases[] = {
        {false, "", "", ""},
        {false, "", "Kicked", "The login was refused."},
        {true, "", "", "The connection was lost."},
        {true, "Server says bye", "ConnectionError", "Server says bye"},
    };
    // A message already pending wins over any other. Without one, a login that had its basic data
    // reports a lost connection, one that ended earlier with a reason reports a refusal, and one
    // without a reason leaves nothing.
    for (const Case& c : cases) {
        net::CConnectManager::m_bRcvBasicInfo = c.basicData;
        pendingEnd = c.alreadyPending;
        backToLogin.clear();
        MainService ended;
        ended.distroiedACK(c.reason);
        EXPECT_EQ(pendingEnd, c.expected) << c.reason;
        // The way back to login is taken once in every case, with the raw reason, even when there
        // is no message to show.
        EXPECT_EQ(backToLogin, std::vector<std::string>{c.reason});
        EXPECT_EQ(ended.m_sConnectionErrorMsg, c.reason);
    }
}

}  // namespace
