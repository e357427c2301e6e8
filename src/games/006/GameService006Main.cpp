/*
 * Stands between the entry's callbacks and the controller held in m_GameControl, and keeps this
 * object registered as the scene's instance from Awake to OnDestroy. The effect, start and bonus
 * callbacks go straight through, while the two board messages are first turned from bytes into a
 * Board here. Each callback tests the controller first, so without one the call to it is dropped
 * silently.
 */
#include "games/006/GameService006Main.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "games/006/GameService006Controller.h"
#include "games/006/rules/Messages.h"

namespace GameService006 {

void GameService006Main::describe(engine::Type<GameService006Main>& type) {
    type.base<slot::SlotGameEntry>().field("m_GameControl", &GameService006Main::m_GameControl);
}

GameService006Main* GameService006Main::Instance() {
    return engine::SceneSingleton<GameService006Main>::get();
}

void GameService006Main::Awake() {
    engine::SceneSingleton<GameService006Main>::claim(*this);
}

void GameService006Main::OnDestroy() {
    engine::SceneSingleton<GameService006Main>::release(*this);
}

const slot::SlotGameInfo& GameService006Main::info() const {
    static const slot::SlotGameInfo info{.gameNo = kGameNo,
                                         .errorTrace = "gameService006\\GameService006Main\\RcvGameStart",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

void GameService006Main::onWinEffect(engine::Object* go) {
    if (GameService006Controller* c = controller()) c->SetWinEffect(go);
}

void GameService006Main::onBigWin(engine::Object* go) {
    if (GameService006Controller* c = controller()) c->SetBigWin(go);
}

// The packet is parsed before the controller is looked up, so a short one is reported even when
// there is no controller. Bytes beyond the fifteen cells are ignored here.
void GameService006Main::onInitialBoard(const base::ByteArray& data) {
    const auto board = readLoginBoard(data.bytes());
    if (!board) {
        reportBadPacket(data);
        return;
    }
    if (GameService006Controller* c = controller()) c->ResetAssign(*board);
}

void GameService006Main::onEnterGame() {
    // Game 006 takes its panel once the login has come, not at hook-up.
    GameService006Controller* c = controller();
    if (slot::CGameControlMgr* panel = gameControlMgr(); c && panel) c->Initial(*panel);
}

void GameService006Main::onSpinStart() {
    if (GameService006Controller* c = controller()) c->StartRun();
}

// readCells cannot fail: a byte past the end comes out as 0, which is also a valid symbol. The
// length must therefore be settled before this runs, or a cut packet would show as a real board.
void GameService006Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    GameService006Controller* c = controller();
    if (!c) return;
    c->setData(data);
    c->iServerScore = int32_t(head.m_iWin);
    // The head has been read and the result is whole (`resultLength`): its fifteen cells follow.
    c->SetResult(readCells(data.bytes(), base::protocol::kBoardOffset));
}

void GameService006Main::onBonusOver(int32_t win) {
    if (GameService006Controller* c = controller()) c->BonusOver(win);
}

}  // namespace GameService006
