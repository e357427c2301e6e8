#pragma once
#include <memory>

#include "server/accounts/Accounts.h"

namespace server::accounts {

/// The account service and the social network's stand-in over http on loopback, for the login window.
///
/// Every call is a POST of form fields (or a JSON object) answered by a JSON object: {"ok": true, "login_type", "uid",
/// "pid", "access_token", "remember_key", "social_id"} or {"ok": false, "error": number} (`Refusal`).
///   /account/register, /account/signin   {"name", "password"}
///   /account/guest                       {"uid", "key"}, both empty for a new guest
///   /account/social                      {"social_id", "social_token"}
///   /account/resume, /account/forget     {"uid", "key"}
///   /account/bind                        {"uid", "access_token"} with {"name", "password"} or
///                                        {"social_id", "social_token"}
///   /social/login                        {"name"}: a local test profile {"ok", "id", "token", "name"}
/// and GET /social/ID/picture?width=N&height=N, the profile's picture as a PNG (ids are digits).
class AccountHost {
public:
    AccountHost(Accounts& accounts, int port = 0);
    ~AccountHost();
    AccountHost(const AccountHost&) = delete;
    AccountHost& operator=(const AccountHost&) = delete;

    int port() const;

    static constexpr size_t kMaxBodyBytes = 4096;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

/// A square PNG picture of `size` pixels: a disc in a colour of the seed on a light ground.
std::string headPicturePng(uint32_t seed, int size);

}  // namespace server::accounts
