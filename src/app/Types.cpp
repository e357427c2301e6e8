/*
 * Gathers the type registration of the engine and the game's folders behind one call. The engine's
 * groups go first, then core and assets, then the interface, the machines and the features. Each
 * group's own function does the registering, so this one only fixes the order and keeps it from
 * running twice.
 */
#include "activities/ActivitiesTypes.h"
#include "app/Client.h"
#include "assets/AssetsTypes.h"
#include "bonus/BonusTypes.h"
#include "core/CoreTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/app/AppTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/FxTypes.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTypes.h"
#include "engine/video/VideoPlayer.h"
#include "flow/FlowTypes.h"
#include "games/GameTypes.h"
#include "guide/GuideTypes.h"
#include "lobby/LobbyTypes.h"
#include "lobbymap/LobbyMapTypes.h"
#include "login/LoginTypes.h"
#include "slot/SlotTypes.h"
#include "slot/reels/ReelTypes.h"
#include "slot/show/ShowTypes.h"
#include "social/SocialTypes.h"
#include "ui/DialogTypes.h"
#include "ui/WidgetTypes.h"
#include "ui/sound/SoundTypes.h"

namespace app {

void registerTypes() {
    // The initialiser of a function-local static runs once, even if several threads arrive
    // together, so later calls register nothing again. If a group throws, the static stays unset
    // and the next call starts over from the first group.
    static const bool once = [] {
        engine::registerSceneTypes();
        engine::registerGfxTypes();
        engine::registerAudioTypes();
        engine::registerVideoTypes();
        engine::registerUiTypes();
        engine::registerFxTypes();
        engine::registerAnimTypes();
        engine::registerAppTypes();
        core::registerCoreTypes();
        // Has to stay below the engine's groups, which it expects to be registered already.
        assets::registerAssetsTypes();
        ui::registerWidgetTypes();
        ui::registerDialogTypes();
        ui::registerSoundTypes();
        slot::registerReelTypes();
        slot::registerShowTypes();
        flow::registerFlowTypes();
        login::registerTypes();
        LobbyMap::registerLobbyMapTypes();
        slot::registerSlotTypes();
        Lobby::registerLobbyTypes();
        activities::registerActivitiesTypes();
        Social::registerSocialTypes();
        games::registerGameTypes();
        Bonus::registerBonusTypes();
        Guide::registerGuideTypes();
        return true;
    }();
    (void)once;
}

}  // namespace app
