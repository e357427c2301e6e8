#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Login {

/// The client of one social-network login.
class IFBLogin {
public:
    virtual ~IFBLogin() = default;
    virtual void LoginSuccess() = 0;
    virtual void LoginFail(const std::string& message) = 0;
};

/// A login client that tells one callback the outcome (the message of a failure is dropped).
class CNormalFBlogin : public IFBLogin {
public:
    explicit CNormalFBlogin(std::function<void(bool)> callback) : m_FBLoginResultCallback(std::move(callback)) {}
    void LoginSuccess() override {
        if (m_FBLoginResultCallback) m_FBLoginResultCallback(true);
    }
    void LoginFail(const std::string&) override {
        if (m_FBLoginResultCallback) m_FBLoginResultCallback(false);
    }

private:
    std::function<void(bool)> m_FBLoginResultCallback;
};

/// Runs the social-network login for a client and keeps the user id and access token of the last successful one
/// for the whole run (a failed login empties both; a logout keeps them). Engine thread.
class FBLoginMgr {
public:
    static FBLoginMgr& _instance();
    static inline const std::vector<std::string> kReadPermissions{"public_profile", "email"};

    static const std::string& m_sAccessToken() { return s_accessToken; }
    static const std::string& m_sUserID() { return s_userId; }

    /// Makes sure the SDK is initialised; a login the SDK still holds becomes known (never one it does not hold).
    void Init();
    void facebookLogin(std::shared_ptr<IFBLogin> client);
    void Logout();

    /// Forgets everything (tests).
    static void reset();

private:
    void loginAnswer(bool ok, const std::string& error, const std::string& token, const std::string& userId);

    static inline std::string s_accessToken;
    static inline std::string s_userId;
    std::shared_ptr<IFBLogin> m_fbClientLogin;
};

/// A piece of social-network work that needs a login.
class IFbActive {
public:
    virtual ~IFbActive() = default;
    virtual void run() = 0;
};

/// Shares a link (the big-win share button).
class ShareData : public IFbActive {
public:
    std::string link, linkName, linkDescription, picture;
    std::function<void(bool, const std::string&)> callback;
    void run() override;
};

/// An invitation to the game.
class AppReqiest : public IFbActive {
public:
    struct JsonResult {
        std::string request;
        std::vector<std::string> to;
    };
    std::string sMessage;
    std::vector<std::string> to;
    std::vector<std::string> filters{"app_non_users"};
    std::vector<std::string> excludeIds;
    int maxRecipients = 0;
    std::string data, title;
    std::function<void(bool, const std::string&)> callback;
    void run() override;
};

/// Runs work items once the SDK is initialised and logged in; items wait in a queue for the login.
class FbFeatures {
public:
    static FbFeatures& getInstance();
    void runWork(std::shared_ptr<IFbActive> work);
    size_t waiting() const { return m_sharedataQueue.size(); }
    static void reset();

private:
    void afterInit();
    void runOldest();
    std::deque<std::shared_ptr<IFbActive>> m_sharedataQueue;
};

}  // namespace Login
