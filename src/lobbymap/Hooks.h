#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace LobbyMap {

class MapInfoMgr;
enum class ELevelType;
}  // namespace LobbyMap

namespace engine {
class Object;
class Template;
}  // namespace engine

namespace LobbyMap {

/// What this folder needs of the folders built on top of it; `src/app/Wiring.cpp` connects them. An unconnected
/// hook means that feature does not exist.
struct Hooks {
    // The lobby root.
    base::Query<bool> enterGame{false};     // a slot game (or a full-screen lobby page) is entered
    base::Query<bool> dailyMission{false};  // the level entry under way came from the daily missions
    base::Event<bool> setDailyMission;
    base::Query<MapInfoMgr*> bridgeMapInfo{nullptr};  // the map bridge's map-info component, made on first use
    base::Event<int32_t> enterGameStandAlone;         // enter a game outside the map's missions
    base::Event<bool> showOnlyInLobbyScene;           // what the lobby shows under the toolbar

    // Scene changes: load a scene behind the loading overlay with the game number it belongs to.
    base::Event<std::string, int32_t> loadScene;

    // The toolbar: leave the slot game for the lobby.
    base::Event<> exitToLobby;

    // The level's enter dialog: fill it for the level type pressed and show it; the mission canvas's gate that is
    // set while a press waits for its dialog.
    base::Event<ELevelType> openMissionDialog;
    base::Query<bool> missionDialogGate{false};
    base::Event<bool> setMissionDialogGate;
    base::Event<> renewMissionCanvas;  // a fresh mission canvas loads with every map load

    // The slot framework: a level mission passed or failed inside the game.
    base::Event<int32_t, int32_t> passLevelMission;  // level, stars
    base::Event<int32_t> levelMissionFailed;         // level

    // Machine mode: the VIP unlock check after the lobby's level animation.
    base::Event<> checkVipUnlock;

    // The map's neighbours on screen: the page whose landmark stands.
    base::Event<int32_t> showPageLogo;
    // The festival feature: a gift announced for a map page (from 1) with its prize number and gift template, and
    // a gift withdrawn by its prize number. The map's gift holder listens.
    base::Event<int32_t, std::string, std::shared_ptr<const engine::Template>> festivalGiftShown;
    base::Event<std::string> festivalGiftClosed;
    // The gift holder's arrival: it asks the festival feature to tell it of gifts to place and to withdraw.
    base::Event<base::Callback<int32_t, std::string, std::shared_ptr<const engine::Template>>,
                base::Callback<std::string>>
        watchFestivalGifts;
    // Friends on the map: whether a friend stands on a level, and drawing that friend into a button's holder.
    base::Query<bool, int32_t> friendOnLevel{false};
    base::Event<engine::Object*, int32_t> showFriendOnLevel;
    base::Event<std::string> showPlayerPage;     // another player's page, by player id
    base::Query<bool> friendsCanBeAsked{false};  // the friends' service is up, so the friend query may go out

    // The unlock animation over a new level's button (its object, the level, open and end callbacks); false when it
    // does not play, and the caller goes on at once.
    base::Query<bool, engine::Object*, int32_t, std::function<void()>, std::function<void()>> playUnlock{false};
};

Hooks& hooks();  // one per process

}  // namespace LobbyMap
