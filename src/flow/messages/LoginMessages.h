#pragma once
#include "base/ByteArray.h"

namespace flow {

/// The login replies on the main service: routed to the login folder, which reads them.
struct LoginMessages {
    /// [0, ...]: the guest id and device login, for the login scene's process while it exists.
    static bool onGetInstancePlayerID(const base::ByteArray& message);
    /// [1, 3, ...] is the account binding's result; any other [1, x] the login's.
    static bool onLoginSuccess(const base::ByteArray& message);
};

}  // namespace flow
