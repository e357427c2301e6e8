#pragma once
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "login/protocol/IRevFbUIProcess.h"
#include "login/sdk/DravikLoginResult.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine
namespace ui {
class CGenerallyDialogView;
}

namespace Lobby {

/// The settings dialog of the lobby and of every machine: four switches kept on the device (music, sound effects,
/// other players' big wins, message notices), the account actions (bind a guest or change account), help, the home
/// page, the player's game id and the client's version.
class CLobbySettingCanvas : public engine::Component, public Login::IRevFbUIProcess {
public:
    static void describe(engine::Type<CLobbySettingCanvas>& type);

    /// "Version 2.17" followed by ".02": the file version at two decimals, then its third and fourth decimals.
    static std::string GetApkVersion();
    /// The account buttons work only outside a slot game.
    void checkBindBtnStatus();
    void RevSuccessUIProcess(bool success) override;

    void OnBindOrChange();
    void OnChangeAccount();
    void OnHelp();
    void OnHomePage();

    std::string URL_GAME, URL_FEEDACK, URL_HELP, URL_FAN_PAGE;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Switch;
    void bindSwitch(int which);
    void applySwitch(int which, bool on);
    void onBindResult(const std::optional<Login::DravikLoginResult>& result);
    void onBound();

    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    engine::Ref<engine::Toggle> m_toggleBGM;
    engine::Ref<engine::Object> m_goOffBGM, m_goOnBGM;
    engine::Ref<engine::Toggle> m_toggleSound;
    engine::Ref<engine::Object> m_goOffSound, m_goOnSound;
    engine::Ref<engine::Toggle> m_togglePrizePush;
    engine::Ref<engine::Object> m_goOffPrizePush, m_goOnPrizePush;
    engine::Ref<engine::Toggle> m_toggleMsgPush;
    engine::Ref<engine::Object> m_goOffMsgPush, m_goOnMsgPush;
    engine::Ref<engine::Button> m_btnBindOrChange;  // guests: link this account, or change to another
    engine::Ref<engine::Button> m_btnOnlyChange;
    engine::Ref<engine::Button> m_btnHomePage;
    engine::Ref<engine::Button> m_btnHelp;
    engine::Ref<engine::Image> m_imageTitle;
    engine::Ref<engine::Text> m_textUid;
    engine::Ref<engine::Text> m_textVersion;
    engine::Ref<engine::Button> m_btnLogOut;  // kept hidden: changing account is the way out
};

}  // namespace Lobby
