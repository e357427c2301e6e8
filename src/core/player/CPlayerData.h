#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/player/CAccountInfo.h"

namespace base {
class ByteArray;
}

namespace Public {

/// A player's public record, as every list the server sends carries it.
class CPlayerData {
public:
    static constexpr const char* NOBODY = "0";  // the id of an empty slot
    static constexpr uint8_t Online = 255;      // the online status of a player who is online

    CPlayerData() = default;
    CPlayerData(const CPlayerData& other) { setPlayerData(other); }
    CPlayerData& operator=(const CPlayerData& other) {
        setPlayerData(other);
        return *this;
    }

    /// Copies the fields; the account record is shared, not copied.
    void setPlayerData(const CPlayerData& other);
    /// Reads the record from the reader's position: the id, and unless it is "0" the account text, nickname, head
    /// number, head frame, online status and VIP level. An id of "0" leaves the other fields as they were.
    void setPlayerData(base::ByteArray& reader);

    /// The id; empty while the record has none.
    const std::string& _sID() const;
    bool hasID() const { return m_sID.has_value(); }
    void set_sID(std::string id) { m_sID = std::move(id); }
    const std::shared_ptr<Login::CAccountInfo>& _account() const { return m_account; }
    void set_account(std::shared_ptr<Login::CAccountInfo> account) { m_account = std::move(account); }
    bool _bOnline() const { return _byteOnlineStatus == Online; }

    std::string _sNickName;
    int32_t _iHeadNo = 0;  // 0 with a social-network account: the network's picture
    uint8_t _byteHeadFrame = 0;
    uint8_t _byteOnlineStatus = 0;  // 255 online, else days since last seen
    int32_t _Vip = 0;

private:
    std::optional<std::string> m_sID;
    std::shared_ptr<Login::CAccountInfo> m_account = std::make_shared<Login::CAccountInfo>();
};

}  // namespace Public
