/*
 * Builds a chat message from local text or from received bytes and keeps it as wrapped text with
 * its line count. Both constructors and SetHtmlMsg go through CutOverMsg, so the text and the
 * count are set together and a row's height can be worked out without measuring the text.
 * GetSendMsg writes that same wrapped text, line feeds included.
 */
#include "social/chat/ChatItemData.h"

#include <ctime>

#include "base/Utf.h"
#include "core/player/CPlayerMgr.h"

namespace Social {

namespace {

constexpr uint8_t kChat = 242;
constexpr uint8_t kPrivate = 3;
constexpr uint8_t kWorld = 4;

// Blanks and punctuation count 2, like any other character that is not an ASCII letter or digit.
int widthOf(char16_t c) {
    const bool narrow = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    return narrow ? 1 : 2;
}

}  // namespace

// The date and the sender's id are left for the caller to fill in.
ChatItemData::ChatItemData(const std::string& nickName, const std::string& text, bool self)
    : bSelf(self), playerData(std::make_shared<Public::CPlayerInfo>()) {
    playerData->set_sNickName(nickName);
    std::tie(m_sMsg, m_iMsgLine) = CutOverMsg(text);
}

// The reads follow the wire order: the initialiser consumes the sender record before the body
// reads type, text and date.
ChatItemData::ChatItemData(base::ByteArray& reader) : playerData(std::make_shared<Public::CPlayerInfo>(reader)) {
    bSelf = playerData->_sID() == core::CPlayerMgr::instance()._sID();
    eMsgType = static_cast<EMsgType>(reader.readUnsignedByte());
    std::tie(m_sMsg, m_iMsgLine) = CutOverMsg(reader.readStringByLength());
    dateTime = reader.readDateTime();
}

std::pair<std::string, int> ChatItemData::CutOverMsg(const std::string& text) {
    const std::u16string units = base::utf8ToUtf16(text);
    std::u16string out;
    int lines = 1;
    size_t start = 0;
    bool first = true;
    while (true) {
        const size_t end = units.find(u'\n', start);
        const std::u16string piece =
            units.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        if (!first) {
            out.push_back(u'\n');
            ++lines;
        }
        first = false;
        if (piece.size() <= static_cast<size_t>(MAX_LINE_TEXT)) {
            out += piece;
        } else {
            int sum = 0;
            for (char16_t c : piece) {
                sum += widthOf(c);
                // The character that overflows opens the next line, so its own width starts the
                // new sum. 22 letters break before the 22nd; 22 Chinese characters break before
                // the 11th and the 21st, giving three lines.
                if (sum > MAX_LINE_TEXT) {
                    out.push_back(u'\n');
                    ++lines;
                    sum = widthOf(c);
                }
                out.push_back(c);
            }
        }
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    return {base::utf16ToUtf8(out), lines};
}

void ChatItemData::SetHtmlMsg(const std::string& text) {
    std::string plain;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t lt = text.find('<', start);
        const std::string piece = text.substr(start, lt == std::string::npos ? std::string::npos : lt - start);
        // A piece after a '<' drops everything up to its first '>'. For a word between an opening
        // and a closing tag, the three pieces give nothing, the word and nothing.
        const size_t gt = piece.find('>');
        plain += gt == std::string::npos ? piece : piece.substr(gt + 1);
        if (lt == std::string::npos) break;
        start = lt + 1;
    }
    const auto [wrapped, lines] = CutOverMsg(plain);
    // Every occurrence of the plain part takes its wrapped form.
    m_sMsg.clear();
    size_t from = 0;
    // An empty plain part is kept out of the loop: it would match without moving the search
    // position forward, and the loop would not end.
    for (size_t at = plain.empty() ? std::string::npos : text.find(plain); at != std::string::npos;
         at = text.find(plain, from)) {
        m_sMsg += text.substr(from, at - from) + wrapped;
        from = at + plain.size();
    }
    m_sMsg += text.substr(from);
    m_iMsgLine = lines;
}

base::ByteArray ChatItemData::GetSendMsg(const std::string* partnerId) const {
    base::ByteArray m(base::Bytes{kChat, partnerId ? kPrivate : kWorld});
    if (partnerId) m.writeS(*partnerId, true);
    m.writeByte(static_cast<uint8_t>(eMsgType));
    m.writeS(m_sMsg, true);
    return m;
}

int ChatItemData::CompareTo(const ChatItemData& other) const {
    return dateTime < other.dateTime ? -1 : (dateTime == other.dateTime ? 0 : 1);
}

std::string ChatItemData::LocalDateTime() const {
    const std::time_t seconds = dateTime.time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

}  // namespace Social
