// Other players' pages without a screen: the 300-second profile cache, the close callbacks held once, the online
// texts, the friend-count text and the VIP frame.
#include <gtest/gtest.h>

#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/timers/RealTime.h"
#include "social/profile/COtherPlayerData.h"
#include "social/profile/CPlayerProfileMgr.h"
#include "social/profile/CProfileDataMgr.h"
#include "social/profile/CPublicOnlineShow.h"

using Social::COtherPlayerData;

namespace {

// The clock source, the own player id, the profile page's state and the message library are all
// process-wide, so the constructor sets each one up and the destructor clears what could leak into
// the next test.
class Profiles : public ::testing::Test {
protected:
    Profiles() {
        // The clock reads m_now through the captured fixture, so the destructor has to replace
        // this source before the fixture dies; a later time query would otherwise read a destroyed
        // object.
        core::RealTime::setSource([this] { return m_now; });
        core::CPlayerMgr::instance().set_sID("100001");
        COtherPlayerData::DoDestroy();
        core::CMessageLibrary::ClearLibrary();
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "1128\tOnline\n1129\tLast seen {0} day(s) ago\n1132\tLast seen over a month ago");
    }
    ~Profiles() override {
        core::RealTime::setSource({});
        core::hooks().inSlotGame.connect({});
        COtherPlayerData::DoDestroy();
        core::CMessageLibrary::ClearLibrary();
    }
    float m_now = 100;
};

TEST_F(Profiles, AProfileIsUsefulForJustUnderFiveMinutesAndShownWhateverItsAge) {
    Social::CProfileDataMgr<int> cache;
    cache.addItem("900001", std::make_shared<int>(7));
    // The record is stamped at 100, so the clock now reads 399.9 and the age is 299.9; the next
    // step brings it to 400.0, exactly the 300-second limit, which already counts as too old.
    m_now += 299.9f;
    EXPECT_TRUE(cache.isUsefulData("900001"));
    m_now += 0.1f;
    EXPECT_FALSE(cache.isUsefulData("900001")) << "300.0 s is stale";
    EXPECT_EQ(cache.getUsefulData("900001"), nullptr);
    cache.m_sClickPlayerID = "900001";
    ASSERT_NE(cache.getClickPlayerData(), nullptr) << "a stale record is still shown";
    EXPECT_EQ(*cache.getClickPlayerData(), 7);
    // Adding under an id that is already cached replaces the value and stamps it with the current
    // time.
    cache.addItem("900001", std::make_shared<int>(8));
    EXPECT_TRUE(cache.isUsefulData("900001")) << "a new answer starts afresh";
    EXPECT_FALSE(cache.isUsefulData("555"));
}

TEST_F(Profiles, ShowIgnoresAnEmptyIdAndTheOwnIdInAMachine) {
    COtherPlayerData::Show("900002");
    COtherPlayerData::Show("");
    EXPECT_EQ(COtherPlayerData::clickedId(), "900002");
    // While this slot reports true the player counts as being in a machine, and Show then drops
    // the own id together with its callback.
    core::hooks().inSlotGame.connect([] { return true; });
    int ran = 0;
    COtherPlayerData::Show("100001", [&ran] { ++ran; });
    EXPECT_EQ(COtherPlayerData::clickedId(), "900002");
    COtherPlayerData::closePageAck();
    EXPECT_EQ(ran, 0) << "not even held";
}

TEST_F(Profiles, ACloseCallbackIsHeldOnceAndRunsWhenTheNextPageCloses) {
    int ran = 0;
    // Both calls below pass this same callback object, so a count of 1 shows that the second was
    // recognised as already held.
    base::Callback<> onClose([&ran] { ++ran; });
    // The own id in the lobby opens the own profile (no toolbar here), and the callback waits for a player's page.
    COtherPlayerData::Show("100001", onClose);
    COtherPlayerData::Show("100001", onClose);
    EXPECT_EQ(ran, 0);
    COtherPlayerData::closePageAck();
    EXPECT_EQ(ran, 1);
    // The second close finds nothing to run, because the first one emptied the held callbacks.
    COtherPlayerData::closePageAck();
    EXPECT_EQ(ran, 1);
}

TEST(ProfileTexts, OnlineFriendsAndFrame) {
    core::CMessageLibrary::ClearLibrary();
    core::CMessageLibrary::getInstance().SetLibraryTranslation(
        "1128\tOnline\n1129\tLast seen {0} day(s) ago\n1132\tLast seen over a month ago");
    // The status byte counts days: 0 is raised to 1, values up to 30 are printed, 31 to 254 share
    // the month text, and 255 means online now.
    const std::pair<uint8_t, const char*> online[] = {
        {0, "Last seen 1 day(s) ago"},      {1, "Last seen 1 day(s) ago"},       {30, "Last seen 30 day(s) ago"},
        {31, "Last seen over a month ago"}, {254, "Last seen over a month ago"}, {255, "Online"}};
    for (const auto& [status, text] : online) EXPECT_EQ(Social::CPublicOnlineShow::getLastOnlineTime(status), text);
    core::CMessageLibrary::ClearLibrary();

    using Social::CPlayerProfileMgr;
    EXPECT_EQ(CPlayerProfileMgr::friendsText(150, true), "100/100");
    EXPECT_EQ(CPlayerProfileMgr::friendsText(7, false), "7/20");
    EXPECT_EQ(CPlayerProfileMgr::friendsText(25, false), "25/20") << "the count is capped at 100 only";
    // The second argument is the number of frames, so with 6 the index is clamped to 0 to 5: 9
    // becomes 5 and -1 becomes 0.
    EXPECT_EQ(CPlayerProfileMgr::frameIndex(9, 6), 5u) << "beyond the frames: the last";
    EXPECT_EQ(CPlayerProfileMgr::frameIndex(2, 6), 2u);
    EXPECT_EQ(CPlayerProfileMgr::frameIndex(-1, 6), 0u);
}

}  // namespace
