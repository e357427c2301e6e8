/*
 * Turns each main-11 message into stored level data and then into a reaction on the map or in the
 * game. onRevLobbyMapData picks a handler by the second byte, and the handler reads the fields
 * strictly in wire order, so a read added, dropped or moved shifts all that follow. Handlers store
 * what they read in CGameMissionInfo and MapInfoMgr before they trigger a dialog, a redraw or a
 * game hook. Failed answers to a press must also undo the overlay, gate and lock that the press
 * left behind, which is what releasePress is for.
 */
#include "lobbymap/protocol/RevLobbyMapData.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/report/ErrorLogReport.h"
#include "core/tables/CGameDataMgr.h"
#include "core/util/CArrays.h"
#include "lobbymap/Hooks.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "lobbymap/protocol/LobbyMapMessageCenter.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace LobbyMap {

namespace {

constexpr int32_t kLevelFailedMessage = 1212;  // "level {0} failed"

// Little-endian signed values inside the big-endian messages, as the server writes them.
int32_t readLittle16(base::ByteArray& bytes) {
    // Two statements fix the order of the reads; inside one expression the compiler could take
    // either byte first.
    const int lo = bytes.readUnsignedByte();
    const int hi = bytes.readUnsignedByte();
    // The cast through int16_t restores the sign: bytes 254, 255 give 65534, which becomes -2.
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

int32_t readLittle32(base::ByteArray& bytes) {
    uint32_t value = 0;
    // Widened to unsigned before the shift, since a top byte of 128 or more shifted by 24 would
    // not fit a signed int. Four bytes of 255 give -1.
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes.readUnsignedByte()) << (8 * i);
    return static_cast<int32_t>(value);
}

// Null while there is no map progress object, so callers test it. The mission context and
// MapInfoMgr's static values are updated even then.
MapInfoMgr* mapProgress() {
    return MapInfoMgr::Instance();
}

void showOk(const std::string& text, ui::EExcutedScene scene, ui::UIMsgBox::Action ok = nullptr) {
    ui::UIMsgBox::Show(text, "", std::move(ok), nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE, scene,
                       true, false);
}

}  // namespace

bool RevLobbyMapData::onRevLobbyMapData(std::span<const uint8_t> message) {
    // The scratch values restart at zero for each message, so a handler that reads no goals passes
    // on zeros and not the last message's figures. m_bShowMissionDlg is left alone here because it
    // has to last from the press until its reply.
    m_iLevelIndex = 0;
    m_iNumStars = 0;
    m_iTargetWork = 0;
    m_iCurrentWork = 0;
    if (ui::hooks().testMode() || message.size() < 2) return true;
    base::ByteArray bytes(message);
    // Skips the main and sub bytes; the size check above guarantees that both exist.
    bytes.setPosition(2);
    switch (message[1]) {
        case LobbyMapMessageCenter::MISSION:
            missionReply(bytes, message);
            break;
        case LobbyMapMessageCenter::ENTER:
            enterReply(bytes, message);
            break;
        case LobbyMapMessageCenter::PROGRESS:
            progress(bytes);
            break;
        case LobbyMapMessageCenter::FAILURE:
            failure(bytes);
            break;
        case LobbyMapMessageCenter::PASS:
            pass(bytes);
            break;
        case LobbyMapMessageCenter::STARS:
            stars(bytes);
            break;
        default:
            break;
    }
    return true;
}

void RevLobbyMapData::Clear() {
    m_iLevelIndex = 0;
    m_iNumStars = 0;
    m_iTargetWork = 0;
    m_iCurrentWork = 0;
    m_byteMissionCount = 0;
    m_bShowMissionDlg = false;
}

void RevLobbyMapData::releasePress() {
    // With the flag down, a mission reply that still arrives later no longer opens the dialog.
    m_bShowMissionDlg = false;
    hooks().setMissionDialogGate(false);
    ui::UILoading::Cancel();
    ui::DialogMgr::ScreenUnLock();
}

void RevLobbyMapData::missionReply(base::ByteArray& bytes, std::span<const uint8_t> message) {
    const int status = bytes.readUnsignedByte();
    if (status == 0) {
        // The error number fills whatever follows main, sub and status, so its width varies: a
        // message of 5 bytes leaves a 2-byte number. The lower bound keeps a short message from
        // giving a negative count.
        const int count = std::max(static_cast<int>(message.size()) - 3, 0);
        const int32_t number = bytes.readInt(count);
        base::log::info("關卡查詢失敗 {}", core::CArrays::ToString(message));
        // A refused query would leave the press's gate set and every level button dead.
        const bool pressWaits = m_bShowMissionDlg;
        if (pressWaits) releasePress();
        // Shown whether or not a press was waiting; only the release above depends on that.
        showOk(core::CMessageLibrary::GetSystemMsg(number), ui::EExcutedScene::All);
        return;
    }
    if (status == 1) return NormalMissionFeedBack(bytes);
    if (status == 2) return MissionComplete(bytes);
    if (m_bShowMissionDlg) releasePress();  // an unknown answer would leave the overlay up for good
}

// Reads level, star tier and goal count, then 10 bytes per goal: target and value in 3 bytes each,
// big-endian, and two signed little-endian countdowns of 2 bytes. The limits follow with their own
// count, 5 bytes each, so they can be found only after every goal has been read.
void RevLobbyMapData::NormalMissionFeedBack(base::ByteArray& bytes) {
    m_iLevelIndex = bytes.readUInt(2);
    m_iNumStars = bytes.readUnsignedByte();
    const int goals = bytes.readUnsignedByte();
    std::vector<CGameMissionInfo::CMissionData> list;
    int32_t currentCountdown = 0;
    int32_t totalCountdown = 0;
    for (int i = 0; i < goals; ++i) {
        CGameMissionInfo::CMissionData goal;
        goal.m_iMissionTarget = static_cast<int32_t>(bytes.readUInt(3));
        goal.m_iMissionValue = static_cast<int32_t>(bytes.readUInt(3));
        goal.m_iCurrentCountdown = readLittle16(bytes);
        goal.m_iTotalCountdown = readLittle16(bytes);
        m_iTargetWork = goal.m_iMissionTarget;
        m_iCurrentWork = goal.m_iMissionValue;
        currentCountdown = goal.m_iCurrentCountdown;
        totalCountdown = goal.m_iTotalCountdown;
        list.push_back(goal);
    }
    const int32_t level = static_cast<int32_t>(m_iLevelIndex);
    CGameMissionInfo& context = CGameMissionInfo::_instance();
    context.setLevelMissionInfo(level, m_iNumStars, std::move(list));
    const int limitCount = bytes.readUnsignedByte();
    std::vector<CGameMissionInfo::CMissionLimitData> limits;
    for (int i = 0; i < limitCount; ++i) {
        CGameMissionInfo::CMissionLimitData limit;
        limit.m_iLimitType = bytes.readUnsignedByte();
        limit._iLimitVaule = readLittle32(bytes);
        base::log::info("[{}]: 限時種類:{}  限時參數:{}", level, limit.m_iLimitType, limit._iLimitVaule);
        limits.push_back(limit);
    }
    context.setLevelMissionLimitInfo(level, m_iNumStars, std::move(limits));
    if (MapInfoMgr* map = mapProgress())
        map->UpdateLevelDataTable(level, m_iNumStars, m_iTargetWork, m_iCurrentWork, currentCountdown, totalCountdown);
    // Comes last because it may open the enter dialog at once, and by then the goals, limits and
    // level table hold this reply.
    LobbyMapMessageCenter::_Instance().DoLobbyAction(ELobbyMessageType::QUERY_SUCCESS);
}

// A finished mission arrives with only level and star tier, so the goal and limit lists are
// rebuilt from the mission table to have the right lengths. A row with two goal texts and one
// limit gives two entries of {100, 100, 0, 0} and one of {0, 0}. Without a row both lists are
// stored empty.
void RevLobbyMapData::MissionComplete(base::ByteArray& bytes) {
    m_iLevelIndex = bytes.readUInt(2);
    m_iNumStars = bytes.readUnsignedByte();
    const int32_t level = static_cast<int32_t>(m_iLevelIndex);
    std::vector<CGameMissionInfo::CMissionData> goals;
    std::vector<CGameMissionInfo::CMissionLimitData> limits;
    if (const ReadFile::CMapMissionData* row = core::CGameDataMgr::getMapMission(level, m_iNumStars)) {
        for (size_t i = 0; i < row->m_listMissionMsgIdx.size(); ++i) goals.push_back({100, 100, 0, 0});
        for (size_t i = 0; i < row->m_listMissionLimit.size(); ++i) limits.push_back({0, 0});
    }
    CGameMissionInfo& context = CGameMissionInfo::_instance();
    context.setLevelMissionInfo(level, m_iNumStars, std::move(goals));
    context.setLevelMissionLimitInfo(level, m_iNumStars, std::move(limits));
    MapInfoMgr::set_iCurrentNumStar(m_iNumStars);
    MapInfoMgr::SetWorkProgress(0, 0);
    if (MapInfoMgr* map = mapProgress()) map->UpdateLevelDataTable(level, m_iNumStars, 0, 0, -1, -1);
    LobbyMapMessageCenter::_Instance().DoLobbyAction(ELobbyMessageType::MISSION_FINISH);
}

// The level comes from the map's current level, as a refused enter reply carries an error number
// in place of one.
void RevLobbyMapData::reportEnterFailure(std::span<const uint8_t> message) {
    core::ErrorLogReport::sendMsgToScriptGoogle(fmt::format("接新任務失敗Level:{}", MapInfoMgr::iCurrentLevel()),
                                                "data:" + core::CArrays::ToString(message));
}

void RevLobbyMapData::enterReply(base::ByteArray& bytes, std::span<const uint8_t> message) {
    const int status = bytes.readUnsignedByte();
    if (status == 0) {
        const int32_t number = static_cast<int32_t>(bytes.readUInt(3));
        ui::UILoading::Cancel();
        const bool inGame = hooks().enterGame();
        // Inside a game the OK button leads back to the lobby; on the map the box has no action of
        // its own.
        showOk(core::CMessageLibrary::GetSystemMsg(number), ui::EExcutedScene::All,
               inGame ? ui::UIMsgBox::Action([] { hooks().exitToLobby(); }) : nullptr);
        reportEnterFailure(message);
        return;
    }
    if (status == 1) {
        // Inside a game the reply is dropped before the level is read, so neither the map nor the
        // current level changes.
        if (hooks().enterGame()) {
            base::log::info("server送入遊戲在遊戲館不用再處理");
            return;
        }
        const int32_t level = static_cast<int32_t>(bytes.readUInt(2));
        LobbyMapMessageCenter::_Instance().DoLobbyAction(ELobbyMessageType::ENTER_GAME_SUCCESS);
        // Set after the enter action, so the level named by the server is the one that stays
        // current.
        MapInfoMgr::set_iCurrentLevel(level);
        base::log::info("關卡[{}]進入成功", level);
        return;
    }
    base::log::warn("接收封包錯誤ProtMapLevel:{}", static_cast<int>(LobbyMapMessageCenter::ENTER));
    reportEnterFailure(message);
    if (!hooks().enterGame()) releasePress();  // an unknown answer would leave the overlay up for good
}

// Updates a mission already under way. Goals are matched by their position in the message, so they
// must come in the order in which the mission reply listed them; limits are matched by type.
void RevLobbyMapData::progress(base::ByteArray& bytes) {
    const int32_t level = static_cast<int32_t>(bytes.readUInt(2));
    m_iLevelIndex = static_cast<uint32_t>(level);
    const int goals = bytes.readUnsignedByte();
    m_byteMissionCount = static_cast<uint8_t>(goals);
    CGameMissionInfo& context = CGameMissionInfo::_instance();
    for (int i = 0; i < goals; ++i) {
        const int32_t target = static_cast<int32_t>(bytes.readUInt(3));
        const int32_t value = static_cast<int32_t>(bytes.readUInt(3));
        base::log::info("任務[{}] 目標:{} 進度:{}", i + 1, target, value);
        context.updateMissionValue(value, i);
        // The map shows one pair of figures per level, taken from the first goal. With goals at 3
        // of 10 and 1 of 5, the map gets 3 and 10 while the context gets both values.
        if (i == 0) {
            m_iTargetWork = target;
            m_iCurrentWork = value;
        }
    }
    const int limits = bytes.readUnsignedByte();
    for (int i = 0; i < limits; ++i) {
        const int type = bytes.readUnsignedByte();
        const int32_t value = readLittle32(bytes);
        base::log::info("[{}] LimitType:{} LimitValue:{}", i, type, value);
        context.updateLimitInfoData(type, value);
    }
    base::log::warn("關卡更新iLevel{} iCurrnetWork:{}", level, m_iCurrentWork);
    if (MapInfoMgr* map = mapProgress()) map->UpdateMissionProgress(level, m_iCurrentWork, m_iTargetWork);
}

void RevLobbyMapData::failure(base::ByteArray& bytes) {
    const int32_t level = static_cast<int32_t>(bytes.readUInt(2));
    base::log::info("任務失敗 level{}", level);
    // Recorded before the branch, so the map's data is right whether the player is in a game or on
    // the map.
    if (MapInfoMgr* map = mapProgress()) map->UpdateMissionFailure(level);
    if (hooks().enterGame()) {
        hooks().levelMissionFailed(level);
        return;
    }
    showOk(core::CMessageLibrary::GetSystemMsg(kLevelFailedMessage, std::to_string(level), false),
           ui::EExcutedScene::LOBBYMAP);
}

void RevLobbyMapData::pass(base::ByteArray& bytes) {
    const int32_t level = static_cast<int32_t>(bytes.readUInt(2));
    const int32_t stars = bytes.readUnsignedByte();
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    // Each pass message adds one star to the local total, whatever tier it names, so handling the
    // same message twice would count it twice.
    player.set_ushortTotalStars(static_cast<uint16_t>(player._ushortTotalStars() + 1));
    if (MapInfoMgr* map = mapProgress()) map->MissionComplete(level, stars);
    if (hooks().enterGame()) hooks().passLevelMission(level, stars);
}

// The star counts of consecutive levels are packed as decimal digits of one 3-byte number, lowest
// digit first. For 3210 the digits are 0, 1, 2, 3 and then zeros, and they are stored from level
// `first` on. The redraw is asked for after SetStars, so that the buttons read the new counts.
void RevLobbyMapData::stars(base::ByteArray& bytes) {
    const int32_t first = static_cast<int32_t>(bytes.readUInt(2));
    const uint32_t number = bytes.readUInt(3);
    std::array<uint8_t, MapInfoMgr::kStarDigits> digits{};
    for (size_t i = 0, n = number; i < digits.size(); ++i, n /= 10) digits[i] = static_cast<uint8_t>(n % 10);
    if (MapInfoMgr* map = mapProgress()) map->SetStars(first, digits);
    LobbyMapMessageCenter::_Instance().DoLobbyAction(ELobbyMessageType::QUERY_STARS_NUMBER_OF_SMALL_MAP);
}

}  // namespace LobbyMap
