// Connects the social features: main messages 12 and 242 to the friends and the chat, the player records' friend
// questions, the toolbar's chat button, the room's social panel (main message 18, each slot game's panel and its
// bonus games, and the panel's ways to a player's page, a private chat and an invitation), and the daily pairing
// (main message 19).
#include "app/SocialWiring.h"

#include "core/Hooks.h"
#include "core/registry/LoginResets.h"
#include "engine/scene/Object.h"
#include "flow/Hooks.h"
#include "lobby/Hooks.h"
#include "slot/Hooks.h"
#include "social/Hooks.h"
#include "social/SocialEntry.h"
#include "social/chat/ChatRoomMgr.h"
#include "social/chat/ChatRoomView.h"
#include "social/friends/CFriendsMgr.h"
#include "social/pairing/PatchData.h"
#include "social/pairing/RevPatchData.h"
#include "social/profile/COtherPlayerData.h"
#include "social/ranking/CWorldRankMgr.h"
#include "social/ranking/JPMgr.h"
#include "social/room/RevSocialData.h"
#include "social/room/SocialController.h"
#include "social/room/SocialView.h"
#include "ui/Hooks.h"

namespace app {

namespace {

Social::SocialController* livePanel() {
    return dynamic_cast<Social::SocialController*>(Social::RevSocialData::Instance().panel());
}

void connectFriendsAndChat() {
    using Social::CFriendsMgr;
    using Social::ChatRoomMgr;
    flow::Hooks& f = flow::hooks();
    f.onRevFriendInfo.connect([](const base::ByteArray& m) { return CFriendsMgr::onRevFriendInfo(m); });
    f.onRevChatRoomData.connect([](const base::ByteArray& m) { return ChatRoomMgr::_instance().OnRevChatRoomData(m); });

    core::Hooks& c = core::hooks();
    c.friendStatus.connect([](std::string id) { return CFriendsMgr::getFriendStatus(id); });
    c.canAddFriend.connect([](std::string id) { return CFriendsMgr::isIdCanAddFriend(id); });
    c.friendGiftEnabled.connect([](std::string id) {
        const auto* record = CFriendsMgr::getFriendList().get(id);
        return record && (*record)->_bEnableSendGift;
    });
    c.enableAllFriendGifts.add([] { CFriendsMgr::setAllFriendGiftEnable(); });

    // With no dialog open the back key closes, one at a time, the chat room's popup, the chat room, and then the
    // machine's social pop-ups, before it asks to leave.
    ui::hooks().closeTopScreen.connect([] {
        Social::ChatRoomView* view = ChatRoomMgr::exists() ? ChatRoomMgr::_instance().view() : nullptr;
        if (view && view->object().activeInHierarchy() && view->CloseByBackKey()) return true;
        Social::SocialController* panel = livePanel();
        Social::SocialView* seats = panel ? panel->view() : nullptr;
        return seats && seats->CloseTopPopup();
    });

    Lobby::Hooks& l = Lobby::hooks();
    l.openChatRoom.add([] { ChatRoomMgr::_instance().OpenChatRoom(); });
    l.registerChatEntrance.add([](engine::Object* button) { ChatRoomMgr::_instance().RegisterEntrance(button); });

    Social::Hooks& s = Social::hooks();
    s.showPlayerPage.add([](std::string id) { Social::openPlayerPage(id); });
    s.openPrivateChat.add([](std::string id, std::string nickName) { Social::openPrivateChat(id, nickName); });
    s.sendAddFriend.add([](std::shared_ptr<Public::CFriendInfo> record) { CFriendsMgr::SendAddFriend(record); });

    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::COtherPlayerData, [] { Social::COtherPlayerData::DoDestroy(); });
    resets.set(core::LoginReset::ChatRoomMgr, [] { ChatRoomMgr::ClearChatRoom(); });
}

void connectRoom() {
    flow::hooks().revSocialSystemData.add(
        [](const base::ByteArray& message) { Social::RevSocialData::Instance().RevSocialSystemData(message); });
    slot::Hooks& machine = slot::hooks();
    machine.socialPanelLoaded.add([](engine::Object* panel) {
        if (auto* controller = panel ? panel->getComponent<Social::SocialController>() : nullptr) controller->Initial();
    });
    machine.socialIntoBonus.add([] {
        if (auto* panel = livePanel()) panel->IntoBonus();
    });
    machine.socialOuttoBonus.add([] {
        if (auto* panel = livePanel()) panel->OuttoBonus();
    });
}

// The daily pairing: main message 19 and its per-login data.
void connectPairing() {
    flow::hooks().revPatchSystemData.add(
        [](const base::ByteArray& message) { PatchSystem::RevPatchData::Instance().RevPatchSystemData(message); });
    core::LoginResets& resets = core::LoginResets::instance();
    resets.set(core::LoginReset::RevPatchData, [] { PatchSystem::RevPatchData::doDestroy(); });
    resets.set(core::LoginReset::PatchData, [] { PatchSystem::PatchData::doDestroy(); });
}

// The world ranking's pages and the jackpot pushes of main message 253, and the toolbar's home button, which closes
// the ranking while it is on screen.
void connectRanking() {
    using Social::CWorldRankMgr;
    flow::Hooks& f = flow::hooks();
    f.receiveWorldRankData.add([](const base::ByteArray& message) { CWorldRankMgr::_instance().ReceiveData(message); });
    f.receiveJackpotData.add([](base::ByteArray& reader) { Social::JPMgr::_instance().ReceiveData(reader); });
    Lobby::Hooks& l = Lobby::hooks();
    l.worldRankShown.connect([] { return CWorldRankMgr::exists() && CWorldRankMgr::_instance().bIsShowRank(); });
    l.closeWorldRank.add([] {
        if (CWorldRankMgr::exists()) CWorldRankMgr::_instance().Close();
    });
    core::LoginResets::instance().set(core::LoginReset::CWorldRankMgr, [] { CWorldRankMgr::DoDestroy(); });
}

}  // namespace

void connectSocial() {
    connectFriendsAndChat();
    connectRoom();
    connectPairing();
    connectRanking();
}

}  // namespace app
