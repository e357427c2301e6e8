#pragma once
#include <string>

namespace app {

/// Connects the login folder's hooks (once) and points the account window at the account service's address and the
/// social heads at their picture endpoint (empty: the account service's).
void connectLogin(const std::string& accountService, const std::string& socialPictures = {});

}  // namespace app
