/*
 * Runs a panel whose bet is split into a left and a right part. The selector starts once two
 * things have happened, in either order: the panel has woken and the game has handed over its
 * button object. Awake() and setDoubleBet() each check for the other half, and the later one gets
 * through to initDoubleBet(). The parts sit in the two-entry vector behind _iArrBetMoney(), which
 * the accessors here share with the selector.
 */
#include "slot/panel/UIGameControlDoubleBetting.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace slot {

void UIGameControlDoubleBetting::describe(engine::Type<UIGameControlDoubleBetting>& type) {
    type.base<CGameControlPanel>()
        .field("m_templateTotalDoubleBet", &UIGameControlDoubleBetting::m_templateTotalDoubleBet)
        .field("m_v3UITotalDoubleBet", &UIGameControlDoubleBetting::m_v3UITotalDoubleBet);
}

void UIGameControlDoubleBetting::Awake() {
    CGameControlPanel::Awake();
    // Set after the base wake-up. An earlier setDoubleBet() only stores its object, and the check
    // below picks it up.
    m_bInit = true;
    if (m_goDoubleBet) initDoubleBet();
}

void UIGameControlDoubleBetting::createBetSelector() {
    engine::Object* made = createUnderBackground(m_templateTotalDoubleBet, m_v3UITotalDoubleBet);
    m_uitotaldoublebet = made ? made->getComponent<UITotalDoubleBet>() : nullptr;
}

void UIGameControlDoubleBetting::setDoubleBet(engine::Object* _go) {
    m_goDoubleBet = _go;
    if (m_bInit && _go) initDoubleBet();
}

void UIGameControlDoubleBetting::initDoubleBet() {
    // Without a selector the ready flag stays clear. Once it is set, a later button object is
    // stored but not applied.
    if (!m_uitotaldoublebet || m_bDoubleBetReady) return;
    m_bDoubleBetReady = true;
    m_uitotaldoublebet->init(*this);
    m_uitotaldoublebet->instantiateDoubleBet(m_goDoubleBet.get());
}

int32_t UIGameControlDoubleBetting::_iLeft() const {
    const auto& parts = _iArrBetMoney();
    return parts && parts->size() == 2 ? (*parts)[0] : 0;
}
int32_t UIGameControlDoubleBetting::_iRight() const {
    const auto& parts = _iArrBetMoney();
    return parts && parts->size() == 2 ? (*parts)[1] : 0;
}
void UIGameControlDoubleBetting::_iLeft(int32_t value) {
    setPart(0, value);
}
void UIGameControlDoubleBetting::_iRight(int32_t value) {
    setPart(1, value);
}

void UIGameControlDoubleBetting::setPart(size_t index, int32_t value) {
    auto parts = _iArrBetMoney().value_or(std::vector<int32_t>{0, 0});
    // A missing or wrongly sized vector restarts at 0/0, so writing 50 to the right part gives {0,
    // 50}.
    if (parts.size() != 2) parts = {0, 0};
    parts[index] = value;
    _iArrBetMoney(parts);
    if (m_uitotaldoublebet) m_uitotaldoublebet->SetTextBetMoney();
}

void UIGameControlDoubleBetting::setBetGameState(bool bRunning) {
    if (m_uitotaldoublebet) m_uitotaldoublebet->setGameState(bRunning);
}

void UIGameControlDoubleBetting::setMoneyText() {
    if (m_uitotaldoublebet && m_bDoubleBetReady) m_uitotaldoublebet->SetTextBetMoney();
}

void UIGameControlDoubleBetting::setBetFreeSpinMode(bool bOpen) {
    if (m_uitotaldoublebet) m_uitotaldoublebet->setFreeSpinMode(bOpen);
}

void UIGameControlDoubleBetting::resetBetSelector() {
    // Before the game's buttons came the selector has no core yet and stays as it is.
    if (m_uitotaldoublebet) m_uitotaldoublebet->reset();
}

void UIGameControlDoubleBetting::startNewMission() {
    base::log::write(base::LogType::Log, "DoubleBet startNewMission");
    CGameControlPanel::startNewMission();
}

}  // namespace slot
