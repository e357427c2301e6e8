/*
 * Runs one target board: it reports clicks, shows the prize icon and plays the rise, fall, hit and
 * win clips. Initial must come first, as it finds the images and adds the timer that PlayUp and
 * PlayIconWin use unchecked. Clicks depend on two flags: Lock sets m_bAni, and showing a prize
 * sets m_bShoot, which keeps the button off.
 */
#include "bonus/07/Board.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "slot/reels/ReelRandom.h"

namespace Bonus07 {

void Board::describe(engine::Type<Board>& type) {
    type.field("m_SprBoardGroup", &Board::m_SprBoardGroup)
        .field("m_SprIconGroup", &Board::m_SprIconGroup)
        .field("m_SprLevelUp_2", &Board::m_SprLevelUp_2)
        .field("m_Animator", &Board::m_Animator)
        .method("OnPlayClick", &Board::OnPlayClick);
}

void Board::Initial(BeShootEvent _BeShootEvent) {
    m_BeShootEvent = std::move(_BeShootEvent);
    m_DelayTimer = &object().addComponent<UTimer_Test::DelayTimer>();
    m_btnBoard = object().getComponent<engine::Button>();
    if (engine::Object* board = object().findChild(kBoardPath)) m_imgBoard = board->getComponent<engine::Image>();
    if (engine::Object* icon = object().findChild(kIconPath)) m_imgIcon = icon->getComponent<engine::Image>();
    if (!m_Animator) m_Animator = object().getComponent<engine::Animator>();
    // The animator stays off until play() switches it on, so no clip runs before one is asked for.
    if (m_Animator) m_Animator->setEnabled(false);
    if (m_imgIcon) m_imgIcon->setEnabled(false);
    if (m_imgBoard && !m_SprBoardGroup.empty()) {
        const auto& pick = m_SprBoardGroup[slot::reelRandomRange(0, static_cast<int>(m_SprBoardGroup.size()))];
        m_imgBoard->setSprite(pick.shared());
    }
    if (m_btnBoard) {
        m_btnBoard->setTargetGraphic(m_imgBoard.get());
        m_btnBoard->onClick().addListener(base::Callback<>::member(this, &Board::OnPlayClick));
    }
}

void Board::OnPlayClick() {
    // Guards the event itself, in addition to the button's interactable state.
    if (!m_bAni) return;
    m_BeShootEvent(this);
}

// True opens the board for clicks and false closes it; a board already shot keeps its button off
// even when opened.
void Board::Lock(bool _bEnable) {
    m_bAni = _bEnable;
    if (m_btnBoard) m_btnBoard->setInteractable(_bEnable && !m_bShoot);
}

void Board::play(const char* state) {
    if (!m_Animator) return;
    m_Animator->setEnabled(true);
    m_Animator->Play(state, -1, 0.0f);
}

void Board::DoPrompt() {
    play("Prompt");
}

void Board::showPrize(int rate, bool level2) {
    m_bShoot = true;
    if (m_btnBoard) m_btnBoard->setInteractable(false);
    if (!m_imgIcon) return;
    const bool arrow = rate == 0 && level2;
    const bool inRange = rate >= 0 && rate < static_cast<int>(m_SprIconGroup.size());
    // Rate 0 with level2 takes the special level-up sprite, and without it entry 0 of the group.
    // Other rates index the group directly, so 3 takes entry 3, and a rate outside the list gives
    // no sprite.
    m_imgIcon->setSprite(arrow ? m_SprLevelUp_2.shared() : inRange ? m_SprIconGroup[rate].shared() : nullptr);
    m_imgIcon->setEnabled(true);
}

void Board::DoShootAni(int _iRate, bool _bLevel2, AniBack _AniBack) {
    showPrize(_iRate, _bLevel2);
    play("BeShoot");
    m_AniBack = std::move(_AniBack);
    // Called as soon as the clip has started, not at its end; a caller that needs the clip to
    // finish must do its own waiting.
    m_AniBack();
}

void Board::ShowIcon(int _iRate, AniBack _ShowIconBack, bool _bLevel2, bool /*_bClick*/) {
    showPrize(_iRate, _bLevel2);
    play("BoardFallDown");
    _ShowIconBack();
}

void Board::PlayUp() {
    play("BoardUp");
    // Clicks open only once the rise time is over. The callback is tied to lifetime() because the
    // timer fires later.
    m_DelayTimer->DelayTimeToDo(kRiseSeconds, base::Callback<>(lifetime(), [this] {
                                    Lock(true);
                                    if (m_Animator) m_Animator->setEnabled(false);
                                }));
}

void Board::PlayDown(bool /*_bClick*/) {
    Lock(false);
    play("BoardFallDown");
}

void Board::PlayIconWin(float _fWinAniTime) {
    play("WinAni");
    m_DelayTimer->DelayTimeToDo(_fWinAniTime, base::Callback<>(lifetime(), [this] {
                                    if (m_Animator) m_Animator->setEnabled(false);
                                    // The animator stops after the given time wherever the clip
                                    // stands, so the icon's scale is set back to 1.
                                    if (m_imgIcon) m_imgIcon->object().transform().setLocalScale({1, 1, 1});
                                }));
}

void Board::pauseAnimation() {
    if (m_Animator) m_Animator->setSpeed(0);
    // The timer has to stop with the clip, or a paused board would open for clicks before it has
    // risen.
    if (m_DelayTimer) m_DelayTimer->AllPause();
}

void Board::unPauseAnimation() {
    if (m_Animator) m_Animator->setSpeed(1);
    if (m_DelayTimer) m_DelayTimer->CancelAllPause();
}

}  // namespace Bonus07
