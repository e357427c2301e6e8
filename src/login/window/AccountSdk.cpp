/*
 * Drives the account window as a set of pages: calls from the program arrive in onCall, clicks in
 * the control methods, and both choose a page and may post a request to the account service.
 * Replies end in granted, which routes a refusal back to a page, or in complete, which stores the
 * account and answers the program. Requests that lead to a login capture the window serial, and a
 * reply for an older window is dropped. The remembered login and the device's guest are separate
 * records, each mirrored in a protected file. Type 3 means guest throughout.
 */
#include "login/window/AccountSdk.h"

#include <filesystem>

#include "assets/files/DiskWriter.h"
#include "base/Log.h"
#include "base/NumberParse.h"
#include "core/protect/ProtectedFile.h"
#include "core/settings/CSysSettingsMgr.h"
#include "login/sdk/DravikNative.h"
#include "login/social/FacebookSdk.h"
#include "login/window/AccountService.h"
#include "login/window/AccountWindow.h"
#include "ui/imagefx/OpenLink.h"

namespace Login {
namespace {

using nlohmann::json;

// The SDK's own files in the client folder, protected like the device file.
constexpr const char* kRememberedFile = "dravikLogin.txt";
constexpr const char* kGuestFile = "dravikGuest.txt";

// A whole number is turned into its digits, so an id sent as 42 or as "42" reads the same; a
// missing key or another kind of value gives an empty text.
std::string text(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    return {};
}

// Accepts 7 and "7" alike; a missing key or a text that does not parse gives 0.
int number(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_number_integer()) return it->get<int>();
    return base::parseInt32(text(object, key)).value_or(0);
}

std::filesystem::path fileOf(const char* name) {
    return core::CSysSettingsMgr::clientFolder() / name;
}

// Written (or, for an empty text, removed) on the disk writer's thread in the order asked: a write flushed to the
// disk can hold the frame that answers the login for a tenth of a second and more.
void keepFile(const char* name, std::string text, const char* failure) {
    // The path is worked out here, on the calling thread. The failure text is captured as a bare
    // pointer, so it has to be a literal or something else that outlives the job. The name passed
    // at the end is the one loadFiles flushes by.
    assets::DiskWriter::run(
        [file = fileOf(name), text = std::move(text), failure] {
            std::string error;
            if (text.empty()) {
                std::error_code ignored;
                std::filesystem::remove(file, ignored);
            } else if (!core::writeProtectedFile(file, text, error)) {
                base::log::warn("account window: {}: {}", failure, error);
            }
            return error;
        },
        name);
}

}  // namespace

AccountSdk& AccountSdk::instance() {
    static AccountSdk* sdk = new AccountSdk;  // Never destroyed: callbacks in flight may outlive statics.
    return *sdk;
}

void AccountSdk::install() {
    instance().reset();  // A new client starts with the files of its own home, and so does its social network.
    FacebookSdk::reset();
    DravikNative::install(
        [](const std::string& method, const std::string& argument) { instance().onCall(method, argument); });
}

void AccountSdk::reset() {
    AccountWindow::forgetLoad();
    m_lifetime.renew();
    *this = AccountSdk();
}

void AccountSdk::setView(AccountWindow* view) {
    m_view = view;
    refresh();
}

void AccountSdk::refresh() {
    if (m_view) m_view->showPage(m_page);
}

void AccountSdk::show(Page page) {
    m_page = page;
    // A refusal survives only a move to these three pages; moving to Working, as a new login
    // request does, clears the last one. Callers therefore set it just before showing the page.
    if (page != Page::SignIn && page != Page::Choose && page != Page::Settings) m_refusal = 0;
    if (page != Page::Hidden && !m_view) AccountWindow::open();  // Shows the page once it has loaded.
    refresh();
}

void AccountSdk::loadFiles() {
    if (m_filesLoaded) return;
    m_filesLoaded = true;
    for (auto [file, into] : {std::pair{kRememberedFile, &m_remembered}, std::pair{kGuestFile, &m_guest}}) {
        assets::DiskWriter::flush(file);  // as last written
        const json saved = json::parse(core::readProtectedFile(fileOf(file)), nullptr, false);
        if (!saved.is_object()) continue;
        into->type = number(saved, "type");
        into->uid = text(saved, "uid");
        into->key = text(saved, "key");
        into->name = text(saved, "name");
        into->socialId = text(saved, "social_id");
    }
}

void AccountSdk::saveRemembered() {
    const json saved = {{"type", m_remembered.type},
                        {"uid", m_remembered.uid},
                        {"key", m_remembered.key},
                        {"name", m_remembered.name},
                        {"social_id", m_remembered.socialId}};
    keepFile(kRememberedFile, saved.dump(), "the login could not be remembered");
}

// An empty uid empties the record and, by way of the empty text, has keepFile remove the file.
void AccountSdk::saveGuest(const std::string& uid, const std::string& key) {
    m_guest = {.type = 3, .uid = uid, .key = key, .name = {}, .socialId = {}};
    keepFile(kGuestFile, uid.empty() ? std::string() : json{{"type", 3}, {"uid", uid}, {"key", key}}.dump(),
             "the guest could not be kept");
}

void AccountSdk::forgetRemembered() {
    // Sent before the record is cleared, as the request needs its uid and key. A guest is left
    // out: its own record in m_guest stays, and playNow can still come back with it.
    if (!m_remembered.uid.empty() && m_remembered.type != 3)
        AccountService::post("/account/forget", {{"uid", m_remembered.uid}, {"key", m_remembered.key}},
                             [](const json&) {});
    m_remembered = {};
    keepFile(kRememberedFile, {}, "the login could not be forgotten");  // after a write still on its way
}

std::string AccountSdk::accountLabel() const {
    if (m_remembered.type == 3 || m_remembered.name.empty()) return m_remembered.type == 3 ? "Guest" : "";
    return m_remembered.name;
}

bool AccountSdk::currentIsGuest() const {
    return m_current.type == 3 || (m_current.uid.empty() && m_remembered.type == 3);
}

void AccountSdk::onCall(const std::string& method, const std::string& argument) {
    loadFiles();
    if (method == "Init") {
        const json settings = json::parse(argument, nullptr, false);
        // Text that is not an object keeps the default of 15, whose bits 1, 2 and 8 switch on all
        // three ways in. A value of 9 would offer the maker's login and play now, but not
        // Facebook.
        if (settings.is_object()) m_enableLoginType = number(settings, "enableLoginType");
        DravikNative::answer("OnInitComplete", "");
    } else if (method == "Login" || method == "AccountSettings") {
        // From here on replies to requests of the previous window no longer match, and clearing
        // the Facebook flag below makes a late FacebookUserInfo be ignored.
        ++m_windowSerial;
        m_windowOpen = true;
        m_settings = method == "AccountSettings";
        m_awaitingFacebook = false;
        m_purpose = Purpose::Login;
        m_refusal = 0;
        if (m_settings) {
            show(Page::Settings);
        } else {
            show(hasRemembered() ? Page::Remembered : Page::Choose);
        }
    } else if (method == "Logout") {
        forgetRemembered();
        m_current = {};
    } else if (method == "CustomerService") {
        show(Page::Service);
    } else if (method == "FacebookUserInfo") {
        if (!m_awaitingFacebook) return;
        m_awaitingFacebook = false;
        const json info = json::parse(argument, nullptr, false);
        const std::string id = info.is_object() ? text(info, "fbUserId") : std::string();
        const std::string token = info.is_object() ? text(info, "fbAccessToken") : std::string();
        show(Page::Working);
        const uint64_t serial = m_windowSerial;
        // The empty name tells granted that nothing was typed, so a refusal does not lead to the
        // sign-in page.
        auto done = [this, serial](const json& answer) {
            if (serial == m_windowSerial) granted(answer, "");
        };
        if (m_bindingFacebook) {
            AccountService::post(
                "/account/bind",
                {{"uid", m_current.uid}, {"access_token", m_current.token}, {"social_id", id}, {"social_token", token}},
                done);
        } else {
            AccountService::post("/account/social", {{"social_id", id}, {"social_token", token}}, done);
        }
    } else if (method == "GetUserInfo") {
        // answerLogin stays silent unless a window is waiting, so the flag is raised for this one
        // reply.
        m_windowOpen = true;
        answerLogin({{"login_type", m_current.type},
                     {"uid", m_current.uid},
                     {"pid", m_current.pid},
                     {"access_token", m_current.token}});
    } else if (method == "OpenWebView") {
        const json request = json::parse(argument, nullptr, false);
        if (request.is_object()) ui::OpenLink::openURL(text(request, "URL"));
    } else if (method == "CloseSdkPage") {
        show(Page::Hidden);
    } else if (method != "GoogleUserInfo") {
        base::log::warn("account window: unknown call {}", method);
    }
}

void AccountSdk::chooseSignIn() {
    m_purpose = Purpose::Login;
    m_refusal = 0;
    show(Page::SignIn);
}

void AccountSdk::signIn(const std::string& name, const std::string& password) {
    const uint64_t serial = m_windowSerial;
    auto done = [this, serial, name](const json& answer) {
        if (serial == m_windowSerial) granted(answer, name);
    };
    show(Page::Working);
    if (m_purpose == Purpose::Bind) {
        AccountService::post(
            "/account/bind",
            {{"uid", m_current.uid}, {"access_token", m_current.token}, {"name", name}, {"password", password}}, done);
        return;
    }
    AccountService::post("/account/signin", {{"name", name}, {"password", password}}, done);
}

void AccountSdk::registerAccount(const std::string& name, const std::string& password) {
    // Binding has one request for both buttons: signIn sends the name and password with the
    // current account's uid and token.
    if (m_purpose == Purpose::Bind) return signIn(name, password);
    const uint64_t serial = m_windowSerial;
    show(Page::Working);
    AccountService::post("/account/register", {{"name", name}, {"password", password}},
                         [this, serial, name](const json& answer) {
                             if (serial == m_windowSerial) granted(answer, name);
                         });
}

void AccountSdk::facebook() {
    // Raised before the program is told, because onCall ignores a FacebookUserInfo that is not
    // awaited.
    m_awaitingFacebook = true;
    m_bindingFacebook = false;
    show(Page::Hidden);  // The program's own Facebook step follows; if it fails, nothing more is said here.
    DravikNative::answer("OnFbLogin", "");
}

void AccountSdk::bindFacebook() {
    m_purpose = Purpose::Bind;  // A refusal returns to the settings page.
    m_awaitingFacebook = true;
    m_bindingFacebook = true;
    show(Page::Hidden);
    DravikNative::answer("OnFbLogin", "");
}

void AccountSdk::playNow() {
    const uint64_t serial = m_windowSerial;
    show(Page::Working);
    const Remembered guest = m_guest;
    AccountService::post("/account/guest", {{"uid", guest.uid}, {"key", guest.key}},
                         [this, serial, guest](const json& answer) {
                             if (serial != m_windowSerial) return;
                             // A guest that the service no longer knows is replaced by a new one.
                             if (!answer.value("ok", false) && !guest.uid.empty() &&
                                 number(answer, "error") != AccountService::kUnreachable) {
                                 // With the record emptied, the second try sends an empty uid, so
                                 // a refusal of it goes on to granted and cannot loop. An
                                 // unreachable service does not get here, which keeps the guest
                                 // through an outage.
                                 saveGuest({}, {});
                                 return playNow();
                             }
                             granted(answer, "");
                         });
}

void AccountSdk::quit() {
    show(Page::Hidden);
    answerLogin(json::object());  // No type: the program quits.
}

void AccountSdk::back() {
    m_refusal = 0;
    // The page is chosen by the purpose, so the purpose is reset only afterwards.
    show(m_purpose == Purpose::Bind ? Page::Settings : Page::Choose);
    m_purpose = Purpose::Login;
}

void AccountSdk::switchAccount() {
    m_purpose = Purpose::Login;
    m_refusal = 0;
    // Leaving the remembered page is enough to stop the automatic login, since rememberedTimeUp
    // checks the page; the remembered record itself stays.
    show(Page::Choose);
}

void AccountSdk::bindMaker() {
    m_purpose = Purpose::Bind;
    m_refusal = 0;
    show(Page::SignIn);
}

void AccountSdk::closeSettings() {
    show(Page::Hidden);
    answerLogin({{"login_type", m_current.type},
                 {"uid", m_current.uid},
                 {"pid", m_current.pid},
                 {"access_token", m_current.token}});
}

void AccountSdk::closeService() {
    // Goes back to the window that still waits: settings or the full choice, the latter even if
    // the remembered page was open before. During a Facebook step, or with no window waiting,
    // nothing is shown.
    show(m_windowOpen && !m_awaitingFacebook ? (m_settings ? Page::Settings : Page::Choose) : Page::Hidden);
}

void AccountSdk::rememberedTimeUp() {
    if (m_page != Page::Remembered) return;
    const uint64_t serial = m_windowSerial;
    const Remembered remembered = m_remembered;
    show(Page::Working);
    auto done = [this, serial, remembered](const json& answer) {
        if (serial != m_windowSerial) return;
        if (!answer.value("ok", false)) {
            // Only a real refusal drops the record; when the service is merely unreachable it
            // stays for the next Login.
            if (number(answer, "error") != AccountService::kUnreachable) forgetRemembered();
            m_refusal = number(answer, "error");
            show(Page::Choose);
            return;
        }
        complete(answer, remembered.name);
    };
    if (remembered.type == 3) {
        AccountService::post("/account/guest", {{"uid", remembered.uid}, {"key", remembered.key}}, done);
    } else {
        AccountService::post("/account/resume", {{"uid", remembered.uid}, {"key", remembered.key}}, done);
    }
}

void AccountSdk::granted(const json& answer, const std::string& name) {
    if (answer.value("ok", false)) return complete(answer, name);
    // Where a refusal leads depends on the name. With one typed it is the sign-in page, and
    // m_purpose is kept, so a refused bind that is retried there is still a bind. Without one, a
    // refused Facebook bind returns to the settings, and a Facebook or guest login to the full
    // choice.
    m_refusal = number(answer, "error");
    if (m_purpose == Purpose::Bind && m_page == Page::Working && name.empty()) {
        show(Page::Settings);
    } else if (!name.empty()) {
        show(Page::SignIn);
    } else {
        show(m_settings && m_purpose == Purpose::Bind ? Page::Settings : Page::Choose);
    }
}

void AccountSdk::complete(const json& grant, const std::string& name) {
    m_current = {.type = number(grant, "login_type"),
                 .uid = text(grant, "uid"),
                 .pid = text(grant, "pid"),
                 .token = text(grant, "access_token")};
    const std::string key = text(grant, "remember_key");
    // A guest's key is kept here and, if not empty, below as the remembered login too, so
    // forgetting the latter does not lose the guest.
    if (m_current.type == 3) {
        saveGuest(m_current.uid, key);
    } else if (m_current.uid == m_guest.uid) {
        saveGuest({}, {});  // The guest is bound now: it is the account from here on.
    }
    if (!key.empty()) {
        m_remembered = {.type = m_current.type,
                        .uid = m_current.uid,
                        .key = key,
                        .name = name.empty() && m_remembered.uid == m_current.uid ? m_remembered.name : name,
                        .socialId = text(grant, "social_id")};
        saveRemembered();
    } else if (m_remembered.uid == m_current.uid) {
        // No new key came, so the stored one stays and only the type is refreshed, for instance
        // when a remembered guest has just been bound.
        m_remembered.type = m_current.type;
        saveRemembered();
    }
    m_purpose = Purpose::Login;
    show(Page::Hidden);
    // Goes out last, with the account, purpose and page settled, because the program may act on it
    // at once and call back in.
    answerLogin({{"login_type", m_current.type},
                 {"uid", m_current.uid},
                 {"pid", m_current.pid},
                 {"access_token", m_current.token}});
}

void AccountSdk::answerLogin(const json& answer) {
    if (!m_windowOpen) return;
    // Cleared before the answer, so that a Login called from within it keeps its own waiting flag.
    m_windowOpen = false;
    DravikNative::answer("OnLoginComplete", answer.dump());
}

}  // namespace Login
