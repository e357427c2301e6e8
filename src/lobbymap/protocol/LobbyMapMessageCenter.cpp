/*
 * Requests are put together here as raw bytes and leave through the one send hook. The way back
 * comes from RevLobbyMapData, which stores what a reply said and then calls DoLobbyAction with the
 * outcome. For a mission outcome, the static m_bShowMissionDlg flag decides whether the enter
 * dialog opens, so a reply that nobody pressed for changes nothing on screen.
 */
#include "lobbymap/protocol/LobbyMapMessageCenter.h"

#include <memory>

#include "assets/download/CVerification.h"
#include "base/Log.h"
#include "core/registry/CGameMgr.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/GameUnitManager.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/map/MapMgr.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/protocol/RevLobbyMapData.h"
#include "ui/Hooks.h"

namespace LobbyMap {

namespace {

std::unique_ptr<LobbyMapMessageCenter>& slot() {
    static std::unique_ptr<LobbyMapMessageCenter> instance;
    return instance;
}

constexpr const char* kToolbarBundle = "prelobbytoolbar";

// The lobby runs without a toolbar whose bundle is not offered (its gate counts it as placed); an offered one is
// waited for.
bool toolbarOffered() {
    return assets::CVerification::GetInstance().GetEntry(kToolbarBundle) != nullptr;
}

// High byte first: 300 becomes 1, 44. Bits above the low sixteen are dropped.
void put16(std::vector<uint8_t>& out, int32_t value) {
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
    out.push_back(static_cast<uint8_t>(value & 0xff));
}

}  // namespace

LobbyMapMessageCenter& LobbyMapMessageCenter::_Instance() {
    if (!slot()) slot() = std::make_unique<LobbyMapMessageCenter>();
    return *slot();
}

// References taken from _Instance before this call dangle afterwards; the next _Instance call
// builds a new object.
void LobbyMapMessageCenter::doDestroy() {
    slot().reset();
}

void LobbyMapMessageCenter::send(std::vector<uint8_t> message) {
    ui::hooks().sendMessage(std::move(message));
}

void LobbyMapMessageCenter::SendToServer(int32_t cmd, int32_t index, int32_t type) {
    std::vector<uint8_t> message{kMain, static_cast<uint8_t>(cmd)};
    put16(message, index);
    // With cmd 1, index 300 and type 2 the message is 11, 1, 1, 44, 2; with type -1 it ends after
    // the 44.
    if (type != -1) message.push_back(static_cast<uint8_t>(type & 0xff));
    send(std::move(message));
}

void LobbyMapMessageCenter::enterStageSendToServer(int32_t level, uint8_t tier) {
    // The check only logs; the request goes out either way.
    if (tier < 1 || tier > 3) base::log::warn("進入關卡難易度錯誤:{}", tier);
    std::vector<uint8_t> message{kMain, ENTER};
    put16(message, level);
    message.push_back(tier);
    send(std::move(message));
}

bool LobbyMapMessageCenter::SendLobbyMapMessage(eCommandType type, const std::string& /*param*/) {
    if (type != eCommandType::ENTER_GAME) return false;
    GameUnitPtr unit = GameUnitManager::_Instance()._CurrentGameUnit();
    if (!unit) return false;
    // The stored star choice counts from 0 and the message from 1, so choice 0 is sent as tier 1.
    enterStageSendToServer(unit->_iLevelIndex(), static_cast<uint8_t>(MapInfoMgr::iCurrentEnterStar() + 1));
    return true;
}

void LobbyMapMessageCenter::DoLobbyAction(ELobbyMessageType type) {
    switch (type) {
        case ELobbyMessageType::QUERY_SUCCESS:
        case ELobbyMessageType::MISSION_FINISH: {
            if (hooks().dailyMission()) {
                base::log::warn("ShowLevelMissionOrDailyMissionDialog but _bDailyMission");
                return;
            }
            if (!RevLobbyMapData::m_bShowMissionDlg) return;  // a reply to the slot game or the guide
            // Cleared before the dialog opens, so one press opens at most one dialog even if a
            // second mission reply follows.
            RevLobbyMapData::m_bShowMissionDlg = false;
            MapInfoMgr::set_iCurrentLevel(MapInfoMgr::iCurrentLevel());
            MapInfoMgr::set_iComeBackLevel(MapInfoMgr::iCurrentLevel());
            // A missing toolbar blocks the dialog only while its bundle is offered; without an
            // offer the dialog opens with no toolbar.
            if ((!core::CGameMgr::_instacne().UIMgr().m_gameToolbar && toolbarOffered()) ||
                hooks().openMissionDialog.empty()) {
                base::log::info("OpenMissionDlg but .m_gameToolbar == null");
                // No dialog will open: the press lets go of the overlay, its gate and the map.
                RevLobbyMapData::releasePress();
                return;
            }
            MapMgr* manager = MapMgr::_Instance();
            hooks().openMissionDialog(manager ? manager->m_eLevelType : ELevelType::GENERAL);
            return;
        }
        case ELobbyMessageType::ENTER_GAME_SUCCESS:
            if (MapMgr* manager = MapMgr::_Instance()) manager->AllowedToEnterGameRoom();
            return;
        case ELobbyMessageType::QUERY_STARS_NUMBER_OF_SMALL_MAP:
            if (MountObjectMgr* mounter = MountObjectMgr::Instance()) mounter->UpdateStars();
            return;
    }
}

}  // namespace LobbyMap
