#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "login/window/AccountSdk.h"
#include "ui/dialog/IDialog.h"

namespace engine {
class Button;
class InputField;
class Text;
class Object;
}  // namespace engine

namespace Login {

/// The account SDK's window: one page at a time of the choice of ways in, the maker account's sign-in and
/// registration, the remembered login, the account settings, the customer-service page and a working spinner. It
/// shows what `AccountSdk` says and hands it every press. It lives across scene loads once loaded.
///
/// While it shows over anything (the account settings, a sign-in page, the working spinner) it is a dialog of the
/// dialog manager, on top of every other, so that the back key reaches it and not the dialog underneath: on the
/// sign-in page it goes back, on the settings and customer-service pages it closes them, and elsewhere it refuses.
/// The login scene's own choice of ways in (and its remembered login) is that scene's screen, not a dialog.
class AccountWindow : public engine::Component {
public:
    static void describe(engine::Type<AccountWindow>& type);
    static constexpr const char* kBundle = "accountwindow";

    /// Loads the window when it is not there yet; it shows the SDK's page once it has loaded.
    static void open();
    /// Forgets a load still in flight (a new client's SDK starts afresh).
    static void forgetLoad();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void showPage(AccountSdk::Page page);

    /// Whether the back key may close the page shown now, and the step it takes then.
    bool backKeyTakes() const;
    void backKey();

private:
    class Record;
    void followInDialogs(AccountSdk::Page page);
    void bind();
    void pressSignIn();
    void pressRegister();
    void pop(engine::Object& page);

    engine::Ref<engine::Object> m_goBody;
    engine::Ref<engine::Object> m_goChoose, m_goSignIn, m_goRemembered, m_goSettings, m_goService, m_goWorking;
    engine::Ref<engine::Button> m_btnSignIn, m_btnFacebook, m_btnPlayNow, m_btnQuit;
    engine::Ref<engine::Button> m_btnSubmit, m_btnRegister, m_btnBack;
    std::optional<float> m_fSubmitX;  // the sign-in button's place beside the register button
    engine::Ref<engine::Button> m_btnSwitch;
    engine::Ref<engine::Button> m_btnBindAccount, m_btnBindFacebook, m_btnSwitchAccount, m_btnClose;
    engine::Ref<engine::Button> m_btnServiceClose;
    engine::Ref<engine::InputField> m_inputName, m_inputPassword;
    engine::Ref<engine::Text> m_textError, m_textSettingsError, m_textChooseError;
    engine::Ref<engine::Text> m_textRemembered, m_textAccount, m_textSignInTitle;
    /// The page titles of the sign-in page: signing in, binding the guest.
    std::vector<std::string> m_sSignInTitles;
    /// What each refusal of the account service says, by its number (index 0 is not used).
    std::vector<std::string> m_sErrorTexts;
    std::string m_sRememberedFormat = "{0}";
    engine::TimerHandle m_rememberedTimer;
    ui::DialogPtr m_record;  // The window's record while the manager holds it.
};

}  // namespace Login
