/*
 * Runs Facebook logins, shares and invitations through `FacebookSdk`, initialising it and asking
 * for a login where needed. `facebookLogin` stores its client, and `loginAnswer` updates the
 * shared id and token before telling that client. `FbFeatures` queues work that has to wait for a
 * login and takes it from the front afterwards.
 */
#include "login/social/FBLoginMgr.h"

#include "base/Log.h"
#include "login/social/FacebookSdk.h"

namespace Login {

FBLoginMgr& FBLoginMgr::_instance() {
    static FBLoginMgr* manager = new FBLoginMgr;
    return *manager;
}

// Clears the state but keeps the manager object, so references to it stay valid.
void FBLoginMgr::reset() {
    s_accessToken.clear();
    s_userId.clear();
    _instance().m_fbClientLogin.reset();
}

void FBLoginMgr::Init() {
    if (FacebookSdk::IsInitialized()) return;
    FacebookSdk::Init(
        [] {
            // Only a login the SDK holds: with none, the id and token stay empty.
            const auto token = FacebookSdk::IsLoggedIn() ? FacebookSdk::CurrentAccessToken() : std::nullopt;
            if (!token) return;
            // Only empty values are filled, so what a login stored while the initialisation was
            // running is not overwritten.
            if (s_accessToken.empty()) s_accessToken = token->TokenString;
            if (s_userId.empty()) s_userId = token->UserId;
        },
        [](bool) {});
}

void FBLoginMgr::facebookLogin(std::shared_ptr<IFBLogin> client) {
    // There is one client slot: a second call before the first answer replaces the client, and
    // answers go to the newer one.
    m_fbClientLogin = std::move(client);
    auto afterInit = [] {
        FBLoginMgr& self = _instance();
        // A login still held is answered without a dialog, so the client may be called before
        // `facebookLogin` returns.
        if (FacebookSdk::IsLoggedIn()) {
            const auto token = FacebookSdk::CurrentAccessToken();
            return self.loginAnswer(true, {}, token->TokenString, token->UserId);
        }
        FacebookSdk::LogInWithReadPermissions(kReadPermissions, [](FacebookLoginResult result) {
            // The missing error text alone is not enough: an answer without a token, or with no
            // login held, is a failure too.
            const bool ok = result.Error.empty() && FacebookSdk::IsLoggedIn() && result.AccessToken;
            _instance().loginAnswer(ok, result.Error, ok ? result.AccessToken->TokenString : std::string(),
                                    ok ? result.AccessToken->UserId : std::string());
        });
    };
    if (FacebookSdk::IsInitialized()) return afterInit();
    FacebookSdk::Init(
        [afterInit] {
            if (FacebookSdk::IsInitialized()) FacebookSdk::ActivateApp();
            afterInit();
        },
        [](bool) {});
}

void FBLoginMgr::loginAnswer(bool ok, const std::string& error, const std::string& token, const std::string& userId) {
    // The local copy keeps the client alive while it runs, even if its callback starts another
    // login that replaces `m_fbClientLogin`.
    const std::shared_ptr<IFBLogin> client = m_fbClientLogin;
    if (!ok) {
        s_accessToken.clear();
        s_userId.clear();
        if (client) client->LoginFail("FB LoginFail " + error);
        return;
    }
    // Stored before the client is told, because `CDravikSDKMgr` reads both from within that
    // callback.
    s_accessToken = token;
    s_userId = userId;
    if (client) client->LoginSuccess();
}

void FBLoginMgr::Logout() {
    if (FacebookSdk::IsLoggedIn()) FacebookSdk::LogOut();
}

void ShareData::run() {
    FacebookSdk::SetShareDialogMode(FacebookSdk::ShareDialogMode::Feed);
    // The answer holds its own copy of the callback, so the work item need not live until it
    // comes.
    auto done = callback;
    FacebookSdk::ShareLink(link, linkName, linkDescription, picture, [done](FacebookResult result) {
        if (!done) return;
        // Cancellation is tested first, since a cancelled share with an empty error would
        // otherwise pass as a success.
        if (result.Cancelled) return done(false, "Cancelled");
        if (result.Error.empty()) return done(true, result.RawResult);
        done(false, result.Error);
    });
}

void AppReqiest::run() {
    auto done = callback;
    FacebookSdk::AppRequest(sMessage, to, filters, excludeIds, maxRecipients, data, title,
                            [done](FacebookResult result) {
                                if (!done) return;
                                // A cancelled invitation gives false with empty text, unlike a
                                // share, which gives "Cancelled".
                                if (result.Cancelled) return done(false, {});
                                if (result.Error.empty()) return done(true, result.RawResult);
                                done(false, result.Error);
                            });
}

FbFeatures& FbFeatures::getInstance() {
    static FbFeatures* features = new FbFeatures;
    return *features;
}

void FbFeatures::reset() {
    getInstance().m_sharedataQueue.clear();
}

void FbFeatures::runWork(std::shared_ptr<IFbActive> work) {
    if (!work) return;
    if (FacebookSdk::IsInitialized() && FacebookSdk::IsLoggedIn()) return work->run();
    // Queued before the initialisation or login starts, because their callbacks take the item from
    // the queue.
    m_sharedataQueue.push_back(std::move(work));
    if (!FacebookSdk::IsInitialized()) {
        FacebookSdk::Init([] { getInstance().afterInit(); }, [](bool) {});
        return;
    }
    afterInit();
}

void FbFeatures::afterInit() {
    if (FacebookSdk::IsLoggedIn()) return runOldest();
    FacebookSdk::LogInWithReadPermissions(FBLoginMgr::kReadPermissions, [](FacebookLoginResult result) {
        FbFeatures& self = getInstance();
        if (result.Error.empty() && FacebookSdk::IsLoggedIn()) return self.runOldest();
        self.m_sharedataQueue.clear();  // A failed login drops every waiting item, unanswered.
    });
}

void FbFeatures::runOldest() {
    if (m_sharedataQueue.empty()) return;
    auto work = m_sharedataQueue.front();
    // One item is taken per call. It leaves the queue before `runWork`, which queues it again at
    // the back if the login is gone by then.
    m_sharedataQueue.pop_front();
    runWork(std::move(work));
}

}  // namespace Login
