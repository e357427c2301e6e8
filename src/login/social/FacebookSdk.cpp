/*
 * Stands in for a social network's SDK with a local test profile: questions go to the player
 * through SocialWindow, and the account service turns a confirmed sign-in into an id and token.
 * One lazily loaded state holds that token, and the login file mirrors it so that the next run
 * starts signed in. Sharing and app requests send nothing; their results are made here once the
 * player confirms. Permissions, picture, recipients and the like are ignored.
 */
#include "login/social/FacebookSdk.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "core/protect/ProtectedFile.h"
#include "core/settings/CSysSettingsMgr.h"
#include "login/social/SocialWindow.h"
#include "login/window/AccountService.h"

namespace Login {
namespace {

// The test profile's login, kept on the device like a real network's SDK keeps its own, so that a social account
// signs in again by itself at the next launch.
constexpr const char* kLoginFile = "socialLogin.txt";

std::filesystem::path loginFile() {
    return core::CSysSettingsMgr::clientFolder() / kLoginFile;
}

struct Sdk {
    bool initialized = false;
    bool loaded = false;
    std::optional<FacebookAccessToken> token;
};

// Reads the login file on first access only. Text that is not JSON parses to a value that is no
// object, without an exception, and so leaves no token; an id without a token, or the reverse,
// counts as signed out too.
Sdk& sdk() {
    static Sdk s;
    if (!s.loaded) {
        s.loaded = true;
        const auto saved = nlohmann::json::parse(core::readProtectedFile(loginFile()), nullptr, false);
        if (saved.is_object() && saved.value("id", "") != "" && saved.value("token", "") != "")
            s.token = FacebookAccessToken{.TokenString = saved.value("token", ""), .UserId = saved.value("id", "")};
    }
    return s;
}

// An empty token removes the file, and a failed removal is ignored. A failed write is only logged:
// the new login still holds for this run.
void keep(const std::optional<FacebookAccessToken>& token) {
    sdk().token = token;
    std::error_code ignored;
    if (!token) return void(std::filesystem::remove(loginFile(), ignored));
    std::string error;
    const nlohmann::json saved = {{"id", token->UserId}, {"token", token->TokenString}};
    if (!core::writeProtectedFile(loginFile(), saved.dump(), error))
        base::log::warn("social network: the login could not be kept: {}", error);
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
        // The window stays on its working page, where the click put it, until this reply comes.
        AccountService::post("/social/login", {{"name", name}}, [done](const nlohmann::json& answer) {
            SocialWindow::hide();
            if (!answer.value("ok", false)) return done({.Error = "the test profile could not be made"});
            FacebookAccessToken token{.TokenString = answer.value("token", ""), .UserId = answer.value("id", "")};
            // Stored before the caller hears of it, so that CurrentAccessToken already gives the
            // new token inside done.
            keep(token);
            done({.Error = {}, .Cancelled = false, .AccessToken = token});
        });
    });
}

void FacebookSdk::LogOut() {
    keep(std::nullopt);
}

void FacebookSdk::SetShareDialogMode(ShareDialogMode) {}

void FacebookSdk::ShareLink(const std::string& link, const std::string& title, const std::string&, const std::string&,
                            std::function<void(FacebookResult)> done) {
    SocialWindow::ask(
        SocialWindow::Page::Share,
        [done, link](bool confirmed, const std::string&) {
            // Hidden first: done may ask the next question, and hiding after it would close that
            // page.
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

// The loaded flag falls with the rest, so the next access reads the file again and a kept login
// survives; Init has to be called anew.
void FacebookSdk::reset() {
    sdk() = {};
    SocialWindow::reset();
}

}  // namespace Login
