#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/mission/Mission_Enter.h"
#include "lobbymap/levels/LevelEnums.h"
#include "ui/dialog/IDialog.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace Lobby {

/// The canvas of the level dialogs: the enter dialog and the locked-level notice. Its gate keeps level presses away
/// while a level's dialog is on its way or open.
class CLobbyMissionCanvas : public engine::Component {
public:
    static void describe(engine::Type<CLobbyMissionCanvas>& type);
    static CLobbyMissionCanvas* Instance() { return s_instance.get(); }

    void InitMissionContent(LobbyMap::ELevelType type);
    void ShowMissionDialog();
    /// With a dialog: the close sound, then the manager closes it; without one nothing.
    void Close(const ui::DialogPtr& dialog);
    /// Closes the current dialog, with the close sound when asked.
    void Close(bool sound);
    void CloseBG() { m_bMissionDialogOpen = false; }
    void CloseEnterGameDlg(int32_t level);
    bool IsAppearingEnterGameRoom(int32_t level);
    void CloseDlgs();
    /// The close control of the dialogs: the current one closes with its sound.
    void OnClickClose() { Close(true); }

    bool bMissionDialogOpen() const { return m_bMissionDialogOpen; }
    void set_bMissionDialogOpen(bool on) { m_bMissionDialogOpen = on; }
    Mission_Enter* enterDialog() const { return m_scriptEnterDlg.get(); }
    Mission_UnlockNormal* unlockNotice() const { return m_scriptUnlock.get(); }
    int32_t iLevel() const { return m_iLevel; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CLobbyMissionCanvas> s_instance;
    engine::Ref<UITools::UIModifiedCharGenerator> m_scriptLevel;  // written by none of the dialogs
    engine::Ref<Mission_Enter> m_scriptEnterDlg;
    engine::Ref<Mission_UnlockNormal> m_scriptUnlock;
    int32_t m_iLevel = 0;
    bool m_bMissionDialogOpen = false;
    ui::DialogPtr m_CurrentDlg;
};

/// The level dialogs' manager: loads the mission canvas from its bundle when it is made (each map load makes a
/// fresh one) and forwards to the canvas once it is there.
class CLobbyMissionMgr {
public:
    static constexpr const char* kBundle = "preLobbyMissionCanvas";

    /// The manager, made (and its canvas loaded) on first use.
    static CLobbyMissionMgr& Instance();
    /// The map drops the manager at every load of the map object; the next use loads a fresh canvas.
    static void Renew();
    static void doDestroy();
    static bool exists();

    /// The canvas component; none before the bundle has loaded.
    CLobbyMissionCanvas* MissionCanvas();
    void SetMissionContent(LobbyMap::ELevelType type);
    void ShowMissionPage(bool show);
    void ShowUnlockMissionPage(bool show);
    void Close(const ui::DialogPtr& dialog);
    void CloseEnterGameDlg(int32_t level);
    bool IsAppearingEnterGameRoom(int32_t level);

    engine::Object* canvasObject() const { return goLobbyMissionCanvas.get(); }

private:
    void load();
    void onCanvas(engine::Object* canvas);

    engine::Ref<engine::Object> goLobbyMissionCanvas;
    engine::Ref<CLobbyMissionCanvas> m_MissionCanvas;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Lobby
