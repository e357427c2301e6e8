/*
 * Keeps accounts, access tokens, remembered keys and social profiles in a SQL store and decides
 * who may sign in. Each way in checks its own secret and then ends in `grant`, which issues a
 * fresh access token and, where asked, a remember key. Secrets are stored as digests or password
 * hashes, so the plain text exists only in the call and its returned value. Registering, binding
 * and social sign-in look up and write within one store transaction. The clock passed to the
 * constructor, in seconds, governs token expiry.
 */
#include "server/accounts/Accounts.h"

#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <chrono>
#include <random>

#include "base/Hex.h"

namespace server::accounts {
namespace {

// `accountFrom` reads these by position, 0 to 4. Queries that append columns find them from 5 on,
// so adding one here shifts the indexes in `signIn` and `playNow` too.
constexpr const char* kAccountColumns = "uid, pid, type, social_id, name";

Account accountFrom(const store::Row& r) {
    Account a;
    a.uid = r.text(0);
    a.pid = r.text(1);
    a.type = static_cast<AccountType>(r.integer(2));
    a.socialId = r.text(3);
    a.name = r.text(4);
    return a;
}

// Runs through all bytes even after a difference, so the time taken does not show how much of a
// secret matched. Only a difference in length returns early, and digests all have 64 characters.
bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Both bounds count bytes and are inclusive.
bool acceptablePassword(std::string_view password) {
    return password.size() >= 6 && password.size() <= 64;
}

}  // namespace

Accounts::Accounts(store::Store& store, WallClock wallClock, int iterations)
    : m_store(store), m_wallClock(std::move(wallClock)), m_iterations(iterations) {
    if (!m_wallClock)
        m_wallClock = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    // Name and social id are UNIQUE but may be NULL, and NULLs do not clash, so many guests can
    // have neither. `player` 0 means that no player is bound yet.
    m_store.ensureSchema(
        "CREATE TABLE IF NOT EXISTS accounts ("
        " uid TEXT PRIMARY KEY, pid TEXT NOT NULL, type INTEGER NOT NULL, name TEXT UNIQUE, salt TEXT, hash TEXT,"
        " social_id TEXT UNIQUE, guest_key TEXT, player INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS access_tokens ("
        " digest TEXT PRIMARY KEY, uid TEXT NOT NULL, expires_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS remembered_logins (digest TEXT PRIMARY KEY, uid TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS social_profiles ("
        " id TEXT PRIMARY KEY, token TEXT NOT NULL, name TEXT NOT NULL);");
}

std::string Accounts::randomHex(int bytes) {
    // One device per thread, so concurrent callers do not share it. The text is twice as long as
    // `bytes`: 24 gives 48 characters.
    static thread_local std::random_device device;  // The system's entropy source.
    std::string raw;
    for (int i = 0; i < bytes; ++i) raw += static_cast<char>(device() & 0xFF);
    return base::toHex(std::span(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()));
}

// Unsalted on purpose of lookup: tokens and remember keys are found by their digest, so the same
// secret must always give the same text. Passwords go through `hashPassword` instead.
std::string Accounts::digest(std::string_view secret) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, secret.size(), reinterpret_cast<const uint8_t*>(secret.data()));
    uint8_t out[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof out, out);
    return base::toHex(std::span<const uint8_t>(out, sizeof out));
}

bool Accounts::validName(std::string_view name) {
    if (name.size() < 3 || name.size() > 24) return false;
    // Explicit ranges keep the locale out of it; a letter outside ASCII fails on its first byte.
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The salt goes in as its hex text, not as decoded bytes. The iteration count is not stored with
// the account, so a hash made with one count does not match under another.
std::string Accounts::hashPassword(std::string_view password, std::string_view salt) const {
    uint8_t out[32];
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const uint8_t*>(password.data()), m_iterations, salt.size(),
                       reinterpret_cast<const uint8_t*>(salt.data()), sizeof out, out);
    return base::toHex(std::span<const uint8_t>(out, sizeof out));
}

Grant Accounts::grant(const Account& account, bool newRememberKey) {
    Grant g;
    g.account = account;
    g.accessToken = randomHex(24);
    const int64_t now = m_wallClock();
    // Clears expired tokens of all accounts, since nothing else here deletes them. The account's
    // other valid tokens stay, so several devices can be signed in at once.
    m_store.execute("DELETE FROM access_tokens WHERE expires_at <= ?", {now});
    // A token granted at 1000 expires at 87400: `checkToken` accepts it at 87399 and refuses it at
    // 87400.
    m_store.execute("INSERT INTO access_tokens (digest, uid, expires_at) VALUES (?, ?, ?)",
                    {digest(g.accessToken), account.uid, now + kAccessTokenSeconds});
    // Otherwise `rememberKey` stays empty: `playNow` fills in the guest key, and after `resume`
    // the device goes on with the key it has.
    if (newRememberKey) {
        g.rememberKey = randomHex(24);
        m_store.execute("INSERT INTO remembered_logins (digest, uid) VALUES (?, ?)",
                        {digest(g.rememberKey), account.uid});
    }
    return g;
}

std::optional<Account> Accounts::find(const std::string& uid) {
    const auto row = m_store.queryOne(std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE uid = ?", {uid});
    if (!row) return std::nullopt;
    return accountFrom(*row);
}

Result<Grant> Accounts::registerMaker(const std::string& name, const std::string& password) {
    if (!validName(name)) return Refusal::BadName;
    if (!acceptablePassword(password)) return Refusal::WeakPassword;
    const std::string salt = randomHex(16);
    // Hashing is slow by design, so it is done before the transaction opens.
    const std::string hash = hashPassword(password, salt);
    // The answer when the lambda returns early; only a completed insert replaces it.
    Result<Grant> result = Refusal::NameTaken;
    m_store.transaction([&] {
        if (m_store.queryOne("SELECT uid FROM accounts WHERE name = ?", {name})) return;
        Account a{.uid = "m" + randomHex(8), .pid = randomHex(4), .type = AccountType::Maker, .name = name};
        // The type is written as a number here and in the other SQL of this file, so it has to
        // stay in step with `AccountType`.
        m_store.execute(
            "INSERT INTO accounts (uid, pid, type, name, salt, hash, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {a.uid, a.pid, int64_t{1}, name, salt, hash, m_wallClock()});
        result = grant(a, true);
    });
    return result;
}

Result<Grant> Accounts::signIn(const std::string& name, const std::string& password) {
    const auto row = m_store.queryOne(
        std::string("SELECT ") + kAccountColumns + ", salt, hash FROM accounts WHERE name = ?", {name});
    // Column 5 is the salt and 6 the hash, after the five account columns.
    if (!row || row->isNull(5)) {
        hashPassword(password, "no such account");  // The same time for a name that does not exist.
        return Refusal::WrongPassword;
    }
    if (!sameText(hashPassword(password, row->text(5)), row->text(6))) return Refusal::WrongPassword;
    return grant(accountFrom(*row), true);
}

Result<Grant> Accounts::playNow(const std::string& guestUid, const std::string& guestKey) {
    if (guestUid.empty()) {
        Account a{.uid = "g" + randomHex(8), .pid = randomHex(4), .type = AccountType::Guest};
        const std::string key = randomHex(24);
        m_store.execute("INSERT INTO accounts (uid, pid, type, guest_key, created_at) VALUES (?, ?, ?, ?, ?)",
                        {a.uid, a.pid, int64_t{3}, digest(key), m_wallClock()});
        // No remembered login is made: a guest's key lives in `guest_key`. `resume` therefore does
        // not know it, and a guest comes back through this method.
        Grant g = grant(a, false);
        g.rememberKey = key;
        return g;
    }
    const auto row = m_store.queryOne(
        std::string("SELECT ") + kAccountColumns + ", guest_key FROM accounts WHERE uid = ?", {guestUid});
    // Binding sets `guest_key` to NULL, so from then on the old guest key is refused here.
    if (!row || row->isNull(5) || !sameText(row->text(5), digest(guestKey))) return Refusal::UnknownAccount;
    Grant g = grant(accountFrom(*row), false);
    // Hands back the caller's own key, since the store has only its digest.
    g.rememberKey = guestKey;
    return g;
}

Result<Grant> Accounts::socialSignIn(const std::string& socialId, const std::string& socialToken) {
    if (!checkSocial(socialId, socialToken)) return Refusal::BadToken;
    Result<Grant> result = Refusal::BadToken;
    m_store.transaction([&] {
        const auto row = m_store.queryOne(
            std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE social_id = ?", {socialId});
        // Also finds accounts that gained this profile through `bindSocial`, so a former guest
        // gets its old uid back.
        if (row) {
            result = grant(accountFrom(*row), true);
            return;
        }
        Account a{.uid = "s" + randomHex(8), .pid = randomHex(4), .type = AccountType::Social, .socialId = socialId};
        // The name stays NULL, which lets `bindMaker` add one later.
        m_store.execute("INSERT INTO accounts (uid, pid, type, social_id, created_at) VALUES (?, ?, ?, ?, ?)",
                        {a.uid, a.pid, int64_t{2}, socialId, m_wallClock()});
        result = grant(a, true);
    });
    return result;
}

Result<Grant> Accounts::resume(const std::string& uid, const std::string& rememberKey) {
    const auto row = m_store.queryOne("SELECT uid FROM remembered_logins WHERE digest = ?", {digest(rememberKey)});
    // The key alone is not enough; it must belong to the uid that came with it.
    if (!row || !sameText(row->text(0), uid)) return Refusal::UnknownAccount;
    const auto account = find(uid);
    if (!account) return Refusal::UnknownAccount;
    // The remembered key stays valid and is not replaced, so repeated resumes add no rows to
    // `remembered_logins`.
    return grant(*account, false);
}

void Accounts::forget(const std::string& uid, const std::string& rememberKey) {
    // Deletes nothing, without a word, unless key and uid match. Access tokens already issued run
    // on until they expire.
    m_store.execute("DELETE FROM remembered_logins WHERE digest = ? AND uid = ?", {digest(rememberKey), uid});
}

Result<Grant> Accounts::bindMaker(const std::string& uid, const std::string& accessToken, const std::string& name,
                                  const std::string& password) {
    if (!checkToken(uid, accessToken)) return Refusal::BadToken;
    if (!validName(name)) return Refusal::BadName;
    if (!acceptablePassword(password)) return Refusal::WeakPassword;
    const std::string salt = randomHex(16);
    const std::string hash = hashPassword(password, salt);
    Result<Grant> result = Refusal::AlreadyBound;
    m_store.transaction([&] {
        if (m_store.queryOne("SELECT uid FROM accounts WHERE name = ?", {name})) {
            result = Refusal::NameTaken;
            return;
        }
        // `name IS NULL` lets an account take a name only once. If it has one, no row changes and
        // `AlreadyBound` stands.
        if (m_store.execute("UPDATE accounts SET type = 1, name = ?, salt = ?, hash = ?, guest_key = NULL"
                            " WHERE uid = ? AND name IS NULL",
                            {name, salt, hash, uid}) != 1)
            return;
        // Reads the account again so that the grant carries the new type and name; the update has
        // just matched this uid, so the row exists. A guest keeps its uid starting with "g", so
        // that letter tells how an account began, not its present type. The new remember key takes
        // the place of the cleared guest key.
        result = grant(*find(uid), true);
    });
    return result;
}

Result<Grant> Accounts::bindSocial(const std::string& uid, const std::string& accessToken, const std::string& socialId,
                                   const std::string& socialToken) {
    if (!checkToken(uid, accessToken) || !checkSocial(socialId, socialToken)) return Refusal::BadToken;
    Result<Grant> result = Refusal::AlreadyBound;
    m_store.transaction([&] {
        // Any owner counts, even this account, so binding the same profile twice gives
        // `AlreadyBound`.
        if (m_store.queryOne("SELECT uid FROM accounts WHERE social_id = ?", {socialId})) return;
        // Name and password hash are left alone: a maker account becomes type 2 but can still sign
        // in by name.
        if (m_store.execute("UPDATE accounts SET type = 2, social_id = ?, guest_key = NULL"
                            " WHERE uid = ? AND social_id IS NULL",
                            {socialId, uid}) != 1)
            return;
        result = grant(*find(uid), true);
    });
    return result;
}

std::optional<Account> Accounts::checkToken(const std::string& uid, const std::string& accessToken) {
    if (uid.empty() || accessToken.empty()) return std::nullopt;
    const auto row =
        m_store.queryOne("SELECT uid, expires_at FROM access_tokens WHERE digest = ?", {digest(accessToken)});
    // Expiry is tested here because an outdated row remains until the next `grant` removes it. A
    // successful check does not use the token up.
    if (!row || !sameText(row->text(0), uid) || row->integer(1) <= m_wallClock()) return std::nullopt;
    return find(uid);
}

SocialProfile Accounts::makeSocialProfile(const std::string& name) {
    // Ids start between 1000000000 and 1899999999, so they pass the picture route's digit check. A
    // taken id moves on to the next free number.
    SocialProfile p{.id = std::to_string(1'000'000'000 + (std::random_device{}() % 900'000'000)),
                    .token = randomHex(24),
                    .name = name};
    while (socialProfile(p.id)) p.id = std::to_string(std::stoll(p.id) + 1);
    // Only the digest is stored, so the returned profile is the one place to get the plain token.
    m_store.execute("INSERT INTO social_profiles (id, token, name) VALUES (?, ?, ?)", {p.id, digest(p.token), name});
    return p;
}

std::optional<SocialProfile> Accounts::checkSocial(const std::string& socialId, const std::string& socialToken) {
    const auto row = m_store.queryOne("SELECT id, token, name FROM social_profiles WHERE id = ?", {socialId});
    if (!row || socialToken.empty() || !sameText(row->text(1), digest(socialToken))) return std::nullopt;
    // The token returned is the caller's, as the column holds its digest.
    return SocialProfile{.id = row->text(0), .token = socialToken, .name = row->text(2)};
}

std::optional<SocialProfile> Accounts::socialProfile(const std::string& socialId) {
    const auto row = m_store.queryOne("SELECT id, name FROM social_profiles WHERE id = ?", {socialId});
    if (!row) return std::nullopt;
    // Needs no token and leaves that field empty, so a result proves only that the profile exists.
    return SocialProfile{.id = row->text(0), .name = row->text(1)};
}

int64_t Accounts::playerOf(const std::string& uid) {
    const auto row = m_store.queryOne("SELECT player FROM accounts WHERE uid = ?", {uid});
    // An unknown uid and an account that has not played both give 0.
    return row ? row->integer(0) : 0;
}

void Accounts::bindPlayer(const std::string& uid, int64_t player) {
    // `player = 0` makes the first binding final: after 7, a call with 9 changes nothing and
    // reports nothing.
    m_store.execute("UPDATE accounts SET player = ? WHERE uid = ? AND player = 0", {player, uid});
}

}  // namespace server::accounts
