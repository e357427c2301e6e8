/*
 * Passes slot machine requests to start a bonus, or to add or remove an end listener, on to the
 * bonus manager, and the bonus side's coin display switch on to the lobby.
 */
#include "app/BonusWiring.h"

#include "bonus/BonusMgr.h"
#include "bonus/Hooks.h"
#include "lobby/coins/CCoinAniMgr.h"
#include "slot/Hooks.h"
#include "slot/game/GameInstance.h"

namespace app {

void connectBonus() {
    slot::Hooks& machine = slot::hooks();
    machine.startBonus.add([](base::ByteArray packet, engine::Object* entry, base::Callback<int32_t> done) {
        // With a null entry, or one without a GameInstance, StartBonus is still called, with a
        // null game.
        slot::GameInstance* game = entry ? entry->getComponent<slot::GameInstance>() : nullptr;
        Bonus::BonusMgr::Instance().StartBonus(packet, game, std::move(done));
    });
    // The manager is looked up when the hook fires, not while connecting.
    machine.addBonusEndCall.add(
        [](base::Callback<int32_t> listener) { Bonus::BonusMgr::Instance().AddBonusEndCall(std::move(listener)); });
    machine.removeBonusEndCall.add(
        [](base::Callback<int32_t> listener) { Bonus::BonusMgr::Instance().RemoveBonusEndCall(listener); });
    // The in-game coin layer of the toolbar hides while a mini-game plays.
    Bonus::hooks().setCoinDisplay.add([](bool on) { Lobby::CCoinAniMgr::Instance().setCoinDisplay(on); });
}

}  // namespace app
