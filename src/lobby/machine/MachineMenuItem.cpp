/*
 * Places list items and runs their show animations, with one sequence per item. Each animated show
 * first puts the item at its start position, then hands a tween to play, which delays it by the
 * item's order and runs the end callback on completion. The size measured in initItem sets how far
 * the sliding moves go, so initItem has to run before them.
 */
#include "lobby/machine/MachineMenuItem.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace Lobby {

void MachineMenuItem::describe(engine::Type<MachineMenuItem>& type) {
    type.base<UITools::AMenuItem>()
        .field("m_fShowTime", &MachineMenuItem::m_fShowTime)
        .field("m_fOrderIntervalTime", &MachineMenuItem::m_fOrderIntervalTime)
        .field("m_AniRtf", &MachineMenuItem::m_AniRtf);
}

void MachineMenuItem::initItem() {
    AMenuItem::initItem();
    engine::Transform& rect = transform();
    rect.setAnchorMin({0, 1});
    rect.setAnchorMax({0, 1});
    rect.setPivot({0, 1});
    // Measured after the anchors are pinned, so the moves use the size of the pinned rect.
    m_fItemHeight = rect.rect().size.y;
    m_fItemWidth = rect.rect().size.x;
    setDisplay(false);
}

void MachineMenuItem::OnDestroy() {
    m_seqAni.kill();
}

void MachineMenuItem::play(engine::Tween tween, int iShowOrder, UITools::UnityAction uaEndCallback) {
    m_seqAni.kill();
    m_uaEndCallback = std::move(uaEndCallback);
    m_seqAni = engine::tween::sequence(*this);
    // With the default interval of 0.05 s, order 3 waits 0.15 s.
    m_seqAni.appendInterval(m_fOrderIntervalTime * float(iShowOrder));
    m_seqAni.append(std::move(tween));
    engine::Ref<MachineMenuItem> self(this);
    m_seqAni.onComplete([self] {
        if (!self) return;
        // Moved out and cleared before the call, so a callback that starts another show on this
        // item does not wipe the new show's callback.
        UITools::UnityAction done = std::move(self->m_uaEndCallback);
        self->m_uaEndCallback = nullptr;
        if (done) done();
    });
}

void MachineMenuItem::showIn(glm::vec2 T, int order, UITools::UnityAction done) {
    transform().setAnchoredPosition(T);
    engine::Transform& part = m_AniRtf ? *m_AniRtf : transform();
    // Set before the tween is queued, so the part stays invisible through the order delay.
    part.setLocalScale(glm::vec3(0.0f));
    play(engine::tween::scale(part, 1.0f, m_fShowTime).setEase(engine::Ease::OutBack), order, std::move(done));
}

void MachineMenuItem::showOut(glm::vec2 T, int order, UITools::UnityAction done) {
    transform().setAnchoredPosition(T);
    play(engine::tween::moveAnchoredAxis(transform(), 1, T.y + m_fItemHeight, m_fShowTime)
             .setEase(engine::Ease::OutCubic),
         order, std::move(done));
}

void MachineMenuItem::showMoveUp(glm::vec2 T, int n, int order, UITools::UnityAction done) {
    // With width 200, n 1 and T.x 400 the item starts at 600 and slides left to 400; showMoveDown
    // starts at 200 and slides right.
    transform().setAnchoredPosition({T.x + m_fItemWidth * float(n), T.y});
    play(engine::tween::moveAnchoredAxis(transform(), 0, T.x, m_fShowTime).setEase(engine::Ease::OutBack), order,
         std::move(done));
}

void MachineMenuItem::showMoveDown(glm::vec2 T, int n, int order, UITools::UnityAction done) {
    transform().setAnchoredPosition({T.x - m_fItemWidth * float(n), T.y});
    play(engine::tween::moveAnchoredAxis(transform(), 0, T.x, m_fShowTime).setEase(engine::Ease::OutCubic), order,
         std::move(done));
}

void MachineMenuItem::setItemPosition(glm::vec2 T, int, UITools::UnityAction done) {
    m_seqAni.kill();
    // A showIn stopped midway can leave the part partly scaled.
    if (m_AniRtf) m_AniRtf->setLocalScale(glm::vec3(1.0f));
    setItemPosition(T);
    if (done) done();
}

}  // namespace Lobby
