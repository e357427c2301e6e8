/*
 * Keeps the score figure and passes display, counting, sound and pause to the count-up label,
 * skipping the label's part when it is absent.
 */
#include "bonus/03/CWashScore.h"

#include "engine/scene/Type.h"

namespace Bonus03 {

void CWashScore::describe(engine::Type<CWashScore>& type) {
    type.required("m_uiMCGScore", &CWashScore::m_uiMCGScore).field("m_fWashTime", &CWashScore::m_fWashTime);
}

void CWashScore::setSoundMgr(Bonus::BonusSoundMgr* sounds) {
    if (Bonus::CountUpLabel* label = m_uiMCGScore.get()) label->setSound(sounds, "ngCounting");
}

void CWashScore::setInitScore(int32_t score) {
    m_iScore_ = score;
    if (Bonus::CountUpLabel* label = m_uiMCGScore.get()) label->show(score);
}

void CWashScore::washScore(int32_t target, base::Callback<> done) {
    // Stored before the count runs, so m_iScore() gives the final figure while the label is still
    // counting.
    m_iScore_ = target;
    Bonus::CountUpLabel* label = m_uiMCGScore.get();
    // With no label there is no count to wait for, so `done` runs at once.
    if (!label) {
        done();
        return;
    }
    label->countTo(target, m_fWashTime, engine::Ease::OutCubic, std::move(done));
}

void CWashScore::pauseAnimation() {
    if (Bonus::CountUpLabel* label = m_uiMCGScore.get()) label->pauseAnimation();
}

void CWashScore::unPauseAnimation() {
    if (Bonus::CountUpLabel* label = m_uiMCGScore.get()) label->unPauseAnimation();
}

}  // namespace Bonus03
