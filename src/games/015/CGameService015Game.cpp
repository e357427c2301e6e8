/*
 * Joins model and view in the entry object: it gives the frame the game's fixed facts, builds the
 * view from its template and ends results that cannot be played. Pictures and view are put in
 * place before the base Awake runs.
 */
#include "games/015/CGameService015Game.h"

#include "engine/scene/Type.h"
#include "games/015/rules/Messages.h"

namespace GameService015 {

void CGameService015Game::describe(engine::Type<CGameService015Game>& type) {
    type.base<FrameEntry>()
        .required("m_prefebView", &CGameService015Game::m_prefebView)
        .field("m_tfCanvas", &CGameService015Game::m_tfCanvas)
        .field("m_resMgr", &CGameService015Game::m_resMgr);
}

const slot::SlotGameInfo& CGameService015Game::description() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const slot::SlotGameInfo info{.gameNo = CGameService015Model::kGameNo,
                                         .winEffectBundle = "preUIWinScore",
                                         .errorTrace = "CGameService015Model.setSpinData(_data)",
                                         .resultLength = kResultLength,
                                         .bigWin = kBigWin,
                                         .ownWinDisplay = slot::SlotGameInfo::OwnWinDisplay::Combo};
    return info;
}

void CGameService015Game::Awake() {
    // The panel's symbol pictures are the resource object's.
    if (!m_resMgr) m_resMgr = CGameService15ResourceMgr::Instance();
    if (m_resMgr && !m_resMgr->m_sprAryIcon.empty()) m_sprIcon = m_resMgr->m_sprAryIcon;
    // The view is made from its template under the canvas.
    if (m_prefebView) makeView(*m_prefebView, m_tfCanvas ? m_tfCanvas.get() : &object());
    FrameEntry::Awake();
}

void CGameService015Game::onSpinResult(const slot::SpinResultHead& head, const base::ByteArray& data) {
    FrameEntry::onSpinResult(head, data);
    // Asked after the base call, since the model's setSpinData sets the flag; a stalled result has
    // no records to play and is ended here.
    if (model() && model()->stalled()) endStalledSpin(data);
}

std::optional<int32_t> CGameService015Game::refusalNumber(const base::ByteArray& data) const {
    return slot::SpinResultHead::errorMessageNumberFromStart(data.bytes());
}

}  // namespace GameService015
