#include "games/015/CGameService015Game.h"

#include "engine/scene/Type.h"
#include "games/015/rules/Messages.h"

namespace GameService015 {

void CGameService015Game::describe(engine::Type<CGameService015Game>& type) {
    type.base<FrameEntry>().required("m_prefebView", viewField<CGameService015Game>());
}

const slot::SlotGameInfo& CGameService015Game::description() {
    static const slot::SlotGameInfo info{.gameNo = CGameService015Model::kGameNo,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "CGameService015Model.setSpinData(_data)",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin};
    return info;
}

}  // namespace GameService015
