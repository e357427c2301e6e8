/*
 * Turns raw packets into the records the view plays from. initSlotModel has to come first, since
 * its board also replaces a spin board with cells out of range. setSpinData then unpacks the bets,
 * reads the packet, lets the checker evaluate the board and publishes new spin and reward records.
 */
#include "games/029/GameService029_Model.h"

#include <string>
#include <utility>

#include "slot/game/GameReports.h"

namespace GameService029 {

void GameService029_Model::initSlotModel(const base::ByteArray& _btAryInitData) {
    m_iAryInitData = readLoginBoard(_btAryInitData.bytes());
    if (_btAryInitData.length() < kLoginLength || !boardInRange(m_iAryInitData))
        slot::reportBadPacket(kGameNo, _btAryInitData.bytes());
    m_InitData.m_iAryInitData = m_iAryInitData;
    m_InitData.m_iSlotColum = kColumns;
    m_InitData.m_iAryLinkRule = m_SlotChecker.getLinkRule();
}

void GameService029_Model::unpackBetData(int32_t packed) {
    const Bets bets = unpackBets(packed);
    m_iBet_L = bets.left;
    m_iBet_R = bets.right;
}

// False means there is no result at all. A board with cells out of range still returns true: the
// login board takes its place, while the money and win read from the packet stay.
bool GameService029_Model::tryUnpackSpinData(const base::ByteArray& packet) {
    const auto head = takeResultHead();
    const auto result = head ? readResult(*head, packet.bytes()) : std::nullopt;
    // The entry has refused it already (any status but 1, or a result cut short): no head came with it.
    if (!result) return false;
    m_iPlayerMoney_Server = result->money;
    m_iPlayerWin_Server = result->win;
    m_iArySpinData = result->board;
    if (!boardInRange(m_iArySpinData)) {
        slot::reportBadPacket(kGameNo, packet.bytes());
        m_iArySpinData = m_iAryInitData;
    }
    return true;
}

std::string GameService029_Model::winMismatchText(int32_t clientWin, int32_t betLeft, int32_t betRight,
                                                  uint32_t serverWin, std::span<const uint8_t> packet) {
    return "[client] Win:" + std::to_string(clientWin) + " BetL:" + std::to_string(betLeft) +
           " BetR:" + std::to_string(betRight) + "[Service] Win:" + std::to_string(serverWin) +
           "[Game] Packet:" + slot::packetText(packet);
}

void GameService029_Model::setSpinData(const base::ByteArray& _btArySpinData, int32_t _iBet) {
    unpackBetData(_iBet);
    if (!tryUnpackSpinData(_btArySpinData)) {
        // An empty record, not null: the view's spinSlot takes a null spin as already stopped and
        // reports the stop at once.
        m_SpinData = std::make_shared<CGameService029SpinData>();
        m_RewardData.reset();
        return;
    }
    m_GameData.setSlotData(m_iArySpinData);
    m_GameData.m_iBet_L = m_iBet_L;
    m_GameData.m_iBet_R = m_iBet_R;
    auto spin = std::make_shared<CGameService029SpinData>();
    auto reward = std::make_shared<CGameService029RewardData>();
    m_SlotChecker.checkSlotData(m_GameData, *spin, *reward);
    spin->m_btArySpinData = _btArySpinData.bytes();
    spin->m_iPlayerMoney_Server = m_iPlayerMoney_Server;
    spin->m_iPlayerWin_Server = m_iPlayerWin_Server;
    // Both sides compare as unsigned, so a client total of -1 would count as 4294967295. A
    // difference only files a report; the reward record goes on unchanged.
    if (uint32_t(reward->m_iTotalReward) != m_iPlayerWin_Server)
        slot::fileReport(
            {winMismatchText(reward->m_iTotalReward, m_iBet_L, m_iBet_R, m_iPlayerWin_Server, _btArySpinData.bytes()),
             slot::winTrace(kGameNo)});
    m_SpinData = std::move(spin);
    m_RewardData = std::move(reward);
}

void GameService029_Model::setBonusReward(int32_t _iBonusReward) {
    m_iBonusReward = _iBonusReward;
    if (m_RewardData) {
        // Records already handed out are shared and const to their readers, so the bonus goes into
        // a copy and the pointer is swapped; a holder of the old record keeps the old value.
        auto reward = std::make_shared<CGameService029RewardData>(*m_RewardData);
        reward->m_iBonusReward = _iBonusReward;
        m_RewardData = std::move(reward);
    }
}

}  // namespace GameService029
