/*
 * Animates a set of transforms open and closed by scale, with one stored sequence for each
 * direction. Starting either one kills both, so at most one runs at a time. The transform lists
 * are kept as members because the tween callbacks read them at each step, long after the starting
 * call has returned.
 */
#include "ui/dialog/CTweenAnimation.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"

namespace ui {

using engine::Ease;

// References whose transform is gone do not count, so a list of dead ones is treated like an empty
// list.
bool CTweenAnimation::anyAlive(const Transforms& transforms) {
    for (const auto& t : transforms)
        if (t) return true;
    return false;
}

void CTweenAnimation::scaleAll(const Transforms& transforms, float scale) {
    for (const auto& t : transforms)
        if (t) t->setLocalScale(glm::vec3(scale));
}

void CTweenAnimation::turn(const Transforms& transforms, float degrees) {
    for (const auto& t : transforms) {
        if (!t) continue;
        // Reads the current angles first, so x and y are kept and only z changes.
        glm::vec3 euler = t->localEulerAngles();
        euler.z = degrees;
        t->setLocalEulerAngles(euler);
    }
}

void CTweenAnimation::openTweenAnimation(Action done, const Transforms& transforms) {
    if (!anyAlive(transforms)) {
        // With nothing to animate the completion runs at once, so a caller waiting for it still
        // goes on.
        if (done) done();
        return;
    }
    _tfArrOpen = transforms;
    closeTweenAnimationKill();
    // A second open while one runs replaces it, so that one completion is ever pending.
    openTweenAnimationKill();
    m_eTweenAcimationStatus = ETweenAnimationStatus::OPENING;
    for (const auto& t : _tfArrOpen) {
        if (!t) continue;
        t->object().setActive(true);
        // Set here and not left to the first tween step, so the body does not appear at its old
        // size first.
        t->setLocalScale(glm::vec3(kSmallScale));
    }
    m_actionComplete = std::move(done);
    // The callbacks below capture `this`, so the tweens must not outlive the object; the lifetime
    // member ends them with it.
    engine::TweenOwner owner(m_lifetime);
    // Linear from 0.4 to 1: halfway, at 0.075 s, the scale is 0.7. The completion follows the
    // settle time, at about 0.183 s.
    auto grow = engine::tween::value(owner, kSmallScale, 1.0f, SCALE_TIME, [this](float v) {
                    scaleAll(_tfArrOpen, v);
                }).setEase(Ease::Linear);
    m_sequenceOpenTweenAnimation =
        engine::tween::sequence(owner).append(grow).appendInterval(kSettleTime).onComplete([this] {
            // Status and handle are reset before the action runs; afterwards, they would overwrite
            // those of an animation the action starts.
            m_eTweenAcimationStatus = ETweenAnimationStatus::STOP;
            m_sequenceOpenTweenAnimation = {};
            if (m_actionComplete) {
                Action action = m_actionComplete;  // The action may start another animation.
                action();
            }
        });
}

void CTweenAnimation::closeTweenAnimation(Action done, const Transforms& transforms) {
    if (!anyAlive(transforms)) {
        if (done) done();
        return;
    }
    _tfArrClose = transforms;
    openTweenAnimationKill();
    closeTweenAnimationKill();
    m_eTweenAcimationStatus = ETweenAnimationStatus::CLOSING;
    // A close begins at full size even when it cuts into an open: a body that had grown to 0.6
    // jumps to 1 and shrinks from there.
    scaleAll(_tfArrClose, 1.0f);
    engine::TweenOwner owner(m_lifetime);
    auto shrink = engine::tween::value(owner, 1.0f, kSmallScale, SCALE_TIME, [this](float v) {
                      scaleAll(_tfArrClose, v);
                  }).setEase(Ease::Linear);
    m_sequenceCloseTweenAnimation = engine::tween::sequence(owner)
                                        .append(shrink)
                                        .appendCallback([this] {
                                            // Runs when the shrink ends at 0.15 s, so the objects
                                            // are already hidden when `done` is called one settle
                                            // time later.
                                            for (const auto& t : _tfArrOpen)
                                                if (t) t->object().setActive(false);
                                        })
                                        .appendInterval(kSettleTime)
                                        .onComplete([this, done = std::move(done)] {
                                            m_eTweenAcimationStatus = ETweenAnimationStatus::STOP;
                                            m_sequenceCloseTweenAnimation = {};
                                            if (done) done();
                                        });
}

void CTweenAnimation::destroy() {
    openTweenAnimationKill();
    closeTweenAnimationKill();
}

void CTweenAnimation::openTweenAnimationKill() {
    m_sequenceOpenTweenAnimation.kill();
    m_sequenceOpenTweenAnimation = {};
}

void CTweenAnimation::closeTweenAnimationKill() {
    m_sequenceCloseTweenAnimation.kill();
    m_sequenceCloseTweenAnimation = {};
}

}  // namespace ui
