#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/ByteArray.h"
#include "core/Hooks.h"
#include "core/player/CPlayerInfo.h"

namespace Social {

enum class EChannelType { PRIVATE = 0, WORLD = 1 };
/// One byte on the wire. The client sends only text; every message is shown as text whatever its type.
enum class EMsgType : uint8_t { TEXT = 3, STICKER = 4 };

/// Whom `ChatRoomMgr::OpenChatRoom` opens a private conversation with.
struct ChatTargetInfo {
    ChatTargetInfo() = default;
    ChatTargetInfo(std::string id, std::string nickName) : sID(std::move(id)), sNickName(std::move(nickName)) {}
    std::string sID;
    std::string sNickName;
};

/// One private partner.
struct PrivateChatTarget {
    bool bUnReaded = false;  // the conversation holds a message the player has not seen
    std::string sNickName;
};

/// One chat message: the sender, the date and the display text, which is the text with line feeds put in where a
/// line would grow wider than 21 width units (a letter or digit counts 1, anything else 2). Lengths count UTF-16
/// units, so a wrap may fall between the halves of a surrogate pair; the halves then travel and show on their own.
class ChatItemData {
public:
    static constexpr int MAX_LINE_TEXT = 21;

    /// A message of the local player's making: a record holding only the nickname, the text wrapped.
    ChatItemData(const std::string& nickName, const std::string& text, bool self);
    /// A message read at a sender record: the record, the type, the text (with its count) and the date.
    explicit ChatItemData(base::ByteArray& reader);

    /// The wrapped text and its number of lines.
    static std::pair<std::string, int> CutOverMsg(const std::string& text);
    /// The text with its markup kept: only the text outside tags is wrapped and counted.
    void SetHtmlMsg(const std::string& text);
    /// The message as sent: [242, 3, partner id, type, text] for a partner, else [242, 4, type, text].
    base::ByteArray GetSendMsg(const std::string* partnerId) const;
    /// Earlier date first.
    int CompareTo(const ChatItemData& other) const;
    /// The date in the device's local time, as "HH:mm".
    std::string LocalDateTime() const;

    const std::string& sMsg() const { return m_sMsg; }
    int iMsgLine() const { return m_iMsgLine; }

    EChannelType eChannelType = EChannelType::WORLD;
    EMsgType eMsgType = EMsgType::TEXT;
    bool bSendSuccess = true;
    bool bSelf = false;
    std::shared_ptr<Public::CPlayerInfo> playerData;
    std::chrono::sys_seconds dateTime{};
    core::SpritePtr BGSprite;

private:
    int m_iMsgLine = 1;
    std::string m_sMsg;
};

using ChatItemPtr = std::shared_ptr<ChatItemData>;

}  // namespace Social
