#include "flow/gameservice/GameNetworkMgr.h"

#include "base/Log.h"
#include "base/protocol/GameMessages.h"
#include "core/tables/CGameDataMgr.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/protocol/MyMainController.h"
#include "flow/scenes/CLoadSceneProcess.h"

namespace flow {

namespace {

constexpr const char* kConnectionError = "ConnectionError";
constexpr const char* kLoginScene = "preLogin";
constexpr const char* kLobbyScene = "preLobby";

}  // namespace

std::shared_ptr<GameNetworkMgr> GameNetworkMgr::CurrentShared() {
    static std::shared_ptr<GameNetworkMgr> user = [] {
        auto made = std::make_shared<GameNetworkMgr>();
        // The main service's sends reach the game service through this user.
        ProtocolLinks::instance().sendOnGameService = [](const base::ByteArray& data) { return Current().send(data); };
        return made;
    }();
    return user;
}

GameNetworkMgr& GameNetworkMgr::Current() {
    return *CurrentShared();
}

std::vector<GameNetworkMgr::RcvNetworkData>& GameNetworkMgr::listeners() {
    static std::vector<RcvNetworkData> list;
    return list;
}

void GameNetworkMgr::Destroy() {
    listeners().clear();
    m_bRevLoginData = false;
}

void GameNetworkMgr::AddListener(RcvNetworkData listener) {
    listeners().push_back(std::move(listener));
}

void GameNetworkMgr::InitData() {
    auto* controller = MyMainController::_myMainController();
    if (!controller) return;
    const int32_t service = core::CGameDataMgr::getGameNoToServiceNo();
    if (service < 0) {
        base::log::write(base::LogType::Warning, "GameNetworkMgr: the game has no service");
        return;
    }
    m_iServiceCode = service;
    controller->addService(CurrentShared(), service);
}

void GameNetworkMgr::Leave() {
    // The service joined, not the one the current game's number names now: that number may have moved since.
    const bool bound = Current().bound();
    const int32_t service = bound ? m_iServiceCode : core::CGameDataMgr::getGameNoToServiceNo();
    if (auto* controller = MyMainController::_myMainController(); controller && service >= 0)
        controller->removeService(service);
    if (bound && !Current().bound()) return;  // its end has run
    // Already on the way to the lobby: a box's OK after the service's end has loaded it.
    if (CLoadSceneProcess::_sCurrentSence() == kLobbyScene) {
        Destroy();
        return;
    }
    base::log::warn("GameNetworkMgr: the game's service {} had already gone; back to the lobby", service);
    ended({});
}

void GameNetworkMgr::receive(const base::ByteArray& data) {
    if (!data.empty() && data[0] == base::protocol::kMsgLogin) {
        if (m_bRevLoginData) return;
        m_bRevLoginData = true;
    }
    // Read afresh at each step: a listener that empties the list ends the delivery.
    for (size_t i = 0; i < listeners().size(); ++i) {
        const RcvNetworkData listener = listeners()[i];
        try {
            listener(data);
        } catch (const std::exception& e) {
            base::log::exception(e);  // one listener's fault does not keep the message from the others
        }
    }
}

void GameNetworkMgr::distroiedACK(const std::string& reason) {
    ended(reason);
}

void GameNetworkMgr::ended(const std::string& reason) {
    Destroy();
    if (reason == kConnectionError || CLoadSceneProcess::_sCurrentSence() == kLoginScene) return;
    if (auto* process = CLoadSceneProcess::_loadSceneProcess()) process->loadSceneWithLoading(kLobbyScene, 1);
}

}  // namespace flow
