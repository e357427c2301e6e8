/*
 * Runs a panel's opening and closing as tweens that share one id. OpenWindow and CloseWindow first
 * kill whatever runs under that id, then start a scale tween that carries the caller's callback,
 * an optional alpha fade of the whole panel and the dimming of the black image. The panel
 * reference is required; the black image may be absent, and the canvas group is found or added
 * when a fade first needs it.
 */
#include "ui/dialog/WindowAniMgr.h"

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace ui {

void WindowAniMgr::describe(engine::Type<WindowAniMgr>& type) {
    type.field("m_imgBlack", &WindowAniMgr::m_imgBlack)
        .required("m_tPanel", &WindowAniMgr::m_tPanel)
        .field("m_CanvasGroup", &WindowAniMgr::m_CanvasGroup);
}

// Caches the panel's own canvas group and adds one only when the panel has none, so a field left
// empty still works with a full fade.
engine::CanvasGroup& WindowAniMgr::group() {
    if (!m_CanvasGroup) {
        engine::Object& panel = m_tPanel->object();
        auto* existing = panel.getComponent<engine::CanvasGroup>();
        m_CanvasGroup = existing ? existing : &panel.addComponent<engine::CanvasGroup>();
    }
    return *m_CanvasGroup;
}

// Built from the component's address, so two live windows have different ids and killing one's
// tweens leaves the other's running.
std::string WindowAniMgr::tweenId() const {
    return "window-ani:" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void WindowAniMgr::fadeBlack(float alpha, float seconds, engine::Ease ease, bool hideAtEnd) {
    if (!m_imgBlack) return;
    engine::Image& black = *m_imgBlack;
    black.setEnabled(true);
    auto fade =
        engine::tween::fade(
            black, [&black] { return black.color(); }, [&black](glm::vec4 c) { black.setColor(c); }, alpha, seconds)
            .setEase(ease)
            .setId(tweenId());
    // The callback holds the Ref rather than the plain reference above, so it can test that the
    // image still exists before hiding it.
    if (hideAtEnd)
        fade.onComplete([img = m_imgBlack] {
            if (img) img->setEnabled(false);
        });
}

void WindowAniMgr::OpenWindow(float _tTime, engine::Ease _ease, bool _bFadeAll, float _BlackAlpha,
                              std::function<void()> _OnOpenComplete) {
    engine::tween::kill(tweenId());  // an opening replaces a closing still under way, and the other way round
    engine::tween::scale(*m_tPanel, 1.0f, _tTime)
        .setEase(_ease)
        .setId(tweenId())
        .onComplete(std::move(_OnOpenComplete));
    // A fading close killed midway leaves the alpha below 1; without this, an opening with
    // _bFadeAll false would stay partly transparent.
    if (m_CanvasGroup) m_CanvasGroup->setAlpha(1);
    if (_bFadeAll) {
        engine::CanvasGroup& g = group();
        g.setAlpha(0);
        engine::tween::to(
            g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, 1.0f, _tTime)
            .setEase(_ease)
            .setId(tweenId());
    }
    fadeBlack(_BlackAlpha, _tTime, _ease, false);
}

void WindowAniMgr::CloseWindow(float _tTime, engine::Ease _ease, bool _bFadeAll, float _BlackAlpha,
                               std::function<void()> _OnCloseComplete) {
    engine::tween::kill(tweenId());
    engine::tween::scale(*m_tPanel, 0.0f, _tTime)
        .setEase(_ease)
        .setId(tweenId())
        .onComplete(std::move(_OnCloseComplete));
    if (_bFadeAll) {
        engine::CanvasGroup& g = group();
        g.setAlpha(1);
        // The fade waits a quarter of the time and lasts half of it: with _tTime 0.4 it runs from
        // 0.1 to 0.3 s, so the panel is transparent before its scale reaches 0.
        engine::tween::to(
            g, [&g] { return g.alpha(); }, [&g](float a) { g.setAlpha(a); }, 0.0f, _tTime / 2)
            .setEase(_ease)
            .setDelay(_tTime / 4)
            .setId(tweenId());
    }
    fadeBlack(_BlackAlpha, _tTime, _ease, true);
}

}  // namespace ui
