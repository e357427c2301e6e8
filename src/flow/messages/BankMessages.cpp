/*
 * Turns the bank replies into hook calls, chosen by the sub number in byte 1. Both transfer
 * replies take the loading overlay down before looking at the result, so a refusal cannot leave it
 * standing; a gift result is passed on whole and unread.
 */
#include "flow/messages/BankMessages.h"

#include "flow/Hooks.h"
#include "flow/messages/MessageBytes.h"
#include "ui/loading/UILoading.h"

namespace flow {

namespace {
constexpr int kOk = 1;
constexpr int kAllowanceAt = 3;
constexpr int kAllowanceBytes = 3;
}  // namespace

bool BankMessages::onRevBank(const base::ByteArray& message) {
    const int sub = MessageBytes::at(message, 1);
    // A reply cut before byte 2 reads as 0, so it takes the refusal path.
    const bool ok = MessageBytes::at(message, 2) == kOk;
    switch (sub) {
        case kDiamondSendResult:
            hooks().revDiamondSendResult(message);
            break;
        case kTransferResult:
            ui::UILoading::Cancel();
            if (ok)
                hooks().sendCoinToDimandOK();
            else
                MessageBytes::showErrorFrom3(message);
            break;
        case kTransferAllowance:
            ui::UILoading::Cancel();
            if (ok) {
                base::ByteArray reader = MessageBytes::readerAt(message, kAllowanceAt);
                hooks().setTransferAllowance(reader.readUInt(kAllowanceBytes));
                hooks().openTransferPage(true);
            } else {
                MessageBytes::showErrorFrom3(message);
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace flow
