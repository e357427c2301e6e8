/*
 * Shows a cell's symbol and switches its win, bonus and explosion pictures on and off. A start
 * call stores the end callback and hands the length to the timed effect, which works back through
 * playFX and stopFX into AniPlay, the one place where a skin decides what is seen. The plain skins
 * share that code and differ by their SkinLook row, while machine 76 replaces it with a keyframe
 * player and objects moved above the board. Init has to run first, since it finds the images and
 * the shared sprite group and animator that the scene left unset.
 */
#include "games/011/AniUnit.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace GameService011 {

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprInitEffect", &SpriteGroup::m_SprInitEffect)
        .field("m_SprEffect", &SpriteGroup::m_SprEffect)
        .field("m_SprExplosion", &SpriteGroup::m_SprExplosion)
        .field("m_SprIcon_00", &SpriteGroup::m_SprIcon_00)
        .field("m_SprIcon_01", &SpriteGroup::m_SprIcon_01)
        .field("m_SprIcon_02", &SpriteGroup::m_SprIcon_02)
        .field("m_SprIcon_03", &SpriteGroup::m_SprIcon_03)
        .field("m_SprIcon_04", &SpriteGroup::m_SprIcon_04)
        .field("m_SprIcon_05", &SpriteGroup::m_SprIcon_05)
        .field("m_SprIcon_06", &SpriteGroup::m_SprIcon_06)
        .field("m_SprIcon_07", &SpriteGroup::m_SprIcon_07);
}

slot::SpriteList SpriteGroup::icon(int symbol) const {
    const std::array lists{&m_SprIcon_00, &m_SprIcon_01, &m_SprIcon_02, &m_SprIcon_03,
                           &m_SprIcon_04, &m_SprIcon_05, &m_SprIcon_06, &m_SprIcon_07};
    // Symbols 0 to 7 have a list; 8 or -1 gives an empty one instead of reading past the array.
    if (symbol < 0 || symbol >= int(lists.size())) return {};
    return shared(*lists[size_t(symbol)]);
}

// ---- The plain skin ----

void SkinUnit::describe(engine::Type<SkinUnit>& type) {
    type.field("m_img", &SkinUnit::m_img)
        .field("m_ImgEffect", &SkinUnit::m_ImgEffect)
        .field("m_SpriteGroup", &SkinUnit::m_SpriteGroup)
        .field("m_SpriteAni", &SkinUnit::m_SpriteAni);
}

void SkinUnit::Init() {
    // Init fills only references that are still unset, so those given by the scene win and a
    // second call changes none of them.
    if (!m_img) m_img = object().getComponent<engine::Image>();
    if (!m_ImgEffect)
        if (engine::Object* effect = object().findChild("Effect")) m_ImgEffect = effect->getComponent<engine::Image>();
    if (!m_SpriteAni) m_SpriteAni = world().findObjectOfType<slot::SpriteAnim>(true);
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (m_ImgEffect) m_ImgEffect->setEnabled(false);
}

slot::SpriteList SkinUnit::still(int symbol) const {
    // The bound is the number of still pictures loaded, so it can differ from the eight lists of
    // moving ones.
    if (!m_SpriteGroup || symbol < 0 || symbol >= int(m_SpriteGroup->m_Sprite.size())) return {};
    return {m_SpriteGroup->m_Sprite[size_t(symbol)].shared()};
}

void SkinUnit::setIcon(int symbol) {
    // The number is stored even when no picture exists for it; the image then goes on showing the
    // old symbol.
    m_iIconIndex = symbol;
    const slot::SpriteList picture = still(symbol);
    if (!m_img || picture.empty()) return;
    m_img->setSprite(picture.front());
    if (!look().keepsSize) m_img->setNativeSize();
}

void SkinUnit::setEnable(bool on) {
    if (m_img) m_img->setEnabled(on);
}

void SkinUnit::start(Kind kind, float seconds, std::function<void()> callback) {
    m_CallBack = std::move(callback);
    // Stays true after a win or bonus has run out; only starting an explosion clears it.
    bDoAni = kind != EXPLODE;
    // The end callback is read when the time is up, so one set meanwhile by SetCallBack is the one
    // called. It runs from a copy, as it may start another animation on this cell and overwrite
    // the member.
    m_effect.start(seconds, *this, kind, m_iIconIndex, [this] {
        if (auto done = m_CallBack) done();
    });
}

void SkinUnit::DoWinAni(float seconds, std::function<void()> callback) {
    // Given 1.2 seconds, machine 11's row makes a win last 1.4 × 1.2 = 1.68 seconds and machine
    // 52's 2.4.
    start(WIN, winLength(seconds), std::move(callback));
}

void SkinUnit::PlayBonus(float seconds, std::function<void()> callback) {
    start(BONUS, bonusLength(seconds), std::move(callback));
}

void SkinUnit::PlayExpAni(float seconds, std::function<void()> callback) {
    start(EXPLODE, expLength(seconds), std::move(callback));
}

void SkinUnit::playEffect(const slot::SpriteList& frames, float rate, bool nativeSize) {
    if (!m_ImgEffect || !m_SpriteAni) return;
    m_ImgEffect->setEnabled(true);
    m_SpriteAni->Play(m_ImgEffect.get(), frames, rate, true);
    if (nativeSize) m_ImgEffect->setNativeSize();
}

void SkinUnit::playIcon(float rate) {
    if (!m_img || !m_SpriteAni || !m_SpriteGroup) return;
    m_SpriteAni->Play(m_img.get(), m_SpriteGroup->icon(m_iIconIndex), rate, false);
}

void SkinUnit::effectOff() {
    if (m_SpriteAni && m_ImgEffect) m_SpriteAni->Stop(m_ImgEffect.get(), true);
    if (m_ImgEffect) m_ImgEffect->setEnabled(false);
}

void SkinUnit::stillAgain() {
    // The players are stopped before the still picture is set, so that no later frame replaces it.
    effectOff();
    if (m_SpriteAni && m_img) m_SpriteAni->Stop(m_img.get(), false);
    const slot::SpriteList picture = still(m_iIconIndex);
    if (!m_img || picture.empty()) return;
    m_img->setSprite(picture.front());
    m_img->setNativeSize();
}

void SkinUnit::AniPlay(Kind kind, bool on) {
    const SkinLook& skin = look();
    if (kind == EXPLODE) {
        // The symbol's image stays disabled after an explosion; only the effect is cleared here.
        if (!on) return effectOff();
        setEnable(false);
        if (m_SpriteGroup) playEffect(m_SpriteGroup->explosion(), skin.explosionRate, skin.nativeEffect);
        return;
    }
    if (!on) return stillAgain();
    if (!m_SpriteGroup || !m_ImgEffect || !m_SpriteAni) return;
    // The intro needs both the skin's flag and pictures in the scene; without either the effect
    // frames start directly.
    if (skin.intro && !m_SpriteGroup->m_SprInitEffect.empty()) {
        m_ImgEffect->setEnabled(true);
        m_SpriteAni->PlayWithInit(m_ImgEffect.get(), m_SpriteGroup->initEffect(), m_SpriteGroup->effect(),
                                  skin.effectRate);
    } else {
        playEffect(m_SpriteGroup->effect(), skin.effectRate, skin.nativeEffect);
    }
    // A rate of 0, as in the rows for 22 and 33, leaves the still symbol under the effect.
    if (skin.iconRate > 0) playIcon(skin.iconRate);
}

// ---- Machine 11, 22 and 52 ----

void AniUnit::describe(engine::Type<AniUnit>& type) {
    type.base<SkinUnit>();
}

void AniUnit_11::describe(engine::Type<AniUnit_11>& type) {
    type.base<AniUnit>();
}

void AniUnit_22::describe(engine::Type<AniUnit_22>& type) {
    type.base<SkinUnit>();
}

void AniUnit_52::describe(engine::Type<AniUnit_52>& type) {
    type.base<AniUnit>();
}

// ---- Machine 76 ----

void AniUnit_76::describe(engine::Type<AniUnit_76>& type) {
    // The two home parents are not listed as fields, because Init takes them from the scene tree.
    type.base<AniUnit>()
        .field("m_Animator", &AniUnit_76::m_Animator)
        .field("m_imgAniIcon", &AniUnit_76::m_imgAniIcon)
        .field("m_imgShiny", &AniUnit_76::m_imgShiny)
        .field("m_imgBlack", &AniUnit_76::m_imgBlack)
        .field("m_objBonus", &AniUnit_76::m_objBonus)
        .field("m_flyBat", &AniUnit_76::m_flyBat)
        .field("m_flyBatPar", &AniUnit_76::m_flyBatPar);
}

void AniUnit_76::Init() {
    AniUnit::Init();
    if (!m_imgBlack)
        if (engine::Object* black = world().find(kBlackPath)) m_imgBlack = black->getComponent<engine::Image>();
    // Homes are noted once, before anything is moved. Noted again while an object stands above the
    // board, the board would be taken for its home.
    if (engine::Object* parent = playerParent(); parent && !m_home) m_home = parent->parent();
    if (m_objBonus && !m_bonusHome) m_bonusHome = m_objBonus->parent();
    if (m_Animator) m_Animator->object().setActive(false);
    if (m_objBonus) m_objBonus->setActive(false);
}

engine::Object* AniUnit_76::playerParent() const {
    return m_Animator ? m_Animator->object().parent() : nullptr;
}

void AniUnit_76::copiesTakeSymbol() {
    const slot::SpriteList picture = still(m_iIconIndex);
    if (picture.empty()) return;
    for (engine::Image* copy : {m_imgAniIcon.get(), m_imgShiny.get()})
        if (copy) copy->setSprite(picture.front());
}

void AniUnit_76::aboveBoard(engine::Object* moving) {
    // The sprite animator's object serves as the parent above the board; a null object, as when
    // there is no keyframe player, is skipped.
    if (moving && m_SpriteAni) moving->setParent(&m_SpriteAni->object(), true);
}

void AniUnit_76::AniPlay(Kind kind, bool on) {
    engine::Object* parent = playerParent();
    const auto black = [this](bool show) {
        if (m_imgBlack) m_imgBlack->setEnabled(show);
    };
    switch (kind) {
        case WIN:
            if (on) {
                // The copies stand in for the symbol during the win, so its own image is hidden
                // until the animation is switched off.
                setEnable(false);
                black(true);
                if (m_SpriteGroup) playEffect(m_SpriteGroup->effect(), 1.5f);
                copiesTakeSymbol();
                aboveBoard(parent);
                if (m_Animator) m_Animator->object().setActive(true);
                // Symbol 6 also runs the effect frames on its copy, which has to come after the
                // copies took the still picture or that would overwrite the frames.
                if (m_iIconIndex == 6 && m_SpriteAni && m_imgAniIcon && m_SpriteGroup)
                    m_SpriteAni->Play(m_imgAniIcon.get(), m_SpriteGroup->effect(), 5, false);
                // Symbol 2 plays "Win", symbol 3 "Win_2".
                if (m_Animator) m_Animator->Play(m_iIconIndex > 2 ? "Win_2" : "Win");
                return;
            }
            // The win's end leaves the keyframe player active and its parent above the board; the
            // explosion's end puts both back.
            setEnable(true);
            black(false);
            if (m_SpriteAni && m_imgAniIcon) m_SpriteAni->Stop(m_imgAniIcon.get(), false);
            stillAgain();
            return;
        case BONUS:
            if (on) {
                black(true);
                if (m_objBonus) {
                    m_objBonus->setActive(true);
                    aboveBoard(m_objBonus.get());
                }
                setEnable(true);
                return;
            }
            black(false);
            if (m_objBonus) {
                m_objBonus->setActive(false);
                // The decoration goes back under its noted parent, undoing the move made when the
                // bonus began.
                if (m_bonusHome) m_objBonus->setParent(m_bonusHome.get(), true);
            }
            stillAgain();
            return;
        case EXPLODE:
            if (on) {
                if (m_Animator) m_Animator->object().setActive(true);
                setEnable(false);
                copiesTakeSymbol();
                aboveBoard(parent);
                if (m_Animator) m_Animator->Play("Icon");
                return;
            }
            if (m_Animator) m_Animator->object().setActive(false);
            // Undoes the move above the board made by this explosion or by a win before it.
            if (parent && m_home) parent->setParent(m_home.get(), true);
            if (m_flyBat && m_flyBatPar) m_flyBat->setParent(m_flyBatPar.get(), true);
            effectOff();
            return;
    }
}

}  // namespace GameService011
