/*
 * Connects the slot framework's callbacks to this game's parts: the reels, the effect display, the
 * win popup and NormalGame, which runs the play itself. Awake claims the scene singleton, through
 * which the effect sets find the reels and the last result. The login board is decoded and laid on
 * the reels; later each spin result is read into m_ServerData, its wild reels are opened and
 * m_bFinish is raised. Most of the other callbacks simply pass on to NormalGame and do nothing
 * when it is not set.
 */
#include "games/003/GameRoot.h"

#include "engine/scene/Placement.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/003/NormalGame.h"
#include "games/003/rules/Board.h"
#include "games/003/rules/Messages.h"
#include "slot/panel/CGameControlMgr.h"
#include "slot/show/CGameControlBigWin.h"
#include "slot/show/CGameControlWinEffect.h"
#include "slot/show/DisplayObj.h"

namespace GameService003 {

void MachineTheme::describe(engine::Type<MachineTheme>& type) {
    type.field("m_goRoot", &MachineTheme::m_goRoot)
        .field("m_templateSlotUnitFXs", &MachineTheme::m_templateSlotUnitFXs)
        .field("m_templateWildFXs", &MachineTheme::m_templateWildFXs);
}

void GameRoot::describe(engine::Type<GameRoot>& type) {
    type.base<slot::SlotGameEntry>()
        .field("m_NormalGame", &GameRoot::m_NormalGame)
        .field("m_DisplayObj", &GameRoot::m_DisplayObj)
        .field("m_SlotBar", &GameRoot::m_SlotBar)
        .field("m_tfForWinEffect", &GameRoot::m_tfForWinEffect)
        .field("m_tfForGame08LineFX", &GameRoot::m_tfForGame08LineFX)
        .field("m_SpecialSlotWin", &GameRoot::m_SpecialSlotWin)
        .field("m_SpritePool", &GameRoot::m_SpritePool)
        .field("m_Themes", &GameRoot::m_Themes);
}

const slot::SlotGameInfo& GameRoot::info() const {
    // Machine 31 is a VIP room of machine mode: played for diamonds, its results come as 131.
    static const slot::SlotGameInfo info{.gameNo = kGameNo,
                                         .gemMachine = true,
                                         .errorTrace = "gameService003\\GameRoot\\RevGameResult",
                                         .bigWin = kBigWin};
    return info;
}

GameRoot* GameRoot::Instance() {
    return engine::SceneSingleton<GameRoot>::get();
}

void GameRoot::Awake() {
    engine::SceneSingleton<GameRoot>::claim(*this);
    if (m_SpritePool) world().clone(*m_SpritePool, &object(), false).setActive(true);
    // Only the first theme's scenery is left on; its templates are also the ones given to the
    // display below.
    for (size_t i = 0; i < m_Themes.size(); ++i)
        if (engine::Object* scenery = m_Themes[i].m_goRoot.get()) scenery->setActive(i == 0);
    if (engine::Object* display = m_DisplayObj.get())
        if (auto* host = display->getComponent<slot::DisplayObj>()) {
            // The templates go in before init() runs. With no themes, init() works with whatever
            // the display already holds.
            if (!m_Themes.empty()) host->setTemplates(m_Themes[0].m_templateSlotUnitFXs, m_Themes[0].m_templateWildFXs);
            host->init();
        }
}

void GameRoot::OnDestroy() {
    engine::SceneSingleton<GameRoot>::release(*this);
}

SlotBar* GameRoot::reel(int column) const {
    // A column out of range gives null, as can an unset entry, so callers test the result before
    // using it.
    return column >= 0 && column < static_cast<int>(m_SlotBar.size()) ? m_SlotBar[column].get() : nullptr;
}

slot::IWinEffect* GameRoot::winEffect() const {
    engine::Component* c = m_WinEffect.get();
    // The effect is stored as a plain component and cast back to its interface here; null until
    // onWinEffect has found one.
    return c ? dynamic_cast<slot::IWinEffect*>(c) : nullptr;
}

void GameRoot::onPanel(slot::CGameControlMgr& panel) {
    // Stored before Init runs, so the panel is already in place for anything Init starts.
    m_GameControl = &panel;
    if (NormalGame* game = m_NormalGame.get()) game->Init();
}

void GameRoot::onWinEffect(engine::Object* go) {
    // The machine's own display replaces the shared popup when its template carries one.
    engine::Object* chosen = go;
    if (m_SpecialSlotWin) {
        // The template has to be instantiated before it can be asked for an IWinEffect. If it
        // carries none, the copy is destroyed and the shared popup is kept.
        engine::Object& special = world().instantiate(*m_SpecialSlotWin, m_tfForWinEffect.get());
        if (special.getComponent<slot::IWinEffect>()) {
            chosen = &special;
            if (go) go->setActive(false);
        } else {
            world().destroy(special);
        }
    }
    if (!chosen) return;
    engine::placeUnder(*chosen, m_tfForWinEffect ? m_tfForWinEffect.get() : &object());
    // Null when the chosen object has no IWinEffect, and winEffect() then returns null as well.
    m_WinEffect = dynamic_cast<engine::Component*>(chosen->getComponent<slot::IWinEffect>());
    chosen->setActive(false);
}

void GameRoot::onInitialBoard(const base::ByteArray& data) {
    m_bFinish = false;
    const auto bytes = readLoginBoard(data.bytes());
    // Reading happens in two stages, the bytes out of the packet and then the board out of the
    // bytes. If either fails, the packet is reported, and the reels and m_iAryInitData stay as
    // they were.
    const auto board = bytes ? decodeBoard(*bytes) : std::nullopt;
    if (!board) {
        reportBadPacket(data);
        return;
    }
    m_iAryInitData = *board;
    const auto wild = wildReels(*board);
    for (int c = 0; c < kColumns; ++c) {
        if (SlotBar* bar = reel(c)) {
            bar->showColumn(*board);
            // The column is laid out first and then turned wild, so a wild reel ends up showing
            // its wild form rather than the plain symbols.
            if (wild[c]) bar->forceChangeToWild2();
        }
    }
}

void GameRoot::onEnterGame() {
    if (NormalGame* game = m_NormalGame.get()) game->initNormalGame();
}

void GameRoot::onSpinStart() {
    if (NormalGame* game = m_NormalGame.get()) game->startGame();
}

void GameRoot::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    m_ServerData = ServerData::read(head, data, m_iAryInitData);
    // Unlike the login board, an unreadable result does not end the handling: it is reported, and
    // m_bFinish is still raised below.
    if (!m_ServerData.m_bBoardRead) reportBadPacket(data);
    if (slot::DisplayObj* display = slot::DisplayObj::Instance())
        for (int c = 0; c < kColumns; ++c)
            if (m_ServerData.m_bIsWild[c]) display->openWild(c);
    // Raised last, so code that sees it true finds m_ServerData filled and the wild reels already
    // opened.
    m_bFinish = true;
}

void GameRoot::onBonusOver(int32_t win) {
    if (NormalGame* game = m_NormalGame.get()) game->onBonusOver(win);
}

void GameRoot::onSlotShock(int column) {
    if (NormalGame* game = m_NormalGame.get()) game->onSlotShoc(column);
}

}  // namespace GameService003
