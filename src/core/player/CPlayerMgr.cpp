#include "core/player/CPlayerMgr.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Log.h"
#include "core/Hooks.h"
#include "core/registry/CGameMgr.h"
#include "core/timers/RealTime.h"

namespace core {

namespace {

// The seconds left of a countdown set to `seconds` at real time `start`, by the countdown rule: 0 once the elapsed
// time reaches it, else the value less the whole seconds elapsed.
uint32_t remaining(uint32_t seconds, float start) {
    const float elapsed = RealTime::now() - start;
    if (elapsed >= static_cast<float>(seconds)) return 0;
    if (elapsed <= 0) return seconds;
    return seconds - static_cast<uint32_t>(std::trunc(elapsed));
}

constexpr uint8_t kLobbyMain = 251;
constexpr uint8_t kWaitReward = 12;

}  // namespace

CPlayerMgr::CPlayerMgr() : m_friendInfo(std::make_shared<Public::CFriendInfo>()) {
    m_friendInfo->set_eType(Public::E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF);
}

CPlayerMgr& CPlayerMgr::instance() {
    return CGameMgr::_instacne().slot<CPlayerMgr>();
}

bool CPlayerMgr::toolbarShown() {
    return CGameMgr::_instacne().UIMgr().m_gameToolbar != nullptr;
}

void CPlayerMgr::set_iMoney(uint32_t coins) {
    base()->m_iMoney = coins;
    hooks().updateToolBarInfo();
}

void CPlayerMgr::set_iGamePoint(uint32_t gems) {
    base()->m_iDiamond = gems;
    hooks().updateToolBarInfo();
}

void CPlayerMgr::set_iCurrentTrophy(uint16_t trophies) {
    base()->m_ushortAchievements = trophies;
    hooks().updateToolBarInfo();
}

void CPlayerMgr::set_iLotteryTicket(uint16_t tickets) {
    base()->m_ushortLotoery = tickets;
    if (toolbarShown() && hooks().bonusEntranceShown()) hooks().refreshLottoEntrance();
}

uint32_t CPlayerMgr::_iNextWheelSec() const {
    return remaining(m_iNextWheelSec, m_fNextWheelStartUpTime);
}

void CPlayerMgr::set_iNextWheelSec(uint32_t seconds) {
    m_iNextWheelSec = seconds;
    m_fNextWheelStartUpTime = RealTime::now();
    if (toolbarShown() && hooks().bonusEntranceShown()) hooks().refreshWheelEntrance();
}

uint32_t CPlayerMgr::_iEndSpeedUpSec() const {
    return remaining(m_iEndSpeedUpSec, m_fEndSpeedUpStartUpTime);
}

void CPlayerMgr::set_iEndSpeedUpSec(uint32_t seconds) {
    m_iEndSpeedUpSec = seconds;
    m_fEndSpeedUpStartUpTime = RealTime::now();
    // The speed-up screen and the entrance follow it whether or not the toolbar is up.
    if (!hooks().bonusEntranceShown()) return;
    hooks().refreshWheelEntrance();
    hooks().updateSpeedUpEndTime();
}

void CPlayerMgr::set_iWheelPlayCount(uint32_t count) {
    m_iWheelPlayCount = count;
    if (toolbarShown() && hooks().bonusEntranceShown()) hooks().refreshWheelPlayCount();
}

void CPlayerMgr::setAccountInfo(Login::LoginType type, std::string_view accountId) {
    set_sAccount(fmt::format("{}@{}", static_cast<int>(type), accountId));
}

bool CPlayerMgr::getPingingMark(PingingMark mark) const {
    const int bit = static_cast<int>(mark);
    if (bit < 0 || bit > 7) return false;
    return (m_bytePinyingMark >> bit) & 1;
}

void CPlayerMgr::SetDailyNotice() {
    hooks().enableAllFriendGifts();
    hooks().dailyMissionDayChanged();
}

void CPlayerMgr::GetWaitReward() {
    base::log::info("GetWaitReward");
    if (!hooks().courseFinished() && !hooks().inSlotGame()) {
        base::log::warn("GetWaitReward: rewards wait in the lobby until the tutorial is done");
        return;
    }
    if (_iWaitReward <= 0) return;
    --_iWaitReward;
    hooks().queueMessage(base::Bytes{kLobbyMain, kWaitReward});
}

Mail::CMailData& CPlayerMgr::MailData() {
    if (!m_MailData) m_MailData = std::make_unique<Mail::CMailData>();
    return *m_MailData;
}

}  // namespace core
