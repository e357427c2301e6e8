/*
 * Moves the cups as a group, plays the bear's animations to match and turns clicks into picks.
 * Group moves count the finished cups and report once, after the last; the shuffle and the bear's
 * reaction are timed instead, by one timer that Update steps. The buttons are switched on at the
 * end of the shuffle and off again by the pick. init has to run first, because it collects the
 * cups from their buttons.
 */
#include "bonus/06/CupsMgr.h"

#include "bonus/06/CupAni.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace Bonus06 {

void CupsMgr::describe(engine::Type<CupsMgr>& type) {
    type.field("m_btnCups", &CupsMgr::m_btnCups)
        .field("m_ani3DBear", &CupsMgr::m_ani3DBear)
        .field("m_aniCupMove", &CupsMgr::m_aniCupMove)
        .method("onCupButtonClick", &CupsMgr::onCupButtonClick)
        .method("radomSelectCup", &CupsMgr::radomSelectCup);
}

// Gives null for an index out of range, so loops up to CUP_NUM also work with fewer buttons.
CupAni* CupsMgr::cup(int i) const {
    return i >= 0 && i < static_cast<int>(m_aniCups.size()) ? m_aniCups[i].get() : nullptr;
}

void CupsMgr::init(base::Callback<int> _uaCupSelectCallback, base::Callback<> _uaCupSelectShowEndCallback) {
    m_uaCupSelectCallback = std::move(_uaCupSelectCallback);
    m_uaCupSelectShowEndCallback = std::move(_uaCupSelectShowEndCallback);
    activeAllCupBtn(false);
    m_aniCups.clear();
    // An unset button still adds a null entry, so a cup's index stays equal to its button's.
    for (const auto& button : m_btnCups)
        m_aniCups.push_back(button ? button->object().getComponent<CupAni>() : nullptr);
    // Must follow the loop, because it walks the list just filled.
    closeCupsTip();
}

void CupsMgr::activeAllCupBtn(bool on) {
    for (const auto& button : m_btnCups)
        if (button) button->setInteractable(on);
}

void CupsMgr::moveCups(base::Callback<> callback, int except, void (CupAni::*move)(base::Callback<>)) {
    m_uaCupAniEndCallback = std::move(callback);
    std::vector<CupAni*> moving;
    // An except of -1 matches no index, so all the cups move.
    for (int i = 0; i < CUP_NUM; ++i)
        if (CupAni* c = cup(i); c && i != except) moving.push_back(c);
    // The full count is set before the first move starts, so a cup that finished at once could not
    // bring it to zero early.
    m_iCupMoveCount = static_cast<int>(moving.size());
    // With nothing to move no cup would ever report, so the callback runs here.
    if (moving.empty()) {
        base::Callback<> done = m_uaCupAniEndCallback;
        done();
        return;
    }
    for (CupAni* c : moving) (c->*move)(base::Callback<>(lifetime(), [this] { cupMoved(); }));
}

void CupsMgr::cupMoved() {
    // With four cups the first three calls leave 3, 2 and 1 and return; the fourth reaches 0 and
    // reports.
    if (--m_iCupMoveCount > 0) return;
    // The copy is needed: after the cups come down, the callback calls showCupMove, which replaces
    // this member.
    base::Callback<> done = m_uaCupAniEndCallback;
    done();
}

void CupsMgr::showAllCupUp(base::Callback<> callback) {
    if (m_ani3DBear) m_ani3DBear->SetTrigger("UpCup");
    moveCups(std::move(callback), -1, &CupAni::showCupUp);
}

void CupsMgr::showCupDown(base::Callback<> callback) {
    if (m_ani3DBear) m_ani3DBear->SetTrigger("DownCup");
    moveCups(std::move(callback), -1, &CupAni::showCupDown);
}

void CupsMgr::showCupMove(base::Callback<> callback) {
    m_uaCupAniEndCallback = std::move(callback);
    if (m_aniCupMove) {
        m_aniCupMove->setEnabled(true);
        m_aniCupMove->Play("3Dbear_cup", -1, 0.0f);
    }
    if (m_ani3DBear) m_ani3DBear->Play("MoveCup", -1, 0.0f);
    // The end of the shuffle is this fixed time, not an event of the animation, so kShuffleSeconds
    // has to change along with the clip.
    m_bearAniTimer.delayToCallback(kShuffleSeconds, [this] {
        // The buttons go on before the callback, which starts the countdown to the automatic pick.
        activeAllCupBtn(true);
        base::Callback<> done = m_uaCupAniEndCallback;
        done();
    });
}

void CupsMgr::showCupsTip() {
    for (const auto& c : m_aniCups)
        if (c) c->showCupBtnTips();
}

void CupsMgr::speedUpCupTips() {
    for (const auto& c : m_aniCups)
        if (c) c->speedUpTips();
}

void CupsMgr::closeCupsTip() {
    for (const auto& c : m_aniCups)
        if (c) c->closeCupBtnTips();
}

void CupsMgr::radomSelectCup() {
    const int pick = slot::reelRandomRange(0, CUP_NUM);
    if (pick < static_cast<int>(m_btnCups.size()) && m_btnCups[pick]) m_btnCups[pick]->click();
}

void CupsMgr::onCupButtonClick(int c) {
    if (c < 0 || c >= CUP_NUM) return;
    // Switched off first, so a second click cannot pick another cup in the same round.
    activeAllCupBtn(false);
    closeCupsTip();
    m_iPlayerSelectCup = c;
    // This call stops the countdown and rearranges the odds; only then does the picked cup rise
    // and show its value.
    m_uaCupSelectCallback(c);
    if (CupAni* picked = cup(c)) picked->showCupSelect(m_uaCupSelectShowEndCallback);
}

void CupsMgr::showCupSelectResult(bool good, base::Callback<> callback) {
    if (m_ani3DBear) {
        m_ani3DBear->SetBool("bSelectRight", good);
        m_ani3DBear->SetTrigger("ShowSelect");
    }
    // Uses the same timer as the shuffle, so the two steps must not overlap.
    m_bearAniTimer.delayToCallback(kSelectReactionSeconds, [callback = std::move(callback)] { callback(); });
}

void CupsMgr::showOtherCupUp(base::Callback<> callback, bool bear) {
    if (bear && m_ani3DBear) m_ani3DBear->SetTrigger("UpCup");
    // Leaves out the picked cup, which is already up, so three of the four cups report.
    moveCups(std::move(callback), m_iPlayerSelectCup, &CupAni::showCupUp);
}

void CupsMgr::showCupTotalResult(bool totalWin) {
    if (!m_ani3DBear) return;
    m_ani3DBear->SetBool("bTotalWin", totalWin);
    m_ani3DBear->SetTrigger("ShowResult");
}

void CupsMgr::Update() {
    // While paused the timer is not stepped, so the shuffle's end waits along with the frozen
    // animations.
    if (m_bTimerActive) m_bearAniTimer.UpdateTween(true);
}

void CupsMgr::pauseAnimation() {
    m_bTimerActive = false;
    if (m_ani3DBear) m_ani3DBear->setSpeed(0);
    if (m_aniCupMove) m_aniCupMove->setSpeed(0);
}

void CupsMgr::unPauseAnimation() {
    m_bTimerActive = true;
    if (m_ani3DBear) m_ani3DBear->setSpeed(1);
    if (m_aniCupMove) m_aniCupMove->setSpeed(1);
}

}  // namespace Bonus06
