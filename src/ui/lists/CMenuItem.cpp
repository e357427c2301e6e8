#include "ui/lists/CMenuItem.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace UITools {

void CMenuItem::describe(engine::Type<CMenuItem>& type) {
    type.base<AMenuItem>()
        .field("m_textTest", &CMenuItem::m_textTest)
        .field("m_canvasGroup", &CMenuItem::m_canvasGroup)
        .field("m_fShowTime", &CMenuItem::m_fShowTime)
        .field("m_fOrderIntervalTime", &CMenuItem::m_fOrderIntervalTime);
}

void CMenuItem_H::describe(engine::Type<CMenuItem_H>& type) {
    type.base<CMenuItem>();
}

void CMenuItem::OnDestroy() {
    m_seqAni.kill();
}

void CMenuItem::initItem() {
    AMenuItem::initItem();
    const engine::Rect r = transform().rect();
    m_fItemWidth = r.size.x;
    m_fItemHeight = r.size.y;
    setDisplay(false);
}

float CMenuItem::GetItemSize(const MenuData&) {
    return m_fItemHeight > 0 ? m_fItemHeight : transform().rect().size.y;
}

float CMenuItem_H::GetItemSize(const MenuData&) {
    return m_fItemWidth > 0 ? m_fItemWidth : transform().rect().size.x;
}

void CMenuItem::updateItemView(const MenuData& objData) {
    engine::Text* text = m_textTest.get();
    if (!text) return;
    if (const auto* s = std::any_cast<std::string>(&objData)) {
        text->setText(*s);
    } else if (const auto* c = std::any_cast<const char*>(&objData)) {
        text->setText(*c);
    }
}

void CMenuItem::setItemPosition(glm::vec2 v2Target, int, UnityAction uaEndCallback) {
    m_seqAni.kill();
    setItemPosition(v2Target);
    if (uaEndCallback) uaEndCallback();
}

void CMenuItem::play(glm::vec2 from, int axis, float to, std::optional<float> fadeFrom, std::optional<float> fadeTo,
                     int iShowOrder, UnityAction uaEndCallback) {
    m_seqAni.kill();
    m_uaEndCallback = std::move(uaEndCallback);
    engine::Transform& rect = transform();
    rect.setAnchoredPosition(from);
    engine::CanvasGroup* group = m_canvasGroup.get();
    if (group && fadeFrom) group->setAlpha(*fadeFrom);

    m_seqAni = engine::tween::sequence(*this);
    m_seqAni.appendInterval(m_fOrderIntervalTime * float(iShowOrder));
    m_seqAni.append(engine::tween::moveAnchoredAxis(rect, axis, to, m_fShowTime).setEase(engine::Ease::OutCubic));
    if (group && fadeTo) {
        engine::Ref<engine::CanvasGroup> ref(group);
        m_seqAni.join(engine::tween::to(
                          *this, [ref] { return ref ? ref->alpha() : 0.0f; },
                          [ref](float a) {
                              if (ref) ref->setAlpha(a);
                          },
                          *fadeTo, m_fShowTime)
                          .setEase(engine::Ease::InCubic));
    }
    engine::Ref<CMenuItem> self(this);
    m_seqAni.onComplete([self] {
        if (!self) return;
        UnityAction done = std::move(self->m_uaEndCallback);
        self->m_uaEndCallback = nullptr;
        if (done) done();
    });
}

void CMenuItem::showIn(glm::vec2 T, int order, UnityAction done) {
    play({T.x - m_fItemWidth, T.y}, 0, 0.0f, 0.0f, 1.0f, order, std::move(done));
}

void CMenuItem::showOut(glm::vec2 T, int order, UnityAction done) {
    play(T, 0, T.x - m_fItemWidth, 1.0f, 0.0f, order, std::move(done));
}

void CMenuItem::showMoveDown(glm::vec2 T, int n, int order, UnityAction done) {
    play({T.x, T.y + m_fItemHeight * float(n)}, 1, T.y, 1.0f, std::nullopt, order, std::move(done));
}

void CMenuItem::showMoveUp(glm::vec2 T, int n, int order, UnityAction done) {
    play({T.x, T.y - m_fItemHeight * float(n)}, 1, T.y, 1.0f, std::nullopt, order, std::move(done));
}

void CMenuItem_H::showIn(glm::vec2 T, int order, UnityAction done) {
    play({T.x, T.y + m_fItemHeight}, 1, 0.0f, std::nullopt, std::nullopt, order, std::move(done));
}

void CMenuItem_H::showOut(glm::vec2 T, int order, UnityAction done) {
    play(T, 1, T.y + m_fItemHeight, std::nullopt, std::nullopt, order, std::move(done));
}

void CMenuItem_H::showMoveDown(glm::vec2 T, int n, int order, UnityAction done) {
    play({T.x - m_fItemWidth * float(n), T.y}, 0, T.x, std::nullopt, std::nullopt, order, std::move(done));
}

void CMenuItem_H::showMoveUp(glm::vec2 T, int n, int order, UnityAction done) {
    play({T.x + m_fItemWidth * float(n), T.y}, 0, T.x, std::nullopt, std::nullopt, order, std::move(done));
}

}  // namespace UITools
