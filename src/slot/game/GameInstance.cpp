/*
 * Keeps the list of loading steps a machine still waits for, fires one callback when the list runs
 * empty, and relays service packets to the control panel. Steps are registered first, and each
 * loader later strikes its own off through `completeMatter`. `setGameControlMgr` stores the loaded
 * panel in `m_GameControlStructure`. Until then that reference is empty, so the methods that
 * forward free spins, results and visibility test it first.
 */
#include "slot/game/GameInstance.h"

#include <algorithm>

#include "base/Log.h"
#include "base/protocol/GameMessages.h"
#include "core/util/CArrays.h"
#include "engine/scene/Object.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Type.h"
#include "flow/gameservice/GameNetworkMgr.h"
#include "slot/mission/CGameControlMission.h"

namespace slot {

void GameInstance::describe(engine::Type<GameInstance>& type) {
    type.field("m_GameCamera", &GameInstance::m_GameCamera).field("m_gamehelp", &GameInstance::m_gamehelp);
}

void GameInstance::addWaitMatter(EDeliveryRelayStation key) {
    // A key is held once, so a step added twice still needs a single completion.
    if (!waiting(key)) m_listWaitMatter.push_back(key);
}

bool GameInstance::waiting(EDeliveryRelayStation key) const {
    return std::find(m_listWaitMatter.begin(), m_listWaitMatter.end(), key) != m_listWaitMatter.end();
}

void GameInstance::completeMatter(EDeliveryRelayStation key) {
    std::erase(m_listWaitMatter, key);
    // Only emptiness is tested, not whether `key` was listed, so register every step before the
    // first completes. With steps 0 and 1 waiting, completing 1 leaves 0 and the callback holds
    // until 0 is done.
    if (!m_listWaitMatter.empty()) return;
    base::log::write(base::LogType::Log, "GameInstance加載Bundle結束");
    if (m_onEventCompleteBundleLoad) m_onEventCompleteBundleLoad();
}

void GameInstance::setGameControlMgr(engine::Object* go) {
    if (go) {
        engine::placeUnder(*go, &object(), engine::KeepPlace{});
        m_GameControlStructure = go->getComponent<CGameControlStructure>();
        // Must run before the test below, because it is what fills `m_CallbackGetSymbolSprite`.
        initEventSymbolSprite();
        if (m_GameControlStructure && m_CallbackGetSymbolSprite) {
            m_GameControlStructure->setCallbackGetSymbolSprite(m_CallbackGetSymbolSprite);
        }
        OnObtainGameControlCallback(*go);
    } else {
        base::log::write(base::LogType::Error, "GameInstance: the control panel did not load");
    }
    // Reached after a failed load too; otherwise the wait list could not empty.
    completeMatter(EDeliveryRelayStation::BUNDLE_GAME_CONTORL);
}

void GameInstance::setupCommunication() {
    flow::GameNetworkMgr::AddListener(
        flow::GameNetworkMgr::RcvNetworkData(lifetime(), [this](const base::ByteArray& data) { NetworkHandle(data); }));
    flow::GameNetworkMgr::AddListener(flow::GameNetworkMgr::RcvNetworkData(
        lifetime(), [this](const base::ByteArray& data) { NetworkGameInstanceHandle(data); }));
}

void GameInstance::NetworkGameInstanceHandle(const base::ByteArray& data) {
    if (data.empty()) return;
    if (data[0] == base::protocol::kMsgFreeSpins) {
        revFreeSpinData(data);
    } else if (data[0] == base::protocol::kMsgNewMission) {
        CGameControlMission::setNewMissionReady();
    }
}

void GameInstance::revFreeSpinData(const base::ByteArray& data) {
    base::log::write(base::LogType::Log,
                     "revFreeSpinData:" + core::CArrays::ToString(std::span<const uint8_t>(data.bytes())));
    base::ByteArray reader(data.bytes());
    // Byte 0 is the message number. Byte 1 is the count (0 to 255) and bytes 2 to 4 the bet (at
    // most 16777215).
    reader.setPosition(1);
    const auto count = uint8_t(reader.readUnsignedByte());
    const uint32_t bet = reader.readUInt(3);  // three bytes, kept whole
    if (m_GameControlStructure) m_GameControlStructure->setFreeSpinInfo(count, bet);
}

void GameInstance::SetGameActive(bool _bActuve) {
    object().setActive(_bActuve);
    if (m_GameControlStructure) m_GameControlStructure->object().setActive(_bActuve);
}

void GameInstance::setServerGameResult(const base::ByteArray& aryByte, uint32_t iServerFinalMoney,
                                       uint32_t iServerWin) {
    if (m_GameControlStructure) m_GameControlStructure->setGameResultInfo(aryByte, iServerFinalMoney, iServerWin);
}

}  // namespace slot
