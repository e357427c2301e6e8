#include "flow/messages/MailMessages.h"

#include "flow/Hooks.h"
#include "flow/messages/MessageBytes.h"
#include "ui/loading/UILoading.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;
}  // namespace

bool MailMessages::onRevMail(const base::ByteArray& message) {
    base::ByteArray reader = MessageBytes::readerAt(message, kFieldsAt);
    switch (MessageBytes::at(message, 1)) {
        case kMailCount:
            hooks().receiveMailCount(reader);
            break;
        case kMailList:
            hooks().receivemMailListData(reader);
            break;
        case kClaim:
            if (MessageBytes::at(message, 2) == 1) {
                hooks().onMailGetReply();
            } else {
                ui::UILoading::Cancel();
                MessageBytes::showErrorFrom3(message);
            }
            break;
        case kPosts:
            hooks().receivePostData(reader);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace flow
