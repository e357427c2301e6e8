/*
 * Blinks a warning image with an endless tween of its alpha while a second, optional image is
 * simply shown. m_onPlaying guards both methods, so repeated calls neither stack tweens nor
 * restart the blink.
 */
#include "slot/mission/UITaskPrompt.h"

#include "engine/scene/Type.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace slot {

namespace {
constexpr float kStartAlpha = 100.0f / 255.0f;
constexpr float kBlinkSeconds = 0.8f;
}  // namespace

void UITaskPrompt::describe(engine::Type<UITaskPrompt>& type) {
    type.required("m_imgWarning", &UITaskPrompt::m_imgWarning).field("m_imgPrompt", &UITaskPrompt::m_imgPrompt);
}

void UITaskPrompt::playTaskPrompt() {
    if (m_onPlaying || !m_imgWarning) return;
    m_onPlaying = true;
    // Set before the tween is made, so that a blink stopped halfway does not leave its alpha as
    // the next starting point.
    m_imgWarning->setColor({1, 1, 1, kStartAlpha});
    m_imgWarning->setEnabled(true);
    if (m_imgPrompt) m_imgPrompt->setEnabled(true);
    // The tween's callbacks hold their own Ref and test it on each use.
    engine::Ref<engine::Image> warning = m_imgWarning;
    // Alpha goes from about 0.39 to 1 in 0.8 seconds and back again, so a full blink takes 1.6
    // seconds; -1 repeats it without end.
    m_seqPromptAni = engine::tween::to(
                         lifetime(), [warning] { return warning ? warning->color().a : 0.0f; },
                         [warning](float a) {
                             if (!warning) return;
                             auto c = warning->color();
                             c.a = a;
                             warning->setColor(c);
                         },
                         1.0f, kBlinkSeconds)
                         .setEase(engine::Ease::OutCubic)
                         .setLoops(-1, engine::LoopType::Yoyo);
}

void UITaskPrompt::stopTaskPrompt() {
    if (!m_onPlaying) return;
    m_onPlaying = false;
    // An endless tween does not finish by itself, so it has to be killed here.
    m_seqPromptAni.kill();
    if (m_imgWarning) m_imgWarning->setEnabled(false);
    if (m_imgPrompt) m_imgPrompt->setEnabled(false);
}

}  // namespace slot
