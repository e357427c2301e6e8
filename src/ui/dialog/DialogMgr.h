#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/dialog/DlgInfo.h"
#include "ui/dialog/IDialog.h"

namespace ui {

/// Decides which dialog is on screen. Callers register records; the manager opens them on a later frame when their
/// priority, layer and scene allow, plays their open and close animation, answers the back key, pauses the lobby map
/// behind dialogs and drops or destroys records when the scene changes. All operations are static and act on one
/// instance, made on first use. Engine thread.
class DialogMgr {
public:
    using delegateCanOpenDialogWindow = std::function<bool()>;
    using Action = std::function<void()>;
    /// The map wheel's rolling test: writes whether the wheel turns. A callback, so that it can be removed again.
    using delegateIsMapRolling = base::Callback<bool&>;
    static constexpr int FINISH_LESSION = 500;  // The novice-guide level at which the guide counts as finished.
    static constexpr int kGuideMaxLevel = 1;    // The guide's last map level.
    /// Progress saved once the guide has passed level 1 with the player (its reward collected): from here on a map
    /// above level 1 is the guide's own doing, and a player who left resumes the guide instead of skipping it.
    static constexpr int kGuidePastFirstLevel = 400;

    // Registration and queries.
    static void Register(const DialogPtr& record);
    static std::shared_ptr<DlgInfo> OpenTemplateDialogView(
        const std::string& sBundleTemplateName, DlgInfo::delegateOnEndBundleLoad ExecuteBeforeDefaultEndleLoad,
        Action actionRunEvnet, Action actionContinueEvent, Action actionCloseEvent, bool bMutualExclusion,
        EDialogType eType, EPriority ePriority, bool bOverLayer, EExcutedScene eExcutedScene, bool bAppearOnce,
        bool bSpecialDlg, UILoading::ELoadType _eLoadType);
    static bool IsAppearing(const DialogPtr& record);
    /// Whether a waiting record stays behind a dialog already open: one that it does not outrank, or an exclusive
    /// one. It opens once that dialog has closed.
    static bool WaitsBehindOpen(const IDialog& record);
    static bool DoesCloseAllDialogs();
    static DialogPtr _dlgCurrent();
    static bool _bChangingScene();
    static EExcutedScene _eCurrentScene();
    static EExcutedScene _eMoveToScene();
    static int GetTheSamePriorityMaxLayer(EPriority& priority);
    static DialogPtr ReplaceMessage(const std::string& lookFor, const std::string& replacement, bool& foundOpen);
    static bool CheckMessage(const std::string& message);

    // Every frame: opens what may open and answers the back key.
    static void UpdateDlgListData();

    // Called by records and views.
    static void ShowDlg(const DialogPtr& record);
    static bool CloseDialog(const DialogPtr& record, bool bAutoCloseBlur = false);
    /// Takes a record that can never show (its bundle gave no object) off the lists without closing it.
    static void Discard(const DialogPtr& record);

    // Scene changes.
    static void StartChangingScene(EExcutedScene scene);
    static void FinishChangingScene();
    static void Clear();

    // Hooks of the lobby map and the guide.
    static void RegisterEvent(delegateCanOpenDialogWindow canOpen);
    static void RegisterLeaveGameRoom(delegateCanOpenDialogWindow leave);
    static void RegisterScreenCtrl(base::Callback<> lock, base::Callback<> unlock, delegateIsMapRolling isRolling);
    static void UnregisterScreenCtrl(const base::Callback<>& lock, const base::Callback<>& unlock,
                                     const delegateIsMapRolling& isRolling);
    static void UnregisterAllEvent();
    static void ScreenLock();
    static void ScreenUnLock();
    static void OpenStronglyMapLock();
    static void CloseStronglyMapLock();
    static void LockProcess(bool on);
    static bool NoGuideCourse();
    /// The guide is done: finished, skipped in test mode, or a map above level 1 reached outside it.
    static bool DoesFinishCourse();

    /// Drops the instance; the next use makes a fresh one.
    static void DoDestroy();

    // For tests and the drive tool.
    static const std::vector<DialogPtr>& waiting();
    static const std::vector<DialogPtr>& opened();
    static EPriority topPriority();
    static int topLayer();
    static bool closing();

private:
    struct State;
    static State& self();
    static std::unique_ptr<State> s_instance;
    static bool outranks(const IDialog& record);
    /// In the opened list, or being started (its `run` shows it before it joins that list).
    static bool isOpenOrStarting(const DialogPtr& record);
    /// The rolling test added last, when any: whether the map wheel turns.
    static std::optional<bool> mapRolling();
    static bool belongs(const IDialog& record);
    static void OpenDlgByHighPriority();
    static void OpenDlg();
    static void StartupDlg(size_t index);
    static void OpenDlgLogic(const DialogPtr& record);
    static void ChangeDlgStatusByESC();
    static bool CloseFirstDialogAndExitScene();
    static void CloseAndThenOpenNextDialog(const DialogPtr& record);
    static void rebuildTop();
    static void MapUnlock();
    static void clearTween(IDialog& record);
};

}  // namespace ui
