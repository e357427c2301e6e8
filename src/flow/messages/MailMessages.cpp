/*
 * Routes the mailbox replies by sub number. Count, list and posts go to their hooks from byte 2
 * on, while a claim is judged here by its result byte, which decides between the hook, an error
 * box and asking for the counts again.
 */
#include "flow/messages/MailMessages.h"

#include "flow/Hooks.h"
#include "flow/dispatch/CClientToServer.h"
#include "flow/messages/MessageBytes.h"
#include "ui/loading/UILoading.h"

namespace flow {

namespace {
constexpr int kFieldsAt = 2;
constexpr int kResultAt = 2;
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
        case kClaim: {
            // The -1 keeps a cut-off [252, 5] apart from the refusal [252, 5, 0]; MessageBytes::at
            // alone would give 0 for both.
            const int result = message.length() > kResultAt ? MessageBytes::at(message, kResultAt) : -1;
            if (result == 1) {
                hooks().onMailGetReply();
                break;
            }
            ui::UILoading::Cancel();
            if (result == 0) {
                MessageBytes::showErrorFrom3(message);
                break;
            }
            // A result cut off or of no known value: the claim may have been credited, so the counts are asked again.
            CClientToServer::sendToServer255();
            break;
        }
        case kPosts:
            hooks().receivePostData(reader);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace flow
