/*
 * Connects the slot panel, the reel manager and the spin controller of one game. Boards coming
 * from the server are decoded and checked here first; a good one goes on to the reels or the
 * controller, a bad one is reported at login or ends the spin as stalled. It also runs the stop
 * button as a timed task that starts with each spin and is cancelled by a press or by the reels
 * coming to rest.
 */
#include "games/014/GameService14Main.h"

#include "engine/scene/Type.h"
#include "games/014/rules/Messages.h"
#include "lobbymap/levels/MapInfoMgr.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService014 {

void GameService14Main::describe(engine::Type<GameService14Main>& type) {
    type.base<ControllerEntry>()
        .field("m_BarMgr", &GameService14Main::m_BarMgr)
        .field("m_PlayMachine", &GameService14Main::m_PlayMachine);
}

const slot::SlotGameInfo& GameService14Main::info() const {
    static const slot::SlotGameInfo standard{
        .gameNo = kGameNo, .errorTrace = "gameService014\\GameService14Main\\RcvGameStart", .bigWin = kBigWin};
    // Both records are static because the method returns a reference; the choice between them is
    // made anew on each call from the current machine number.
    static const slot::SlotGameInfo lantern{.gameNo = kGameNo,
                                            .winEffectBundle = "preUIWinEffect_24",
                                            .errorTrace = "gameService014\\GameService14Main\\RcvGameStart",
                                            .bigWin = kBigWin};
    return LobbyMap::MapInfoMgr::iCurrentGameNo() == kLanternMachine ? lantern : standard;
}

void GameService14Main::Awake() {
    // An unset controller is looked up on the reel manager's object, before the base class's Awake
    // runs.
    if (!m_PlayMachine && m_BarMgr) m_PlayMachine = m_BarMgr->object().getComponent<PlayMachine>();
    ControllerEntry::Awake();
    if (m_BarMgr) {
        m_BarMgr->m_BonusCallBack = base::Callback<>::member(this, &GameService14Main::CallBonus);
        // PlayMachine hooks the same event for its evaluation; this listener only takes the stop
        // button away once the reels have finished.
        m_BarMgr->m_funFinish.add(base::Callback<>::member(this, &GameService14Main::closeStopWindow));
    }
}

void GameService14Main::CallBonus() {
    if (slot::CGameControlMgr* panel = gameControlMgr()) panel->c2sBonusResult();
}

void GameService14Main::onPanel(slot::CGameControlMgr& panel) {
    ControllerEntry::onPanel(panel);
    panel.onPauseGame.add(base::Callback<>::member(this, &GameService14Main::OnStopClick));
}

void GameService14Main::onInitialBoard(const base::ByteArray& data) {
    const auto board = readLoginBoard(data.bytes());
    // A board that fails either test never reaches ResetAssign, so the reels keep what they had.
    if (!board || !playable(*board)) {
        reportBadPacket(data);
        return;
    }
    if (m_BarMgr) m_BarMgr->ResetAssign(*board);
}

void GameService14Main::onSpinStart() {
    ControllerEntry::onSpinStart();
    // A window left from the spin before would otherwise switch the button on its own, older
    // timing.
    stopTask(m_stopWindow);
    m_stopWindow = startTask(stopWindow());
}

// ---- The stop button ----

engine::Task GameService14Main::stopWindow() {
    co_await engine::seconds(OPEN_STOP_TIME);
    slot::CGameControlMgr* panel = gameControlMgr();
    PlayMachine* c = controller();
    // Tested after the wait, since the reels may have landed or auto play may have been switched
    // on in the meantime.
    if (!panel || !c || !c->reelsRunning() || panel->_bAutoSpin()) co_return;
    panel->switchStopBtn(true);
    co_await engine::seconds(CLOSE_STOP_TIME);
    if (slot::CGameControlMgr* p = gameControlMgr()) p->switchStopBtn(false);
}

void GameService14Main::OnStopClick() {
    PlayMachine* c = controller();
    if (m_BarMgr && c && c->reelsRunning()) m_BarMgr->OnbtnStop();
    closeStopWindow();
}

void GameService14Main::closeStopWindow() {
    // Read before the task is stopped, as the answer decides whether the button is switched off.
    // It is also true in the first second, when the button does not show yet; once the task has
    // run out, it has already hidden the button itself.
    const bool open = m_stopWindow.running();
    stopTask(m_stopWindow);
    if (slot::CGameControlMgr* panel = gameControlMgr(); panel && open) panel->switchStopBtn(false);
}

void GameService14Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    PlayMachine* c = controller();
    if (!c) return;
    c->setPacket(data);
    c->setServerScore(head.m_iWin);
    const auto board = readResultBoard(data.bytes());
    // A board cut short, a symbol off the table or more scatters than the table pays cannot be played: the reels
    // stop and the spin ends there.
    if (!board || !playable(*board)) return c->SetStalledResult(data);
    c->SetResult(*board);
}

void GameService14Main::onBonusOver(int32_t win) {
    if (PlayMachine* c = controller()) c->OnBonusOver(win);
}

}  // namespace GameService014
