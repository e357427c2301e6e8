#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Lifetime.h"
#include "engine/scene/Ref.h"

namespace Login {

class AccountWindow;

/// The native account SDK of this platform: its login window, the maker's accounts, guests, account settings and
/// the customer-service page, talking to the account service. The program reaches it only through `DravikNative`
/// (method name and one text); it answers "OnInitComplete", "OnFbLogin" and "OnLoginComplete" the same way.
///
/// Each window (login or account settings) answers "OnLoginComplete" exactly once, unless its Facebook step fails:
/// then it has already hidden itself and says nothing, and a new "Login" may come at any time. Quitting answers
/// without a type (the program quits); there is no plain cancel. A login completed here is remembered on the device
/// and completes the next "Login" by itself after a moment in which the player may switch; "Logout" forgets it. A
/// guest stays on the device until it is bound. Engine thread.
class AccountSdk {
public:
    static AccountSdk& instance();
    /// Makes this the SDK behind `DravikNative`, starting afresh.
    static void install();

    /// What the window shows.
    enum class Page { Hidden, Choose, SignIn, Remembered, Settings, Service, Working };
    /// Why the sign-in page is open: a login, or binding the guest of the account settings.
    enum class Purpose { Login, Bind };

    /// The seconds a remembered login waits for a switch before it completes.
    static constexpr float kRememberedSeconds = 1.5f;
    /// The ways in that `enableLoginType` allows, as shown.
    bool offersMaker() const { return (m_enableLoginType & 1) != 0; }
    bool offersFacebook() const { return (m_enableLoginType & 2) != 0; }
    bool offersPlayNow() const { return (m_enableLoginType & 8) != 0; }

    // The window's controls.
    void chooseSignIn();
    void signIn(const std::string& name, const std::string& password);
    void registerAccount(const std::string& name, const std::string& password);
    void facebook();
    void playNow();
    void quit();
    void back();
    void switchAccount();  // Remembered or settings page: the full choice instead.
    void bindMaker();      // Settings page, guest: to the sign-in page, to bind.
    void bindFacebook();   // Settings page, guest.
    void closeSettings();  // Settings page: the same account, as it was.
    void closeService();

    /// Called by the remembered page's timer.
    void rememberedTimeUp();

    Page page() const { return m_page; }
    /// Whether the window open now is the account settings (or a page reached from them), not a login.
    bool forSettings() const { return m_settings; }
    Purpose purpose() const { return m_purpose; }
    /// The message number of the last refusal shown on the page (0 none); the window shows its own text for it.
    int refusal() const { return m_refusal; }
    /// The remembered account's name as shown (a maker name, "Guest" or the social profile).
    std::string accountLabel() const;
    bool currentIsGuest() const;
    bool hasRemembered() const { return !m_remembered.uid.empty(); }

    void setView(AccountWindow* view);
    /// Called by the native entry.
    void onCall(const std::string& method, const std::string& argument);

    /// Forgets the window and the state of this run (tests); the files stay.
    void reset();

    const base::Lifetime& lifetime() const { return m_lifetime; }

private:
    struct Remembered {
        int type = 0;
        std::string uid, key, name, socialId;
    };
    struct Current {
        int type = 0;
        std::string uid, pid, token;
    };

    void open(Page page);
    void show(Page page);
    void refresh();
    void answerLogin(const nlohmann::json& answer);
    void complete(const nlohmann::json& grant, const std::string& name);
    void completeTypeless();
    void granted(const nlohmann::json& answer, const std::string& name);
    void loadFiles();
    void saveRemembered();
    void saveGuest(const std::string& uid, const std::string& key);
    void forgetRemembered();

    Page m_page = Page::Hidden;
    Purpose m_purpose = Purpose::Login;
    bool m_windowOpen = false;  // A window waits for its answer.
    bool m_settings = false;    // The window is the account settings.
    bool m_awaitingFacebook = false;
    bool m_bindingFacebook = false;
    int m_refusal = 0;
    int32_t m_enableLoginType = 15;
    uint64_t m_windowSerial = 0;  // Answers of an older window are dropped.
    bool m_filesLoaded = false;
    Remembered m_remembered;
    Remembered m_guest;
    Current m_current;
    engine::Ref<AccountWindow> m_view;
    base::Lifetime m_lifetime;
};

}  // namespace Login
