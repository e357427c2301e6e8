/*
 * Gives a cell its picture and plays its timed animations, with one skin for each machine. A
 * request such as DoAni or PlayFreeze stores the end callback and hands startTimed a switch;
 * UpdateTick then turns the switch on, counts the time, turns it off and reports. The skins mostly
 * override what the switch shows, and some change the length or ignore the held rule. Init has to
 * run before the effects can show, since it finds the images, the sprite player and the shared
 * SpriteGroup. The symbol index kept by setIcon selects the frames, glow or coin face that the
 * skins display.
 */
#include "games/007/AniUnit.h"

#include "engine/gfx/BaseRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace GameService007 {

namespace {

// An index outside the list gives no sprite, which SetFX takes as a sign to keep the picture it
// has.
std::shared_ptr<engine::gfx::Sprite> at(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].shared() : nullptr;
}

}  // namespace

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.base<slot::SpritePool>()
        .field("m_Sprite", &SpriteGroup::m_Sprite)
        .field("m_SprEffect", &SpriteGroup::m_SprEffect)
        .field("m_SprExplosion", &SpriteGroup::m_SprExplosion)
        .field("m_SprFreeze", &SpriteGroup::m_SprFreeze)
        .field("m_SprIcon_00", &SpriteGroup::m_SprIcon_00)
        .field("m_SprIcon_01", &SpriteGroup::m_SprIcon_01)
        .field("m_SprIcon_02", &SpriteGroup::m_SprIcon_02)
        .field("m_SprIcon_03", &SpriteGroup::m_SprIcon_03)
        .field("m_SprIcon_04", &SpriteGroup::m_SprIcon_04)
        .field("m_SprIcon_05", &SpriteGroup::m_SprIcon_05);
}

slot::SpriteList SpriteGroup::getSprIconAni(int symbol) {
    const std::vector<engine::AssetRef<engine::gfx::Sprite>>* lists[] = {&m_SprIcon_00, &m_SprIcon_01, &m_SprIcon_02,
                                                                         &m_SprIcon_03, &m_SprIcon_04, &m_SprIcon_05};
    // The bound 6 is the length of the array above; the two have to change together.
    m_IconAni = symbol >= 0 && symbol < 6 ? shared(*lists[symbol]) : slot::SpriteList{};
    return m_IconAni;
}

// ---- The common skin ----

void AniUnit::describe(engine::Type<AniUnit>& type) {
    type.field("m_img", &AniUnit::m_img)
        .field("m_ImgEffect", &AniUnit::m_ImgEffect)
        .field("m_SpriteGroup", &AniUnit::m_SpriteGroup)
        .field("m_SpriteAni", &AniUnit::m_SpriteAni);
}

// Looks up only what is still unset, so references filled in beforehand win over the search. A
// sprite player is added if the object has none, but a missing effect image or SpriteGroup is
// tolerated and the effects are then skipped.
void AniUnit::Init() {
    if (!m_img) m_img = object().getComponent<engine::Image>();
    if (!m_ImgEffect)
        if (engine::Object* effect = object().findChild("Effect")) m_ImgEffect = effect->getComponent<engine::Image>();
    if (!m_SpriteAni) {
        m_SpriteAni = object().getComponent<slot::SpriteAnim>();
        if (!m_SpriteAni) m_SpriteAni = &object().addComponent<slot::SpriteAnim>();
    }
    if (!m_SpriteGroup) m_SpriteGroup = world().findObjectOfType<SpriteGroup>(true);
    if (m_ImgEffect) m_ImgEffect->setEnabled(false);
}

void AniUnit::DoCallBack() {
    if (m_CallBack) {
        // The callback may start the next animation on this same unit, which replaces m_CallBack;
        // the copy keeps the running function alive.
        auto callback = m_CallBack;
        callback();
    }
}

void AniUnit::UnitImageEnable(bool on) {
    if (m_img) m_img->setEnabled(on);
}

void AniUnit::setIcon(int symbol) {
    // A value that names no symbol keeps the picture shown.
    if (!m_SpriteGroup || symbol < 0 || symbol >= int(m_SpriteGroup->m_Sprite.size())) return;
    m_iIconIndex = symbol;
    if (m_img) m_img->setSprite(m_SpriteGroup->m_Sprite[size_t(symbol)].shared());
}

// Takes over from an animation still running by switching its effect off first. The interrupted
// one sends no report, as the caller has already replaced m_CallBack. The new effect is switched
// on by the next UpdateTick and not here.
void AniUnit::startTimed(float time, std::function<void(bool)> play) {
    if (m_bAni && m_AniPlay) m_AniPlay(false);
    m_fTime = time;
    m_fAniTimer = 0;
    m_AniPlay = std::move(play);
    m_bAni = true;
    m_bStarted = false;
}

void AniUnit::UpdateTick(float deltaTime) {
    if (!m_bAni) return;
    if (!m_bStarted) {
        m_bStarted = true;
        if (m_AniPlay) m_AniPlay(true);
    }
    // The first tick's time counts too. A length of 1.1 with ticks of 0.5 reaches 0.5, 1.0 and 1.5
    // and ends on the third; a length of 0 switches on and off within a single tick.
    m_fAniTimer += deltaTime;
    if (m_fAniTimer < m_fTime) return;
    if (m_AniPlay) m_AniPlay(false);
    // The flags are cleared before the report, because the callback may start a new animation here
    // and clearing them afterwards would cancel it.
    m_bAni = bDoAni = false;
    m_fAniTimer = 0;
    DoCallBack();
}

void AniUnit::DoAni(float time, EndCallBack callback, bool free, bool held) {
    m_CallBack = std::move(callback);
    // A held corner in the free rounds neither animates nor reports on this skin, so a caller must
    // not count it. AniMgr leaves such cells out of its count.
    if (free && held) return;
    bDoAni = true;
    // Free rounds use a fixed 1.1 seconds in place of the given time. The switch goes through the
    // virtual PlayWinAni, so each skin shows its own effect.
    startTimed(free ? 1.1f : time, [this](bool on) { PlayWinAni(on); });
}

void AniUnit::PlayFreeze(float time, EndCallBack callback) {
    m_CallBack = std::move(callback);
    bDoAni = true;
    // Skins whose freezeTime is 0 still pass through one tick and report from there, so the
    // caller's count works the same way.
    startTimed(freezeTime(time), [this](bool on) { PlayFreezeAni(on); });
}

void AniUnit::PlayBonus(float time, EndCallBack callback) {
    m_CallBack = std::move(callback);
    bDoAni = true;
    startTimed(time, [this](bool on) { PlayBonusAni(on); });
}

// Leaves bDoAni untouched, so IsDoAni does not announce an explosion, though animating() does. The
// bool argument in the lambda picks the overload that switches the effect.
void AniUnit::PlayExpAni(float time, EndCallBack callback) {
    m_CallBack = std::move(callback);
    startTimed(time, [this](bool on) { PlayExpAni(on); });
}

void AniUnit::PlayFreezeAni(bool on) {
    if (!m_ImgEffect || !m_SpriteAni) return;
    // Without a SpriteGroup even switching on takes the other branch, so the effect image stays
    // hidden instead of showing an old frame.
    if (on && m_SpriteGroup) {
        m_ImgEffect->setEnabled(true);
        m_SpriteAni->Play(m_ImgEffect.get(), m_SpriteGroup->getSprFreeze(), 1.5f, true);
    } else {
        m_SpriteAni->Stop(m_ImgEffect.get(), true);
        m_ImgEffect->setEnabled(false);
    }
}

void AniUnit::PlayExpAni(bool on) {
    if (!m_ImgEffect || !m_SpriteAni) return;
    if (on && m_SpriteGroup) {
        m_ImgEffect->setEnabled(true);
        // The frames play once, but the end of the phase comes from the timer in UpdateTick, which
        // also stops them if they are still running.
        m_SpriteAni->PlayOnce(m_ImgEffect.get(), m_SpriteGroup->getSprExplosion(), 1, true, true, {});
    } else {
        m_SpriteAni->Stop(m_ImgEffect.get(), true);
        m_ImgEffect->setEnabled(false);
    }
}

// ---- Machine 07 ----

void IconEffect::describe(engine::Type<IconEffect>& type) {
    type.field("m_imgIcon", &IconEffect::m_imgIcon)
        .field("m_imgFX01", &IconEffect::m_imgFX01)
        .field("m_imgFX02", &IconEffect::m_imgFX02)
        .field("m_imgFX03", &IconEffect::m_imgFX03)
        .field("m_sprIcon", &IconEffect::m_sprIcon)
        .field("m_sprFX01", &IconEffect::m_sprFX01)
        .field("m_sprFX02", &IconEffect::m_sprFX02)
        .field("m_CanvasGroup", &IconEffect::m_CanvasGroup);
}

void IconEffect::Awake() {
    for (engine::Image* image : {m_imgIcon.get(), m_imgFX01.get(), m_imgFX02.get(), m_imgFX03.get()})
        if (image) image->setEnabled(false);
}

// The first two glow images share the picture from m_sprFX01 and the third takes m_sprFX02. The
// glows are resized to their sprites, while the icon keeps its laid-out size.
void IconEffect::SetFX(int symbol) {
    const auto set = [](engine::Image* image, std::shared_ptr<engine::gfx::Sprite> sprite, bool native) {
        if (!image || !sprite) return;
        image->setSprite(std::move(sprite));
        if (native) image->setNativeSize();
    };
    set(m_imgIcon.get(), at(m_sprIcon, symbol), false);
    set(m_imgFX01.get(), at(m_sprFX01, symbol), true);
    set(m_imgFX02.get(), at(m_sprFX01, symbol), true);
    set(m_imgFX03.get(), at(m_sprFX02, symbol), true);
}

void IconEffect::SetEnable(bool on) {
    if (engine::CanvasGroup* group = m_CanvasGroup.get()) {
        // Ends the fade still running, or two of them would write the same alpha.
        m_fade.kill();
        group->setAlpha(0);
        // The fade can outlast the group, so it holds a reference that is tested at each step.
        engine::Ref<engine::CanvasGroup> g(group);
        m_fade = engine::tween::value(*this, 0.0f, 1.0f, 0.8f, [g](float a) {
            if (g) g->setAlpha(a);
        });
    }
    for (engine::Image* image : {m_imgIcon.get(), m_imgFX01.get(), m_imgFX02.get(), m_imgFX03.get()})
        if (image) image->setEnabled(on);
}

void AniUnit_07::describe(engine::Type<AniUnit_07>& type) {
    type.base<AniUnit>().field("m_IconEffect", &AniUnit_07::m_IconEffect);
}

void AniUnit_07::setIcon(int symbol) {
    AniUnit::setIcon(symbol);
    // Passes the stored index and not the argument: after a rejected value the glow still matches
    // the picture shown.
    if (m_IconEffect) m_IconEffect->SetFX(m_iIconIndex);
}

void AniUnit_07::PlayWinAni(bool on) {
    if (m_IconEffect) m_IconEffect->SetEnable(on);
}

// ---- Machine 26 ----

void AniUnit_26::describe(engine::Type<AniUnit_26>& type) {
    type.base<AniUnit>()
        .field("m_RImgIconEffect", &AniUnit_26::m_RImgIconEffect)
        .field("m_UVRect", &AniUnit_26::m_UVRect)
        .field("m_UVRectWH", &AniUnit_26::m_UVRectWH)
        .field("m_sprSheet", &AniUnit_26::m_sprSheet);
}

void AniUnit_26::Init() {
    AniUnit::Init();
    // The raw image gets the whole texture the sheet lies on; setIcon then narrows it to one
    // symbol.
    if (m_RImgIconEffect && m_sprSheet && m_sprSheet.shared())
        m_RImgIconEffect->setTexture(m_sprSheet.shared()->texture);
}

void AniUnit_26::setIcon(int symbol) {
    AniUnit::setIcon(symbol);
    // A symbol without an entry in m_UVRect leaves the previous rectangle in place.
    if (m_RImgIconEffect && m_iIconIndex >= 0 && m_iIconIndex < int(m_UVRect.size())) {
        glm::vec4 rect{m_UVRect[size_t(m_iIconIndex)], m_UVRectWH};
        // The sheet lies on a page of pictures: its rectangle there, in the page's fractions.
        if (const auto sheet = m_sprSheet.shared(); sheet && sheet->texture && sheet->texture->width() > 0) {
            const float w = float(sheet->texture->width()), h = float(sheet->texture->height());
            const glm::vec4 r = sheet->rect;
            // Scales the fractions of the sheet to the page and flips the vertical axis, since the
            // sheet's y is measured from the top. On a 1000 by 1000 page, a sheet at (100, 200) of
            // 400 by 500 with the fractions (0.5, 0.2) and size (0.25, 0.2) gives x = 0.3, y = 1 -
            // 0.7 + 0.1 = 0.4, and a size of 0.1 by 0.1.
            rect = {(r.x + rect.x * r.z) / w, 1 - (r.y + r.w) / h + rect.y * r.w / h, rect.z * r.z / w,
                    rect.w * r.w / h};
        }
        m_RImgIconEffect->setUvRect(rect);
    }
}

void AniUnit_26::PlayWinAni(bool on) {
    if (m_RImgIconEffect) m_RImgIconEffect->object().setActive(on);
}

// ---- Machine 31 ----

void AniUnit_31::describe(engine::Type<AniUnit_31>& type) {
    type.base<AniUnit>()
        .field("m_imgIconAni", &AniUnit_31::m_imgIconAni)
        .field("m_imgBGEffect", &AniUnit_31::m_imgBGEffect);
}

void AniUnit_31::Init() {
    AniUnit::Init();
    for (engine::Image* image : {m_imgIconAni.get(), m_imgBGEffect.get()})
        if (image) image->setEnabled(false);
}

void AniUnit_31::DoAni(float time, EndCallBack callback, bool free, bool held) {
    m_CallBack = std::move(callback);
    if (free && held) return;
    bDoAni = true;
    // A given time of 1.5 runs for 1.8 seconds here, but the free rounds keep the common 1.1.
    startTimed(free ? 1.1f : time * 1.2f, [this](bool on) { PlayWinAni(on); });
}

void AniUnit_31::PlayWinAni(bool on) {
    // The animated frames stand in for the plain picture, so the two swap: one is hidden while the
    // other shows.
    if (m_img) m_img->setEnabled(!on);
    for (engine::Image* image : {m_imgIconAni.get(), m_imgBGEffect.get()})
        if (image) image->setEnabled(on);
    if (!m_SpriteAni) return;
    // Switching off comes before the SpriteGroup test, so running frames are stopped even if the
    // group is gone.
    if (!on) {
        if (m_imgIconAni) m_SpriteAni->Stop(m_imgIconAni.get(), true);
        if (m_imgBGEffect) m_SpriteAni->Stop(m_imgBGEffect.get(), true);
        return;
    }
    if (!m_SpriteGroup) return;
    if (m_imgIconAni) {
        m_SpriteAni->Play(m_imgIconAni.get(), m_SpriteGroup->getSprIconAni(m_iIconIndex), 1, true);
        m_imgIconAni->setNativeSize();
    }
    if (m_imgBGEffect) m_SpriteAni->Play(m_imgBGEffect.get(), m_SpriteGroup->getSprEffect(), 1, true);
}

// ---- Machine 38 ----

void AniUnit_38::describe(engine::Type<AniUnit_38>& type) {
    type.base<AniUnit>()
        .field("m_ImgIconEffect", &AniUnit_38::m_ImgIconEffect)
        .field("m_Animator", &AniUnit_38::m_Animator);
}

void AniUnit_38::Init() {
    AniUnit::Init();
    if (m_ImgIconEffect) m_ImgIconEffect->setEnabled(false);
}

void AniUnit_38::OnAwake() {
    // The block also serves as the mark that the unit has woken: setIcon tests it, so it is filled
    // even when no coin is found.
    m_block.emplace();
    m_iShader = "_ImageSelect";
    if (engine::Object* coin = object().findChild("Coin_000/icon000")) {
        m_coin = coin->getComponent<engine::BaseRenderer>();
        // Starts from the renderer's own properties, so writing the face later keeps the others.
        if (m_coin) *m_block = m_coin->propertyBlock();
        m_coinImage = coin->getComponent<engine::Image>();
        if (m_coinImage && m_coinImage->material()) {
            // A private copy of the material, because a face set on a shared one would change the
            // other coins drawn with it.
            m_coinMaterial = m_coinImage->material()->clone();
            m_coinImage->setMaterial(m_coinMaterial);
        }
    }
}

void AniUnit_38::setIcon(int symbol) {
    // A symbol may be set before the unit has woken; the coin has to be found first or its face
    // would be lost.
    if (!m_block) OnAwake();
    AniUnit::setIcon(symbol);
    // Asked after the base call, as coin() reads the index that call stores.
    const bool isCoin = coin();
    if (m_img) m_img->setEnabled(!isCoin);
    if (m_Animator) m_Animator->object().setActive(isCoin);
    if (!isCoin) return;
    // The coin() test above keeps the index within the five entries. Symbol 0 selects face 3 and
    // symbol 3 selects face 0.
    const float face = m_fCoinNum[size_t(m_iIconIndex)];
    if (m_coin && m_block) {
        m_block->setFloat(m_iShader, face);
        m_coin->setPropertyBlock(*m_block);
    }
    // A coin may be drawn by a renderer or on the canvas; whichever was found takes the value.
    if (m_coinMaterial) m_coinMaterial->setFloat(m_iShader, face);
}

// Switches the coin or the plain picture, whichever fits the current symbol, and keeps the other
// off, so a cell does not show both.
void AniUnit_38::UnitImageEnable(bool on) {
    if (coin()) {
        if (m_Animator) m_Animator->object().setActive(on);
        if (m_img) m_img->setEnabled(false);
    } else {
        if (m_img) m_img->setEnabled(on);
        if (m_Animator) m_Animator->object().setActive(false);
    }
}

void AniUnit_38::DoAni(float time, EndCallBack callback, bool free, bool held) {
    // A coin jumps for 1.1 s at every win, held corners of the free rounds too.
    m_CallBack = std::move(callback);
    bDoAni = true;
    startTimed(1.1f, [this](bool on) { PlayWinAni(on); });
}

void AniUnit_38::PlayBonus(float time, EndCallBack callback) {
    m_CallBack = std::move(callback);
    // Unlike the base version, this one does not raise bDoAni, so IsDoAni does not announce the
    // bonus on this skin.
    startTimed(time, [this](bool on) { PlayBonusAni(on); });
}

void AniUnit_38::PlayWinAni(bool on) {
    // The animator's object is inactive while a plain symbol shows or the coin is hidden, and is
    // then left alone.
    if (m_Animator && m_Animator->object().activeInHierarchy()) m_Animator->Play(on ? "Coin_Jump" : "Idle");
}

void AniUnit_38::PlayBonusAni(bool on) {
    if (!m_ImgIconEffect || !m_SpriteAni) return;
    if (on && m_SpriteGroup) {
        m_ImgIconEffect->setEnabled(true);
        m_SpriteAni->Play(m_ImgIconEffect.get(), m_SpriteGroup->getSprEffect(), 1.5f, true);
    } else {
        m_SpriteAni->Stop(m_ImgIconEffect.get(), true);
        m_ImgIconEffect->setEnabled(false);
    }
}

}  // namespace GameService007
