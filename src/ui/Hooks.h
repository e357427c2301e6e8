#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"

namespace engine {
class Component;
class Object;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace ui {

/// What the interface layer needs of the folders built on top of it. An unconnected hook means that thing does not
/// exist: no lobby, no guide, no exit questions.
struct Hooks {
    /// The lobby root's camera (dialog canvases render with it) and its effect layer (full-screen animations go under
    /// it); none while there is no lobby.
    base::Query<engine::Component*> lobbyCamera{nullptr};
    base::Query<engine::Object*> lobbyEffectLayer{nullptr};
    /// The start-up camera's object, which the game hears through; none before start-up (the main camera serves).
    base::Query<engine::Object*> mainCamera{nullptr};
    /// The start-up object's black picture, which translucent backdrops show; none before start-up.
    base::Query<std::shared_ptr<engine::gfx::Sprite>> startUpBlackSprite;
    /// The novice guide exists (the back key is ignored and the map stays paused while it does).
    base::Query<bool> guideExists{false};
    /// The highest level reached on the map.
    base::Query<int> mapMaxLevel{0};
    /// A slot game is being played (the screen blur is lighter in a machine).
    base::Query<bool> slotGamePlaying{false};
    /// The hidden test mode of the login scene.
    base::Query<bool> testMode{false};
    /// The machine being played is a gem machine (the toolbar takes its gem skin).
    base::Query<bool> gemMachineMode{false};
    /// The back key with no dialog open closes a screen that is not a dialog first (the chat room): true when it did.
    base::Query<bool> closeTopScreen{false};
    /// The back key with no dialog open: the leave-game question in a machine, the quit question on the login scene.
    base::Event<> exitGame;
    base::Event<> exitApp;
    /// Sends an application message [main, sub, fields...] on the main service.
    base::Event<std::vector<uint8_t>> sendMessage;
    /// The festival event: its number in the bundle names of its dialogs, and whether a banner is still to be shown.
    base::Query<int> festivalEventIndex{0};
    base::Query<bool> festivalBannerPending{false};
    /// Feature managers that bind a freshly loaded dialog before it shows (mail, daily missions).
    base::Event<engine::Object*> prepareMail;
    base::Event<engine::Object*> prepareMission;
};

/// One per process.
Hooks& hooks();

}  // namespace ui
