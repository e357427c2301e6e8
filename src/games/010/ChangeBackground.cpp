/*
 * Switches the machine between its normal and free-game looks. enterFreeGame and exitFreeGame
 * start the fades and a delayed call, and onCompleteAnimation then settles which images are
 * active, the mode flag, the panel and the music. Both raise m_iChange and let the delayed call
 * act only if the number is still theirs, so the latest change decides the final state. Init must
 * run first, as it finds the shared sprite player and sprite group and makes the optional animated
 * object.
 */
#include "games/010/ChangeBackground.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "games/010/GameService010Main.h"
#include "games/010/LinePosData.h"
#include "games/010/SoundMgr.h"
#include "slot/panel/CGameControlMgr.h"

namespace GameService010 {

namespace {

constexpr float kFrameSlow = 1.5f;
// Paired by index with m_spriteCount: 15 free games use sprite 1. Adding a count here needs a
// sprite at the same position.
constexpr int kCountsShown[] = {10, 15, 20};

LinePosData* lines() {
    GameService010Main* main = GameService010Main::Instance();
    return main ? main->m_LinePosData.get() : nullptr;
}

slot::CGameControlMgr* panel() {
    GameService010Main* main = GameService010Main::Instance();
    return main ? main->control() : nullptr;
}

}  // namespace

void ChangeBackground::describe(engine::Type<ChangeBackground>& type) {
    type.field("m_imageNormalBG", &ChangeBackground::m_imageNormalBG)
        .field("m_imageNormalOutLine", &ChangeBackground::m_imageNormalOutLine)
        .field("m_imageFreeGameBG", &ChangeBackground::m_imageFreeGameBG)
        .field("m_imageFreeGameOutLine", &ChangeBackground::m_imageFreeGameOutLine)
        .field("m_imageFreeGameScroll", &ChangeBackground::m_imageFreeGameScroll)
        .field("m_imageFreeGameCount", &ChangeBackground::m_imageFreeGameCount)
        .field("m_spriteCount", &ChangeBackground::m_spriteCount)
        .field("m_imgAni", &ChangeBackground::m_imgAni)
        .field("m_pFreeAni", &ChangeBackground::m_pFreeAni);
}

// Turning an image on also restores full alpha, because an earlier fade may have left it at 0 and
// it would be active yet invisible. Turning it off leaves the colour alone.
void ChangeBackground::show(engine::Image* image, bool on) {
    if (!image) return;
    image->object().setActive(on);
    if (on) {
        auto c = image->color();
        c.a = 1;
        image->setColor(c);
    }
}

void ChangeBackground::Init() {
    if (!m_SpriteGroup) m_SpriteGroup = SpriteGroup::Instance();
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>();
    show(m_imageFreeGameBG.get(), false);
    show(m_imageFreeGameOutLine.get(), false);
    show(m_imageFreeGameScroll.get(), false);
    show(m_imageFreeGameCount.get(), false);
    if (m_imgAni) m_imgAni->object().setActive(false);
    // The prototype is cloned only for a sprite group with a way-back animation; otherwise
    // m_freeAniObject, m_FreeAni and FreeCount stay empty, and later code tests them before use.
    if (!m_SpriteGroup || m_SpriteGroup->getFreeBackBg().empty() || !m_pFreeAni || m_freeAniObject) return;
    engine::Object* canvas = world().find("NormalGame/Canvas");
    // The copy keeps the prototype's own place beside the reels.
    engine::Object& ani = world().clone(*m_pFreeAni, canvas ? canvas : &object(), false);
    m_freeAniObject = &ani;
    m_FreeAni = ani.getComponentInChildren<engine::Animator>(true);
    // The animator stays disabled and the copy inactive until enterFreeGame switches both on.
    if (m_FreeAni) m_FreeAni->setEnabled(false);
    if (engine::Object* count = ani.findChild("FreeCount")) FreeCount = count->getComponent<engine::Image>();
    ani.setActive(false);
}

// The tween goes on after this method returns, so its callbacks hold the image through a Ref and
// test it on each use instead of keeping a raw pointer.
void ChangeBackground::fade(engine::Image* image, float alpha, float seconds) {
    if (!image) return;
    engine::Ref<engine::Image> target(image);
    engine::tween::fade(
        *this, [target] { return target ? target->color() : glm::vec4(1); },
        [target](glm::vec4 c) {
            if (target) target->setColor(c);
        },
        alpha, seconds)
        .setEase(engine::Ease::Linear);
}

// Alpha is set to 0 before the fade starts, since fade runs from the image's current colour and an
// opaque image would show no change.
void ChangeBackground::fadeIn(engine::Image* image, float seconds) {
    if (!image) return;
    image->object().setActive(true);
    auto c = image->color();
    c.a = 0;
    image->setColor(c);
    fade(image, 1, seconds);
}

void ChangeBackground::showScroll() {
    // The scroll and its count fade in, stay, and fade out again.
    for (engine::Image* image : {m_imageFreeGameScroll.get(), m_imageFreeGameCount.get()}) {
        if (!image) continue;
        fadeIn(image, kScrollIn);
        // Both times count from this call, so the hold includes the fade-in: opaque at 1 s, fading
        // from 3 s, invisible at 4 s. That is when enterFreeGame's own delayed call is due too.
        engine::Ref<engine::Image> target(image);
        engine::tween::delayedCall(
            *this, kScrollHold,
            [self = engine::Ref<ChangeBackground>(this), target] {
                if (self && target) self->fade(target.get(), 0, kScrollOut);
            },
            engine::TweenClock::Game);
    }
}

// A currentRound of 0 or less does nothing and leaves a running change valid. Otherwise
// currentRound picks the count sprite, while totalCount goes to the panel.
void ChangeBackground::enterFreeGame(int totalCount, int currentRound) {
    if (currentRound <= 0) return;
    const int change = ++m_iChange;
    engine::Ref<ChangeBackground> self(this);
    m_bOnAnimation = true;
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlaySound(sound->m_clipFGIcon, 1);
    const bool frames = m_SpriteGroup && !m_SpriteGroup->getFreeBackBg().empty();
    // A number of games other than 10, 15 or 20 matches nothing and leaves the previous count
    // sprite in place.
    for (size_t i = 0; i < std::size(kCountsShown); ++i)
        if (currentRound == kCountsShown[i] && i < m_spriteCount.size()) {
            if (m_imageFreeGameCount) m_imageFreeGameCount->setSprite(m_spriteCount[i].shared());
            if (FreeCount) FreeCount->setSprite(m_spriteCount[i].shared());
        }
    // This flag turns true only in onCompleteAnimation, so a second call during the first fade-in
    // takes the entry branch again and its delayed call replaces the earlier one.
    if (m_bIntoFreeGame) {
        // A retrigger: the scroll tells the new games, the dress stays.
        if (!frames) showScroll();
        engine::tween::delayedCall(
            *this, kScrollHold + kScrollOut,
            [self, change] {
                if (self && change == self->m_iChange) self->m_bOnAnimation = false;
            },
            engine::TweenClock::Game);
    } else {
        // The normal images stay on at full alpha while the free ones fade in, so the reels are
        // never without a background; onCompleteAnimation hides them afterwards.
        show(m_imageNormalBG.get(), true);
        show(m_imageNormalOutLine.get(), true);
        fadeIn(m_imageFreeGameBG.get(), kDressSeconds);
        fadeIn(m_imageFreeGameOutLine.get(), kDressSeconds);
        if (LinePosData* l = lines()) l->setLineSprite(true);
        if (!frames) showScroll();
        engine::tween::delayedCall(
            *this, kDressSeconds,
            [self, change] {
                if (self && change == self->m_iChange) self->onCompleteAnimation(true);
            },
            engine::TweenClock::Game);
    }
    const SpriteList entry = m_SpriteGroup ? m_SpriteGroup->getFreeBg() : SpriteList{};
    if (!entry.empty() && m_imgAni && m_SpriteAni) {
        m_imgAni->object().setActive(true);
        if (m_freeAniObject) m_freeAniObject->setActive(true);
        if (m_FreeAni) m_FreeAni->setEnabled(true);
        m_SpriteAni->PlayOnce(m_imgAni.get(), entry, kFrameSlow, false, false, {});
    }
    // The added 1 cancels the subtraction in setFreeGameCount: a totalCount of 10 is passed on as
    // 11 and the panel gets 10.
    setFreeGameCount(totalCount + 1);
}

// The panel is given one less than the argument, so a direct call with 10 shows 9.
void ChangeBackground::setFreeGameCount(int totalCount) {
    if (slot::CGameControlMgr* p = panel()) p->showCustomize(true, totalCount - 1);
}

// Raising m_iChange also cancels the completion of an entry still under way. The normal images
// come on at once and the free ones fade away, with the flags and music left to
// onCompleteAnimation 4 s later.
void ChangeBackground::exitFreeGame() {
    const int change = ++m_iChange;
    engine::Ref<ChangeBackground> self(this);
    show(m_imageNormalBG.get(), true);
    show(m_imageNormalOutLine.get(), true);
    if (LinePosData* l = lines()) l->setLineSprite(false);
    fade(m_imageFreeGameBG.get(), 0, kDressSeconds);
    fade(m_imageFreeGameOutLine.get(), 0, kDressSeconds);
    engine::tween::delayedCall(
        *this, kDressSeconds,
        [self, change] {
            if (self && change == self->m_iChange) self->onCompleteAnimation(false);
        },
        engine::TweenClock::Game);
    const SpriteList back = m_SpriteGroup ? m_SpriteGroup->getFreeBackBg() : SpriteList{};
    // Without a way-back animation, or when the entry never completed, the fade and its delayed
    // call above are the whole exit.
    if (back.empty() || !m_bIntoFreeGame) return;
    if (m_freeAniObject) m_freeAniObject->setActive(false);
    if (m_imgAni && m_SpriteAni) {
        m_imgAni->object().setActive(true);
        m_SpriteAni->PlayOnce(m_imgAni.get(), back, kFrameSlow, true, true, {});
    }
}

// The flags are set before the images and the music, and show gives the chosen look full alpha
// whatever the fades left behind. The scroll and its count are switched off in both directions.
void ChangeBackground::onCompleteAnimation(bool enterFreeGame) {
    m_bIntoFreeGame = enterFreeGame;
    m_bOnAnimation = false;
    show(m_imageNormalBG.get(), !enterFreeGame);
    show(m_imageNormalOutLine.get(), !enterFreeGame);
    show(m_imageFreeGameBG.get(), enterFreeGame);
    show(m_imageFreeGameOutLine.get(), enterFreeGame);
    show(m_imageFreeGameScroll.get(), false);
    show(m_imageFreeGameCount.get(), false);
    SoundMgr* sound = SoundMgr::Instance();
    if (enterFreeGame) {
        if (sound) sound->PlayFGMusic();
        return;
    }
    // Reached only on leaving; on entry the panel already got its count from enterFreeGame.
    if (slot::CGameControlMgr* p = panel()) p->showCustomize(false, 0);
    if (sound) sound->PlayBGMusic();
}

}  // namespace GameService010
