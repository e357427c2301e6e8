/*
 * Keeps two lists of dialog records, waiting and opened, and moves records from the first to the
 * second and out again. Register sorts a record into the waiting list, UpdateDlgListData later
 * starts one that ranks above what is open, and the record calls ShowDlg to play its open
 * animation. CloseDialog plays the close animation, then drops the record and recomputes the rank
 * the next one must beat. StartChangingScene empties the opened list and blocks ordinary opening
 * until FinishChangingScene. Records can call back into the manager while they start, so list
 * positions are looked up again after such calls.
 */
#include "ui/dialog/DialogMgr.h"

#include <algorithm>

#include "base/Log.h"
#include "core/player/CPlayerMgr.h"
#include "engine/ui/Input.h"
#include "ui/Hooks.h"
#include "ui/dialog/CTweenAnimation.h"
#include "ui/dialog/DlgTweenMgr.h"
#include "ui/dialog/MsgQueueMgr.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/MsgBoxData.h"

namespace ui {

namespace {

/// Removes the last equal entry, as taking one handler off a combined callback does.
template <class T>
void removeLast(std::vector<T>& list, const T& entry) {
    const auto at = std::find(list.rbegin(), list.rend(), entry);
    // The base() of a reverse iterator lies one past its element, hence the extra step before
    // converting. With [a, b, a] and entry a, the final a goes and [a, b] remains. An entry that
    // is not found changes nothing.
    if (at != list.rend()) list.erase(std::next(at).base());
}

// Strict: equal priorities give false, so among equals the layer has to decide.
bool above(EPriority a, EPriority b) {
    return int(a) > int(b);
}

}  // namespace

struct DialogMgr::State {
    std::vector<DialogPtr> m_listWaittingDialog;  // Priority order, first come first served among equals.
    std::vector<DialogPtr> m_listOpenedDialog;    // Priority, then layer, highest first; index 0 is on top.
    // The record started last. Once it goes, the front of the opened list takes its place, or null
    // when nothing is open.
    DialogPtr m_dlgCurrent;
    // Until the first scene change this is All, and belongs() then admits only records marked All.
    EExcutedScene m_eCurrentScene = EExcutedScene::All;
    EExcutedScene m_eMoveToScene = EExcutedScene::All;
    // While set, UpdateDlgListData does not call OpenDlg, so only HIGHEST records can open.
    bool m_bMutualExclusion = false;
    bool m_bChangingScene = false;
    int32_t m_iInterrupt = 0;  // HIGHEST registrations not opened yet.
    // With m_iLayer, the rank a waiting record must beat. Taken from the record started last and
    // recomputed by rebuildTop when one goes.
    EPriority m_ePriority = EPriority::NONE;
    int32_t m_iLayer = 0;
    // Asked each frame before anything opens; when none is set, opening is allowed.
    delegateCanOpenDialogWindow m_delegateCanOpenDialogWindow;
    delegateCanOpenDialogWindow m_delegateLeaveGameRoom;
    // The combined lock, unlock and map-rolling callbacks, each in the order registered.
    std::vector<base::Callback<>> m_actionLockScreen;
    std::vector<base::Callback<>> m_actionUnlockScreen;
    std::vector<delegateIsMapRolling> m_funcIsMapRolling;
    // Holds back only the unlock that follows the last close (MapUnlock); ScreenUnLock itself does
    // not look at it.
    bool m_bStronglyLock = false;
    bool m_bClosingDlg = false;
    std::vector<DialogPtr> m_closingDialogs;  // Records whose close animation runs.
    // While set, OpenDlg goes by a record's special flag instead of its rank.
    bool m_bDlgsWaittingForPassLevelDlgs = false;
};

std::unique_ptr<DialogMgr::State> DialogMgr::s_instance;

DialogMgr::State& DialogMgr::self() {
    if (!s_instance) s_instance = std::make_unique<State>();
    return *s_instance;
}

// References taken from waiting() or opened() dangle after this, and so does a State& still held
// further up the call stack.
void DialogMgr::DoDestroy() {
    s_instance.reset();
}

// ---- registration ----

void DialogMgr::Register(const DialogPtr& record) {
    if (!record) return;
    State& s = self();
    // The count lets UpdateDlgListData pick the urgent path without searching the list.
    if (record->_ePriority() == EPriority::HIGHEST) ++s.m_iInterrupt;
    auto& list = s.m_listWaittingDialog;
    for (size_t i = list.size(); i-- > 0;) {
        // Scanning from the back finds the last record of equal or higher priority, and the new
        // one goes right behind it. With HIGH, NORMAL, LOWEST waiting, a second NORMAL lands at
        // index 2, before LOWEST. If no record qualifies, it goes to the front.
        if (int(list[i]->_ePriority()) >= int(record->_ePriority())) {
            list.insert(list.begin() + ptrdiff_t(i) + 1, record);
            return;
        }
    }
    list.insert(list.begin(), record);
}

std::shared_ptr<DlgInfo> DialogMgr::OpenTemplateDialogView(
    const std::string& sBundleTemplateName, DlgInfo::delegateOnEndBundleLoad ExecuteBeforeDefaultEndleLoad,
    Action actionRunEvnet, Action actionContinueEvent, Action actionCloseEvent, bool bMutualExclusion,
    EDialogType eType, EPriority ePriority, bool bOverLayer, EExcutedScene eExcutedScene, bool bAppearOnce,
    bool bSpecialDlg, UILoading::ELoadType _eLoadType) {
    base::log::info("dialog {}", sBundleTemplateName);
    // One that must wait for a dialog open before it does not hold the screen behind the overlay its request put
    // up, or the player could never close the one open: it shows once that one has gone. So too when it was asked
    // for again while it waits.
    const auto release = [](const std::shared_ptr<DlgInfo>& record) {
        if (!self().m_bChangingScene && WaitsBehindOpen(*record)) UILoading::Cancel();
        return record;
    };
    if (bAppearOnce) {
        // Only waiting records are searched, so a dialog already open does not stop a second
        // record. When a match is found, the callbacks passed to this call are dropped and the
        // earlier record keeps its own.
        for (const DialogPtr& waiting : self().m_listWaittingDialog) {
            if (waiting->_sBundleTemplateName() != sBundleTemplateName) continue;
            if (auto info = std::dynamic_pointer_cast<DlgInfo>(waiting)) return release(info);
        }
    }
    // Must come before the record is built, because ePriority is passed by reference and NONE is
    // replaced by the highest open priority. If the highest layer found is 2, the new record gets
    // 3 and can open over it.
    const int layer = bOverLayer ? GetTheSamePriorityMaxLayer(ePriority) + 1 : 0;
    auto record = std::make_shared<DlgInfo>(sBundleTemplateName, std::move(ExecuteBeforeDefaultEndleLoad),
                                            std::move(actionRunEvnet), std::move(actionContinueEvent),
                                            std::move(actionCloseEvent), bMutualExclusion, eType, ePriority, layer,
                                            eExcutedScene, bSpecialDlg, nullptr, _eLoadType);
    Register(record);
    return release(record);
}

// Also true for a record that still waits. Records are compared by pointer, so another record of
// the same template does not count.
bool DialogMgr::IsAppearing(const DialogPtr& record) {
    const State& s = self();
    auto has = [&](const std::vector<DialogPtr>& list) {
        return std::find(list.begin(), list.end(), record) != list.end();
    };
    return has(s.m_listOpenedDialog) || has(s.m_listWaittingDialog);
}

bool DialogMgr::WaitsBehindOpen(const IDialog& record) {
    const State& s = self();
    // HIGHEST records never wait behind an open one, since OpenDlgByHighPriority checks neither
    // rank nor exclusivity.
    if (s.m_listOpenedDialog.empty() || record._ePriority() == EPriority::HIGHEST) return false;
    return s.m_bMutualExclusion || !outranks(record);
}

// Looks at open records only; others may still be waiting to open.
bool DialogMgr::DoesCloseAllDialogs() {
    return self().m_listOpenedDialog.empty();
}
DialogPtr DialogMgr::_dlgCurrent() {
    return self().m_dlgCurrent;
}
bool DialogMgr::_bChangingScene() {
    return self().m_bChangingScene;
}
EExcutedScene DialogMgr::_eCurrentScene() {
    return self().m_eCurrentScene;
}
EExcutedScene DialogMgr::_eMoveToScene() {
    return self().m_eMoveToScene;
}
// This is the live list, not a copy: registering or opening a record changes it and can invalidate
// iterators the caller holds.
const std::vector<DialogPtr>& DialogMgr::waiting() {
    return self().m_listWaittingDialog;
}
const std::vector<DialogPtr>& DialogMgr::opened() {
    return self().m_listOpenedDialog;
}
EPriority DialogMgr::topPriority() {
    return self().m_ePriority;
}
int DialogMgr::topLayer() {
    return self().m_iLayer;
}
bool DialogMgr::closing() {
    return self().m_bClosingDlg;
}

// The argument is also an output when it is NONE. With HIGH on layer 0 and NORMAL on layer 2 open,
// NONE becomes HIGH and the result is 2. Any other priority is left alone, and waiting records
// count as well, so two over-layer records registered in a row get different layers.
int DialogMgr::GetTheSamePriorityMaxLayer(EPriority& priority) {
    State& s = self();
    int layer = 0;
    if (priority == EPriority::NONE) {
        // Only open records count: the priority becomes the highest open one, the layer the highest of any.
        for (const DialogPtr& open : s.m_listOpenedDialog) {
            if (above(open->_ePriority(), priority)) priority = open->_ePriority();
            layer = std::max(layer, open->_iLayer());
        }
        return layer;
    }
    for (const auto* list : {&s.m_listOpenedDialog, &s.m_listWaittingDialog})
        for (const DialogPtr& record : *list)
            if (record->_ePriority() == priority) layer = std::max(layer, record->_iLayer());
    return layer;
}

// ---- the per-frame step ----

bool DialogMgr::outranks(const IDialog& record) {
    const State& s = self();
    // With NORMAL on layer 0 as the rank to beat, another NORMAL on layer 0 waits, while NORMAL on
    // layer 1 opens over it. With nothing open the rank is NONE on layer 0.
    return above(record._ePriority(), s.m_ePriority) ||
           (record._ePriority() == s.m_ePriority && record._iLayer() > s.m_iLayer);
}

bool DialogMgr::belongs(const IDialog& record) {
    return record._eExcutedScene() == EExcutedScene::All || record._eExcutedScene() == self().m_eCurrentScene;
}

// Runs once a frame. The urgent path ignores both exclusivity and a running scene change, and
// takes the whole turn: ordinary records wait for a later frame. The back key is handled even when
// the gate refuses, as that gate only controls opening.
void DialogMgr::UpdateDlgListData() {
    State& s = self();
    if (!s.m_delegateCanOpenDialogWindow || s.m_delegateCanOpenDialogWindow()) {
        if (s.m_iInterrupt > 0)
            OpenDlgByHighPriority();
        else if (!s.m_bMutualExclusion && !s.m_bChangingScene)
            OpenDlg();
    }
    ChangeDlgStatusByESC();
}

void DialogMgr::OpenDlgByHighPriority() {
    State& s = self();
    if (s.m_listWaittingDialog.empty()) return;
    bool found = false;
    // A started record may register others: the list is read afresh after each start.
    for (size_t i = 0; i < s.m_listWaittingDialog.size();) {
        if (s.m_listWaittingDialog[i]->_ePriority() != EPriority::HIGHEST) {
            ++i;
            continue;
        }
        found = true;
        // The index stays put because StartupDlg leaves the record off the waiting list whether it
        // opened or gave up, so the next record moves into this slot. A HIGHEST record registered
        // by the one being started is opened in the same loop.
        StartupDlg(i);
        --s.m_iInterrupt;
    }
    // A count left above zero would keep choosing this path and OpenDlg would never get its turn.
    if (!found) s.m_iInterrupt = 0;  // HIGHEST records were dropped by a scene change.
}

// Opens at most one record per call, the first in list order that qualifies and fits the scene.
// One that does not qualify is passed over, so a later record can open before it.
void DialogMgr::OpenDlg() {
    State& s = self();
    for (size_t i = 0; i < s.m_listWaittingDialog.size(); ++i) {
        const IDialog& record = *s.m_listWaittingDialog[i];
        const bool qualifies = s.m_bDlgsWaittingForPassLevelDlgs ? record._bSpecialDlg() : outranks(record);
        if (!qualifies || !belongs(record)) continue;
        StartupDlg(i);
        return;
    }
}

void DialogMgr::StartupDlg(size_t index) {
    State& s = self();
    // Held by value: the list may change during run, after which the index can no longer be relied
    // on.
    DialogPtr record = s.m_listWaittingDialog[index];
    // Set before run, because isOpenOrStarting accepts a record that is waiting and current.
    // Without this, a record that calls ShowDlg from its run would be refused.
    s.m_dlgCurrent = record;
    OpenDlgLogic(record);
    // A record whose run gave it up (no object, no window) has left the waiting list: it never opens.
    if (std::find(s.m_listWaittingDialog.begin(), s.m_listWaittingDialog.end(), record) ==
        s.m_listWaittingDialog.end()) {
        if (s.m_dlgCurrent == record)
            s.m_dlgCurrent = s.m_listOpenedDialog.empty() ? nullptr : s.m_listOpenedDialog.front();
        return;
    }
    auto& open = s.m_listOpenedDialog;
    // Stops at the first open record that is lower, or equal in priority with the same or a lower
    // layer. A newcomer therefore goes in front of its equals: with HIGH/0 and NORMAL/0 open, a
    // NORMAL/1 is inserted at index 1.
    auto at = std::find_if(open.begin(), open.end(), [&](const DialogPtr& o) {
        return above(record->_ePriority(), o->_ePriority()) ||
               (record->_ePriority() == o->_ePriority() && o->_iLayer() <= record->_iLayer());
    });
    open.insert(at, record);
    // `run` may have registered records in front of it: look it up again.
    std::erase(s.m_listWaittingDialog, record);
    s.m_bMutualExclusion = record->_bMutualExclusion();
    s.m_ePriority = record->_ePriority();
    s.m_iLayer = record->_iLayer();
}

void DialogMgr::clearTween(IDialog& record) {
    if (record._animationTween()) DlgTweenMgr::Release(record._animationTween());
    record.set_animationTween(nullptr);
}

// Shared by a first start and by a message box that shows again. The map is locked before run, so
// it already stands still when the dialog appears.
void DialogMgr::OpenDlgLogic(const DialogPtr& record) {
    clearTween(*record);
    ScreenLock();
    record->run();
}

// ---- the back key ----

void DialogMgr::ChangeDlgStatusByESC() {
    // The guards run in order and the first that applies uses up the key press: a scene change,
    // the guide or the loading overlay ignores it, and a screen of the game may take it only when
    // no dialog is open.
    State& s = self();
    if (!engine::Input::getKeyDown(engine::Key::Escape)) return;
    if (s.m_bChangingScene) return;
    if (!NoGuideCourse()) return;
    if (UILoading::IsShow()) return;
    if (s.m_listOpenedDialog.empty() && hooks().closeTopScreen()) return;
    if (!hooks().testMode() && s.m_eCurrentScene == EExcutedScene::LOBBYMAP) {
        const std::optional<bool> rolling = mapRolling();
        // With no rolling test registered the key is ignored too, just as while the wheel turns.
        if (!rolling || *rolling) return;
    }
    // True means there was nothing to close, and only then does the key leave the game or the app.
    // In other scenes nothing more happens.
    if (!CloseFirstDialogAndExitScene()) return;
    if (s.m_eCurrentScene == EExcutedScene::GAME)
        hooks().exitGame();
    else if (s.m_eCurrentScene == EExcutedScene::LOGIN)
        hooks().exitApp();
}

// Tells the caller whether the key may leave the scene, not whether a dialog closed: it returns
// false after closing one. A gate that refuses opening counts as nothing to close.
bool DialogMgr::CloseFirstDialogAndExitScene() {
    State& s = self();
    if (s.m_bClosingDlg) return false;
    if ((s.m_delegateCanOpenDialogWindow && !s.m_delegateCanOpenDialogWindow()) ||
        (s.m_listOpenedDialog.empty() && s.m_listWaittingDialog.empty()))
        return true;
    // Records wait but none is open yet: the key is swallowed, so the player does not leave just
    // before a dialog appears.
    if (s.m_listOpenedDialog.empty()) return false;
    DialogPtr top = s.m_listOpenedDialog.front();
    const EDialogType type = top->_eType();
    if (type == EDialogType::ANIMATION || type == EDialogType::FUNCTION_DIALOG_CANT_ESC ||
        type == EDialogType::WHEEL_DIALOG)
        return false;
    // _bOpened turns true only when the open animation ends, so a dialog still coming in cannot be
    // closed by the key.
    if (!top->canBeForcedOff() || !top->_bOpened()) return false;
    if (CloseDialog(top)) top->onCloseDialogByReturnButton();
    return false;
}

// ---- showing and closing ----

bool DialogMgr::isOpenOrStarting(const DialogPtr& record) {
    const State& s = self();
    const auto has = [&](const std::vector<DialogPtr>& list) {
        return std::find(list.begin(), list.end(), record) != list.end();
    };
    return has(s.m_listOpenedDialog) || (s.m_dlgCurrent == record && has(s.m_listWaittingDialog));
}

// Takes the loading overlay down first, even for a record that is then refused, so that the
// overlay cannot stay up with no dialog behind it.
void DialogMgr::ShowDlg(const DialogPtr& record) {
    if (!record) return;
    UILoading::Cancel();
    if (!isOpenOrStarting(record)) {
        // Cleared or closed while its view prepared: nothing may show outside the lists. A loaded dialog goes (the
        // view that asks is still running); a box or a scene's own dialog just stays hidden.
        base::log::warn("dialog {}: shown after it left the manager", record->_sBundleTemplateName());
        clearTween(*record);
        if (auto loaded = std::dynamic_pointer_cast<DlgInfo>(record)) loaded->abandon();
        return;
    }
    if (record->_eType() == EDialogType::ANIMATION) {
        // Records of this type bring their own motion: no tween is taken, and both open events are
        // raised at once.
        clearTween(*record);
        record->_actionAnimation_BeforeOpen().raise();
        record->_actionAnimation_AfterOpen().raise();
        return;
    }
    clearTween(*record);  // A shown record that shows again gives its animation back first.
    auto tween = DlgTweenMgr::Require();
    record->set_animationTween(tween);
    record->_actionAnimation_BeforeOpen().raise();
    // The callback does not keep the record alive: if the record is dropped during the animation,
    // the callback does nothing.
    std::weak_ptr<IDialog> weak = record;
    tween->openTweenAnimation(
        [weak] {
            auto r = weak.lock();
            if (!r) return;
            r->_actionAnimation_AfterOpen().raise();
            // From here on CloseDialog accepts the record. On a first show, an AfterOpen handler
            // that asks for a close is still refused, because it runs before this line.
            r->set_bOpened(true);
        },
        {record->_tfDialog()});
}

// Returns true once the close has begun, which with a tween is before the record leaves the opened
// list. A record that is null, not fully open or not in that list is refused.
bool DialogMgr::CloseDialog(const DialogPtr& record, bool /*bAutoCloseBlur*/) {
    State& s = self();
    if (!record || !record->_bOpened()) return false;
    if (std::find(s.m_listOpenedDialog.begin(), s.m_listOpenedDialog.end(), record) == s.m_listOpenedDialog.end())
        return false;
    // A record closes once: a second request while its close animation runs is refused.
    if (std::find(s.m_closingDialogs.begin(), s.m_closingDialogs.end(), record) != s.m_closingDialogs.end())
        return false;
    s.m_bClosingDlg = true;
    record->_actionAnimation_BeforeClose().raise();
    // Holds the record by shared pointer, so it lives until its close events have run. The state
    // is fetched again inside, since this may run many frames later.
    auto finish = [record] {
        State& now = self();
        std::erase(now.m_closingDialogs, record);
        CloseAndThenOpenNextDialog(record);
        record->_actionAnimation_AfterClose().raise();
        // With two closes running, the first to end leaves one in the list, so the flag stays set
        // and the back key stays blocked until the second ends too.
        now.m_bClosingDlg = !now.m_closingDialogs.empty();
    };
    const bool wasCurrent = s.m_dlgCurrent == record;
    if (const auto& tween = record->_animationTween()) {
        // Listed before the animation starts, so that finish finds the entry to erase however soon
        // it is called.
        s.m_closingDialogs.push_back(record);
        tween->closeTweenAnimation(finish, {record->_tfDialog()});
    } else {
        finish();
    }
    if (wasCurrent) s.m_dlgCurrent = s.m_listOpenedDialog.empty() ? nullptr : s.m_listOpenedDialog.front();
    return true;
}

// Opens nothing itself: it lowers the rank to beat, and the next UpdateDlgListData starts what now
// qualifies. The record must be off the opened list before rebuildTop, or it would still count,
// and before MapUnlock, because ScreenUnLock does nothing while a dialog is open.
void DialogMgr::CloseAndThenOpenNextDialog(const DialogPtr& record) {
    State& s = self();
    clearTween(*record);
    record->close();
    std::erase(s.m_listOpenedDialog, record);
    // The close animation kept the record current; now the top of what is still open is.
    if (s.m_dlgCurrent == record)
        s.m_dlgCurrent = s.m_listOpenedDialog.empty() ? nullptr : s.m_listOpenedDialog.front();
    rebuildTop();
    if (s.m_listOpenedDialog.empty() && s.m_listWaittingDialog.empty() && NoGuideCourse()) MapUnlock();
}

// Starts from the empty values, so with nothing open any record above NONE can open again. One
// exclusive record among those still open is enough to keep exclusivity on.
void DialogMgr::rebuildTop() {
    State& s = self();
    s.m_bMutualExclusion = false;
    s.m_ePriority = EPriority::NONE;
    s.m_iLayer = 0;
    DialogPtr reshow;
    for (size_t i = s.m_listOpenedDialog.size(); i-- > 0;) {
        const DialogPtr& open = s.m_listOpenedDialog[i];
        if (open->_bMutualExclusion()) s.m_bMutualExclusion = true;
        if (!reshow && open->_eType() == EDialogType::MSG_DIALOG) reshow = open;
        if (above(open->_ePriority(), s.m_ePriority)) {
            s.m_ePriority = open->_ePriority();
            s.m_iLayer = open->_iLayer();
        }
    }
    // The message box is one window: the lowest open one shows its own text again.
    if (reshow && (!reshow->_animationTween() ||
                   reshow->_animationTween()->GetTweenAnimationjStatus() == ETweenAnimationStatus::STOP))
        OpenDlgLogic(reshow);
}

void DialogMgr::Discard(const DialogPtr& record) {
    State& s = self();
    const auto open = std::find(s.m_listOpenedDialog.begin(), s.m_listOpenedDialog.end(), record);
    // Leaving the waiting list is also how StartupDlg learns that a record gave up during its run.
    // Only the waiting list changes here, so the iterator into the opened list stays valid.
    std::erase(s.m_listWaittingDialog, record);
    // A record that only waited has no part in the rank, so nothing needs to be recomputed.
    if (open == s.m_listOpenedDialog.end()) return;
    clearTween(*record);
    s.m_listOpenedDialog.erase(open);
    if (s.m_dlgCurrent == record)
        s.m_dlgCurrent = s.m_listOpenedDialog.empty() ? nullptr : s.m_listOpenedDialog.front();
    rebuildTop();
    if (s.m_listOpenedDialog.empty() && s.m_listWaittingDialog.empty() && NoGuideCourse()) MapUnlock();
}

// ---- message boxes ----

DialogPtr DialogMgr::ReplaceMessage(const std::string& lookFor, const std::string& replacement, bool& foundOpen) {
    // Matches on any part of the message and changes only the first match, open boxes before
    // waiting ones. foundOpen tells the caller whether the box is already open; null means that no
    // box matched.
    State& s = self();
    foundOpen = false;
    for (const auto* list : {&s.m_listOpenedDialog, &s.m_listWaittingDialog}) {
        for (const DialogPtr& record : *list) {
            auto box = std::dynamic_pointer_cast<MsgBoxData>(record);
            if (!box || box->_SMsgBoxInfo().m_sMessage.find(lookFor) == std::string::npos) continue;
            box->ReplaceMessage(replacement);
            foundOpen = list == &s.m_listOpenedDialog;
            return record;
        }
    }
    return nullptr;
}

bool DialogMgr::CheckMessage(const std::string& message) {
    State& s = self();
    for (const auto* list : {&s.m_listOpenedDialog, &s.m_listWaittingDialog})
        for (const DialogPtr& record : *list)
            if (auto box = std::dynamic_pointer_cast<MsgBoxData>(record); box && box->CheckMessage(message))
                return true;
    return false;
}

// ---- scene changes ----

void DialogMgr::StartChangingScene(EExcutedScene scene) {
    State& s = self();
    if (scene == s.m_eCurrentScene) return;
    // Runs while the dialogs of the old scene are still in place; its answer is ignored.
    if (s.m_delegateLeaveGameRoom) s.m_delegateLeaveGameRoom();
    s.m_bChangingScene = true;
    const EExcutedScene leaving = s.m_eCurrentScene;
    auto dropScene = [&](EExcutedScene which) {
        // Walks backwards, so erasing an entry does not shift those still to be visited.
        for (size_t i = s.m_listWaittingDialog.size(); i-- > 0;) {
            const DialogPtr record = s.m_listWaittingDialog[i];
            if (record->_eExcutedScene() != which) continue;
            clearTween(*record);
            s.m_listWaittingDialog.erase(s.m_listWaittingDialog.begin() + ptrdiff_t(i));
        }
    };
    dropScene(leaving);
    // Closes under way are cut short: their records end here, once, and the back key works again.
    for (const DialogPtr& closing : s.m_closingDialogs)
        if (const auto& tween = closing->_animationTween()) tween->destroy();
    s.m_closingDialogs.clear();
    s.m_bClosingDlg = false;
    // Emptied before the records are destroyed, so a call back into the manager from
    // destroyImmediate finds none of them open. The local list keeps them alive until the end.
    const std::vector<DialogPtr> open = std::move(s.m_listOpenedDialog);
    s.m_listOpenedDialog.clear();
    for (size_t i = open.size(); i-- > 0;) {
        clearTween(*open[i]);
        open[i]->destroyImmediate();
    }
    // m_eMoveToScene still holds the previous target here. If a move to LOBBYMAP is cut short by
    // one to GAME, the scene being left is CHANGING, and this call is what drops the records
    // waiting for LOBBYMAP.
    dropScene(s.m_eMoveToScene);
    s.m_dlgCurrent.reset();
    s.m_ePriority = EPriority::NONE;
    s.m_iLayer = 0;
    s.m_eCurrentScene = EExcutedScene::CHANGING;
    s.m_eMoveToScene = scene;
}

// The new scene is set before the message queue is checked, so dialogs that come of it are judged
// against the right scene. Exclusivity is dropped along with the old scene's dialogs.
void DialogMgr::FinishChangingScene() {
    State& s = self();
    s.m_bChangingScene = false;
    s.m_eCurrentScene = s.m_eMoveToScene;
    s.m_bMutualExclusion = false;
    MsgQueueMgr::changeSceneCheckNextPackage();
    if (s.m_eCurrentScene == EExcutedScene::LOGIN) s.m_bDlgsWaittingForPassLevelDlgs = false;
}

// Forgets the records without calling close or destroyImmediate on them. Registered hooks stay,
// unlike with DoDestroy.
void DialogMgr::Clear() {
    State& s = self();
    s.m_listWaittingDialog.clear();
    s.m_listOpenedDialog.clear();
    s.m_ePriority = EPriority::NONE;
    s.m_iLayer = 0;
    s.m_eCurrentScene = EExcutedScene::All;
    s.m_bMutualExclusion = false;
    s.m_bChangingScene = false;
}

// ---- hooks ----

void DialogMgr::RegisterEvent(delegateCanOpenDialogWindow canOpen) {
    self().m_delegateCanOpenDialogWindow = std::move(canOpen);
}

void DialogMgr::RegisterLeaveGameRoom(delegateCanOpenDialogWindow leave) {
    self().m_delegateLeaveGameRoom = std::move(leave);
}

// Empty callbacks are not stored, so the loops that call them need no check.
void DialogMgr::RegisterScreenCtrl(base::Callback<> lock, base::Callback<> unlock, delegateIsMapRolling isRolling) {
    State& s = self();
    if (lock) s.m_actionLockScreen.push_back(std::move(lock));
    if (unlock) s.m_actionUnlockScreen.push_back(std::move(unlock));
    if (isRolling) s.m_funcIsMapRolling.push_back(std::move(isRolling));
}

// Takes off one registration of each, so the callbacks must equal those that were registered, and
// a pair registered twice must be removed twice.
void DialogMgr::UnregisterScreenCtrl(const base::Callback<>& lock, const base::Callback<>& unlock,
                                     const delegateIsMapRolling& isRolling) {
    State& s = self();
    removeLast(s.m_actionLockScreen, lock);
    removeLast(s.m_actionUnlockScreen, unlock);
    removeLast(s.m_funcIsMapRolling, isRolling);
}

void DialogMgr::UnregisterAllEvent() {
    State& s = self();
    s.m_delegateCanOpenDialogWindow = nullptr;
    s.m_actionLockScreen.clear();
    s.m_actionUnlockScreen.clear();
    s.m_funcIsMapRolling.clear();
}

std::optional<bool> DialogMgr::mapRolling() {
    State& s = self();
    // Callbacks that are no longer alive go first, so that the last one left can be called. Only
    // that one is asked; the empty result means there was none.
    std::erase_if(s.m_funcIsMapRolling, [](const delegateIsMapRolling& c) { return !c.alive(); });
    if (s.m_funcIsMapRolling.empty()) return std::nullopt;
    bool rolling = false;
    s.m_funcIsMapRolling.back()(rolling);
    return rolling;
}

void DialogMgr::ScreenLock() {
    State& s = self();
    if (s.m_eCurrentScene != EExcutedScene::LOBBYMAP || hooks().testMode()) return;
    // Works on a copy, because a callback may register or remove others while the loop runs.
    const auto lock = s.m_actionLockScreen;
    for (const base::Callback<>& c : lock) c();
}

void DialogMgr::ScreenUnLock() {
    State& s = self();
    if (s.m_eCurrentScene != EExcutedScene::LOBBYMAP) return;
    // Behind a dialog the map stands still: a reply or a finished page load that frees the map while one is open
    // leaves that to the last dialog's close. Let go behind it, the map rolls on (to a page a new level opened)
    // and the back key waits for a turn that nobody sees.
    if (!s.m_listOpenedDialog.empty()) return;
    const auto unlock = s.m_actionUnlockScreen;
    for (const base::Callback<>& c : unlock) c();
}

void DialogMgr::MapUnlock() {
    if (!self().m_bStronglyLock) ScreenUnLock();
}

void DialogMgr::OpenStronglyMapLock() {
    self().m_bStronglyLock = true;
}

// Only clears the flag. The map itself is released by a later unlock.
void DialogMgr::CloseStronglyMapLock() {
    self().m_bStronglyLock = false;
}

// While on, ordinary records stay in the waiting list and special ones open whatever their rank.
// HIGHEST records are not affected.
void DialogMgr::LockProcess(bool on) {
    self().m_bDlgsWaittingForPassLevelDlgs = on;
}

bool DialogMgr::NoGuideCourse() {
    return !hooks().guideExists() || hooks().testMode();
}

bool DialogMgr::DoesFinishCourse() {
    const uint32_t progress = core::CPlayerMgr::instance().m_iNoviceGuideLevel;
    // Progress 300 with map level 2 counts as finished, since 300 is below 400 and 2 is above 1.
    // Progress 450 with the same map does not, and has to reach 500.
    const bool levelPassedOutside = progress < uint32_t(kGuidePastFirstLevel) && hooks().mapMaxLevel() > kGuideMaxLevel;
    return progress >= uint32_t(FINISH_LESSION) || levelPassedOutside || hooks().testMode();
}

}  // namespace ui
