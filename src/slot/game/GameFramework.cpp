/*
 * Brings a game scene up and takes it down. Awake finds the game's entry object and starts its
 * initialisation; when that completes, the network service is created and the login packet is
 * awaited. The packet's first byte selects success or refusal, and both paths finish the scene
 * change and remove the loading overlay, while a refusal also leads back to the lobby.
 */
#include "slot/game/GameFramework.h"

#include "assets/jobs/CExcutionStatusManager.h"
#include "base/Log.h"
#include "base/protocol/GameMessages.h"
#include "core/messages/CMessageLibrary.h"
#include "core/util/CArrays.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "flow/startup/CEnvironmentSet.h"
#include "slot/Hooks.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/game/GameInstance.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"
#include "ui/sound/SoundPlayer.h"

namespace slot {

void GameFramework::describe(engine::Type<GameFramework>& type) {
    type.field("gameInstance", &GameFramework::m_gameInstance);
}

void GameFramework::Awake() {
    flow::CEnvironmentSet::setGameFrameRate();
    flow::CEnvironmentSet::setAllCameraOrthographicCompensation();
    hooks().setEnterGame(true);
    // The lookup on the same object is a fallback for a scene that leaves the field unset.
    if (!m_gameInstance) m_gameInstance = object().getComponent<GameInstance>();
    if (!m_gameInstance) {
        base::log::write(base::LogType::Error, "GameFramework: no entry object");
        return;
    }
    engine::Ref<GameFramework> self(this);
    // The callback is set before CustomInit so that an initialisation finishing inside that call
    // is not missed, and it checks the reference in case the framework has gone by then.
    m_gameInstance->setInitComplete([self] {
        if (self) self->createService();
    });
    m_gameInstance->CustomInit();
}

void GameFramework::OnDestroy() {
    ui::SoundPlayer::ClearAllSounds();
    assets::CExcutionStatusManager::_Instance().suspendAll(assets::CExcutionStatusManager::ESceneType::GAME);
    hooks().setEnterGame(false);
}

void GameFramework::createService() {
    // The previous service is dropped before the new one is set up. The listener is then added
    // ahead of InitData, so that a reply finds it in place.
    flow::GameNetworkMgr::Destroy();
    if (!m_gameInstance) return;
    m_gameInstance->setupCommunication();
    // The listener is bound to this component's lifetime, which is why it can capture a plain
    // this.
    flow::GameNetworkMgr::AddListener(
        flow::GameNetworkMgr::RcvNetworkData(lifetime(), [this](const base::ByteArray& data) { NetworkHandle(data); }));
    flow::GameNetworkMgr::InitData();
}

void GameFramework::NetworkHandle(const base::ByteArray& Data) {
    // The empty check protects the read of the first byte; packets of any other kind are ignored
    // here.
    if (Data.empty()) return;
    if (Data[0] == base::protocol::kMsgLoginRefused) {
        RcvGameLoginFail(Data);
    } else if (Data[0] == base::protocol::kMsgLogin) {
        RcvGameLoginSuccess(Data);
    }
}

void GameFramework::RcvGameLoginSuccess(const base::ByteArray& data) {
    if (m_gameInstance) {
        // The game takes in its login data before the core looks at free spins, so a free-spin run
        // starts on a game that has been set up.
        m_gameInstance->gameInitialData(data);
        if (auto* core = m_gameInstance->gameControlStructure()) core->checkFreeSpinAndFreenSpinRun();
    }
    ui::DialogMgr::FinishChangingScene();
    hooks().preCreateGameCoin();
    ui::UILoading::Cancel();
}

void GameFramework::RcvGameLoginFail(const base::ByteArray& data) {
    base::log::write(base::LogType::Warning,
                     "10 RcvGameLoginFail:" + core::CArrays::ToString(std::span<const uint8_t>(data.bytes())));
    // The scene change is finished first: a box cannot open while a scene still changes, and the overlay goes.
    ui::DialogMgr::FinishChangingScene();
    ui::UILoading::Cancel();
    // The exit runs from the box's callback, so the message is shown before the machine is left.
    ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kLoginRefusedMessage), {}, [] { hooks().exitToLobby(); });
}

}  // namespace slot
