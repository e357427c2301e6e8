/*
 * Turns the bytes of the room's messages into the seats, money values and invitation candidates
 * that the panel shows. Each parser first moves the reader to its own starting field, so it does
 * not matter where the reader stood before, and then reads the fields in wire order. Seat lists
 * and the invitation list are built aside and stored after a full read, while money and leaving
 * change the stored seats directly. The local player is filtered out as the lists are read, so
 * later lookups by id find only the others.
 */
#include "social/room/SocialData.h"

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Social {

namespace {
constexpr int kAccepted = 1;
constexpr int kFirstField = 2;   // after [18, sub]
constexpr int kActionField = 3;  // after [18, 5, action]

void showOk(std::string text) {
    ui::UIMsgBox::Show(std::move(text));
}

// Unreadable text and a real 0 look the same to the caller. Code that must tell them apart calls
// parseInt32 itself, as ParseReceiveGift does.
int32_t decimalOrZero(const std::string& text) {
    return base::parseInt32(text).value_or(0);
}
}  // namespace

SocialData& SocialData::Instance() {
    static SocialData instance;
    return instance;
}

bool SocialData::PalyerID_IsNotSelf(const std::string& id) {
    if (id != core::CPlayerMgr::instance()._sID()) return true;
    base::log::warn("名單上有自己?!");
    return false;
}

std::string SocialData::LikeRefusalText(int32_t message, int32_t count) {
    // The "none left" text needs both the number and a count of 0. Message 36 with count 2 falls
    // through to the last line and shows message 1147 with "2" filled in, as does a message number
    // not tested here.
    if (message == kMessageNoLikesLeft && count == 0) return core::CMessageLibrary::GetSystemMsg(kMessageNoLikesLeft);
    if (message == kMessageAlreadyLiked) return core::CMessageLibrary::GetSystemMsg(kMessageAlreadyLiked);
    return core::CMessageLibrary::GetSystemMsg(kMessageLikesLeft, std::to_string(count), false);
}

int SocialData::PairClipNumber(int giver, int receiver) {
    // Giver 0 sends to 1 or 2 (k 1, 2), giver 1 to 0 or 2 (3, 4), giver 2 to 0 or 1 (5, 6).
    if (giver == receiver || giver < 0 || giver >= kSeats || receiver < 0 || receiver >= kSeats) return 0;
    // Each giver has two clips, one for each other seat, so the receiver's index closes up over
    // the giver's own. Giver 1 to receiver 2 gives 1 * 2 + (2 - 1) + 1 = 4; giver 2 to receiver 0
    // gives 2 * 2 + 0 + 1 = 5.
    return giver * 2 + (receiver > giver ? receiver - 1 : receiver) + 1;
}

// Fills the array it is given and never empties a place in it. The caller decides by its starting
// array whether the message replaces the seats or adds to them.
void SocialData::readSeats(base::ByteArray& reader, Seats& seats, bool logEach) {
    const int count = reader.readUnsignedByte();
    for (int i = 0; i < count; ++i) {
        auto seat = std::make_shared<PlayerItemInfo>();
        seat->No = static_cast<uint8_t>(reader.readUnsignedByte());
        seat->m_friendInfo = std::make_shared<Public::CFriendInfo>(reader, Public::E_FRIEND_INFO_TYPE::NONE);
        seat->Money = reader.readUInt(4);
        if (logEach) base::log::info("room: {} sat down on seat {}", seat->sID(), seat->No);
        // Both skips come after the record has been read in full. Skipping earlier would leave the
        // reader in the middle of it, and the next seat would be misread.
        if (!PalyerID_IsNotSelf(seat->sID())) continue;
        if (seat->No < 1 || seat->No > kSeats) continue;
        // Wire number 1 goes to index 0 and 3 to index 2; 0 and 4 were dropped above, which keeps
        // the index inside the array. When two records name the same seat, the later one wins.
        seats[seat->No - 1] = std::move(seat);
    }
}

void SocialData::ParsePlayerInfo(base::ByteArray& reader) {
    // Read whole before it replaces the seats: a message cut short leaves the seats as they were.
    reader.setPosition(kFirstField);
    Seats seats{};
    readSeats(reader, seats, false);
    m_PlayerItemInfo = std::move(seats);
}

void SocialData::ParseNewEnterRoom(base::ByteArray& reader) {
    reader.setPosition(kFirstField);
    // Starts from the present seats, so places the message does not name keep their players. The
    // array is a copy, so an exception halfway leaves the member unchanged.
    Seats seats = m_PlayerItemInfo;
    readSeats(reader, seats, true);
    m_PlayerItemInfo = std::move(seats);
}

// A result of 0 or more is an occupied seat, so callers may use its record without a null test.
int SocialData::seatOf(const std::string& id) const {
    int found = -1;
    for (int i = 0; i < kSeats; ++i)
        if (m_PlayerItemInfo[i] && m_PlayerItemInfo[i]->sID() == id) found = i;
    return found;
}

void SocialData::ParseLeaveRoom(base::ByteArray& reader) {
    reader.setPosition(kActionField);
    const std::string id = reader.readStringByLength();
    const std::string seatText = reader.readStringByLength();
    // The id decides and the seat text is a fallback: if the id is found at index 2 while the text
    // says "0", index 2 is cleared.
    int seat = seatOf(id);
    // The seat text counts from 0, although the seat lists count from 1.
    if (seat < 0) seat = decimalOrZero(seatText);
    if (seat >= 0 && seat < kSeats) m_PlayerItemInfo[seat].reset();
}

void SocialData::ParsePlayerGotWinMoney(base::ByteArray& reader, int& seat) {
    reader.setPosition(kActionField);
    seat = seatOf(reader.readStringByLength());
    const std::string text = reader.readStringByLength();
    const size_t comma = text.find(',');
    // Without a comma the money stays as it was, but `seat` is already set, so the caller can
    // still show the win.
    if (comma == std::string::npos) return;
    const std::string rest = text.substr(comma + 1);
    // The money is the second part of the text: "500,1200,3" leaves "1200,3" after the first comma
    // and gives 1200. With no second comma the whole rest is taken, since substr accepts npos as
    // its length.
    const int32_t money = decimalOrZero(rest.substr(0, rest.find(',')));
    if (seat >= 0 && money >= 0) m_PlayerItemInfo[seat]->Money = static_cast<uint32_t>(money);
}

void SocialData::ParsePlayerMoney(base::ByteArray& reader) {
    reader.setPosition(kActionField);
    const int seat = seatOf(reader.readStringByLength());
    const int32_t money = decimalOrZero(reader.readStringByLength());
    // A negative amount is left out because the cast to unsigned would turn -1 into 4294967295.
    if (seat >= 0 && money >= 0) m_PlayerItemInfo[seat]->Money = static_cast<uint32_t>(money);
}

bool SocialData::ParseLikeResult(base::ByteArray& reader) {
    reader.setPosition(kFirstField);
    if (reader.readUnsignedByte() == kAccepted) {
        reader.readUInt(2);
        return true;
    }
    // Number first, then count, as on the wire. The reads are separate statements because C++ does
    // not fix the order in which function arguments are evaluated.
    const auto message = static_cast<int32_t>(reader.readUInt(3));
    const auto count = static_cast<int32_t>(reader.readUInt(2));
    showOk(LikeRefusalText(message, count));
    return false;
}

bool SocialData::ParseGiveGiftResult(base::ByteArray& reader) {
    reader.setPosition(kFirstField);
    if (reader.readUnsignedByte() == kAccepted) return true;
    showOk(core::CMessageLibrary::GetSystemMsg(static_cast<int32_t>(reader.readUInt(3))));
    return false;
}

bool SocialData::ParseInvitionResult(base::ByteArray& reader) {
    reader.setPosition(kFirstField);
    if (reader.readUnsignedByte() == kAccepted) return true;
    reader.readUInt(3);
    return false;
}

// Finds both seats in one pass, so the loop does not stop at the first hit. The local player is
// kept off the seats by readSeats, so a notice for them matches no target: a like from index 2 to
// the local player gives source 2 and target -1. Only a gift has the extra text field, hence the
// flag.
UpdateInfo SocialData::readNotice(base::ByteArray& reader, bool gift, int& source, int& target) const {
    reader.setPosition(kFirstField);
    UpdateInfo info;
    info.Action = static_cast<uint8_t>(reader.readUnsignedByte());
    info.sSourceID = reader.readStringByLength();
    info.sTargetID = reader.readStringByLength();
    if (gift) info.Value = reader.readStringByLength();
    source = 0;
    target = -1;
    for (int i = 0; i < kSeats; ++i) {
        if (!m_PlayerItemInfo[i]) continue;
        if (m_PlayerItemInfo[i]->sID() == info.sSourceID) source = i;
        if (m_PlayerItemInfo[i]->sID() == info.sTargetID) target = i;
    }
    return info;
}

void SocialData::ParseReceiveLike(base::ByteArray& reader, int& source, int& target) {
    readNotice(reader, false, source, target);
}

bool SocialData::ParseReceiveGift(base::ByteArray& reader, int& source, int& target, int& gift) {
    const UpdateInfo info = readNotice(reader, true, source, target);
    const auto number = base::parseInt32(info.Value);
    // The seat indexes are already filled in at this point, so the caller has to go by the return
    // value.
    if (!number) return false;
    gift = *number;
    return true;
}

void SocialData::ParseInviteListData(base::ByteArray& reader) {
    reader.setPosition(kFirstField);
    const int count = reader.readUnsignedByte();
    std::vector<std::shared_ptr<InvitedPlayerInfo>> players;
    for (int i = 0; i < count; ++i) {
        auto player = std::make_shared<InvitedPlayerInfo>();
        player->m_friendInfo = std::make_shared<Public::CFriendInfo>(reader, Public::E_FRIEND_INFO_TYPE::NONE);
        if (PalyerID_IsNotSelf(player->sID())) players.push_back(std::move(player));
    }
    // Stored even when no candidate is left, so after an answer the optional holds a list, perhaps
    // an empty one, and before the first answer it holds none.
    m_InvitedPlayerList = std::move(players);
}

}  // namespace Social
