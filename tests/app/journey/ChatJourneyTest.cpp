// The chat and other players' pages in the real client against the practice server and its made-up players: the
// toolbar's entrance with its unread signs, a world line judged and echoed, a refused word, a private conversation
// answered, the partner chosen by id where two share a nickname, the writer's popup leading to the page, an
// invitation accepted and the friend removed again, and the server's refusals on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FreshRun.h"
#include "app/Journey.h"
#include "core/board/CBlackBoardMode.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "login/scene/CLoginMainProcess.h"
#include "social/SocialEntry.h"
#include "social/chat/ChatEnteranceMark.h"
#include "social/chat/ChatInfoView.h"
#include "social/chat/ChatRoomMgr.h"
#include "social/chat/ChatRoomView.h"
#include "social/chat/PrivateChannelView.h"
#include "social/friends/CFriendsMgr.h"
#include "social/profile/COtherPlayerData.h"
#include "social/profile/UIOtherPlayerInfoPage.h"
#include "testkit/TempDir.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace {

using app::Journey;
using Social::ChatRoomMgr;

constexpr double kBundleSeconds = 120;
constexpr double kCastSeconds = 30;  // the made-up players answer on the server's wall clock
constexpr const char* kOk = "UIMsgBox(Clone)/Body/Ok/BtnOk";
constexpr const char* kOkOfTwo = "UIMsgBox(Clone)/Body/OkCancel/BtnOk";

using app::signedIn;

bool boxOpen() {
    ui::UIMsgBox* box = ui::UIMsgBox::_Instance();
    return box && box->object().activeInHierarchy();
}

std::string boxText() {
    ui::UIMsgBox* box = ui::UIMsgBox::_Instance();
    return box && box->currentRecord() ? box->currentRecord()->_SMsgBoxInfo().m_sMessage : std::string();
}

Social::ChatRoomData& chat() {
    return ChatRoomMgr::_instance().data();
}

bool hasOwnWorldLine(const std::string& text) {
    for (const auto& m : chat().GetWorldChatData())
        if (m->bSelf && m->bSendSuccess && m->sMsg() == text) return true;
    return false;
}

class ChatJourney : public FreshRun {
protected:
    /// A guest on the map; `settings` may tell the cast to write a moment after the sign-in.
    std::unique_ptr<Journey> signIn(const std::string& settings = "practice-chat = 1\n") {
        std::ofstream(home / "config" / "settings.ini") << settings;
        auto game = std::make_unique<Journey>(options());
        EXPECT_TRUE(guestSignsIn(*game, signedIn));
        game->waitFor("ScrolledMap/P04/P04_LSector", kBundleSeconds).frames(10);
        EXPECT_TRUE(game->until([] { return !ui::UILoading::IsShow(); }, kBundleSeconds));
        return game;
    }
    void say(Journey& game, const std::string& page, const std::string& text) {
        game.press(page + "/InputRow/Input").type(text).press(page + "/InputRow/BtnSend");
    }
    /// Touches a bubble of another player in view on the world page (renamed "Touched": the list's views share one
    /// name) and gives the writer's popup that opens.
    Social::ChatInfoView* touchOthersBubble(Journey& game) {
        engine::Object* content = game.client().world().find("Pages/World/List/Viewport/Content");
        EXPECT_NE(content, nullptr);
        if (!content) return nullptr;
        bool touched = false;
        for (engine::Object* view : content->children()) {
            auto* button = view->activeInHierarchy() ? view->findChild("BG")->getComponent<engine::Button>() : nullptr;
            if (touched || !button || !button->isInteractable()) continue;
            const std::string name = view->name();
            view->setName("Touched");
            touched = game.driver().run("click Content/Touched/BG").ok;  // refused where the list hides it
            if (!touched) view->setName(name);
        }
        EXPECT_TRUE(touched) << game.tree("Pages/World/List");
        game.frames(8);
        return ChatRoomMgr::_instance()
            .view()
            ->object()
            .findChild("PopupLayer/Popup")
            ->getComponent<Social::ChatInfoView>();
    }
};

TEST_F(ChatJourney, WorldAndPrivateLinesFromTheToolbarsEntrance) {
    auto game = signIn();
    // The cast's world talk and a private line arrive before the room was ever opened: the entrance shows both.
    ASSERT_TRUE(
        game->until([] { return chat().GetPrivateChatDataUnRead() && chat().GetWorldChatDataUnRead(); }, kCastSeconds));
    auto* mark = game->client().world().findObjectOfType<Social::ChatEnteranceMark>();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->showing());

    game->press("BtnChat").waitFor("prechatroom/Panel/Pages/World/InputRow/BtnSend", kBundleSeconds);
    Social::ChatRoomView* view = ChatRoomMgr::_instance().view();
    ASSERT_NE(view, nullptr);
    game->frames(4);
    EXPECT_LT(view->object().findChild("Panel")->transform().anchoredPosition().x, 0) << "still sliding in";
    game->frames(10);
    EXPECT_EQ(view->object().findChild("Panel")->transform().anchoredPosition().x, 0);
    EXPECT_FALSE(chat().GetWorldChatDataUnRead()) << "opened on the world page";

    // A world line: one verdict, then the server's echo shows it.
    say(*game, "Pages/World", "Hello everyone");
    ASSERT_TRUE(game->until([] { return hasOwnWorldLine("Hello everyone") && !ui::UILoading::IsShow(); }, 20));
    EXPECT_EQ(chat().pending(), 0u);

    // An indecent word is refused on the spot and the field is emptied by the box's OK.
    say(*game, "Pages/World", "you idiot");
    game->waitFor(kOk, 10);
    EXPECT_EQ(boxText(), core::CMessageLibrary::GetSystemMsg(1233));
    game->frames(10).press(kOk).frames(10);
    auto* field = game->client().world().find("Pages/World/InputRow/Input")->getComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "");
    // Blanks alone, wide ones too, are refused with their own message.
    say(*game, "Pages/World", "\u3000 \u00a0");
    game->waitFor(kOk, 10);
    EXPECT_EQ(boxText(), core::CMessageLibrary::GetSystemMsg(1237));
    game->frames(10).press(kOk).frames(10);
    EXPECT_EQ(field->text(), "");

    // Another writer's popup: the invitation, once delivered, is confirmed with the writer's name; a guest's report
    // first says where it goes, and its OK opens the customer service.
    auto* popup = touchOthersBubble(*game);
    ASSERT_NE(popup, nullptr);
    const std::string nickname = popup->message()->playerData->_sNickName();
    game->waitFor("PopupLayer/Popup/Body/BtnInvite").press("PopupLayer/Popup/Body/BtnInvite");
    ASSERT_TRUE(game->until(boxOpen, 20));
    EXPECT_EQ(boxText(), core::CMessageLibrary::GetSystemMsg(1118, nickname, false));
    game->waitFor(kOk, 10).frames(10).press(kOk);
    ASSERT_TRUE(game->until([] { return !boxOpen(); }, 20));
    game->press("PopupLayer/Popup/Body/BtnReport");
    ASSERT_TRUE(game->until(boxOpen, 20));
    EXPECT_EQ(boxText(), core::CMessageLibrary::GetSystemMsg(1135));
    game->waitFor(kOk, 10).frames(10).press(kOk);
    game->waitFor("BtnServiceClose", 20).frames(12).press("BtnServiceClose").frames(10);
    game->key("escape").frames(10);
    EXPECT_FALSE(popup->isOpen());

    // The server takes one line a player every two seconds: the next waits that long on the wall clock.
    game->until([] { return false; }, 2.5);
    // The private page opens at the partner who wrote; the line sent goes to that partner, who answers.
    game->press("Tabs/TabPrivate").frames(5);
    Social::PrivateChannelView* page = view->privatePage();
    const std::string partner = page->shownTarget();
    ASSERT_FALSE(partner.empty());
    EXPECT_FALSE(chat().GetPrivateChatDataUnRead()) << "shown, so read";
    const size_t before = chat().GetPrivateChatData(partner).size();
    say(*game, "Pages/Private", "Hi, nice to meet you");
    ASSERT_TRUE(game->until([&] { return chat().GetPrivateChatData(partner).size() >= before + 2; }, kCastSeconds))
        << "the own line and the answer";
    EXPECT_TRUE(chat().GetPrivateChatData(partner)[before]->bSelf);
    EXPECT_FALSE(chat().GetPrivateChatDataUnRead()) << "an answer in the conversation on show is read";

    // Closing slides the panel away and puts the room aside.
    game->press("Panel/BtnClose").frames(20);
    EXPECT_FALSE(view->object().activeSelf());
    EXPECT_FALSE(mark->showing());
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(ChatJourney, OfTwoPartnersNamedMiaTheOneChosenGetsTheLine) {
    auto game = signIn("");
    Social::openPrivateChat("900003", "Mia");
    game->waitFor("prechatroom/Panel/Pages/Private/InputRow/BtnSend", kBundleSeconds).frames(15);
    Social::openPrivateChat("900008", "Mia");
    game->frames(15);
    Social::PrivateChannelView* page = ChatRoomMgr::_instance().view()->privatePage();
    EXPECT_EQ(page->shownTarget(), "900008");
    say(*game, "Pages/Private", "Which Mia are you?");
    ASSERT_TRUE(game->until([] { return chat().GetPrivateChatData("900008").size() >= 2; }, kCastSeconds));
    EXPECT_EQ(chat().GetPrivateChatData("900008")[0]->sMsg(), "Which Mia are you?");
    EXPECT_EQ(chat().GetPrivateChatData("900008")[1]->playerData->_sID(), "900008") << "that Mia answers";
    EXPECT_TRUE(chat().GetPrivateChatData("900003").empty()) << "the other Mia heard nothing";
    // The back key closes the room, and nothing else.
    game->key("escape").frames(20);
    EXPECT_FALSE(ChatRoomMgr::_instance().view()->object().activeSelf());
    EXPECT_EQ(ui::DialogMgr::_dlgCurrent(), nullptr);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

TEST_F(ChatJourney, AWritersPageInvitesAndTheFriendIsRemovedAgain) {
    auto game = signIn();
    ASSERT_TRUE(game->until([] { return !chat().GetWorldChatData().empty(); }, kCastSeconds));
    game->press("BtnChat").waitFor("prechatroom/Panel/Pages/World/InputRow/BtnSend", kBundleSeconds);
    game->frames(20);
    // Another player's bubble opens the writer's popup; its profile button opens the page.
    auto* popup = touchOthersBubble(*game);
    ASSERT_NE(popup, nullptr);
    const std::string writer = popup->message()->playerData->_sID();
    // The back key closes the popup alone; the room stays open, and the bubble opens the popup again.
    ASSERT_TRUE(popup->isOpen());
    game->key("escape").frames(10);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(ChatRoomMgr::_instance().view()->isOpen());
    game->press("Content/Touched/BG").frames(8);
    game->waitFor("PopupLayer/Popup/Body/BtnProfile").press("PopupLayer/Popup/Body/BtnProfile");
    game->waitFor("Window/Pages/Profile/Buttons/BtnAddFriend", kBundleSeconds).frames(20);
    EXPECT_FALSE(ChatRoomMgr::_instance().view()->object().activeSelf()) << "the room closed at once";
    EXPECT_EQ(Social::COtherPlayerData::clickedId(), writer);
    EXPECT_TRUE(Social::COtherPlayerData::isUseful(writer));
    EXPECT_NE(game->text("Profile/Card/NickName"), "");
    EXPECT_NE(game->text("Figures/Coins/Value"), "-");
    EXPECT_NE(game->client().world().find("Window/Tabs/TabGift"), nullptr) << "in the lobby, diamonds may be given";
    game->shot(testing::TempDir() + "chat-player-page.png");

    // Invited: the button rests until the made-up player accepts, then the page offers the removal.
    game->press("Profile/Buttons/BtnAddFriend");
    ASSERT_TRUE(game->until(
        [&] { return Social::CFriendsMgr::getFriendStatus(writer) == Public::E_FRIEND_INFO_TYPE::TYPE_INVITED; }, 20));
    EXPECT_FALSE(
        game->client().world().find("Profile/Buttons/BtnAddFriend")->getComponent<engine::Button>()->isInteractable());
    ASSERT_TRUE(game->until(
        [&] { return Social::CFriendsMgr::getFriendStatus(writer) == Public::E_FRIEND_INFO_TYPE::TYPE_FRIEND; },
        kCastSeconds));
    game->waitFor("Profile/Buttons/BtnRemove", 10).frames(5);
    game->press("Profile/Buttons/BtnRemove").waitFor(kOkOfTwo, 10).frames(10).press(kOkOfTwo);
    // The server's removal closes the page with its message.
    ASSERT_TRUE(game->until([] { return Social::UIOtherPlayerInfoPage::open() == nullptr; }, 20));
    EXPECT_TRUE(game->until([] { return boxText() == core::CMessageLibrary::GetSystemMsg(1116); }, 20));
    game->waitFor(kOk, 10).frames(10).press(kOk);
    ASSERT_TRUE(game->until([] { return !boxOpen(); }, 20));
    EXPECT_FALSE(Social::COtherPlayerData::isUseful(writer)) << "the next page asks again";

    // The server refuses an invitation of a player it does not know, and says so.
    auto stranger = std::make_shared<Public::CPlayerInfo>();
    stranger->set_sID("424242");
    Social::CFriendsMgr::SendAddFriend(stranger);
    EXPECT_TRUE(game->until([] { return boxText() == core::CMessageLibrary::GetSystemMsg(1163); }, 20));
    game->waitFor(kOk, 10);
    game->frames(10).press(kOk);
    EXPECT_EQ(Social::CFriendsMgr::getFriendStatus("424242"), Public::E_FRIEND_INFO_TYPE::TYPE_SUGGUEST_FRIEND);
    EXPECT_TRUE(game->loggedErrors().empty()) << game->loggedErrors().front();
}

}  // namespace
