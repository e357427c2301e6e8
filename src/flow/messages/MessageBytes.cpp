/*
 * Shows a refusal's error by handing a fresh reader at byte 3, the number's length and the OK
 * handler to the main service.
 */
#include "flow/messages/MessageBytes.h"

#include "flow/dispatch/MainService.h"

namespace flow {

namespace {
constexpr int kErrorNumberAt = 3;
constexpr int kErrorNumberLength = 3;
}  // namespace

std::string MessageBytes::showErrorFrom3(const base::ByteArray& message, std::function<void()> ok) {
    base::ByteArray reader = readerAt(message, kErrorNumberAt);
    return MainService::ShowErrorMsg(reader, kErrorNumberLength, std::move(ok));
}

}  // namespace flow
