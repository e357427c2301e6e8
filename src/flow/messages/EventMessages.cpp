/*
 * Hands the main-214 replies to their hooks through a reader standing behind the main and sub
 * numbers. The two festival kinds pass only when the novice course is finished, while trials and
 * free spins go through regardless. Only the prize reply has its result checked here before it is
 * forwarded.
 */
#include "flow/messages/EventMessages.h"

#include "flow/Hooks.h"
#include "flow/messages/MessageBytes.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/loading/UILoading.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;
constexpr int kPrizeAt = 3;

void onPrize(const base::ByteArray& message, base::ByteArray& reader) {
    // Steps over the result byte, so the hook starts reading at the prize fields.
    reader.setPosition(kPrizeAt);
    ui::UILoading::Cancel();
    // Any nonzero result counts as a prize: [214, 2, 1, ...] is forwarded, while [214, 2, 0] and a
    // bare [214, 2] both fall through to the unlock.
    if (MessageBytes::at(message, 2) != 0) {
        hooks().revGetPrizeData(reader);
        return;
    }
    // The prize request locked the map; a refusal must release it.
    ui::DialogMgr::ScreenUnLock();
}

}  // namespace

bool EventMessages::onFestivalActivities(const base::ByteArray& message) {
    const bool courseFinished = ui::DialogMgr::DoesFinishCourse();
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    switch (MessageBytes::at(message, 1)) {
        case kFestival:
            if (courseFinished) hooks().revActivitesDataAndOpenBanner(reader);
            break;
        case kFestivalPrize:
            if (courseFinished) onPrize(message, reader);
            break;
        case kTrial:
            hooks().revGameExperienceData214_11(reader);
            break;
        case kTrialEnter:
            hooks().revGameExperienceData214_12(reader);
            break;
        case kFreeSpin:
            hooks().revFreeSpinData214_30(reader);
            break;
        case kFreeSpinRespin:
            hooks().revFreeSpinData214_31(reader);
            break;
        case kFreeSpinRefresh:
            hooks().revFreeSpinData214_32(reader);
            break;
        case kFreeSpinEnter:
            hooks().revEnterFreeSpin214_33(reader);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace flow
