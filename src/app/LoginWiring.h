#pragma once
#include <string>

namespace app {

/// Connects the login folder's hooks (once) and points the account window at the account service's address.
void connectLogin(const std::string& accountService);

}  // namespace app
