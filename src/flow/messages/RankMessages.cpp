/*
 * Routes a ranking message by its second byte to the hook that takes it. Big wins are the
 * exception: they are parsed here and become a notice, while the other cases pass on the whole
 * message or a reader over it.
 */
#include "flow/messages/RankMessages.h"

#include "core/messages/CMessageLibrary.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "flow/Hooks.h"
#include "flow/messages/MessageBytes.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;

// [253, 2, system message (3), account (text), argument (text), head number (1), head frame (1)].
void onBigWin(const base::ByteArray& message) {
    // With the player's big-win setting off, the message is dropped before a byte of it is read.
    if (!core::CGameMgr::_instacne()._sysSettingMgr()._BigWinPush()) return;
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    // The reads must follow the wire order, because each one moves the reader to the next field.
    const int number = static_cast<int>(reader.readUInt(3));
    const std::string account = reader.readStringByLength();
    const std::string argument = reader.readStringByLength();
    const auto headNo = static_cast<uint8_t>(reader.readUnsignedByte());
    const auto headFrame = static_cast<uint8_t>(reader.readUnsignedByte());
    // The amount is grouped by thousands, as the coin counter beside the notice shows its own.
    hooks().addBigWinNotice(core::CMessageLibrary::GetSystemMsg(number, argument, true), account, {headNo, headFrame});
}

}  // namespace

bool RankMessages::onRevRank(const base::ByteArray& message) {
    const int sub = MessageBytes::at(message, 1);
    // The range is tested before the switch: 100 to 255 goes to the world ranks, while 99 falls
    // through to the jackpot case.
    if (sub >= kFirstWorldRank) {
        hooks().receiveWorldRankData(message);
        return true;
    }
    switch (sub) {
        case kBigWin:
            onBigWin(message);
            break;
        case kFriendScores:
            hooks().onRevFriendRank(message);
            break;
        case kFriendLevels:
            hooks().revFriendLevelData(message);
            break;
        case kMachineRanks:
            hooks().handleRankData(message);
            break;
        case kJackpot: {
            // This reader starts at 0, so the hook receives the two leading bytes too, unlike the
            // big-win parser, which starts after them.
            base::ByteArray reader = MessageBytes::readerAt(message, 0);
            hooks().receiveJackpotData(reader);
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace flow
