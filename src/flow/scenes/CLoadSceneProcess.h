#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/DialogEnums.h"

namespace flow {

/// The one way to change scenes. It tells the dialog manager that the scene changes, shows the loading overlay,
/// rebuilds the protocol controller when the login scene is entered, and hands the scene's load chain to the load
/// jobs, which open the scene; the new scene's root then finishes the dialog manager's change. Lives on the start-up
/// object. Engine thread.
class CLoadSceneProcess : public engine::Component {
public:
    static constexpr int kGameLogin = 0;
    static constexpr int kGameLobby = 1;
    static constexpr int kMessageSceneMissing = 2008;
    static constexpr float kWaitForSecodes = 0.1f;  // before the login scene's new controller is made

    static void describe(engine::Type<CLoadSceneProcess>&);

    /// The component: the one alive, else one added to the start-up object; none while there is no start-up object.
    static CLoadSceneProcess* _loadSceneProcess();

    /// Starts a change to `sSceneName`: "preLogin" is always game number 0 (and stops every load job first),
    /// "preLobby" always 1; a slot game's scene keeps its number (above 2).
    void loadSceneWithLoading(const std::string& sSceneName, int _iGameNumbering);

    /// The scene loaded last or being loaded; set when a change starts, before the scene is open. Empty before the
    /// first change.
    static const std::string& _sCurrentSence();
    const std::string& currentSence() const { return m_sCurrentSence; }
    /// The dialog scene of a game number: 0, 1 and 2 as they are, anything above 2 a game.
    static ui::EExcutedScene dialogSceneOf(int gameNumber);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CLoadSceneProcess> s_process;

    engine::Task changeScene(std::string sceneName, int gameNumber);
    /// Whether the scene's bundle is one the asset host lists.
    static bool sceneListed(const std::string& sceneName);

    std::string m_sCurrentSence;
};

}  // namespace flow
