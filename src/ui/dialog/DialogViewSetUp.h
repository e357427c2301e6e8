#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/dialog/DlgInfo.h"

namespace ui {

/// The one table of the game's dialogs loaded from bundles: each opener queues its dialog with the type, priority,
/// scene and loading overlay that belong to it, and returns the record (new, or the one already waiting) so that the
/// caller can add open and close hooks. Feature code never states those settings itself.
class DialogViewSetUp {
public:
    using Record = std::shared_ptr<DlgInfo>;
    using Action = std::function<void()>;
    using Prepare = DlgInfo::delegateOnEndBundleLoad;

    static Record openLobbyMail();
    static Record openMission();
    static Record openSocial();
    static Record openBonusGroup(Action closeEvent);
    static Record openBanner();
    static Record openLobbyWheelGame(EDialogType type, Action closeEvent);
    static Record openRewardBoxBundle(Action closeEvent, Prepare prepare, EExcutedScene scene, EDialogType type,
                                      EPriority priority, bool overLayer);
    static Record openAnimation(const std::string& templateName, Prepare prepare, EExcutedScene scene,
                                Action cancelEvent);
    static Record openGameControlAnimation(const std::string& templateName, Prepare prepare, Action determineEvent,
                                           Action cancelEvent);
    static Record openOtherPlayerInfo(Prepare prepare);
    static Record openLobbyWorldRanking(Prepare prepare);
    static Record openLobbySetting();
    static Record openLobbyLotto(Action closeEvent);
    static Record openMachineMode(Prepare prepare);
    static Record openWheelSpeedUp();
    static Record openLobbyPlayerInfoData(EPriority priority, bool overLayer);
    static Record openPlayerHeadReplacement();
    static Record openSignReward(Action closeEvent);
    /// None, and nothing queued, when every festival banner has been shown.
    static Record openLobbyEventBanner();
    static Record openLobbyEventGame();
    static Record openLobbyFreeSpin();
    static Record openLobbyGameExperience();
    static Record openFreeSpinCongeratulations();
    static Record openGameontrolUnlockMachine(Action closeEvent);
    static Record openGameontrolMissionUnlockLevel(Action closeEvent);
    static Record openPlayerModifyNickName();
    static Record openChatRoom(Prepare prepare);
    static Record openVipLevelUp();
};

}  // namespace ui
