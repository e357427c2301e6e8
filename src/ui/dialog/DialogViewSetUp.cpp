/*
 * Holds the fixed settings of the dialogs the game opens by name, one function per dialog. Each
 * fills a Row with what differs from the defaults and passes it to open(), which registers it with
 * DialogMgr and returns the record. Nothing shows during the call: the record waits until a later
 * UpdateDlgListData finds that its priority, layer and scene allow it.
 */
#include "ui/dialog/DialogViewSetUp.h"

#include "ui/Hooks.h"
#include "ui/dialog/DialogMgr.h"

namespace ui {

namespace {

using Load = UILoading::ELoadType;
using Type = EDialogType;
using Priority = EPriority;
using Scene = EExcutedScene;

// One row of the table; the defaults are those most dialogs share.
struct Row {
    // The openers name these fields in designated initializers, which C++ accepts only in
    // declaration order. A new field must be placed with that in mind.
    std::string templateName;
    Type type = Type::FUNCTION_DIALOG;
    Priority priority = Priority::NORMAL;
    // The record opens only while this is the current scene, and is dropped if it still waits when
    // that scene is left.
    Scene scene = Scene::LOBBYMAP;
    Load overlay = Load::Simple;
    DialogViewSetUp::Prepare prepare = nullptr;
    DialogViewSetUp::Action closeEvent = nullptr;
    // While such a record is open, only HIGHEST records can open.
    bool exclusion = false;
    // Places the record one layer above the highest of its priority, so it can open over its
    // equals.
    bool overLayer = false;
    // Lets the record open while DialogMgr::LockProcess is on.
    bool special = false;
};

// The result may be an earlier record that kept its own callbacks, in which case the prepare and
// closeEvent given here are not used.
DialogViewSetUp::Record open(Row row) {
    // Every opener appears once: a second call while the first record waits gives that record.
    return DialogMgr::OpenTemplateDialogView(row.templateName, std::move(row.prepare), nullptr, nullptr,
                                             std::move(row.closeEvent), row.exclusion, row.type, row.priority,
                                             row.overLayer, row.scene, true, row.special, row.overlay);
}

// Captures the event by reference, so the event must outlive the record. Listeners are looked up
// when the object arrives, so they may be added after the dialog was requested.
DialogViewSetUp::Prepare raise(base::Event<engine::Object*>& event) {
    return [&event](engine::Object& object) { event.raise(&object); };
}

}  // namespace

using R = DialogViewSetUp::Record;

R DialogViewSetUp::openLobbyMail() {
    return open({.templateName = "preLobbyMailCanvas", .prepare = raise(hooks().prepareMail)});
}
R DialogViewSetUp::openMission() {
    return open({.templateName = "preLobbyDailyMissionView",
                 .priority = Priority::ABOVE_NORMAL,
                 .prepare = raise(hooks().prepareMission)});
}
R DialogViewSetUp::openSocial() {
    return open({.templateName = "preLobbySocial"});
}
R DialogViewSetUp::openBonusGroup(Action closeEvent) {
    return open({.templateName = "preLobbyBonusEntrance", .closeEvent = std::move(closeEvent)});
}
// The type makes the back key leave the banner alone. With one BELOW_NORMAL record open on layer
// 0, overLayer gives the banner layer 1, so it does not have to wait for its equal to close.
R DialogViewSetUp::openBanner() {
    return open({.templateName = "preBanner",
                 .type = Type::FUNCTION_DIALOG_CANT_ESC,
                 .priority = Priority::BELOW_NORMAL,
                 .overLayer = true});
}
// The caller's type decides about the back key: WHEEL_DIALOG and FUNCTION_DIALOG_CANT_ESC ignore
// it, FUNCTION_DIALOG closes on it.
R DialogViewSetUp::openLobbyWheelGame(EDialogType type, Action closeEvent) {
    return open({.templateName = "preLobbyWheelGameCanvas",
                 .type = type,
                 .priority = Priority::ABOVE_NORMAL,
                 .closeEvent = std::move(closeEvent)});
}
// Priority NONE goes together with overLayer: with a HIGH record open on layer 0, the box becomes
// HIGH on layer 1 and opens over it. Without overLayer a NONE record stays on layer 0 and outranks
// nothing, not even an empty screen.
R DialogViewSetUp::openRewardBoxBundle(Action closeEvent, Prepare prepare, EExcutedScene scene, EDialogType type,
                                       EPriority priority, bool overLayer) {
    return open({.templateName = "preRewardBoxBundle",
                 .type = type,
                 .priority = priority,
                 .scene = scene,
                 .prepare = std::move(prepare),
                 .closeEvent = std::move(closeEvent),
                 .overLayer = overLayer,
                 .special = true});
}
// Exclusive, so ordinary dialogs hold back until the animation has gone. Records are told apart by
// template name, so two different animations can wait at once.
R DialogViewSetUp::openAnimation(const std::string& templateName, Prepare prepare, EExcutedScene scene,
                                 Action cancelEvent) {
    return open({.templateName = templateName,
                 .type = Type::ANIMATION,
                 .scene = scene,
                 .prepare = std::move(prepare),
                 .closeEvent = std::move(cancelEvent),
                 .exclusion = true});
}
// Not exclusive, unlike openAnimation, and bound to no scene. determineEvent takes the place of
// the close callback.
R DialogViewSetUp::openGameControlAnimation(const std::string& templateName, Prepare prepare, Action determineEvent,
                                            Action /*cancelEvent*/) {
    return open({.templateName = templateName,
                 .type = Type::ANIMATION,
                 .scene = Scene::All,
                 .prepare = std::move(prepare),
                 .closeEvent = std::move(determineEvent),
                 .special = true});
}
R DialogViewSetUp::openOtherPlayerInfo(Prepare prepare) {
    return open({.templateName = "preUIOtherPlayerInfo",
                 .priority = Priority::ABOVE_NORMAL,
                 .scene = Scene::All,
                 .prepare = std::move(prepare)});
}
R DialogViewSetUp::openLobbyWorldRanking(Prepare prepare) {
    return open({.templateName = "preLobbyWorldRankingCanvas", .prepare = std::move(prepare)});
}
// Scene::All lets the settings open in the game as well as in the lobby.
R DialogViewSetUp::openLobbySetting() {
    return open({.templateName = "preLobbyUISettingCanvas",
                 .priority = Priority::HIGH,
                 .scene = Scene::All,
                 .overlay = Load::Transparent});
}
R DialogViewSetUp::openLobbyLotto(Action closeEvent) {
    return open({.templateName = "preLotto", .priority = Priority::ABOVE_NORMAL, .closeEvent = std::move(closeEvent)});
}
// Waits behind any open dialog of a higher priority, and lets waiting ones of higher priority go
// first.
R DialogViewSetUp::openMachineMode(Prepare prepare) {
    return open({.templateName = "preLobbyMachineMode", .priority = Priority::LOWEST, .prepare = std::move(prepare)});
}
R DialogViewSetUp::openWheelSpeedUp() {
    return open({.templateName = "preWheelSpeedUp", .priority = Priority::ABOVE_NORMAL});
}
// The rank comes from the caller, so it can be placed over the dialog it is opened from. NONE
// needs overLayer here too.
R DialogViewSetUp::openLobbyPlayerInfoData(EPriority priority, bool overLayer) {
    return open({.templateName = "preLobbyUIPlayerInfoDataBundle",
                 .priority = priority,
                 .overlay = Load::Transparent,
                 .overLayer = overLayer});
}
R DialogViewSetUp::openPlayerHeadReplacement() {
    return open({.templateName = "prePlayerHeadReplacement", .priority = Priority::HIGH, .overlay = Load::Transparent});
}
// Special, so it can still open while LockProcess holds ordinary dialogs back.
R DialogViewSetUp::openSignReward(Action closeEvent) {
    return open({.templateName = "preLobbySignReward",
                 .type = Type::FUNCTION_DIALOG_CANT_ESC,
                 .closeEvent = std::move(closeEvent),
                 .special = true});
}
R DialogViewSetUp::openLobbyEventBanner() {
    // Null means there is no banner to show, so callers must check the result before using it.
    if (!hooks().festivalBannerPending()) return nullptr;
    return open({.templateName = "preLobbyEventBanner" + std::to_string(hooks().festivalEventIndex()),
                 .type = Type::FUNCTION_DIALOG_CANT_ESC,
                 .priority = Priority::LOWEST,
                 .scene = Scene::All});
}
R DialogViewSetUp::openLobbyEventGame() {
    // The index is part of the template name: index 2 gives preLobbyEventGame2. Requests made
    // under different indexes count as different dialogs.
    return open({.templateName = "preLobbyEventGame" + std::to_string(hooks().festivalEventIndex()),
                 .type = Type::FUNCTION_DIALOG_CANT_ESC});
}
R DialogViewSetUp::openLobbyFreeSpin() {
    return open({.templateName = "preLobbyFreeSpinBanner"});
}
R DialogViewSetUp::openLobbyGameExperience() {
    return open({.templateName = "preLobbyGameExperienceBanner"});
}
// Requested outside the game scene, it waits until that scene is current.
R DialogViewSetUp::openFreeSpinCongeratulations() {
    return open({.templateName = "preUIFreeSpinCongeratulations", .scene = Scene::GAME});
}
R DialogViewSetUp::openGameontrolUnlockMachine(Action closeEvent) {
    return open({.templateName = "preUnlockMachine",
                 .type = Type::FUNCTION_DIALOG_CANT_ESC,
                 .priority = Priority::HIGH,
                 .scene = Scene::All,
                 .overlay = Load::Transparent,
                 .closeEvent = std::move(closeEvent)});
}
// As an ANIMATION it gets no open tween and ignores the back key, but it does not keep other
// dialogs from opening.
R DialogViewSetUp::openGameontrolMissionUnlockLevel(Action closeEvent) {
    return open({.templateName = "preMissionEffectLevelopen",
                 .type = Type::ANIMATION,
                 .scene = Scene::All,
                 .overlay = Load::Transparent,
                 .closeEvent = std::move(closeEvent)});
}
R DialogViewSetUp::openPlayerModifyNickName() {
    return open({.templateName = "preLobbyPlayerModifyNickname",
                 .priority = Priority::HIGH,
                 .scene = Scene::All,
                 .overlay = Load::Transparent});
}
R DialogViewSetUp::openChatRoom(Prepare prepare) {
    return open({.templateName = "preChatRoom", .scene = Scene::All, .prepare = std::move(prepare)});
}
// HIGHEST takes the urgent path: it opens over an exclusive dialog and even during a scene change,
// held back only by the hook that forbids all opening.
R DialogViewSetUp::openVipLevelUp() {
    return open({.templateName = "preVipLevelUp", .priority = Priority::HIGHEST, .scene = Scene::All});
}

}  // namespace ui
