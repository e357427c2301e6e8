/*
 * Fits game 012 into the shared frame: the controller passes its sound manager on to the view, and
 * the entry supplies the game's fixed facts and its login decoder.
 */
#include "games/012/GameService012Main.h"

#include "engine/scene/Type.h"
#include "games/012/rules/Messages.h"

namespace GameService012 {

void GameService012Controller::describe(engine::Type<GameService012Controller>& type) {
    type.base<GameCommon::MvcController<Frame012>>().field("m_SoundMgr", &GameService012Controller::m_SoundMgr);
}

void GameService012Controller::onInitial(slot::CGameControlMgr&) {
    if (auto* v = view()) v->SetSoundMgr(m_SoundMgr.get());
}

void GameService012Main::describe(engine::Type<GameService012Main>& type) {
    type.base<GameCommon::MvcEntry<GameService012Controller, GameService012Main>>();
}

const slot::SlotGameInfo& GameService012Main::info() const {
    // Built on the first call and kept, so the returned reference stays valid.
    static const slot::SlotGameInfo info{.gameNo = 12,
                                         .errorTrace = "gameService012\\GameData\\ParseMission",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

ResultData GameService012Main::decodeLogin(const base::ByteArray& data) const {
    ResultData login;
    // The qualified name reaches the namespace's function, which this member would otherwise hide.
    // The board becomes a chain of one, the form SetSpareData loops over.
    login.m_iListAryIconData.push_back(GameService012::decodeLogin(data.bytes()));
    return login;
}

}  // namespace GameService012
