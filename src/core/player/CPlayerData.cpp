/*
 * Fills a player's public record from another record or from a message, where the id comes first
 * and decides whether more follows.
 */
#include "core/player/CPlayerData.h"

#include "base/ByteArray.h"
#include "base/Log.h"

namespace Public {

const std::string& CPlayerData::_sID() const {
    // Static, so the returned reference stays valid when there is no id.
    static const std::string none;
    return m_sID ? *m_sID : none;
}

void CPlayerData::setPlayerData(const CPlayerData& other) {
    m_sID = other.m_sID;
    m_account = other.m_account;
    _sNickName = other._sNickName;
    _iHeadNo = other._iHeadNo;
    _byteHeadFrame = other._byteHeadFrame;
    _byteOnlineStatus = other._byteOnlineStatus;
    _Vip = other._Vip;
}

void CPlayerData::setPlayerData(base::ByteArray& reader) {
    m_sID = reader.readStringByLength();
    // Nothing more is read for this id, and the other fields keep their earlier values.
    if (*m_sID == NOBODY) return;
    // Makes a new account object, so a record that shares the former one is not changed.
    m_account = std::make_shared<Login::CAccountInfo>(reader.readStringByLength());
    _sNickName = reader.readStringByLength();
    _iHeadNo = reader.readUnsignedByte();
    _byteHeadFrame = static_cast<uint8_t>(reader.readUnsignedByte());
    _byteOnlineStatus = static_cast<uint8_t>(reader.readUnsignedByte());
    _Vip = reader.readUnsignedByte();
    base::log::info("player {} account {} nickname {} head {} frame {} online {} vip {}", *m_sID,
                    m_account->_sAccount(), _sNickName, _iHeadNo, _byteHeadFrame, _byteOnlineStatus, _Vip);
}

}  // namespace Public
