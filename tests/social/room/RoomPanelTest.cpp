// The room's panel from its packed bundle, driven by the protocol's messages on a stepped clock: the minute a liked
// seat rests, the seat an answer animates when a like and a gift cross, the gifts to the player that wait for each
// other on one seat, and the invitation list asked at most every three seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/SocialTypes.h"
#include "social/room/RevSocialData.h"
#include "social/room/SocialController.h"
#include "social/room/SocialData.h"
#include "social/room/SocialPlayerItem.h"
#include "social/room/SocialView.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"

namespace {

using base::Bytes;
using Social::SocialData;

constexpr const char* kSelf = "100001";
constexpr int kFramesPerSecond = 30;

void putPlayer(base::ByteArray& m, const std::string& id) {
    m.writeS(id, true);
    m.writeS("3@" + id, true);
    m.writeS("P" + id, true);
    for (int b : {2, 0, 255, 0}) m.writeI(b, 1);
}
base::ByteArray withTexts(Bytes head, const std::vector<std::string>& values) {
    base::ByteArray m(std::move(head));
    for (const std::string& v : values) m.writeS(v, true);
    return base::ByteArray(m.bytes());
}

class RoomPanel : public testkit::PackedScreen<Social::registerSocialTypes> {
protected:
    void SetUp() override {
        PackedScreen::SetUp();
        core::CPlayerMgr::instance().set_sID(kSelf);
        useBundles({"kit", "presocialsystem"});
        show("presocialsystem", 1);
        controller = world.findObjectOfType<Social::SocialController>();
        ASSERT_NE(controller, nullptr);
        controller->Initial();
        view = controller->view();
        ASSERT_NE(view, nullptr);
        // Three players of the room, on seats 1 to 3.
        base::ByteArray seats(Bytes{18, 0, 3});
        for (int seat = 1; seat <= 3; ++seat) {
            seats.writeI(seat, 1);
            putPlayer(seats, std::to_string(900'000 + seat));
            seats.writeI(1000 * seat, 4);
        }
        receive(seats.bytes());
        frames(2);
        sent.clear();
    }
    static void receive(const Bytes& m) { Social::RevSocialData::Instance().RevSocialSystemData(base::ByteArray(m)); }
    Social::SocialPlayerItem& seat(int i) { return *view->seat(i); }
    engine::Object& part(int i, const std::string& path) {
        engine::Object* found = seat(i).object().findChild(path);
        if (!found) throw std::runtime_error("no " + path);
        return *found;
    }
    bool usable(int i, const std::string& button) {
        return part(i, button).getComponent<engine::Button>()->interactable();
    }
    std::string state(int i, const std::string& fx) {
        return std::string(part(i, fx).getComponent<engine::Animator>()->currentStateName());
    }
    int sentOf(uint8_t sub) const {
        int n = 0;
        for (const Bytes& m : sent) n += m.size() >= 2 && m[0] == 18 && m[1] == sub;
        return n;
    }

    Social::SocialController* controller = nullptr;
    Social::SocialView* view = nullptr;
    testkit::ServiceLink link;
    std::vector<Bytes>& sent = link.sent;
};

TEST_F(RoomPanel, TheAnswerAnimatesTheLastTargetAndALikedSeatRestsAMinute) {
    // A like on seat 0, then a gift to seat 2 before the like's answer: the answer animates seat 2.
    seat(0).OnClickLike();
    EXPECT_EQ(sent.back(), withTexts({18, 1}, {"900001"}).bytes());
    EXPECT_FALSE(usable(0, "Menu/BtnLike"));
    view->OnCLickBuyGift(2, 3);
    base::ByteArray gift = withTexts({18, 2}, {"900003"});
    gift.writeI(3, 2);
    EXPECT_EQ(sent.back(), gift.bytes());
    EXPECT_EQ(view->targetSeat(), 2);
    receive({18, 1, 1, 0, 0});
    frames(1);
    EXPECT_EQ(state(2, "LikeFx"), "GiveLike");
    EXPECT_NE(state(0, "LikeFx"), "GiveLike");
    EXPECT_TRUE(seat(2).likeResting());
    EXPECT_FALSE(usable(2, "Menu/BtnLike"));

    // A refused like frees the other seats' buttons, not the resting one.
    seat(1).OnClickLike();
    receive({18, 1, 0, 0, 0, 12, 0, 0});
    EXPECT_TRUE(usable(0, "Menu/BtnLike"));
    EXPECT_TRUE(usable(1, "Menu/BtnLike"));
    EXPECT_FALSE(usable(2, "Menu/BtnLike"));

    // The rest lasts sixty seconds of the game's clock, not a frame less.
    frames(59 * kFramesPerSecond);
    EXPECT_FALSE(usable(2, "Menu/BtnLike"));
    frames(kFramesPerSecond + 1);
    EXPECT_TRUE(usable(2, "Menu/BtnLike"));
    EXPECT_FALSE(seat(2).likeResting());
}

TEST_F(RoomPanel, GiftsToThePlayerFromOneSeatPlayOneAfterTheOther) {
    // Seat 1 sends the player a rose, then a cake: the cake waits for the rose's clip to end.
    receive(withTexts({18, 6, 2}, {"900002", kSelf, "1"}).bytes());
    receive(withTexts({18, 6, 2}, {"900002", kSelf, "2"}).bytes());
    frames(1);
    EXPECT_EQ(state(1, "GiftFx"), "ReceiveGift_1");
    EXPECT_EQ(seat(1).queuedGifts(), 1u);
    auto picture = [&] { return part(1, "GiftFx/ReceiveIconBlur").getComponent<engine::Image>()->sprite()->name; };
    const std::string rose = picture();
    // The clip's end event starts the next gift from the queue.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 3 * kFramesPerSecond; ++i, frames(1))
            if (seat(1).queuedGifts() == 0) return true;
        return false;
    }()) << "the rose's clip ended";
    EXPECT_EQ(state(1, "GiftFx"), "ReceiveGift_1");
    EXPECT_NE(picture(), rose) << "now the cake";
    // A gift between two other seats plays at once on its giver, whatever waits elsewhere.
    receive(withTexts({18, 6, 2}, {"900003", "900001", "1"}).bytes());
    frames(1);
    EXPECT_EQ(state(2, "GiftFx"), "OtherGift_5");
    EXPECT_EQ(seat(2).queuedGifts(), 0u);
}

TEST_F(RoomPanel, TheInvitationListIsAskedAtMostEveryThreeSecondsUnlessItCame) {
    view->QueryInviteList();
    view->QueryInviteList();
    EXPECT_EQ(sentOf(3), 1) << "twice within three seconds, one request";
    // The list came: the next press asks again at once.
    base::ByteArray list(Bytes{18, 3, 1});
    putPlayer(list, "900007");
    receive(list.bytes());
    frames(1);
    view->QueryInviteList();
    EXPECT_EQ(sentOf(3), 2);
    // No answer: after three seconds the press asks again.
    frames(3 * kFramesPerSecond - 5);
    view->QueryInviteList();
    EXPECT_EQ(sentOf(3), 2);
    frames(10);
    view->QueryInviteList();
    EXPECT_EQ(sentOf(3), 3);
}

}  // namespace
