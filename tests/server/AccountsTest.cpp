/*
 * Tests account registration, sign-in, guest play and binding against a database in memory and a
 * clock that the test sets. Calls return either a grant or a refusal, and two helpers unwrap the
 * expected one and fail the test on the other. A grant carries the account, an access token that
 * expires and a remember key that later signs the device in without a password. The tests follow
 * these from call to call, since binding changes which of them still work.
 */
#include <gtest/gtest.h>

#include "server/accounts/AccountHost.h"
#include "server/accounts/Accounts.h"

using server::accounts::Accounts;
using server::accounts::AccountType;
using server::accounts::Grant;
using server::accounts::Refusal;

namespace {

// The order of members matters: accounts uses the store and reads now through the captured this,
// so both must exist before it. For the same reason a rig has to stay where it was built.
struct AccountsRig {
    int64_t now = 1'000'000;
    server::store::Store store{":memory:"};
    Accounts accounts{store, [this] { return now; }, 10};
};

// ADD_FAILURE does not stop the test, so an empty grant is returned and the checks that follow may
// fail as well.
Grant granted(const server::accounts::Result<Grant>& r) {
    if (const auto* g = std::get_if<Grant>(&r)) return *g;
    ADD_FAILURE() << "refused " << static_cast<int>(std::get<Refusal>(r));
    return {};
}
Refusal refused(const server::accounts::Result<Grant>& r) {
    if (const auto* refusal = std::get_if<Refusal>(&r)) return *refusal;
    ADD_FAILURE() << "granted";
    // Only a filler after the recorded failure; even a check that expects BadName cannot turn the
    // test green again.
    return Refusal::BadName;
}

}  // namespace

TEST(Accounts, MakerAccountsKeepOnlySaltedHashesAndTokensExpire) {
    AccountsRig rig;
    const Grant ann = granted(rig.accounts.registerMaker("ann", "secret-one"));
    EXPECT_EQ(ann.account.type, AccountType::Maker);
    EXPECT_EQ(refused(rig.accounts.registerMaker("ann", "other-pass")), Refusal::NameTaken);
    EXPECT_EQ(refused(rig.accounts.registerMaker("a b", "secret-one")), Refusal::BadName);
    EXPECT_EQ(refused(rig.accounts.registerMaker("bob", "short")), Refusal::WeakPassword);
    EXPECT_EQ(refused(rig.accounts.signIn("ann", "secret-two")), Refusal::WrongPassword);
    // An unknown name gets the same refusal as a wrong password, so the answer does not reveal
    // which names exist.
    EXPECT_EQ(refused(rig.accounts.signIn("nobody", "secret-one")), Refusal::WrongPassword);
    const Grant again = granted(rig.accounts.signIn("ann", "secret-one"));
    EXPECT_EQ(again.account.uid, ann.account.uid);
    EXPECT_NE(again.accessToken, ann.accessToken);

    // Two accounts with one password have different hashes, and no secret is kept as given.
    granted(rig.accounts.registerMaker("bob", "secret-one"));
    const auto hashes = rig.store.query("SELECT hash FROM accounts WHERE name IN ('ann', 'bob')");
    ASSERT_EQ(hashes.size(), 2u);
    EXPECT_NE(hashes[0].text(0), hashes[1].text(0));
    // Searches each column of the three tables for the secrets as substrings, so a secret stored
    // inside a longer text would be found too.
    for (const auto& table : {"accounts", "access_tokens", "remembered_logins"})
        for (const auto& row : rig.store.query(std::string("SELECT * FROM ") + table))
            for (size_t c = 0; c < row.values.size(); ++c)
                for (const std::string& secret : {std::string("secret-one"), ann.accessToken, ann.rememberKey})
                    EXPECT_EQ(row.text(c).find(secret), std::string::npos) << table;

    EXPECT_TRUE(rig.accounts.checkToken(ann.account.uid, ann.accessToken));
    EXPECT_FALSE(rig.accounts.checkToken("someone-else", ann.accessToken));
    EXPECT_FALSE(rig.accounts.checkToken(ann.account.uid, ann.accessToken + "0"));
    // The clock has stood still since the token was issued, so this is exactly its lifetime later:
    // the end itself is already too late.
    rig.now += Accounts::kAccessTokenSeconds;
    EXPECT_FALSE(rig.accounts.checkToken(ann.account.uid, ann.accessToken));

    // A remembered login signs in until the device forgets it.
    EXPECT_EQ(granted(rig.accounts.resume(ann.account.uid, ann.rememberKey)).account.uid, ann.account.uid);
    rig.accounts.forget(ann.account.uid, ann.rememberKey);
    EXPECT_EQ(refused(rig.accounts.resume(ann.account.uid, ann.rememberKey)), Refusal::UnknownAccount);
}

TEST(Accounts, AGuestBindsToANameOrAProfileAndKeepsItsUid) {
    AccountsRig rig;
    // An empty uid and key ask for a new guest; passing both back resumes the same one.
    const Grant guest = granted(rig.accounts.playNow("", ""));
    EXPECT_EQ(guest.account.type, AccountType::Guest);
    EXPECT_EQ(granted(rig.accounts.playNow(guest.account.uid, guest.rememberKey)).account.uid, guest.account.uid);
    EXPECT_EQ(refused(rig.accounts.playNow(guest.account.uid, "wrong")), Refusal::UnknownAccount);

    const Grant bound = granted(rig.accounts.bindMaker(guest.account.uid, guest.accessToken, "cleo", "password1"));
    EXPECT_EQ(bound.account.uid, guest.account.uid);
    EXPECT_EQ(bound.account.type, AccountType::Maker);
    // Binding ends the guest login: the old remember key no longer opens the account through
    // playNow.
    EXPECT_EQ(refused(rig.accounts.playNow(guest.account.uid, guest.rememberKey)), Refusal::UnknownAccount);
    // Uses the token from the binding, so the refusal comes from the account being bound already
    // and not from a stale token.
    EXPECT_EQ(refused(rig.accounts.bindMaker(guest.account.uid, bound.accessToken, "cleo2", "password1")),
              Refusal::AlreadyBound);
    EXPECT_EQ(granted(rig.accounts.signIn("cleo", "password1")).account.uid, guest.account.uid);

    const auto profile = rig.accounts.makeSocialProfile("Tester");
    const Grant other = granted(rig.accounts.playNow("", ""));
    EXPECT_EQ(refused(rig.accounts.bindSocial(other.account.uid, other.accessToken, profile.id, "forged")),
              Refusal::BadToken);
    const Grant social =
        granted(rig.accounts.bindSocial(other.account.uid, other.accessToken, profile.id, profile.token));
    EXPECT_EQ(social.account.uid, other.account.uid);
    EXPECT_EQ(social.account.socialId, profile.id);
    // After binding, the profile alone leads back to the guest's uid, so progress kept under that
    // uid stays reachable.
    EXPECT_EQ(granted(rig.accounts.socialSignIn(profile.id, profile.token)).account.uid, other.account.uid);
    EXPECT_EQ(refused(rig.accounts.socialSignIn(profile.id, "")), Refusal::BadToken);
}

TEST(Accounts, HeadPictureIsAPng) {
    const std::string png = server::accounts::headPicturePng(42, 160);
    // 160 by 160 pixels at four bytes each are 102,400 bytes; a larger file means that the pixel
    // data is not shrunk by compression.
    ASSERT_GT(png.size(), 160u * 160u * 4u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The closing chunk has no data, so its type sits just before the four checksum bytes, eight
    // from the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}
