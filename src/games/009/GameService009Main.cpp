#include "games/009/GameService009Main.h"

#include "base/protocol/GameMessages.h"
#include "engine/scene/Type.h"
#include "games/009/rules/Messages.h"

namespace GameService009 {

void GameService09Controller::describe(engine::Type<GameService09Controller>& type) {
    type.base<GameCommon::MvcController<Frame009>>();
}

void GameService009Main::describe(engine::Type<GameService009Main>& type) {
    type.base<GameCommon::MvcEntry<GameService09Controller, GameService009Main>>();
}

const slot::SlotGameInfo& GameService009Main::info() const {
    // Any successful result with its head is played: one without a whole round fails the server check and shows
    // the spare board, where refusing it would leave the machine.
    static const slot::SlotGameInfo info{.gameNo = 9,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "gameService009\\GameService009Main\\RcvGameStart",
                                         .resultLength = base::protocol::kBoardOffset,
                                         .bigWin = kBigWin,
                                         .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Combo};
    return info;
}

ResultData GameService009Main::decodeLogin(const base::ByteArray& data) const {
    ResultData login;
    login.m_listAryiIconData.push_back(GameService009::decodeLogin(data.bytes()));
    login.m_listAryiRateData.push_back(Rates{1, 1, 1, 1, 1, 1, 1, 1});
    login.DataCount = 1;
    return login;
}

}  // namespace GameService009
