// The social page on its packed screen: the friend list's order and rows, the suggestions asked once a login, the
// requests both ways with their buttons and texts, and the red dot of the request tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"
#include "social/SocialTypes.h"
#include "social/friends/CFriendsMgr.h"
#include "social/friends/FriendLists.h"
#include "social/profile/COtherPlayerData.h"
#include "social/profile/CPublicOnlineShow.h"
#include "testkit/PackedScreen.h"
#include "testkit/ServiceLink.h"
#include "ui/dialog/DialogMgr.h"

namespace {

using base::Bytes;
using Lobby::CLobbyToolbarPingingTipMgr;
using Lobby::E_LOBBY_PINYING;
using Social::CFriendsMgr;

constexpr const char* kOwn = "100001";

struct Player {
    std::string id;
    std::string name;
    // 255 means online. Any other value used here is an offline player, whose row gets its text
    // from getLastOnlineTime.
    int online = 255;
};

// [12, sub, count, records]; a friend's record carries its gift flag.
base::ByteArray list(uint8_t sub, const std::vector<Player>& players) {
    base::ByteArray m(Bytes{12, sub, static_cast<uint8_t>(players.size())});
    for (const Player& p : players) {
        m.writeS(p.id, true);
        m.writeS("1@" + p.id, true);
        m.writeS(p.name, true);
        // The online status is the third of the four bytes; the others stay the same because no
        // test here looks at them.
        for (int b : {4, 0, p.online, 0}) m.writeByte(b);
        if (sub == 11) m.writeByte(1);
    }
    return base::ByteArray(m.bytes());
}

// The lists live in the managers and not in the page, so SetUp loads the bundles but leaves the
// page closed. A test can then receive lists before open() as well as after it.
class SocialPage : public testkit::PackedScreen<Social::registerSocialTypes> {
protected:
    void SetUp() override {
        PackedScreen::SetUp();
        // The dots are shared by the whole program, so one raised by an earlier test is dropped
        // before the page can show it.
        CLobbyToolbarPingingTipMgr::doDestroy();
        core::CPlayerMgr::instance().set_sID(kOwn);
        // {0} is where the nickname goes: with 1117, "Mia" gives "Mia wants to be your friend."
        core::CMessageLibrary::getInstance().SetLibraryTranslation(
            "1110\tCancel this friend request?\n1117\t{0} wants to be your friend.\n1118\tYou invited {0} to be "
            "friends.\n");
        useBundles({"kit", "preuiotherplayerinfo", "prelobbysocial"});
    }
    void TearDown() override {
        PackedScreen::TearDown();
        core::CMessageLibrary::ClearLibrary();
    }
    void open() { show("prelobbysocial"); }
    engine::Toggle& tab(const std::string& name) { return *at("Window/Tabs/" + name).getComponent<engine::Toggle>(); }
    // The nicknames shown by the friend or suggestion rows, row by row, "" for a hidden item.
    std::vector<std::string> shown(const std::string& page) {
        std::vector<std::string> names;
        // Looks at rows 0 to 4, so at most ten names come back.
        for (int row = 0; row < 5; ++row) {
            engine::Object* view =
                at("Window/Pages/" + page + "/Scroll/Viewport/Content").findChild(std::to_string(row));
            // A hidden row adds nothing, while a hidden item in a visible row adds "". The result
            // therefore has two entries for each visible row: three friends give four.
            if (!view || !view->activeSelf()) continue;
            for (int i = 0; i < 2; ++i) {
                // The two pages name their items differently, friendItem_0 against Item_0.
                engine::Object* item =
                    view->findChild((page == "Friends" ? "friendItem_" : "Item_") + std::to_string(i));
                names.push_back(
                    item && item->activeSelf() ? item->findChild("Name")->getComponent<engine::Text>()->text() : "");
            }
        }
        return names;
    }
    static void receive(const base::ByteArray& m) { EXPECT_TRUE(CFriendsMgr::onRevFriendInfo(m)); }

    testkit::ServiceLink link;
    // A reference into link, so link must be declared before it: members are initialised in the
    // order of their declaration.
    std::vector<Bytes>& sent = link.sent;
};

TEST_F(SocialPage, FriendsShowOnlinePlayersFirstTwoToARowAndTheEmptyListSaysSo) {
    open();
    EXPECT_TRUE(at("Window/Pages/Friends/Scroll/Viewport/NoData").activeSelf());
    EXPECT_EQ(at("Window/Pages/Friends/Scroll/Viewport/Content").transform().sizeDelta().y, 0);
    // Ann and Cid take the default 255 and are online; Bea with 3 and Dan with 0 are offline.
    receive(list(11, {{"1", "Ann"}, {"2", "Bea", 3}, {"3", "Cid"}, {"4", "Dan", 0}}));
    frames(1);
    // The online players come first, Cid ahead of Ann although she was sent first. Among the
    // offline ones, Dan's 0 stands before Bea's 3.
    EXPECT_EQ(shown("Friends"), (std::vector<std::string>{"Cid", "Ann", "Dan", "Bea"}));
    EXPECT_FALSE(at("Window/Pages/Friends/Scroll/Viewport/NoData").activeSelf());
    base::ByteArray removed(Bytes{12, 4});  // Bea ended the friendship
    removed.writeS("2", true);
    receive(base::ByteArray(removed.bytes()));
    frames(1);
    EXPECT_EQ(shown("Friends"), (std::vector<std::string>{"Cid", "Ann", "Dan", ""})) << "three friends: two rows";
    // Dan is third of the three left, index 2, which is row 1, item 0.
    engine::Object& dan = *at("Window/Pages/Friends/Scroll/Viewport/Content/1/friendItem_0").findChild("BtnChat");
    EXPECT_FALSE(dan.getComponent<engine::Button>()->interactable()) << "offline: no chat";
    // Compared with the function's own result, so the test does not depend on how the time is
    // worded.
    EXPECT_EQ(at("Window/Pages/Friends/Scroll/Viewport/Content/1/friendItem_0/Online/Text")
                  .getComponent<engine::Text>()
                  ->text(),
              Social::CPublicOnlineShow::getLastOnlineTime(0));
}

TEST_F(SocialPage, SuggestionsAreAskedUntilTheyCameAndTheirAddButtonInvites) {
    open();
    tab("TabPlayers").setIsOn(true);
    frames(1);
    // Opening the tab asks for the suggestions once. The comparison is with the whole of what was
    // sent, so a second request would fail it.
    ASSERT_EQ(sent, (std::vector<Bytes>{{12, 10}}));
    receive(list(10, {{"900004", "Tobias"}, {"900005", "Lucía", 2}}));
    frames(2);
    EXPECT_EQ(shown("Players"), (std::vector<std::string>{"Tobias", "Lucía"})) << "online first";
    EXPECT_TRUE(at("Window/Pages/Players/Scroll/Viewport/Content/0/Item_0/BtnAdd").activeSelf());
    EXPECT_FALSE(at("Window/Pages/Players/Scroll/Viewport/Content/0/Item_0/BtnChat").activeSelf());

    // A second page of this login asks nothing.
    sent.clear();
    // The first page has to be gone at once, before open() makes another. That the new one asks
    // nothing shows that the answer is remembered outside the page.
    world.destroyImmediate(*root);
    open();
    tab("TabPlayers").setIsOn(true);
    frames(1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(SocialPage, RequestsShowWhoAskedWhomAndTheirButtonsAnswer) {
    // Raised before the page exists, so the dot on its tab must come from the stored state and not
    // from a notice received while open.
    CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING::FRIEND_REUEST, true);
    // The player's own invitation arrives first, yet Mia's request is expected in row 0: those who
    // ask the player are listed above those the player asked.
    receive(list(12, {{"900005", "Lucía"}}));
    receive(list(13, {{"900003", "Mia"}}));
    open();
    EXPECT_TRUE(at("Window/Tabs/TabRequests/Dot").activeSelf());
    tab("TabRequests").setIsOn(true);
    frames(1);
    EXPECT_FALSE(at("Window/Tabs/TabRequests/Dot").activeSelf());
    // Opening the tab clears two things, the dot on the page and the tip held for the toolbar.
    EXPECT_FALSE(CLobbyToolbarPingingTipMgr::getToolBarUpTip(E_LOBBY_PINYING::FRIEND_REUEST));
    engine::Object& first = at("Window/Pages/Requests/Scroll/Viewport/Content/0");
    engine::Object& second = at("Window/Pages/Requests/Scroll/Viewport/Content/1");
    EXPECT_EQ(first.findChild("Text")->getComponent<engine::Text>()->text(), "Mia wants to be your friend.");
    EXPECT_EQ(second.findChild("Text")->getComponent<engine::Text>()->text(), "You invited Lucía to be friends.");
    EXPECT_TRUE(first.findChild("BtnOk")->activeSelf());
    EXPECT_FALSE(first.findChild("BtnCancel")->activeSelf());
    // Only the one who was asked can accept, so the player's own invitation offers Cancel in place
    // of Ok.
    EXPECT_FALSE(second.findChild("BtnOk")->activeSelf());
    EXPECT_TRUE(second.findChild("BtnCancel")->activeSelf());
    EXPECT_FALSE(at("Window/Pages/Requests/Scroll/Viewport/Content/2").activeSelf());

    sent.clear();
    click(*second.findChild("BtnCancel"));
    // The click opens a question and sends nothing yet; the request would go out with the answer
    // to it.
    EXPECT_TRUE(sent.empty()) << "asked first";
    EXPECT_TRUE(ui::DialogMgr::CheckMessage("Cancel this friend request?"));

    // Every change of the request tab clears the toolbar's dot again.
    CLobbyToolbarPingingTipMgr::setToolBarUpTip(E_LOBBY_PINYING::FRIEND_REUEST, true);
    // Here the tab is left, not opened, and the tip raised a line earlier must go all the same.
    tab("TabFriends").setIsOn(true);
    EXPECT_FALSE(CLobbyToolbarPingingTipMgr::getToolBarUpTip(E_LOBBY_PINYING::FRIEND_REUEST));
    EXPECT_FALSE(at("Window/Pages/Requests").activeSelf());
    EXPECT_TRUE(at("Window/Pages/Friends").activeSelf());
}

}  // namespace
