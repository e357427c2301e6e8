// The room's social panel in a machine against the practice server: the seats of the other players, a like, a paid
// gift (which the server counts toward the day's gift task) and a refused one, a gift that a seat sends after a spin,
// an invitation whose friend sits down, and the panel hidden through a bonus game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "activities/missions/CMissionMgr.h"
#include "app/Journey.h"
#include "core/player/CPlayerMgr.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "server/lobby/Missions.h"
#include "server/store/Players.h"
#include "server/store/Store.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlStructure.h"
#include "social/profile/UIOtherPlayerInfoPage.h"
#include "social/room/RevSocialData.h"
#include "social/room/SocialController.h"
#include "social/room/SocialData.h"
#include "social/room/SocialPlayerItem.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace {

using app::Journey;
using Social::SocialData;

std::string shotPath(const std::string& name) {
    return testing::TempDir() + "room-" + name + ".png";
}

engine::Object* find(Journey& game, const std::string& path) {
    return game.client().world().find(path);
}
std::string stateOf(Journey& game, const std::string& animator) {
    engine::Object* object = find(game, animator);
    auto* player = object ? object->getComponent<engine::Animator>() : nullptr;
    return player ? std::string(player->currentStateName()) : std::string("(none)");
}
// Whether a button under an active object (shown or not) takes presses.
bool usable(Journey& game, const std::string& parent, const std::string& button) {
    engine::Object* root = find(game, parent);
    engine::Object* object = root ? root->findChild(button) : nullptr;
    auto* b = object ? object->getComponent<engine::Button>() : nullptr;
    return b && b->interactable();
}
// Presses once the machine takes presses again: its level mission's hand-over blocks them for a while.
void tap(Journey& game, const std::string& name) {
    if (!game.until([&] { return game.driver().run("click " + name).ok; }, 20)) game.press(name);
}

// The practice server's named values of a player, in its database beside the running server.
std::filesystem::path database(const std::filesystem::path& home) {
    return home / "data" / "server" / server::store::Store::kFileName;
}
void setServerValue(const std::filesystem::path& home, int64_t player, const std::string& key,
                    const std::string& value) {
    server::store::Store store(database(home), server::store::Store::Opening::BesideTheServer);
    server::store::Players(store).setValue(player, key, value);
}
std::string serverValue(const std::filesystem::path& home, int64_t player, const std::string& key) {
    server::store::Store store(database(home), server::store::Store::Opening::BesideTheServer);
    return server::store::Players(store).value(player, key);
}
// A length of the missions' day whose current day starts with the gift task and has ten minutes to run; 0 when
// no day of an hour or two does.
int64_t giftDaySeconds() {
    using server::lobby::Missions;
    using namespace std::chrono;
    const int64_t now = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    for (int64_t length = 3'600; length < 7'200; ++length) {
        const int64_t day = now / length;
        bool gifts = false;
        for (int k = 0; k < Missions::kTasksADay; ++k)
            gifts = gifts || Missions::kFirstTasks[size_t((day + k) % int64_t(Missions::kFirstTasks.size()))] == 6;
        if (gifts && length - now % length > 600) return length;
    }
    return 0;
}

int occupiedSeat() {
    for (int i = 0; i < SocialData::kSeats; ++i)
        if (SocialData::Instance().m_PlayerItemInfo[size_t(i)]) return i;
    return -1;
}
int emptySeat() {
    for (int i = 0; i < SocialData::kSeats; ++i)
        if (!SocialData::Instance().m_PlayerItemInfo[size_t(i)]) return i;
    return -1;
}

}  // namespace

TEST(RoomJourney, LikesGiftsAndAnInvitationAtTheMachinesSeats) {
    const testkit::TempDir home;
    std::filesystem::create_directories(home / "config");
    const int64_t missionDay = giftDaySeconds();
    ASSERT_GT(missionDay, 0) << "some days start with the gift task";
    std::ofstream(home / "config" / "settings.ini")
        << "start-game = 5\npractice-room = gift\npractice-mission-day-seconds = " << missionDay << "\n";
    Journey::Options options;
    options.client.home = home.path();
    Journey game(options);
    game.waitFor("BtnLogin", 20).press("BtnLogin").waitFor("BtnPlayNow").press("BtnPlayNow");
    game.waitFor("BtnAccept").frames(12).press("BtnAccept");
    game.waitFor("BtnSpin", 60);
    ASSERT_TRUE(game.until([] { return flow::GameNetworkMgr::revLoginData(); }, 100)) << "the game login";
    // The seats as this machine's panel shows them (the protocol's records outlive a journey).
    ASSERT_TRUE(game.until(
        [&] {
            const int shown = occupiedSeat();
            return shown >= 0 && find(game, "SocialList/Seat" + std::to_string(shown) + "/Player/BtnChoice");
        },
        30))
        << "the room's seats";
    ASSERT_TRUE(game.until([] { return !ui::UILoading::IsShow(); }, 100));
    const int seat = occupiedSeat();
    const std::string at = "SocialList/Seat" + std::to_string(seat);
    game.waitFor(at + "/Player/BtnChoice").frames(10).shot(shotPath("seats"));

    // The seats show the room's players with their money, no separators.
    const auto& player = SocialData::Instance().m_PlayerItemInfo[size_t(seat)];
    EXPECT_EQ(game.text(at + "/Player/Name"), player->sNickName());
    EXPECT_EQ(game.text(at + "/Player/MoneyBG/Value"), std::to_string(player->Money));
    EXPECT_EQ(find(game, at + "/Player/DiamondBG"), nullptr) << "coins in a coin machine";

    // A like: the menu opens, the thumb flies to the seat, and the button rests.
    tap(game, at + "/Player/BtnChoice");
    game.frames(8).shot(shotPath("menu"));
    EXPECT_NE(find(game, at + "/Menu/BtnPlayerInfo"), nullptr) << "the seat opens its player's page";
    tap(game, at + "/Menu/BtnLike");
    ASSERT_TRUE(game.until([&] { return stateOf(game, at + "/LikeFx") == "GiveLike"; }, 10));
    game.frames(12).shot(shotPath("like"));
    EXPECT_FALSE(usable(game, at, "Menu/BtnLike"));

    // The seat's player page: inside a machine it offers no diamond gift.
    tap(game, at + "/Player/BtnChoice");
    game.frames(8);
    tap(game, at + "/Menu/BtnPlayerInfo");
    game.waitFor("Window/Tabs/TabProfile", 30).frames(20).shot(shotPath("player-page"));
    EXPECT_NE(find(game, "Window/Tabs/TabHistory"), nullptr);
    EXPECT_EQ(find(game, "Window/Tabs/TabGift"), nullptr);
    tap(game, "Window/BtnClose");
    ASSERT_TRUE(game.until([] { return Social::UIOtherPlayerInfoPage::open() == nullptr; }, 10));
    game.frames(10);

    // A gift paid in coins: the server takes the price, the rose flies to the seat. The day started with the gift
    // task; put one gift short of its three, this gift reaches it, and the missions' notice comes on.
    const int64_t me = std::stoll(core::CPlayerMgr::instance()._sID());
    std::string tasks = ";" + serverValue(home.path(), me, "missions.daily");
    const size_t gift = tasks.find(";6:0:0");
    ASSERT_NE(gift, std::string::npos) << "the day's tasks: " << tasks;
    tasks.replace(gift, 6, ";6:0:2");
    setServerValue(home.path(), me, "missions.daily", tasks.substr(1));
    EXPECT_FALSE(CMissionMgr::Instance().notice(CMissionMgr::EMissionPage::DAILY));
    const uint32_t coins = core::CPlayerMgr::instance()._iMoney();
    tap(game, at + "/Player/BtnChoice");
    game.frames(8);
    tap(game, at + "/Menu/BtnGift");
    game.waitFor("GiftList/List/Viewport/Content/0/BtnBuy").frames(10).shot(shotPath("gift-list"));
    tap(game, "GiftList/List/Viewport/Content/0/BtnBuy");
    ASSERT_TRUE(game.until([&] { return stateOf(game, at + "/GiftFx") == "GiveGift_" + std::to_string(seat); }, 10));
    game.frames(10).shot(shotPath("gift"));
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), coins - 500);
    ASSERT_TRUE(game.until([] { return CMissionMgr::Instance().notice(CMissionMgr::EMissionPage::DAILY); }, 10))
        << "the server pushed the reached gift task";
    EXPECT_NE(serverValue(home.path(), me, "missions.daily").find("6:1:3"), std::string::npos);
    EXPECT_FALSE(usable(game, at, "Menu/BtnGift")) << "until its animation ends";
    ASSERT_TRUE(game.until([&] { return usable(game, at, "Menu/BtnGift"); }, 10));

    // A diamond gift without diamonds: the server refuses, the message shows, the buttons are usable again.
    tap(game, at + "/Player/BtnChoice");
    game.frames(8);
    tap(game, at + "/Menu/BtnGift");
    game.waitFor("GiftList/List/Viewport/Content/4/BtnBuy");
    tap(game, "GiftList/List/Viewport/Content/4/BtnBuy");
    ASSERT_TRUE(game.until([] { return ui::DialogMgr::CheckMessage("You do not have enough diamonds."); }, 10));
    game.waitFor("Body/Ok/BtnOk").frames(10);
    tap(game, "Body/Ok/BtnOk");
    EXPECT_TRUE(usable(game, at, "Menu/BtnGift"));
    EXPECT_EQ(core::CPlayerMgr::instance()._iMoney(), coins - 500);

    // Closing the list without a choice sends nothing.
    tap(game, at + "/Player/BtnChoice");
    game.frames(8);
    tap(game, at + "/Menu/BtnGift");
    game.waitFor("GiftList/BtnClose");
    tap(game, "GiftList/BtnClose");
    game.frames(10);
    EXPECT_EQ(find(game, "GiftList"), nullptr);
    EXPECT_TRUE(usable(game, at, "Menu/BtnGift"));

    // The back key closes the pop-up on top, one a press (the list, then the seat's menu), and asks nothing.
    tap(game, at + "/Player/BtnChoice");
    game.frames(8);
    tap(game, at + "/Menu/BtnGift");
    game.waitFor("GiftList/BtnClose");
    EXPECT_TRUE(find(game, "GiftList")->getComponent<engine::AudioSource>()->isPlaying()) << "its sound, each time";
    tap(game, at + "/Player/BtnChoice");
    game.frames(8);
    ASSERT_NE(find(game, at + "/Menu"), nullptr);
    game.key("escape").frames(10);
    EXPECT_EQ(find(game, "GiftList"), nullptr);
    EXPECT_TRUE(usable(game, at, "Menu/BtnGift"));
    EXPECT_NE(find(game, at + "/Menu"), nullptr);
    game.key("escape").frames(10);
    EXPECT_EQ(find(game, at + "/Menu"), nullptr);
    EXPECT_EQ(ui::DialogMgr::_dlgCurrent(), nullptr) << "no question to leave";

    // After a spin a seat sends the player a gift (the practice setting): it flies from its seat to the player.
    tap(game, "BtnSpin");
    ASSERT_TRUE(game.until(
        [&] {
            for (int i = 0; i < SocialData::kSeats; ++i)
                if (stateOf(game, "SocialList/Seat" + std::to_string(i) + "/GiftFx") ==
                    "ReceiveGift_" + std::to_string(i))
                    return true;
            return false;
        },
        30));
    game.frames(8).shot(shotPath("gift-received"));
    ASSERT_TRUE(game.until([] { return !slot::CGameControlStructure::isPlaying(); }, 100));

    // An invitation from an empty seat: the list comes, a friend is marked and invited, and sits down.
    const int free = emptySeat();
    ASSERT_GE(free, 0);
    const std::string empty = "SocialList/Seat" + std::to_string(free);
    tap(game, empty + "/Empty/BtnInvite");
    game.waitFor("InviteList/List/Viewport/Content/0/Player0/BtnHead", 10).frames(10).shot(shotPath("invite"));
    EXPECT_FALSE(usable(game, "InviteList", "BtnSendInvite"));
    tap(game, "InviteList/List/Viewport/Content/0/Player0/BtnHead");
    EXPECT_TRUE(usable(game, "InviteList", "BtnSendInvite"));
    tap(game, "InviteList/List/Viewport/Content/0/Player0/BtnHead");
    EXPECT_FALSE(usable(game, "InviteList", "BtnSendInvite")) << "pressed again, the mark goes";
    tap(game, "InviteList/List/Viewport/Content/0/Player0/BtnHead");
    tap(game, "InviteList/BtnSendInvite");
    game.frames(10);
    EXPECT_EQ(find(game, "InviteList"), nullptr);
    ASSERT_TRUE(game.until([&] { return SocialData::Instance().m_PlayerItemInfo[size_t(free)] != nullptr; }, 20))
        << "the invited friend sits down";
    game.waitFor(empty + "/Player/BtnChoice");

    // Through a bonus game the seats are away.
    slot::hooks().socialIntoBonus();
    EXPECT_EQ(find(game, "SocialList"), nullptr);
    slot::hooks().socialOuttoBonus();
    EXPECT_NE(find(game, "SocialList"), nullptr);
    EXPECT_TRUE(game.loggedErrors().empty()) << game.loggedErrors().front();
}
