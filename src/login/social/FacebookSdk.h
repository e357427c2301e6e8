#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Login {

struct FacebookAccessToken {
    std::string TokenString;
    std::string UserId;
};

struct FacebookLoginResult {
    std::string Error;  // Empty on success.
    bool Cancelled = false;
    std::optional<FacebookAccessToken> AccessToken;
};

struct FacebookResult {
    bool Cancelled = false;
    std::string Error;
    std::string RawResult;
};

/// The social network's SDK as the program uses it. Behind it stands the local test profile of the practice
/// server: it says so, imitates no brand and asks for no real credentials. Engine thread; every answer comes on a
/// later frame.
class FacebookSdk {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity);
    static void ActivateApp();
    static bool IsLoggedIn();
    static std::optional<FacebookAccessToken> CurrentAccessToken();
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(FacebookLoginResult)> done);
    static void LogOut();
    enum class ShareDialogMode { Automatic, Native, Web, Feed };
    static void SetShareDialogMode(ShareDialogMode mode);
    static void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                          const std::string& picture, std::function<void(FacebookResult)> done);
    static void AppRequest(const std::string& message, const std::vector<std::string>& to,
                           const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                           int maxRecipients, const std::string& data, const std::string& title,
                           std::function<void(FacebookResult)> done);

    /// Forgets the state of this run, the window's open question among them (a new client, tests).
    static void reset();
};

}  // namespace Login
