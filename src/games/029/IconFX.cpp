/*
 * Plays the effect of one reel cell in three kinds that share one way of starting and ending. A
 * show method stores the picture and the end action through `start`, then calls the kind's
 * `playFX` or `playFake`. A clip event, or the end of the fade, leads to `endFX`, which stops the
 * visuals and hands the row index to the stored action. That stored action is also the playing
 * flag, so taking it out is what makes a play end once. `init` belongs before the first play,
 * since it sets the row and hides the effect.
 */
#include "games/029/IconFX.h"

#include <string>
#include <utility>

#include "engine/scene/Placement.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "games/029/rules/Symbols.h"

namespace GameService029 {

// ---- The shared form ----

void IIconFX::init(engine::Object* shaderParent, int index) {
    m_iFxIndex = index;
    placeShader(shaderParent);
    // Hides the effect through `stopFX` and not `endFX`, so no end action is called here.
    initFX();
}

void IIconFX::start(std::shared_ptr<engine::gfx::Sprite> sprite, EndAction end) {
    // A play still running is ended first, so that its reel hears of it once.
    if (playing()) endFX();
    // Stored only after the old play has ended: `endFX` takes whichever action is held, so storing
    // first would fire the new one and lose the old.
    m_sprite = std::move(sprite);
    m_endCallBack = std::move(end);
}

void IIconFX::showIconFX(std::shared_ptr<engine::gfx::Sprite> sprite, int symbol, EndAction end) {
    start(std::move(sprite), std::move(end));
    playFX(kPosition, symbol);
}

void IIconFX::showForecastFX(std::shared_ptr<engine::gfx::Sprite> sprite, int symbol, EndAction end) {
    showIconFX(std::move(sprite), symbol, std::move(end));
}

void IIconFX::showFakeIcon(std::shared_ptr<engine::gfx::Sprite> sprite, int, EndAction end) {
    start(std::move(sprite), std::move(end));
    playFake();
}

// Ends within the same call, so the end action has already run when `showFakeIcon` returns.
void IIconFX::playFake() {
    endFX();
}

void IIconFX::endFX() {
    stopFX(kPosition);
    // The member is emptied before the call, so the action sees `playing()` as false and may start
    // a new play on this effect. Stopping comes first for the same reason: done afterwards, it
    // would hide that new play.
    if (auto end = std::exchange(m_endCallBack, {})) end(m_iFxIndex);
}

// ---- Machine 29 ----

void CIconFX::describe(engine::Type<CIconFX>& type) {
    type.required("m_aniIconFX", &CIconFX::m_aniIconFX)
        .field("m_aniIconFXshader", &CIconFX::m_aniIconFXshader)
        .field("m_imgIconShadow", &CIconFX::m_imgIconShadow)
        .required("m_imgIcon", &CIconFX::m_imgIcon)
        .field("m_rimgIconFXShader", &CIconFX::m_rimgIconFXShader)
        .field("m_v2IconFX_WH", &CIconFX::m_v2IconFX_WH)
        .method("onFXShowEnd", &CIconFX::onFXShowEnd);
}

void CIconFX::placeShader(engine::Object* shaderParent) {
    // The tile stays over its cell on the upper layer.
    if (m_rimgIconFXShader && shaderParent)
        engine::placeUnder(m_rimgIconFXShader->object(), shaderParent, engine::KeepWorldPlace{});
}

void CIconFX::initFX() {
    stopFX(kPosition);
}

void CIconFX::playFX(int, int symbol) {
    if (m_imgIconShadow) m_imgIconShadow->setSprite(sprite());
    if (m_imgIcon) m_imgIcon->setSprite(sprite());
    // The symbol picks the tile by column and row: with tiles of 0.25, symbol 6 has column 2 and
    // row 1, so the tile starts at (0.5, 0.25).
    if (m_rimgIconFXShader)
        m_rimgIconFXShader->setUvRect({m_v2IconFX_WH.x * float(symbol % 4), m_v2IconFX_WH.y * float(symbol / 4),
                                       m_v2IconFX_WH.x, m_v2IconFX_WH.y});
    // `stopFX` left the object off, so it is switched on again before its clips are started.
    object().setActive(true);
    if (m_aniIconFX) m_aniIconFX->Play("CongoIconFX", -1, 0);
    // The shader clip switches the tile's picture on.
    if (m_aniIconFXshader) {
        m_aniIconFXshader->setEnabled(true);
        m_aniIconFXshader->Play("IconFXShader", -1, 0);
    }
}

void CIconFX::stopFX(int) {
    if (m_aniIconFXshader) m_aniIconFXshader->setEnabled(false);
    // `placeShader` may have moved the tile under another parent, where switching off this object
    // does not reach it, so it is hidden by itself.
    if (m_rimgIconFXShader) m_rimgIconFXShader->setEnabled(false);
    object().setActive(false);
}

// `playFX` sets no timer, so a play lasts until this is called or a new start cuts it short.
void CIconFX::onFXShowEnd() {
    endFX();
}

// ---- Machine 45 ----

void CIconFX45::describe(engine::Type<CIconFX45>& type) {
    type.required("m_aniIconFX", &CIconFX45::m_aniIconFX)
        .required("m_imgIcon", &CIconFX45::m_imgIcon)
        .method("onFXEnd", &CIconFX45::onFXEnd);
}

const char* CIconFX45::stateOf(int symbol) {
    switch (symbol) {
        case BONUS:
            return "Icon_bonus";
        case WILDx1:
            return "Icon_WildX1";
        case WILDx2:
            return "Icon_WildX2";
        case WILDx3:
            return "Icon_WildX3";
        case WILDx4:
            return "Icon_WildX4";
        case WILDx5:
            return "Icon_WildX5";
        default:
            // The remaining symbols share one clip and differ only in the picture set by `playFX`.
            return "icon_common";
    }
}

void CIconFX45::initFX() {
    stopFX(kPosition);
}

void CIconFX45::playFX(int, int symbol) {
    // Without a picture the image keeps its last one and its size.
    if (m_imgIcon && sprite()) {
        m_imgIcon->setSprite(sprite());
        m_imgIcon->setNativeSize();
    }
    object().setActive(true);
    if (m_aniIconFX) m_aniIconFX->Play(stateOf(symbol), -1, 0);
}

void CIconFX45::stopFX(int) {
    object().setActive(false);
}

void CIconFX45::onFXEnd() {
    endFX();
}

// ---- The animals ----

void CFbxIconFX::describe(engine::Type<CFbxIconFX>& type) {
    type.required("m_AnimalAni", &CFbxIconFX::m_AnimalAni)
        .required("m_imgIcon", &CFbxIconFX::m_imgIcon)
        .field("m_colorFadeCurve", &CFbxIconFX::m_colorFadeCurve)
        .method("doEndCallbak", &CFbxIconFX::doEndCallbak);
}

void CFbxIconFX::initFX() {
    stopFX(kPosition);
}

// Only the parts are switched on, as `stopFX` leaves the effect's own object active.
void CFbxIconFX::playFX(int, int symbol) {
    if (m_imgIcon) {
        m_imgIcon->object().setActive(true);
        m_imgIcon->setSprite(sprite());
    }
    if (m_AnimalAni) {
        m_AnimalAni->object().setActive(true);
        m_AnimalAni->Play("AnimalAni_" + std::to_string(symbol), -1, 0);
    }
}

void CFbxIconFX::playFake() {
    if (m_imgIcon) {
        m_imgIcon->object().setActive(true);
        m_imgIcon->setSprite(sprite());
        m_imgIcon->setNativeSize();
    }
    // The tween keeps these callbacks beyond this call, so they go through a Ref that is tested
    // before each use.
    engine::Ref<CFbxIconFX> self(this);
    m_FakeIconFade.stopTween();
    m_FakeIconFade.setTargetValue(1, 0)
        .setDurationTime(kFadeSeconds)
        .setAnimationCurve(m_colorFadeCurve)
        .setUpdateCallBack([self](float v) {
            if (self) self->updateColor(v);
        })
        .setAniEndCallBack([self] {
            if (self) self->doEndCallbak();
        });
    m_FakeIconFade.reStartPlayTween(true);
}

void CFbxIconFX::updateColor(float value) {
    // Alpha stays 1, so the picture darkens and does not turn transparent: 0.5 gives a half-bright
    // picture.
    m_colorTemp = {value, value, value, 1};
    if (m_imgIcon) m_imgIcon->setColor(m_colorTemp);
}

void CFbxIconFX::stopFX(int) {
    // Stopped before the colour is reset, so that no later step of the fade tints the picture
    // again.
    m_FakeIconFade.stopTween();
    // The animation may sit on the effect itself, which steps the fade: only an animation of its own is hidden.
    if (m_AnimalAni && &m_AnimalAni->object() != &object()) m_AnimalAni->object().setActive(false);
    if (m_imgIcon) {
        // A fade cut short leaves the picture dimmed, and `playFX` sets no colour of its own, so
        // white is restored here.
        m_imgIcon->setColor({1, 1, 1, 1});
        m_imgIcon->object().setActive(false);
    }
}

void CFbxIconFX::doEndCallbak() {
    endFX();
}

void CFbxIconFX::Update() {
    // The fade steps a fixed 1/30 s a frame.
    m_FakeIconFade.UpdateTween(false);
}

}  // namespace GameService029
