/*
 * Runs machine mode between the server, the dialog and the lobby. An opening creates a fresh
 * readiness board, queues the dialog and asks for unlocks and ranks; the replies and the opened
 * view then set flags on that board, and the last flag of a pair triggers the display. Server
 * messages change the shared machine records first and then refresh the view if one is open. Play
 * and unlock presses only send requests: entering a scene or unlocking a machine waits for the
 * server's reply.
 */
#include "lobby/machine/MachineModeMgr.h"

#include <utility>

#include "base/Lifetime.h"
#include "base/Log.h"
#include "core/messages/CMessageLibrary.h"
#include "core/player/CPlayerMgr.h"
#include "core/registry/CGameMgr.h"
#include "core/settings/CSysSettingsMgr.h"
#include "core/stats/AttributionMgr.h"
#include "core/tables/CGameDataMgr.h"
#include "core/tables/CReadGameSetting.h"
#include "engine/scene/Object.h"
#include "flow/scenes/CLoadSceneProcess.h"
#include "lobby/Hooks.h"
#include "lobby/machine/MachineModeView.h"
#include "lobby/machine/MachineRankMgr.h"
#include "lobby/root/Lobby.h"
#include "lobbymap/levels/CGameMissionInfo.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "ui/Hooks.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace Lobby {

namespace {

constexpr uint8_t kMachineMode = 17;
constexpr uint8_t kUnlockNotice = 0;
constexpr uint8_t kUnlockedList = 1;
constexpr uint8_t kUnlock = 2;
constexpr uint8_t kEnter = 3;
constexpr uint8_t kVipEnter = 11;
// Bytes 0 and 1 are the main and sub message numbers.
constexpr int kFieldsAt = 2;
constexpr uint8_t kOk = 1;
constexpr const char* kEventUnlockRequest = "k7pw3m";

// Holding the manager by pointer lets it be destroyed and built anew for the next login.
std::unique_ptr<MachineModeMgr>& slot() {
    static std::unique_ptr<MachineModeMgr> instance;
    return instance;
}

core::CSysSettingsMgr& settings() {
    return core::CGameMgr::_instacne()._sysSettingMgr();
}

int32_t playerStage() {
    return core::CPlayerMgr::instance()._ushortGameStage();
}

// Builds a four-byte request: the main number, the sub number and the game number in two bytes.
void sendGame(uint8_t sub, int32_t gameNo) {
    base::ByteArray message(base::Bytes{kMachineMode, sub});
    message.writeI(gameNo, 2);
    ui::hooks().sendMessage(message.bytes());
}

// A callback of this per-login manager that the dialog, its view or the board may still hold after the manager has
// gone with its login: it then does nothing.
template <class F>
auto guarded(const base::Lifetime& lifetime, F act) {
    return [alive = lifetime.watch(), act = std::move(act)](auto&&... args) {
        if (!alive.expired()) act(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

MachineModeMgr& MachineModeMgr::_instance() {
    if (!slot()) slot() = std::make_unique<MachineModeMgr>();
    return *slot();
}

MachineModeMgr* MachineModeMgr::existing() {
    return slot().get();
}

// Destroying the manager also ends its lifetime, which turns the guarded callbacks into no-ops,
// and drops the recorded service states.
void MachineModeMgr::ClearMachineData() {
    slot().reset();
}

MachineModeMgr::MachineModeMgr() {
    // Without the settings table the level stays 0, so a stage of 0 already counts as unlocked.
    if (const auto& table = core::CGameDataMgr::instance().m_gameSetting)
        m_iUnLockVipMachineLV = table->GetItemToInt(ReadFile::CReadGameSetting::E_ITEM::GemMahcineModeUnlockLV);
    // Looks up the board when the ranks arrive, so the update goes to the latest opening; before
    // the first opening there is none.
    MachineRankMgr::_instance().AddUpdateListener(base::Callback<>(m_lifetime, [this] {
        if (m_loadBlackbord) m_loadBlackbord->setRankReady(true);
    }));
}

bool MachineModeMgr::isVipMachineUnLock() const {
    return playerStage() >= m_iUnLockVipMachineLV;
}

// ---- opening and closing ----

void MachineModeMgr::OpenMachineModeView(std::function<void()> onViewOpen, bool bOpenVip) {
    m_onViewOpen = std::move(onViewOpen);
    m_bOpenVipMachine = bOpenVip;
    // Made before the requests below, because ReqUnlockMachineList writes to it without a null
    // check when a list is already held. A new board also starts with its flags off, so readiness
    // from an earlier opening does not carry over.
    m_loadBlackbord = std::make_shared<LoadBlackbord>();
    m_loadBlackbord->showMachine = guarded(m_lifetime, [this] { ShowMachine(); });
    ui::DialogViewSetUp::openMachineMode(
        guarded(m_lifetime, [this](engine::Object& object) { OnViewBundleLoad(object); }));
    ReqUnlockMachineList();
    // Has to follow ReqUnlockMachineList, which builds the list that machineGameNos reads; on a
    // first opening the rank request would otherwise name no games.
    MachineRankMgr::_instance().ReqRank(machineGameNos());
}

std::vector<int32_t> MachineModeMgr::machineGameNos() const {
    std::vector<int32_t> games;
    if (m_machineModeData)
        for (const MachineDataPtr& machine : m_machineModeData->m_machineDatas) games.push_back(machine->iGameNo);
    return games;
}

void MachineModeMgr::ReqUnlockMachineList() {
    // A held list needs no new request. Its data flag is set at once, and the display then waits
    // for the view.
    if (m_machineModeData) {
        m_loadBlackbord->setDataReady(true);
        return;
    }
    // Built before the reply, with every normal machine still locked, so the view can be given a
    // list while the answer is pending.
    m_machineModeData = std::make_shared<MachineModeData>(core::CGameDataMgr::getLobbyMachine(),
                                                          core::CGameDataMgr::getVipMachine(), m_GameServerState);
    const std::vector<int32_t> games = machineGameNos();
    base::ByteArray request(base::Bytes{kMachineMode, kUnlockedList});
    // The count takes one byte and each game number two: two games make a message of 2 + 1 + 4 = 7
    // bytes.
    request.writeI(static_cast<int>(games.size()), 1);
    for (int32_t game : games) request.writeI(game, 2);
    ui::hooks().sendMessage(request.bytes());
}

void MachineModeMgr::OnViewBundleLoad(engine::Object& object) {
    ui::UILoading::Cancel();
    MachineModeView* view = object.getComponent<MachineModeView>();
    if (!view) {
        base::log::error("machine mode: the dialog has no MachineModeView");
        return;
    }
    m_machineModeView = view;
    view->SetBtnEvent(guarded(m_lifetime, [this](int32_t game) { ReqEnterMachine(game); }),
                      guarded(m_lifetime, [this](int32_t game) { ReqMachineUnLock(game); }),
                      guarded(m_lifetime, [this](int32_t game) { ReqEnterVipMachine(game); }));
    // Filled before the view opens. The normal machines may still be locked here; ShowMachine
    // passes a freshly sorted list once the unlocked list is known.
    if (m_machineModeData) {
        view->SetMachineList(sortedMachines(m_machineModeData->m_machineDatas), m_loadBlackbord);
        view->SetVipMachineList(sortedVipMachines(m_machineModeData->m_vipMachineDatas));
    }
    view->OpenView(base::Callback<>(m_lifetime, [this] { afterViewOpen(); }));
}

void MachineModeMgr::afterViewOpen() {
    // The local copy ties the callbacks below to this opening's board, even if another opening
    // replaces the member meanwhile.
    std::shared_ptr<LoadBlackbord> board = m_loadBlackbord;
    // Runs ShowMachine right here if the unlocked list is already known; otherwise its arrival
    // does.
    if (board) board->setViewReady(true);
    showOnlyInLobbyScene(false);
    if (MachineModeView* view = m_machineModeView.get()) {
        engine::Ref<MachineModeView> ref(view);
        if (m_bOpenVipMachine) {
            view->ShowVipMachines([this, ref, board] {
                if (ref) ref->SetVipMachineBtnLock(!isVipMachineUnLock());
                if (board) board->setMachineReady(true);
            });
        } else {
            view->SetVipMachineBtnLock(!isVipMachineUnLock());
            view->ShowMachines([board] {
                if (board) board->setMachineReady(true);
            });
        }
    }
    // Opening machine mode counts as having seen the new unlock, so both the stored flag and the
    // red dot are cleared.
    settings()._MachineFlag(false);
    hooks().setToolBarUpTip(kRedDotNewMachineUnlock, false);
    // Calls a copy, so a callback that opens machine mode again can replace m_onViewOpen without
    // destroying the function being run.
    if (std::function<void()> opened = m_onViewOpen) opened();
}

// Run by the board once both the view and the unlocked list are ready. It sorts again because
// unlocks move machines, and marks the list as shown when the view reports back, which lets
// waiting ranks fill in.
void MachineModeMgr::ShowMachine() {
    MachineModeView* view = m_machineModeView.get();
    if (!view || !m_machineModeData) return;
    std::shared_ptr<LoadBlackbord> board = m_loadBlackbord;
    view->SetMachineList(sortedMachines(m_machineModeData->m_machineDatas), board);
    view->ShowMachines([board] {
        if (board) board->setMachineReady(true);
    });
}

void MachineModeMgr::CloseMachineModeView(std::function<void()> onViewClose) {
    // A list without its reply must not be kept: the next opening would take it as ready and never
    // ask again, leaving the machines locked.
    if (m_machineModeData && !m_machineModeData->_bDataReady) m_machineModeData.reset();
    showOnlyInLobbyScene(true);
    if (MachineModeView* view = m_machineModeView.get()) view->CloseView(std::move(onViewClose));
    m_machineModeView = {};
}

void MachineModeMgr::showOnlyInLobbyScene(bool show) {
    if (Lobby* root = Lobby::m_lobby()) root->showOnlyInLobbyScene(show);
}

// ---- messages ----

void MachineModeMgr::HandleMachineData(const base::ByteArray& message) {
    // Too short to hold the main and sub numbers, so there is nothing to dispatch on.
    if (message.length() < kFieldsAt) return;
    base::ByteArray reader(message.bytes());
    reader.setPosition(kFieldsAt);
    try {
        switch (message[1]) {
            case kUnlockNotice:
                onUnlockNotice(static_cast<int32_t>(reader.readUInt(2)));
                break;
            case kUnlockedList:
                onUnlockedList(reader);
                break;
            case kUnlock:
                // Cancelled before the result is read, so the waiting display started by the
                // request goes away on failure too.
                ui::UILoading::Cancel();
                // The result byte decides what follows: a two-byte game number on success, or a
                // three-byte message number on failure.
                if (reader.readUnsignedByte() == kOk) {
                    UnLockGame(static_cast<int32_t>(reader.readUInt(2)));
                } else {
                    base::log::warn("要求解鎖失敗");
                    PrintFail(reader);
                }
                break;
            case kEnter:
            case kVipEnter:
                ui::UILoading::Cancel();
                if (reader.readUnsignedByte() == kOk) {
                    EnterGameMachine(static_cast<int32_t>(reader.readUInt(2)), message[1] == kVipEnter);
                } else {
                    base::log::warn("進入機台失敗");
                    PrintFail(reader);
                }
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        base::log::warn("machine mode: message [17, {}] ends early ({})", message[1], e.what());
    }
}

// Applies the reply to the unlocked-list request. If the message ends early, the machines read so
// far stay unlocked but nothing is marked ready, since the flags are set after the loop.
void MachineModeMgr::onUnlockedList(base::ByteArray& reader) {
    if (!m_machineModeData) return;
    const int count = reader.readUnsignedByte();
    // The number is read before the lookup result is tested, so an unknown game is skipped without
    // shifting the ones after it.
    for (int i = 0; i < count; ++i)
        if (MachineDataPtr machine = m_machineModeData->find(static_cast<int32_t>(reader.readUInt(2))))
            machine->UnLockMachine();
    // Ready means that the server has answered, so machines that stay locked are marked as well.
    for (const MachineDataPtr& machine : m_machineModeData->m_machineDatas) machine->bDataReady = true;
    m_machineModeData->_bDataReady = true;
    // Comes last because it can run ShowMachine at once, which needs the unlocks and flags in
    // place.
    if (m_loadBlackbord) m_loadBlackbord->setDataReady(true);
}

void MachineModeMgr::onUnlockNotice(int32_t gameNo) {
    UnLockGame(gameNo);
    // The reminder is stored only while the view is closed, and only for players whose stage has
    // reached the VIP level.
    if (m_machineModeView || !isVipMachineUnLock()) return;
    settings()._MachineFlag(true);
    // As the toolbar has it: at the unlock stage itself the flag is stored, the dot waits for its view to wake.
    hooks().setToolBarUpTip(kRedDotNewMachineUnlock, m_iUnLockVipMachineLV < playerStage());
}

void MachineModeMgr::UnLockGame(int32_t gameNo) {
    if (!m_machineModeData) return;
    MachineDataPtr machine = m_machineModeData->find(gameNo);
    // A machine may be named by both an unlock reply and a notice; the second finds it unlocked
    // and does not replay the list.
    if (!machine || !machine->bLock) return;
    machine->UnLockMachine();
    MachineModeView* view = m_machineModeView.get();
    if (!view) return;
    // Unlocking changes the sort order, so the whole list is set again rather than a single item.
    view->SetMachineList(sortedMachines(m_machineModeData->m_machineDatas), m_loadBlackbord);
    view->ShowMachines([] { ui::UILoading::Cancel(); });
}

void MachineModeMgr::SetGameServer(int32_t serviceNo, bool on) {
    // Recorded even when no list exists yet, since the MachineModeData constructor applies these
    // states later.
    m_GameServerState[serviceNo] = on;
    if (!m_machineModeData) return;
    for (const MachineDataPtr& machine : m_machineModeData->m_machineDatas) {
        // The loop goes on after a match, because several machines may share one service. VIP
        // machines are not touched.
        if (machine->iServiceNo != serviceNo) continue;
        machine->SetServerState(on);
        if (MachineModeView* view = m_machineModeView.get())
            view->UpdateMachineData(m_machineModeData->getMachineIndex(machine->iGameNo), machine);
    }
}

// ---- unlock and entry ----

void MachineModeMgr::ReqMachineUnLock(int32_t gameNo) {
    // Sent with the request, so it counts attempts and not successful unlocks.
    core::AttributionMgr::SendEvent(kEventUnlockRequest);
    ui::UILoading::ShowSimple();
    sendGame(kUnlock, gameNo);
}

void MachineModeMgr::ReqEnterMachine(int32_t gameNo) {
    ui::UILoading::ShowSimple();
    sendGame(kEnter, gameNo);
}

void MachineModeMgr::ReqEnterVipMachine(int32_t gameNo) {
    ui::UILoading::ShowSimple();
    sendGame(kVipEnter, gameNo);
}

void MachineModeMgr::EnterGameMachine(int32_t gameNo, bool vip) {
    using Mode = LobbyMap::CGameMissionInfo::EGameMode;
    LobbyMap::CGameMissionInfo& context = LobbyMap::CGameMissionInfo::_instance();
    // The mode and game are stored before the scene load starts, so they are in place for whatever
    // the load brings up.
    context.SetGameMode(vip ? Mode::GemMahcine : Mode::Machine);
    context.set_iCurrentGameNo(gameNo);
    // A free spin or a trial before may have left the stand-alone flag, by which the slot core would take the
    // general machine table's bets instead of this list's.
    LobbyMap::MapInfoMgr::set_bStandAlonePlay(false);
    if (flow::CLoadSceneProcess* scenes = flow::CLoadSceneProcess::_loadSceneProcess())
        scenes->loadSceneWithLoading(core::CGameDataMgr::getGameNoToStringGameServiceNo(gameNo), gameNo);
}

// Expects the reader just past the result byte. An unknown number or an empty text falls back to
// the number itself, for example "Error:2051".
void MachineModeMgr::PrintFail(base::ByteArray& reader) {
    const auto number = static_cast<int32_t>(reader.readUInt(3));
    const core::CMessageLibrary& library = core::CMessageLibrary::getInstance();
    std::string text = library.contains(number) ? library.GetTextContent(number) : std::string();
    if (text.empty()) text = "Error:" + std::to_string(number);
    ui::UIMsgBox::Show(text, "", nullptr, nullptr, ui::EMsgBoxType::MsgBoxType_Ok, ui::EPriority::NONE,
                       ui::EExcutedScene::All, true, false);
}

// ---- the VIP-unlock notice ----

void MachineModeMgr::CheckPlayerStageUp(int32_t newStage) {
    // Has to run before the new stage is stored. With an unlock level of 10, going from 9 to 10
    // stores the notice, while a repeated 10 at stage 10 does not.
    if (newStage == m_iUnLockVipMachineLV && playerStage() < newStage) settings()._ShowUnLockVipMachine(true);
}

void MachineModeMgr::CheckVipUnLock() {
    // Needs both the stage and the stored notice, and only reads the notice here.
    if (!isVipMachineUnLock() || !settings()._ShowUnLockVipMachine()) return;
    // Opens on the normal list; the button state changes only once the view has opened.
    OpenMachineModeView([] { hooks().setMachineModeButtonState(true); }, false);
}

}  // namespace Lobby
