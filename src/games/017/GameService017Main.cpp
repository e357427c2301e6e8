#include "games/017/GameService017Main.h"

#include "engine/scene/Type.h"
#include "games/017/rules/Messages.h"

namespace GameService017 {

void GameService17Controller::describe(engine::Type<GameService17Controller>& type) {
    type.base<GameCommon::MvcController<Frame017>>();
}

void GameService017Main::describe(engine::Type<GameService017Main>& type) {
    type.base<GameCommon::MvcEntry<GameService17Controller, GameService017Main>>();
}

const slot::SlotGameInfo& GameService017Main::info() const {
    // A result without a whole record is the server check's to catch (the login's board, no win), not a refusal.
    static const slot::SlotGameInfo info{
        .gameNo = 17, .errorTrace = "gameService017\\GameData\\ParseMission", .bigWin = kBigWin};
    return info;
}

ResultData GameService017Main::decodeLogin(const base::ByteArray& data) const {
    ResultData login;
    login.m_listAryiIconData.push_back(GameService017::decodeLogin(data.bytes()));
    login.m_listIRespinTag.push_back(0);
    login.DataCount = 1;
    return login;
}

}  // namespace GameService017
