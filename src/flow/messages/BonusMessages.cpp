/*
 * Routes the main-251 replies by sub number, with byte 2 read as the result where a kind has one.
 * Waiting rewards also steer the message queue: the package that asked for them has to be ended,
 * either when a box showing the reply is closed or directly when no box appears.
 */
#include "flow/messages/BonusMessages.h"

#include "core/Hooks.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "flow/Hooks.h"
#include "flow/messages/MessageBytes.h"
#include "flow/messages/SRewardItem.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace flow {

namespace {
constexpr int kMainNumber = 251;
constexpr int kRewardsAt = 3;
constexpr int kDoneMessage = 1150;

// The reward box's callback. The package is ended first, and GetWaitReward then runs with the
// count onWaitingReward has already stored.
void endPackageAndAskNext() {
    ui::MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
    core::CPlayerMgr::instance().GetWaitReward();
}

}  // namespace

void BonusMessages::endWaitingRewardPackage() {
    const ui::IMsgPackage* oldest = ui::MsgQueueMgr::_instacne().oldestSent();
    if (!oldest) return;
    const auto& bytes = oldest->_arryByteMsgData();
    // Matching both leading bytes keeps this reply from ending some other package that happens to
    // be the oldest sent.
    if (bytes.size() >= 2 && bytes[0] == kMainNumber && bytes[1] == kWaitingReward)
        ui::MsgQueueMgr::SetWaitPackageViewEndAndRunNext();
}

// [251, 12, kind, rewards..., 3 bytes, text, rewards still waiting (1)].
void BonusMessages::onWaitingReward(const base::ByteArray& message) {
    const int kind = MessageBytes::at(message, 2);
    if (kind == kRewardRefused) {
        // When an error box is shown, its OK handler ends the package. An empty return means there
        // is no box and so no OK to come, which is why the package is ended here instead.
        if (MessageBytes::showErrorFrom3(message, [] { ui::MsgQueueMgr::SetWaitPackageViewEndAndRunNext(); }).empty())
            endWaitingRewardPackage();
        return;
    }
    base::ByteArray reader = MessageBytes::readerAt(message, kRewardsAt);
    std::vector<SRewardItem> rewards = unPackItemData(reader);
    // The 3 bytes and the text are read only to move the reader on; without both reads the waiting
    // count would be taken from the wrong place.
    reader.readUInt(3);
    reader.readStringByLength();
    core::CPlayerMgr::instance()._iWaitReward = reader.readUnsignedByte();

    // The box needs its hook set and the player outside a slot game. The early return matters: the
    // package stays open until the callback ends it.
    if (kind == kMissionPassReward && !core::hooks().inSlotGame() && !hooks().showRewardBox.empty()) {
        hooks().showRewardBox(std::move(rewards), endPackageAndAskNext);
        return;
    }
    // In a slot game the rewards go to the hook and the package ends at once. Another kind, say 1,
    // only updates the waiting count and ends the package.
    if (kind == kMissionPassReward && core::hooks().inSlotGame()) hooks().revMissionPassReward(std::move(rewards));
    endWaitingRewardPackage();
}

bool BonusMessages::onRevBonus(const base::ByteArray& message) {
    // A reply cut to its main number names no kind: the lotto, whose draw may be waiting for it, ends the draw.
    if (message.length() < 2) {
        hooks().snedToLotto(message);
        return true;
    }
    // An absent result reads as 0, so a bare [251, 1] is treated as a wheel refusal.
    const int result = MessageBytes::at(message, 2);
    switch (MessageBytes::at(message, 1)) {
        case kWheel:
            if (result == 0) {
                ui::UILoading::Cancel();
                MessageBytes::showErrorFrom3(message);
            } else if (result == 1) {
                base::ByteArray reader = MessageBytes::readerAt(message, 3);
                hooks().initWheelData(reader);
                hooks().openWheel();
            } else {
                ui::UILoading::Cancel();  // a result the client does not know: nothing opens, nothing waits
            }
            break;
        case kLotto:
            hooks().snedToLotto(message);
            break;
        case kLottoTicket:
            ui::UILoading::Cancel();
            if (result == 1) hooks().showLottoRewardEffect();
            break;
        case kSpeedUp: {
            // Position 0 gives the hook the message with its main and sub numbers; the sign-in
            // reader below starts behind them, at byte 2.
            base::ByteArray reader = MessageBytes::readerAt(message, 0);
            hooks().revSpeedUpInfo(reader);
            break;
        }
        case kResult:
            if (result == 0)
                MessageBytes::showErrorFrom3(message);
            else if (result == 1)
                ui::UIMsgBox::Show(core::CMessageLibrary::GetSystemMsg(kDoneMessage));
            break;
        case kWaitingReward:
            onWaitingReward(message);
            break;
        case kBanner: {
            base::ByteArray reader = MessageBytes::readerAt(message, 0);
            hooks().receiveBanner(reader);
            break;
        }
        case kSignIn: {
            base::ByteArray reader = MessageBytes::readerAt(message, 2);
            hooks().revSignReward(reader);
            break;
        }
        case kDiamondSpin: {
            base::ByteArray reader = MessageBytes::readerAt(message, 0);
            hooks().setDiamondSpinData(reader);
            break;
        }
        default:
            break;
    }
    return true;
}

}  // namespace flow
