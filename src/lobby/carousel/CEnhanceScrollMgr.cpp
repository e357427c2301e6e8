/*
 * Passes additions, removals and arrow presses from the toolbar to the carousel ring. After
 * entries change it decides by their number whether the ring may turn by itself and be dragged.
 * Without a ring the calls do nothing and give null or 0.
 */
#include "lobby/carousel/CEnhanceScrollMgr.h"

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "lobby/carousel/EnhanceScrollView.h"

namespace Lobby {

void CEnhanceScrollMgr::describe(engine::Type<CEnhanceScrollMgr>& type) {
    type.field("m_enhanceScroll", &CEnhanceScrollMgr::m_enhanceScroll)
        .field("m_arrEnhanceObject", &CEnhanceScrollMgr::m_arrEnhanceObject)
        .method("OnBtnLeftClick", &CEnhanceScrollMgr::OnBtnLeftClick)
        .method("OnBtnRightClick", &CEnhanceScrollMgr::OnBtnRightClick);
}

EnhanceScrollView* CEnhanceScrollMgr::ring() const {
    return m_enhanceScroll.get();
}

void CEnhanceScrollMgr::Awake() {
    if (!m_enhanceScroll) m_enhanceScroll = object().getComponentInChildren<EnhanceScrollView>(true);
}

void CEnhanceScrollMgr::Start() {
    if (!m_enhanceScroll) return;
    // Lay out first: this drops dead references, so the count taken next covers live entries only.
    m_enhanceScroll->refreshScrollView();
    checkLayoutAndDrag();
}

engine::Object* CEnhanceScrollMgr::AddTemplateToScroll(eEnhanceObj kind) {
    const auto index = static_cast<size_t>(kind);
    // The unsigned cast turns a negative kind into a huge index, so this one test covers both
    // ends.
    if (index >= m_arrEnhanceObject.size()) return nullptr;
    return AddTemplateToScroll(m_arrEnhanceObject[index].get());
}

engine::Object* CEnhanceScrollMgr::AddTemplateToScroll(const engine::Template* layout) {
    if (!layout || !m_enhanceScroll) return nullptr;
    engine::Object* entry = m_enhanceScroll->PushLayoutTemplate(*layout);
    // Keep this before checkLayoutAndDrag: with two or more entries that call starts a turn, which
    // sets x from the curve again and leaves y and z at zero.
    if (entry) entry->transform().setLocalPosition(glm::vec3(0.0f));
    checkLayoutAndDrag();
    return entry;
}

void CEnhanceScrollMgr::removeScrollItem(engine::Object* entry) {
    if (!entry || !m_enhanceScroll) return;
    m_enhanceScroll->removeItem(entry);
    checkLayoutAndDrag();
}

void CEnhanceScrollMgr::OnBtnLeftClick() {
    if (m_enhanceScroll) m_enhanceScroll->OnBtnLeftClick();
}

void CEnhanceScrollMgr::OnBtnRightClick() {
    if (m_enhanceScroll) m_enhanceScroll->OnBtnRightClick();
}

int CEnhanceScrollMgr::_iItemCount() const {
    return m_enhanceScroll ? m_enhanceScroll->_iItemCount() : 0;
}

void CEnhanceScrollMgr::checkLayoutAndDrag() {
    EnhanceScrollView* ring = m_enhanceScroll.get();
    if (!ring) return;
    // A single entry has nowhere to turn. With two or more, enabling drags also starts a snap to
    // the nearest entry.
    const bool several = ring->_iItemCount() > 1;
    ring->setAutoSwitch(several);
    ring->setEnableDrag(several);
}

}  // namespace Lobby
