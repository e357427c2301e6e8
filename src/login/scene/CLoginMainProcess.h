#pragma once
#include <memory>
#include <optional>

#include "core/player/LoginType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "login/protocol/CLoginProtocol.h"
#include "login/sdk/DravikLoginResult.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace Login {

class ArgeementView;
class CTestBtns;

/// The login scene's process: the title intro with its music, then the account SDK's window (at once when the
/// login is remembered), the agreement the first time, the connection, the login request and, when one is pending,
/// the binding; the server's player data then takes the client to the lobby. Every failure up to the login's reply
/// comes back to the login button with the login type NONE.
class CLoginMainProcess : public engine::Component {
public:
    static constexpr float kIntroSeconds = 3.3f;
    static constexpr int kMessageVersion = 1222;
    static constexpr int kTapsToTestPanel = 5;

    static void describe(engine::Type<CLoginMainProcess>& type);

    /// The login type of this login; it outlives the scene.
    static LoginType getLoginType() { return m_eLoginType; }
    static void setLoginType(LoginType type) { m_eLoginType = type; }
    static bool _bInstantlyLogin() { return m_eLoginType == LoginType::PLAY_NOW; }
    static bool _bFacebookLogin() { return m_eLoginType == LoginType::FB; }
    /// The live login component, or none.
    static CLoginMainProcess* m_logMainProcess() { return s_live.get(); }

    /// The first connection acknowledgement after the connect: the login request goes out.
    void MymainControlerConnectionAckLoginAgain();
    /// The OK of the lost-connection message shown while `attempt` was the latest login: the buttons come back, unless
    /// a login begun since goes on (the message was of a line before it).
    void OnMainServerTerminated(int attempt);
    /// The number of logins begun on this screen (an answer of the account window or the test panel's login taken).
    int loginAttempt() const { return m_iLoginAttempt; }
    CLoginProtocol& protocol() { return *m_protocol; }
    bool testLogin() const { return m_bTestLogin; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoginAniEnd();
    void InitUI();
    void setButtons(bool on);
    void OnClickLogin();
    void OnClickTestLogin();
    void OnLoginSDKResponse(std::optional<DravikLoginResult> result);
    void ConnectMainServer();
    void OnLoginGetResult(bool success);
    void sendPendingBinding();
    void OnAccoundBinding(bool success);
    void OnTapVersion();

    static inline LoginType m_eLoginType = LoginType::NONE;
    static inline engine::Ref<CLoginMainProcess> s_live;

    engine::Ref<engine::Button> m_btnLogin;
    engine::Ref<engine::Text> m_textVer;
    engine::Ref<engine::Button> m_btnVersion;
    engine::Ref<engine::Animator> m_loginAni;
    engine::Ref<ArgeementView> m_ArgeementView;
    engine::Ref<engine::Button> m_btnOpenAgreement;
    engine::Ref<CTestBtns> m_TestBtns;

    bool m_bTestLogin = false;
    bool m_bWayInAsked = false;   // the player has pressed a way in: the intro's end opens no window then
    bool m_bAnswerTaken = false;  // an answer of the account window is being logged in with
    int m_iLoginAttempt = 0;
    int m_iVersionTaps = 0;
    std::shared_ptr<CLoginProtocol> m_protocol = std::make_shared<CLoginProtocol>();
    std::optional<DravikLoginResult> m_loginResult;
};

}  // namespace Login
