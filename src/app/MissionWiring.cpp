// The level dialogs, the friends on the map and the unlock animation: the map's hooks reach them, the friends'
// answers [253, 12] and [253, 11] reach their stores, and a machine tells the lobby root that a game is entered.
#include "app/MissionWiring.h"

#include "engine/scene/Object.h"
#include "flow/Hooks.h"
#include "flow/dispatch/GameServiceStatusList.h"
#include "lobby/mission/CLobbyMissionCanvas.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/anim/LevelBtnAnimation.h"
#include "lobbymap/anim/StarAnimations.h"
#include "lobbymap/buttons/LevelBtnMgr.h"
#include "lobbymap/friends/FriendLevelData.h"
#include "lobbymap/friends/FriendLevelItem.h"
#include "lobbymap/protocol/RevLobbyMapData.h"
#include "slot/Hooks.h"

namespace app {

namespace {

using Lobby::CLobbyMissionCanvas;
using Lobby::CLobbyMissionMgr;
using LobbyMap::FriendLevelData;

void connectDialogs() {
    LobbyMap::Hooks& h = LobbyMap::hooks();
    h.openMissionDialog.add([](LobbyMap::ELevelType type) {
        CLobbyMissionMgr& dialogs = CLobbyMissionMgr::Instance();
        if (!dialogs.MissionCanvas()) {
            // The canvas has not arrived: no dialog can open, so the press lets go of the map.
            LobbyMap::RevLobbyMapData::releasePress();
            return;
        }
        dialogs.SetMissionContent(type);
        dialogs.ShowMissionPage(true);
    });
    h.missionDialogGate.connect([] {
        CLobbyMissionCanvas* canvas = CLobbyMissionCanvas::Instance();
        return canvas && canvas->bMissionDialogOpen();
    });
    h.setMissionDialogGate.add([](bool on) {
        if (CLobbyMissionCanvas* canvas = CLobbyMissionCanvas::Instance()) canvas->set_bMissionDialogOpen(on);
    });
    h.renewMissionCanvas.add([] { CLobbyMissionMgr::Renew(); });
}

void connectFriends() {
    LobbyMap::Hooks& h = LobbyMap::hooks();
    h.friendOnLevel.connect(
        [](int32_t level) { return FriendLevelData::Instance().GetFriendLevelData(level) != nullptr; });
    h.showFriendOnLevel.add([](engine::Object* holder, int32_t level) {
        if (!holder) return;
        if (auto* item = holder->getComponent<LobbyMap::FriendLevelItem>())
            item->SetFriendLevelInfo(FriendLevelData::Instance().GetFriendLevelData(level));
    });
    h.friendsCanBeAsked.connect(
        [] { return flow::GameServiceStatusList::IsProtocolServiceReady(LobbyMap::LevelBtnMgr::kFriendsMain); });
    flow::Hooks& main = flow::hooks();
    main.revFriendLevelData.add(
        [](const base::ByteArray& message) { FriendLevelData::Instance().RevFriendLevelData(message.bytes()); });
    main.onRevFriendRank.add(
        [](const base::ByteArray& message) { LobbyMap::FriendRanksDataMgr::_Instance().onRevRank(message.bytes()); });
}

void connectUnlock() {
    LobbyMap::hooks().playUnlock.connect(
        [](engine::Object* animation, int32_t level, std::function<void()> onOpen, std::function<void()> onEnd) {
            if (!animation) return false;
            engine::Object* first = animation->child(0);
            auto* clip = first ? first->getComponent<LobbyMap::LevelBtnAnimation>() : nullptr;
            if (!clip) {
                animation->setActive(false);
                return false;
            }
            if (auto* labels = animation->getComponent<LobbyMap::UnlockAni>()) labels->SetLevel(level);
            clip->m_LevelBtn_OpenState = std::move(onOpen);
            clip->m_EndAnimation = std::move(onEnd);
            return true;
        });
}

}  // namespace

void connectMission() {
    connectDialogs();
    connectFriends();
    connectUnlock();
    // A machine's framework tells the lobby root that a game is entered, so that the stage answers meant for the
    // machine (a consent to the next level, a failure) are not taken for the map's.
    slot::hooks().setEnterGame.add([](bool on) { Lobby::Lobby::set_bEnterGame(on); });
}

}  // namespace app
