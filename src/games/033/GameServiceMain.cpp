/*
 * Binds the game to the shared frame: its slot settings, its trace text and the decoding of its
 * login. The login's bytes become a one-board result, the same shape the data class takes for its
 * spare result. The current service number is stored in the data before the frame handles that
 * login.
 */
#include "games/033/GameServiceMain.h"

#include "core/tables/CGameDataMgr.h"
#include "engine/scene/Type.h"
#include "games/033/rules/Messages.h"

namespace GameService033 {

void GameServiceController::describe(engine::Type<GameServiceController>& type) {
    type.base<GameCommon::MvcController<Frame033>>();
}

void GameServiceMain::describe(engine::Type<GameServiceMain>& type) {
    type.base<GameCommon::MvcEntry<GameServiceController, GameServiceMain>>();
}

const slot::SlotGameInfo& GameServiceMain::info() const {
    // Built once on the first call and static, so the returned reference stays valid.
    static const slot::SlotGameInfo info{.gameNo = 33,
                                         .gemMachine = true,  // reads result 131, so may run as a gem machine
                                         .bigWin = kBigWin,
                                         .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Panel,
                                         .winDisplayFirst = true};
    return info;
}

std::string GameServiceMain::refusalTrace() const {
    // For service 25033 the text is gameService25033\GameData\ParseMission.
    return "gameService" + std::to_string(core::CGameDataMgr::getGameNoToServiceNo()) + "\\GameData\\ParseMission";
}

ResultData GameServiceMain::decodeLogin(const base::ByteArray& data) const {
    const Login login = GameService033::decodeLogin(data.bytes());
    ResultData board;
    board.m_iListAryIconData.push_back(login.cells);
    board.m_byCount = uint8_t(login.count);
    return board;
}

void GameServiceMain::onInitialBoard(const base::ByteArray& data) {
    // This has to come before the base call: the one-argument SetSpareData passes on the stored
    // number, and would otherwise pass the previous one, or 0 at the first login.
    if (GameServiceController* c = controller()) c->data().m_iServiceCode = core::CGameDataMgr::getGameNoToServiceNo();
    MvcEntry::onInitialBoard(data);
}

}  // namespace GameService033
