/*
 * Passes login replies to hooks and returns their answers; a lone [1], having no second byte to
 * test, goes to the login's hook.
 */
#include "flow/messages/LoginMessages.h"

#include "flow/Hooks.h"

namespace flow {

namespace {
constexpr int kAccountBinding = 3;
}  // namespace

bool LoginMessages::onGetInstancePlayerID(const base::ByteArray& message) {
    return hooks().onGetInstancePlayerID(message);
}

bool LoginMessages::onLoginSuccess(const base::ByteArray& message) {
    if (message.length() > 1 && message[1] == kAccountBinding) return hooks().onAccountBinding(message);
    return hooks().onLoginSuccess(message);
}

}  // namespace flow
