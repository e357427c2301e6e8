#pragma once
#include <string>

namespace flow {

/// The exits that the player or the server can trigger: log out, back to the login scene, leave a slot game, quit.
/// Engine thread.
class CGameProcess {
public:
    static constexpr int kMessageExitGame = 2004;
    static constexpr int kMessageExitApp = 2005;
    static constexpr int kMessageLogout = 2006;

    static CGameProcess& _instance();

    /// Asks whether to log out.
    void onClickLogout();
    /// Logs out: the map goes, the social network logs out, auto-login is stored off, and the main service is
    /// removed, whose end brings the client back to the login scene.
    void onClickLogout_Sure();
    /// Back to the login scene. An empty reason means that the client itself ends the login: the transport's logout
    /// command goes first.
    void BackToLogin(const std::string& reason);
    /// Asks whether to leave the slot game (the back key in a machine); nothing while a spin runs or no toolbar is
    /// registered.
    void onClickExitGame();
    /// Asks whether to quit (the back key on the login scene).
    void onClickExitAPP();
    /// Quits the application; nothing before start-up.
    static void quit();
    /// Starts the main service's login of the current controller; false without one. The texts are not used.
    bool ConnectMainServer(const std::string& sAccount, const std::string& sPassworld);
};

}  // namespace flow
