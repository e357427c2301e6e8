// Connects the room's social panel: main message 18 goes to its protocol, and each slot game hands it the panel it
// loaded and tells it of the game's bonus games.
#include "app/SocialWiring.h"

#include "engine/scene/Object.h"
#include "flow/Hooks.h"
#include "slot/Hooks.h"
#include "social/room/RevSocialData.h"
#include "social/room/SocialController.h"

namespace app {

namespace {
Social::SocialController* livePanel() {
    return dynamic_cast<Social::SocialController*>(Social::RevSocialData::Instance().panel());
}
}  // namespace

void connectSocial() {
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

}  // namespace app
