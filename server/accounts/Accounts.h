#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "server/store/Store.h"

namespace server::accounts {

/// The ways into an account; the numbers are the login types on the wire.
enum class AccountType { Maker = 1, Social = 2, Guest = 3 };

struct Account {
    std::string uid;  // Stable for the account's life, whatever it is bound to later.
    std::string pid;
    AccountType type = AccountType::Guest;
    std::string socialId;  // The social profile bound to the account, when there is one.
    std::string name;      // The maker account's sign-in name, when there is one.
};

/// What a sign-in hands out: the account, a short-lived access token for the game's login, and a long-lived key that
/// lets the device sign in again without input (a guest's key is the guest itself).
struct Grant {
    Account account;
    std::string accessToken;
    std::string rememberKey;
};

/// Why a call was refused. The numbers are what the account window shows.
enum class Refusal {
    BadName = 1,       // A sign-in name of 3 to 24 letters, digits, '.', '_' or '-'.
    WeakPassword = 2,  // At least 6 characters, at most 64 bytes.
    NameTaken = 3,
    WrongPassword = 4,   // Also for a name that does not exist: the two are not told apart.
    UnknownAccount = 5,  // A remembered key or guest key that is not (or no longer) valid.
    BadToken = 6,        // An access token or social token that does not match.
    AlreadyBound = 7,    // The account, name or social profile belongs elsewhere already.
};

template <class T>
using Result = std::variant<T, Refusal>;

/// The social network's local test profile: an id and a token the stand-in issues, checked by `Accounts`.
struct SocialProfile {
    std::string id;
    std::string token;
    std::string name;
};

/// The account service behind the login window and the social-network stand-in: maker accounts with salted password
/// hashes, guests, social profiles, access tokens. Secrets (passwords, tokens, keys) are kept only as hashes and
/// never logged. Safe from any thread.
class Accounts {
public:
    using WallClock = std::function<int64_t()>;
    /// `iterations` of the password hash; tests may lower it.
    explicit Accounts(store::Store& store, WallClock wallClock = {}, int iterations = kDefaultIterations);

    static constexpr int kDefaultIterations = 60'000;
    static constexpr int64_t kAccessTokenSeconds = 24 * 3600;

    Result<Grant> registerMaker(const std::string& name, const std::string& password);
    Result<Grant> signIn(const std::string& name, const std::string& password);
    /// A guest: a new one when `guestUid` is empty, else the one whose key is `guestKey`. The grant's remember key is
    /// the guest key.
    Result<Grant> playNow(const std::string& guestUid, const std::string& guestKey);
    /// Signs in with a social profile; makes its account on the first time.
    Result<Grant> socialSignIn(const std::string& socialId, const std::string& socialToken);
    /// Signs in again with a remembered key.
    Result<Grant> resume(const std::string& uid, const std::string& rememberKey);
    /// Forgets a remembered key (the device logs out).
    void forget(const std::string& uid, const std::string& rememberKey);

    /// Binds the signed-in account to a new maker name, or to a social profile: the uid stays, the type changes.
    Result<Grant> bindMaker(const std::string& uid, const std::string& accessToken, const std::string& name,
                            const std::string& password);
    Result<Grant> bindSocial(const std::string& uid, const std::string& accessToken, const std::string& socialId,
                             const std::string& socialToken);

    /// The account whose access token this is, when it is valid.
    std::optional<Account> checkToken(const std::string& uid, const std::string& accessToken);
    std::optional<Account> find(const std::string& uid);

    /// The social network's stand-in: a local test profile of that display name (a new one each call).
    SocialProfile makeSocialProfile(const std::string& name);
    std::optional<SocialProfile> checkSocial(const std::string& socialId, const std::string& socialToken);
    std::optional<SocialProfile> socialProfile(const std::string& socialId);

    /// The game player an account plays as, 0 when it has not played yet; `bindPlayer` sets it once.
    int64_t playerOf(const std::string& uid);
    void bindPlayer(const std::string& uid, int64_t player);

    /// A random text of `bytes` random bytes in hex.
    static std::string randomHex(int bytes);
    /// SHA-256 in hex: how tokens and keys are kept.
    static std::string digest(std::string_view secret);
    static bool validName(std::string_view name);

private:
    Grant grant(const Account& account, bool newRememberKey);
    std::string hashPassword(std::string_view password, std::string_view salt) const;

    store::Store& m_store;
    WallClock m_wallClock;
    int m_iterations;
};

}  // namespace server::accounts
