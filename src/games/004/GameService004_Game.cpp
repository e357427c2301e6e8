/*
 * Connects game 004 to the shared slot frame: it supplies the game's fixed description and passes
 * the big-win control on when the frame starts.
 */
#include "games/004/GameService004_Game.h"

#include "engine/scene/Type.h"
#include "games/004/rules/Messages.h"
#include "games/004/rules/Symbols.h"
#include "slot/show/CGameControlBigWin.h"

namespace GameService004 {

void GameService004_Game::describe(engine::Type<GameService004_Game>& type) {
    type.base<FrameEntry>()
        .required("m_GameService004View", viewField<GameService004_Game>())
        .required("m_SlotIcons", &GameService004_Game::m_SlotIcons);
}

const slot::SlotGameInfo& GameService004_Game::description() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const slot::SlotGameInfo info{.gameNo = GameService004_Model::kGameNo,
                                         .errorTrace = "GameService004_Model.unpackSpinData(_data)",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

void GameService004_Game::onFrameStart() {
    // The link can be absent, in which case the big-win control is not handed over.
    if (auto* l = link()) l->setBigWin(bigWin());
}

}  // namespace GameService004
