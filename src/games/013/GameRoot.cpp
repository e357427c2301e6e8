/*
 * Connects the slot framework's events to the scratch game. Panel, login, spin start and server
 * messages go on to NormalGame, the win effect to ScratchView and the entry music to SoundMgr.
 * Each target is tested first, so an event that finds its target absent is dropped.
 */
#include "games/013/GameRoot.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "games/013/ScratchView.h"

namespace GameService013 {

void GameRoot::describe(engine::Type<GameRoot>& type) {
    type.base<slot::SlotGameEntry>().field("m_NormalGame", &GameRoot::m_NormalGame);
}

GameRoot* GameRoot::Instance() {
    return engine::SceneSingleton<GameRoot>::get();
}

const slot::SlotGameInfo& GameRoot::info() const {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const slot::SlotGameInfo info{.gameNo = kGameNo,
                                         .winEffectBundle = "preUIResultAnimation",
                                         .errorTrace = "gameService013\\GameRoot\\RcvGameResult",
                                         .bigWin = kBigWin,
                                         .socialPanel = false,
                                         .ownSpin = true};
    return info;
}

void GameRoot::Awake() {
    // Makes this object the one that Instance() finds; OnDestroy gives the place up again.
    engine::SceneSingleton<GameRoot>::claim(*this);
}

void GameRoot::OnDestroy() {
    engine::SceneSingleton<GameRoot>::release(*this);
}

void GameRoot::onPanel(slot::CGameControlMgr& panel) {
    if (NormalGame* game = normalGame()) game->Init(panel, *this);
}

void GameRoot::onWinEffect(engine::Object* go) {
    if (ScratchView* view = ScratchView::Instance()) view->SetWinAnimation(go);
}

void GameRoot::onInitialBoard(const base::ByteArray& data) {
    if (NormalGame* game = normalGame()) game->RcvGameStart(data);
}

void GameRoot::onEnterGame() {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->Play(SoundMgr::BGM);
}

void GameRoot::onSpinStart() {
    if (NormalGame* game = normalGame()) game->StartTicketRoationAnimaion();
}

void GameRoot::onGameMessage(const base::ByteArray& data) {
    NormalGame* game = normalGame();
    // The emptiness test has to come before data[0] is read. Messages with an id other than the
    // two below are ignored.
    if (!game || data.empty()) return;
    if (data[0] == kMsgSpin) game->RcvGameResult(data);
    if (data[0] == kMsgScratch) game->RevResultVerification(data);
}

}  // namespace GameService013
