#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/ByteArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/show/GameHelp.h"

namespace slot {

/// Loading steps a machine waits for before it joins its game service.
enum class EDeliveryRelayStation {
    BUNDLE_GAME_CONTORL = 0,
    BUNDLE_WIN_EFFECT = 1,
    BUNDLE_BIG_WIN_EFFECT = 2,
    BUNDLE_SOCIAL_SYSTEM = 3,
    OTHER = 4,
};

/// The base of each game's entry object: the wait list of loading steps, the shared control panel once it has
/// loaded, and the operations every game implements. `GameFramework` on the same object starts it.
class GameInstance : public engine::Component {
public:
    static void describe(engine::Type<GameInstance>& type);

    /// The panel has been placed: bind to it (camera, help, spin start and stop).
    virtual void OnObtainGameControlCallback(engine::Object& go) = 0;
    /// Registers the loading steps and starts loading.
    virtual void CustomInit() = 0;
    /// The game login [11, ...]: the first board.
    virtual void gameInitialData(const base::ByteArray& data) = 0;
    /// Every message of the game service, before any other listener.
    virtual void NetworkHandle(const base::ByteArray& data) = 0;
    /// Installs the symbol-picture lookup, before the panel is handed over.
    virtual void initEventSymbolSprite() = 0;

    void addWaitMatter(EDeliveryRelayStation key);
    void completeMatter(EDeliveryRelayStation key);
    bool waiting(EDeliveryRelayStation key) const;
    /// The control panel's bundle job has delivered its object (none when it failed).
    void setGameControlMgr(engine::Object* go);
    void setInitComplete(std::function<void()> callback) { m_onEventCompleteBundleLoad = std::move(callback); }
    /// The game's handler, then the base's, become listeners of the game service.
    void setupCommunication();
    void NetworkGameInstanceHandle(const base::ByteArray& data);
    void revFreeSpinData(const base::ByteArray& data);
    /// Shows or hides the entry object and the panel (a bonus game hides them).
    void SetGameActive(bool _bActuve);
    void setServerGameResult(const base::ByteArray& aryByte, uint32_t iServerFinalMoney, uint32_t iServerWin);

    engine::Component* gameCamera() const { return m_GameCamera.get(); }
    CGameControlStructure* gameControlStructure() const { return m_GameControlStructure.get(); }

protected:
    engine::Ref<engine::Component> m_GameCamera;
    engine::Ref<CGameControlStructure> m_GameControlStructure;
    engine::Ref<GameHelp> m_gamehelp;
    std::function<void()> m_onEventCompleteBundleLoad;
    std::vector<EDeliveryRelayStation> m_listWaitMatter;
    CGameControlStructure::delegateGetSymbolSprite m_CallbackGetSymbolSprite;
};

}  // namespace slot
