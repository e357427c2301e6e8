/*
 * Wires the test panel's three controls: the toggle and the clean-up button work from Awake on,
 * while the login button gets its action from InitEvents.
 */
#include "login/scene/CTestBtns.h"

#include "core/settings/CSysSettingsMgr.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "login/Hooks.h"
#include "login/sdk/CDravikSDKMgr.h"

namespace Login {

void CTestBtns::describe(engine::Type<CTestBtns>& type) {
    type.required("m_btnTestLogin", &CTestBtns::m_btnTestLogin)
        .required("m_btnCleanAccount", &CTestBtns::m_btnCleanAccount)
        .required("m_togTestMode", &CTestBtns::m_togTestMode);
}

void CTestBtns::Awake() {
    // Showing the stored mode is no change by the player, so it is set without a notification.
    m_togTestMode->setIsOnWithoutNotify(login::hooks().testMode());
    m_togTestMode->onValueChanged().addListener(
        base::Callback<bool>(lifetime(), [](bool on) { login::hooks().setTestMode(on); }));
    m_btnCleanAccount->onClick().addListener(base::Callback<>(lifetime(), [this] { cleanAccount(); }));
}

void CTestBtns::InitEvents(std::function<void()> onTestLogin) {
    // Clearing first keeps a second call from making one press run both actions.
    m_btnTestLogin->onClick().removeAllListeners();
    m_btnTestLogin->onClick().addListener(base::Callback<>(lifetime(), std::move(onTestLogin)));
}

// Besides dropping the guest data this turns the automatic login off, so the next intro ends at
// the login button instead of opening the account window.
void CTestBtns::cleanAccount() {
    core::CSysSettingsMgr settings = core::CSysSettingsMgr::LoadSettings();
    settings.ClearInstantPlayAccountData();
    settings.eAutoLogin(core::EAutoLogin::NOT);
    CDravikSDKMgr::_instance().Logout();
}

}  // namespace Login
