#include "login/social/FacebookSdk.h"

#include "base/Log.h"
#include "login/social/SocialWindow.h"
#include "login/window/AccountService.h"

namespace Login {
namespace {

struct Sdk {
    bool initialized = false;
    std::optional<FacebookAccessToken> token;
};
Sdk& sdk() {
    static Sdk s;
    return s;
}

}  // namespace

bool FacebookSdk::IsInitialized() {
    return sdk().initialized;
}

void FacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    sdk().initialized = true;
    if (onInitComplete) onInitComplete();
}

void FacebookSdk::ActivateApp() {}

bool FacebookSdk::IsLoggedIn() {
    return sdk().token.has_value();
}

std::optional<FacebookAccessToken> FacebookSdk::CurrentAccessToken() {
    return sdk().token;
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>&,
                                           std::function<void(FacebookLoginResult)> done) {
    SocialWindow::ask(SocialWindow::Page::SignIn, [done](bool confirmed, const std::string& name) {
        if (!confirmed) {
            SocialWindow::hide();
            return done({.Error = "cancelled", .Cancelled = true, .AccessToken = std::nullopt});
        }
        AccountService::post("/social/login", {{"name", name}}, [done](const nlohmann::json& answer) {
            SocialWindow::hide();
            if (!answer.value("ok", false)) return done({.Error = "the test profile could not be made"});
            FacebookAccessToken token{.TokenString = answer.value("token", ""), .UserId = answer.value("id", "")};
            sdk().token = token;
            done({.Error = {}, .Cancelled = false, .AccessToken = token});
        });
    });
}

void FacebookSdk::LogOut() {
    sdk().token.reset();
}

void FacebookSdk::SetShareDialogMode(ShareDialogMode) {}

void FacebookSdk::ShareLink(const std::string& link, const std::string& title, const std::string&, const std::string&,
                            std::function<void(FacebookResult)> done) {
    SocialWindow::ask(
        SocialWindow::Page::Share,
        [done, link](bool confirmed, const std::string&) {
            SocialWindow::hide();
            if (!confirmed) return done({.Cancelled = true});
            done({.Cancelled = false, .Error = {}, .RawResult = nlohmann::json{{"link", link}}.dump()});
        },
        title.empty() ? link : title);
}

void FacebookSdk::AppRequest(const std::string& message, const std::vector<std::string>&,
                             const std::vector<std::string>&, const std::vector<std::string>&, int, const std::string&,
                             const std::string&, std::function<void(FacebookResult)> done) {
    SocialWindow::ask(
        SocialWindow::Page::Share,
        [done](bool confirmed, const std::string&) {
            SocialWindow::hide();
            if (!confirmed) return done({.Cancelled = true});
            done({.Cancelled = false, .Error = {}, .RawResult = R"({"request":"local","to":[]})"});
        },
        message);
}

void FacebookSdk::reset() {
    sdk() = {};
}

}  // namespace Login
