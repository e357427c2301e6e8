#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/player/CFriendInfo.h"

namespace Mail {

/// What a mail item is.
enum class E_CONTENTS_TYPE : uint8_t { money = 1, diamond = 2, lotteryTicket = 4 };

/// One reward item of a mail.
struct CMailContents {
    uint8_t m_bytetemType = 0;  // an E_CONTENTS_TYPE, or another value as received
    uint32_t m_iValue = 0;
};

/// The friend who sent a reward mail, as the mailbox keeps it.
struct CRewardItemInfo {
    std::shared_ptr<Public::CFriendInfo> m_friendInfo;  // the mailbox's own copy
    core::SpritePtr m_spriteHead;                       // the friend's head when the list was read
    std::string m_sID;
};

/// A reward mail: coins, diamonds or lotto tickets to claim.
struct CMailRewardPacket {
    uint64_t m_longMailNum = 0;  // 48 bits used; names the mail in a claim
    uint32_t m_iMsgNum = 0;      // the system message that is the mail's text; 40001 for customer service
    uint8_t m_MailCount = 0;
    int64_t m_lDate = 0;  // seconds until the mail expires
    std::string m_sDate;  // the expiry line of the row
    std::string m_sID;    // "SYS", "CS", "TOP", "LIKE" or a player id
    std::string m_sAccount;
    std::string m_sParam;  // the message's arguments; a friend's nickname for a friend's mail
    std::vector<CMailContents> m_listMailContents;
    std::optional<CRewardItemInfo> m_Info;  // only for a friend's mail
};

/// A notice that the server pushes and the player reads.
struct CMailPostPacket {
    uint64_t m_longMailNum = 0;
    uint32_t m_iMsgNum = 0;
    uint8_t m_MailCount = 0;
    int64_t m_lDate = 0;
    std::string m_sDate;
    std::string m_sID;
    std::string m_sParam;
    bool m_bView = false;  // read
    std::vector<CMailContents> m_listMailContents;
};

/// The local player's mail lists, owned by the player manager and new at every login.
struct CMailData {
    std::vector<CMailRewardPacket> m_listRewardPacket;   // in arrival order
    std::vector<CMailRewardPacket> m_listRequestPacket;  // stays empty
    std::vector<CMailPostPacket> m_listPostPacket;
    std::function<void()> m_onSpriteHeadDone;  // when the last friend head of the latest list has arrived
    int32_t m_iDownloadCount = 0;              // friend heads of the latest list still awaited
};

}  // namespace Mail
