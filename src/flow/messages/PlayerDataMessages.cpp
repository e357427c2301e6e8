/*
 * Applies the player data the server sends: a full record, a list of changed fields, and the
 * results of nickname and head changes. Record and list are each read in sequence from one reader,
 * so the width of every value decides where the next begins. Values land in the shared player
 * object, and hooks are then called to bring the interface up to date. The record also sets off
 * the joining of further services through ProtocolLinks.
 */
#include "flow/messages/PlayerDataMessages.h"

#include <string>

#include "base/Log.h"
#include "core/Hooks.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/dispatch/ProtocolLinks.h"
#include "flow/messages/MessageBytes.h"
#include "net/CConnectManager.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;
constexpr float kNicknameOverlaySeconds = 0.5f;

// Changed-field numbers of [10, 1].
enum Field : int {
    kDiamonds = 2,
    kCoins = 3,
    // Fields 4, 17 and 27 are not used here but do carry values, so they are named for applyField
    // to skip 4, 1 and 2 bytes.
    kUnused4 = 4,
    kLevel = 6,
    kNickname = 8,
    kNextWheel = 9,
    kWheelPlays = 10,
    kLottoTickets = 11,
    kWaitingRewards = 12,
    kSpeedUpLeft = 13,
    kLoginRoute = 14,
    kDailySignIn = 15,
    kHead = 16,
    kUnused17 = 17,
    kVipExp = 21,
    kTransferAllowance = 22,
    kDiamondGifts = 23,
    kVipLevel = 24,
    kLikes = 25,
    kUnused27 = 27,
};

// A link is empty while the part that sets it is absent, and calling an empty std::function
// throws.
void runLink(const std::function<void()>& link) {
    if (link) link();
}

// The stage-up check runs while the player object still holds the old level, and it runs even when
// the level proves unchanged. Only a real change is stored and passed on to the game pass.
void onLevel(uint16_t level) {
    hooks().checkPlayerStageUp(level);
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    if (level == player._ushortGameStage()) {
        base::log::info("Stage unchanged:{}", level);
        return;
    }
    player.set_ushortGameStage(level);
    hooks().setGamePassLevel(level);
}

// Stores the count, then asks for the reward: directly with [251, 12] in a slot game or once the
// course is finished, otherwise through GetWaitReward. The reply to [251, 12] arrives in
// BonusMessages, which replaces this count with the one it carries.
void onWaitingRewards(int count) {
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    player._iWaitReward = count;
    if (core::hooks().inSlotGame() || ui::DialogMgr::DoesFinishCourse())
        CClientToServer::sendMessage(base::Bytes{251, 12});
    else
        player.GetWaitReward();
}

// The old level has to be saved before set_VipLv overwrites it, and the level-up view opens last,
// when both levels are in place.
void onVipLevel(uint8_t level) {
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    hooks().setVipOldLevel(player._VipLv());
    player.set_VipLv(level);
    ui::DialogViewSetUp::openVipLevelUp();
}

}  // namespace

bool PlayerDataMessages::onPlayerLoginData(const base::ByteArray& message) {
    switch (MessageBytes::at(message, 1)) {
        case kRecord:
            onRecord(message);
            break;
        case kChangedFields:
            onChangedFields(message);
            break;
        case kNicknameResult:
            onNicknameResult(message);
            break;
        case kHeadResult:
            onHeadResult(message);
            break;
        default:
            break;
    }
    return true;
}

// Reads the whole record into locals before touching the player object, so a record too short for
// its id throws with the old data still intact. The order and widths of the reads are the record's
// layout; changing one shifts every field after it.
void PlayerDataMessages::onRecord(const base::ByteArray& message) {
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    const std::string id = std::to_string(reader.readLong());  // 8 bytes little-endian; too short throws
    std::string gameId = reader.readStringByLength();
    std::string nickname = reader.readStringByLength();
    // These 4 bytes are not used; reading them keeps the diamonds and everything behind them in
    // step.
    reader.readUInt(4);
    const uint32_t diamonds = reader.readUInt(4);
    const uint32_t coins = reader.readUInt(4);
    const auto level = static_cast<uint16_t>(reader.readUInt(2));
    const uint32_t nextWheel = reader.readUInt(2);
    const uint32_t wheelPlays = reader.readUInt(1);
    const auto lottoTickets = static_cast<uint16_t>(reader.readUInt(2));
    const uint32_t mapStars = reader.readUInt(3);
    const auto trophies = static_cast<uint16_t>(reader.readUInt(2));
    const uint32_t guideLevel = reader.readUInt(2);
    const auto marks = static_cast<uint8_t>(reader.readUInt(1));
    const auto totalStars = static_cast<uint16_t>(reader.readUInt(2));
    const uint32_t headNo = reader.readUInt(1);
    const auto headFrame = static_cast<uint8_t>(reader.readUInt(1));
    const uint32_t likes = reader.readUInt(3);
    const uint32_t vipExp = reader.readUInt(4);
    const uint32_t vipLevel = reader.readUInt(1);

    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    player.set_sID(id);
    player._sGameID = std::move(gameId);
    const Login::LoginType loginType = hooks().loginType();
    // An FB login is filed under the social user id, any other login under the id just read.
    player.setAccountInfo(loginType, loginType == Login::LoginType::FB ? hooks().socialUserId() : id);
    player.set_sNickName(std::move(nickname));
    player.set_iGamePoint(diamonds);
    player.set_iMoney(coins);
    player.set_ushortGameStage(level);
    player.set_iNextWheelSec(nextWheel);
    player.set_iWheelPlayCount(wheelPlays);
    player.set_iLotteryTicket(lottoTickets);
    player._iCurrentMapStar = mapStars;
    player.set_iCurrentTrophy(trophies);
    player.m_iNoviceGuideLevel = guideLevel;
    player.m_bytePinyingMark = marks;
    player.set_ushortTotalStars(totalStars);
    player.set_byteHeadNo(headNo);
    player.set_byteHeadFrame(headFrame);
    player.set_iLickCount(likes);
    player._VipExp = vipExp;
    player.set_VipLv(vipLevel);
    player.m_friendInfo->set_eType(Public::E_FRIEND_INFO_TYPE::TYPE_PLAYER_SELF);

    hooks().initMissionPageFlags();
    hooks().updateMissionToolbarNotice();
    // Raised only after the player object is filled, so code that sees the flag finds the record's
    // values in place.
    net::CConnectManager::m_bRcvBasicInfo = true;
    runLink(ProtocolLinks::instance().sendAddMultiServer);
    // The record may come before any lobby (pushed at login): the map hears of it once its bridge exists.
    if (hooks().mapBridgeExists()) hooks().setCurrentMaxGameStage(level, mapStars);
    // The toolbar, too, may not exist yet when the record arrives.
    if (core::CGameMgr::_instacne().UIMgr().m_gameToolbar != nullptr) hooks().toolbarLoginInfo();
}

// A count byte is followed by that many pairs of field number and value. For example, [10, 1, 2,
// 24, 3, 10, 5] holds two fields: VIP level 3 and 5 wheel plays. The refreshes run once, after the
// last field, rather than for each one.
void PlayerDataMessages::onChangedFields(const base::ByteArray& message) {
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    const int count = reader.readUnsignedByte();
    for (int i = 0; i < count; ++i) applyField(reader.readUnsignedByte(), reader);
    hooks().refreshPlayerInfo();
    hooks().refreshToolbar();
}

// Reads the value belonging to the field number just taken from the same reader. Each case must
// consume exactly its value's width, even if the value is dropped, or the loop would take leftover
// bytes for the next field number. A new field that carries a value therefore needs a case here.
void PlayerDataMessages::applyField(int field, base::ByteArray& reader) {
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    switch (field) {
        case kDiamonds:
            player.set_iGamePoint(reader.readUInt(4));
            break;
        case kCoins:
            player.set_iMoney(reader.readUInt(4));
            break;
        case kUnused4:
            reader.readUInt(4);
            break;
        case kLevel:
            onLevel(static_cast<uint16_t>(reader.readUInt(2)));
            break;
        case kNickname:
            ui::UILoading::Cancel();
            player.set_sNickName(reader.readStringByLength());
            break;
        case kNextWheel:
            player.set_iNextWheelSec(reader.readUInt(2));
            break;
        case kWheelPlays:
            player.set_iWheelPlayCount(reader.readUInt(1));
            break;
        case kLottoTickets:
            player.set_iLotteryTicket(static_cast<uint16_t>(reader.readUInt(2)));
            break;
        case kWaitingRewards:
            onWaitingRewards(static_cast<int>(reader.readUInt(1)));
            break;
        case kSpeedUpLeft:
            player.set_iEndSpeedUpSec(reader.readUInt(3));
            break;
        case kLoginRoute: {
            const ProtocolLinks& links = ProtocolLinks::instance();
            // Only kRunPatchStep leads to the patch step; any other route goes on towards the
            // lobby. If the chosen link is empty, nothing runs.
            runLink(reader.readUInt(2) == kRunPatchStep ? links.runHotFixUpdate : links.runNoviceGuide);
            break;
        }
        case kDailySignIn:
            // A zero leaves the flag as it was; this field can raise it but not clear it.
            if (reader.readUInt(1) != 0) {
                base::log::info("每日簽到通知");
                player._bLoginSigin = true;
            }
            break;
        case kHead:
            // One field number with two values: the head, then its frame, 2 bytes in all.
            player.set_byteHeadNo(reader.readUInt(1));
            player.set_byteHeadFrame(static_cast<uint8_t>(reader.readUInt(1)));
            break;
        case kUnused17:
            reader.readUInt(1);
            break;
        case kVipExp:
            player._VipExp = reader.readUInt(4);
            break;
        case kTransferAllowance:
            hooks().setTransferAllowance(reader.readUInt(3));
            break;
        case kDiamondGifts:
            hooks().setDiamondGiftCount(reader.readUInt(1));
            break;
        case kVipLevel:
            onVipLevel(static_cast<uint8_t>(reader.readUInt(1)));
            break;
        case kLikes:
            player.set_iLickCount(reader.readUInt(3));
            break;
        case kUnused27:
            reader.readUInt(2);
            break;
        default:
            break;  // Fields without a value: the next byte is the next field number.
    }
}

// The overlay goes half a second later whatever the result. Any nonzero result is a success, and a
// reply cut before byte 2 counts as a refusal.
void PlayerDataMessages::onNicknameResult(const base::ByteArray& message) {
    ui::UILoading::DelayCancel(kNicknameOverlaySeconds);
    if (MessageBytes::at(message, 2) != 0) {
        base::log::info("暱稱修改成功");
        hooks().setNewNickName();
        return;
    }
    MessageBytes::showErrorFrom3(message);
    base::log::info("暱稱修改錯誤");
}

// Stricter than the nickname's result: only 1 is a success and only 0 a refusal. Any other value
// just takes the overlay down and leaves the head as it is.
void PlayerDataMessages::onHeadResult(const base::ByteArray& message) {
    ui::UILoading::Cancel();
    const int ok = MessageBytes::at(message, 2);
    if (ok == 0) {
        MessageBytes::showErrorFrom3(message);
    } else if (ok == 1) {
        // The new head number is taken from the reply itself, in byte 3 behind the result.
        const auto head = static_cast<uint8_t>(MessageBytes::at(message, 3));
        base::log::info("更換頭像成功:{}", head);
        hooks().setChangHeadNo(head);
    }
}

}  // namespace flow
