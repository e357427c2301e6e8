/*
 * Registers the components of the toolbar, the notice banner and the coin layers with the engine,
 * each under a text name that includes its namespace, in one unconditional pass.
 */
#include "lobby/toolbar/ToolbarTypes.h"

#include "engine/scene/Type.h"
#include "lobby/coins/CCoinMove.h"
#include "lobby/coins/CCoinMoveMgr.h"
#include "lobby/coins/CCoinPool.h"
#include "lobby/coins/CDiamondWash.h"
#include "lobby/coins/CGameCoinMgr.h"
#include "lobby/coins/CTransparentMask.h"
#include "lobby/notice/NoticeView.h"
#include "lobby/toolbar/CLobbyGameToolbar.h"
#include "lobby/toolbar/CLobbyToolbarPingingTip.h"

namespace Lobby {

void registerToolbarTypes() {
    // The type and its text are separate arguments: the compiler checks the first but not the
    // spelling of the second, so renaming a class leaves its registered name unchanged.
    engine::registerType<CLobbyGameToolbar>("Lobby::CLobbyGameToolbar");
    engine::registerType<CLobbyToolbarPingingTip>("Lobby::CLobbyToolbarPingingTip");
    engine::registerType<NoticeView>("Lobby::NoticeView");
    engine::registerType<CCoinMove>("Lobby::CCoinMove");
    engine::registerType<CCoinPool>("Lobby::CCoinPool");
    engine::registerType<CCoinMoveMgr>("Lobby::CCoinMoveMgr");
    engine::registerType<CDiamondWash>("Lobby::CDiamondWash");
    engine::registerType<CTransparentMask>("Lobby::CTransparentMask");
    engine::registerType<CGameCoinMgr>("Lobby::CGameCoinMgr");
}

}  // namespace Lobby
