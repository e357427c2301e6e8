/*
 * Connects the slot framework's events to game 010's parts. Login boards are decoded and shown
 * directly, spin results are stored and handed to NormalGame, and free-game calls go on to
 * ChangeBackground. The decoded login board is kept because every later result is read with it.
 * Reels, units and helpers are looked up with null checks, so an unset part is skipped.
 */
#include "games/010/GameService010Main.h"

#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/010/NormalGame.h"
#include "games/010/SoundMgr.h"
#include "games/010/rules/Board.h"
#include "games/010/rules/Messages.h"

namespace GameService010 {

void GameService010Main::describe(engine::Type<GameService010Main>& type) {
    type.base<slot::SlotGameEntry>()
        .field("m_arrSlotBar", &GameService010Main::m_arrSlotBar)
        .field("m_normalGame", &GameService010Main::m_normalGame)
        .field("m_displayObj", &GameService010Main::m_displayObj)
        .field("m_particleMoving", &GameService010Main::m_particleMoving)
        .field("m_changeBG", &GameService010Main::m_changeBG);
}

// The static is built on the first call and lives on, so the returned reference stays valid.
const slot::SlotGameInfo& GameService010Main::info() const {
    static const slot::SlotGameInfo info{.gameNo = 10,
                                         .gemMachine = true,
                                         .errorTrace = "gameService010\\GameService010Main\\RcvGameResult",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

GameService010Main* GameService010Main::Instance() {
    return engine::SceneSingleton<GameService010Main>::get();
}

// The claim makes this object the one Instance returns; OnDestroy releases it again, so other
// components must expect null from Instance.
void GameService010Main::Awake() {
    engine::SceneSingleton<GameService010Main>::claim(*this);
}

void GameService010Main::OnDestroy() {
    engine::SceneSingleton<GameService010Main>::release(*this);
}

SlotBar* GameService010Main::reel(int column) const {
    return column >= 0 && column < static_cast<int>(m_arrSlotBar.size()) ? m_arrSlotBar[size_t(column)].get() : nullptr;
}

ParticleMoving* GameService010Main::particle(int column) const {
    return column >= 0 && column < static_cast<int>(m_particleMoving.size()) ? m_particleMoving[size_t(column)].get()
                                                                             : nullptr;
}

// The remainder gives the reel and the quotient the row, the same row-by-row numbering that
// DisplayObj uses for its frames.
SlotUnit* GameService010Main::cellAt(int cell) const {
    if (cell < 0 || cell >= kCells) return nullptr;
    SlotBar* bar = reel(cell % kColumns);
    return bar ? bar->cell(cell / kColumns) : nullptr;
}

// A reel that is not set counts as idle, so it cannot hold up a caller waiting for the reels.
bool GameService010Main::reelsIdle() const {
    for (int c = 0; c < kColumns; ++c)
        if (SlotBar* bar = reel(c); bar && !bar->idle()) return false;
    return true;
}

bool GameService010Main::_bIntoFreeGame() const {
    return m_changeBG && m_changeBG->_bIntoFreeGame();
}

bool GameService010Main::_bOnAnimation() const {
    return m_changeBG && m_changeBG->_bOnAnimation();
}

// Does more than set a number: it starts the change into free games, or the retrigger display.
// setFreeGameText below only updates the panel's count.
void GameService010Main::setFreeGameCount(int count, int currentRound) {
    if (m_changeBG) m_changeBG->enterFreeGame(count, currentRound);
}

void GameService010Main::setFreeGameText(int totalCount) {
    if (m_changeBG) m_changeBG->setFreeGameCount(totalCount);
}

void GameService010Main::fadeOutFreeGame() {
    if (m_changeBG) m_changeBG->exitFreeGame();
}

void GameService010Main::onSlotShock() {
    if (SoundMgr* s = SoundMgr::Instance()) s->PlaySound(s->m_clipNGStop, 1);
}

void GameService010Main::onPanel(slot::CGameControlMgr& panel) {
    // Stored before init, so the panel is already in place while NormalGame sets itself up.
    m_GameControlMgr = &panel;
    if (NormalGame* game = m_normalGame.get()) game->init(&panel);
}

void GameService010Main::onWinEffect(engine::Object* go) {
    if (NormalGame* game = m_normalGame.get()) game->SetWinEffect(go);
}

void GameService010Main::showBoard(const Board& board) {
    for (int cell = 0; cell < kCells; ++cell)
        if (SlotUnit* unit = cellAt(cell)) unit->setSprite(board[size_t(cell)]);
}

// The board must pass both steps, reading the bytes and decoding them. If either fails, the packet
// is reported and the earlier boards and the display stay as they are.
void GameService010Main::onInitialBoard(const base::ByteArray& data) {
    m_bServerAlready = false;
    const auto bytes = readLoginBoard(data.bytes());
    const auto board = bytes ? decodeBoard(*bytes) : std::nullopt;
    if (!board) {
        reportBadPacket(data);
        return;
    }
    m_initialBoard = *board;
    // The server data gets the same board, so it matches the reels before the first spin result.
    m_serverData.m_arrServerData = *board;
    showBoard(*board);
}

void GameService010Main::onEnterGame() {
    if (NormalGame* game = m_normalGame.get()) game->InitPlayBGM();
}

void GameService010Main::onSpinStart() {
    if (NormalGame* game = m_normalGame.get()) game->startGame();
}

// The new data is stored before the flag is raised and NormalGame is told, so neither announces a
// result that is not there yet. A bad packet is reported but still takes this path to the end, and
// m_bBadPacket stays set in the stored data.
void GameService010Main::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    m_serverData = ServerData::read(head, data, m_initialBoard);
    if (m_serverData.m_bBadPacket) reportBadPacket(data);
    m_bServerAlready = true;
    if (NormalGame* game = m_normalGame.get()) game->setData(data);
}

}  // namespace GameService010
