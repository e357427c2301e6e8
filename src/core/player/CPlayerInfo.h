#pragma once
#include <memory>
#include <string>

#include "core/player/CPlayerData.h"
#include "core/player/CPlayerHead.h"

namespace Public {

/// A player's public record with the loader of its head picture, bound to that record.
class CPlayerInfo {
public:
    CPlayerInfo();
    /// Its own copy of the record.
    explicit CPlayerInfo(const CPlayerData& record);
    /// Reads the record from the reader's position.
    explicit CPlayerInfo(base::ByteArray& reader);
    CPlayerInfo(const CPlayerInfo&) = delete;
    CPlayerInfo& operator=(const CPlayerInfo&) = delete;

    void setPlayerData(base::ByteArray& reader) { m_playerData->setPlayerData(reader); }
    void setPlayerData(const CPlayerData& record) { m_playerData->setPlayerData(record); }

    const std::string& _sID() const { return m_playerData->_sID(); }
    void set_sID(std::string id) { m_playerData->set_sID(std::move(id)); }
    const std::string& _sNickName() const { return m_playerData->_sNickName; }
    void set_sNickName(std::string name) { m_playerData->_sNickName = std::move(name); }
    int32_t _iHeadNo() const { return m_playerData->_iHeadNo; }
    void set_iHeadNo(int32_t no) { m_playerData->_iHeadNo = no; }
    uint8_t _byteHeadFrame() const { return m_playerData->_byteHeadFrame; }
    void set_byteHeadFrame(uint8_t frame) { m_playerData->_byteHeadFrame = frame; }
    uint8_t _byteOnlineStatus() const { return m_playerData->_byteOnlineStatus; }
    void set_byteOnlineStatus(uint8_t status) { m_playerData->_byteOnlineStatus = status; }
    bool _bOnline() const { return m_playerData->_bOnline(); }
    const std::shared_ptr<Login::CAccountInfo>& _account() const { return m_playerData->_account(); }
    void set_account(std::shared_ptr<Login::CAccountInfo> account) { m_playerData->set_account(std::move(account)); }
    int32_t _VipLV() const { return m_playerData->_Vip; }
    void set_VipLV(int32_t level) { m_playerData->_Vip = level; }

    CPlayerData& _playerData() { return *m_playerData; }
    const CPlayerData& _playerData() const { return *m_playerData; }
    CPlayerHead& playerHead() { return m_playerHead; }
    const core::SpritePtr& _spriteHead() { return m_playerHead._spriteHead(); }
    void set_spriteHead(core::SpritePtr sprite) { m_playerHead.set_spriteHead(std::move(sprite)); }

    void getHeadDownload() { m_playerHead.getHeadDownload(); }
    void AddEventLoadingHeadEnd(base::Callback<> listener) { m_playerHead.AddEventLoadingHeadEnd(std::move(listener)); }
    void RemoveLoadingHeadEnd(const base::Callback<>& listener) { m_playerHead.RemoveLoadingHeadEnd(listener); }

private:
    std::shared_ptr<CPlayerData> m_playerData;
    CPlayerHead m_playerHead;
};

}  // namespace Public
