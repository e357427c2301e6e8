#include "flow/messages/AchievementMessages.h"

#include "core/player/CPlayerMgr.h"
#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/messages/MessageBytes.h"
#include "ui/loading/UILoading.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;
constexpr int kInquiryMinBytes = 7;    // one record: achievement (2), state (1), progress (4)
constexpr int kCompletedMinBytes = 2;  // the achievement number
constexpr int kAchievementPage = 1;

void onCompleted(base::ByteArray& reader) {
    if (reader.available() < kCompletedMinBytes) return;
    const int number = static_cast<int>(reader.readUInt(2));
    core::CPlayerMgr& player = core::CPlayerMgr::instance();
    player.set_iCurrentTrophy(static_cast<uint16_t>(player._iCurrentTrophy() + 1));
    hooks().updateMissionNotice(kAchievementPage, true);
    hooks().updateMissionToolbarNotice();
    hooks().reviceCompleteAchievement(number);
}

// A claim's result: 0 refused, 1 paid. One cut off or of another value cannot say whether the claim was paid, so
// the counts are asked again.
bool knownResult(const base::ByteArray& message) {
    return message.length() > kFieldsAt && MessageBytes::at(message, kFieldsAt) <= 1;
}

}  // namespace

bool AchievementMessages::onRevTrothy(const base::ByteArray& message) {
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    switch (MessageBytes::at(message, 1)) {
        case kInquiry:
            // The page waits behind the overlay; a reply too short to fill it must still take the overlay down.
            if (reader.available() >= kInquiryMinBytes)
                hooks().receiveInquiryData(reader);
            else
                ui::UILoading::Cancel();
            break;
        case kCompleted:
            onCompleted(reader);
            break;
        case kClaim:
            ui::UILoading::Cancel();
            if (!knownResult(message)) {
                CClientToServer::sendToServer255();
            } else if (MessageBytes::at(message, 2) == 0) {
                MessageBytes::showErrorFrom3(message);
            } else if (reader.available() > 3) {
                ui::UILoading::ShowSimple();
                hooks().receiveGetRewardData(reader);
            } else {
                CClientToServer::sendToServer255();  // paid, but naming no trophy to show
            }
            break;
        case kDailyInit:
            hooks().setDailyMissionInit(reader);
            break;
        case kDailyClaimable:
            hooks().updateDailyMissionFlag(reader);
            break;
        case kDailyClaim:
            ui::UILoading::Cancel();
            if (!knownResult(message))
                CClientToServer::sendToServer255();
            else if (MessageBytes::at(message, 2) == 1)
                hooks().setDailyMissionGetReward(reader);
            else
                MessageBytes::showErrorFrom3(message);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace flow
