/*
 * Registers the sorting data of the component and of its nested entries, each type through its own
 * describe.
 */
#include "ui/effects/CAutoOrderParticle.h"

#include "engine/scene/Type.h"

namespace ui {

void CAutoOrderParticle::SOrderInLayer::describe(engine::Type<SOrderInLayer>& type) {
    type.field("index", &SOrderInLayer::index)
        .field("sorter", &SOrderInLayer::sorter)
        .field("sortingLayer", &SOrderInLayer::sortingLayer)
        .field("order", &SOrderInLayer::order);
}

void CAutoOrderParticle::describe(engine::Type<CAutoOrderParticle>& type) {
    // The registered name is not the member's own here, unlike the other fields, so renaming the
    // member must not be taken as a reason to change this string.
    type.field("自動調整基準值", &CAutoOrderParticle::m_iBaseOrder)
        .field("m_listOrderState", &CAutoOrderParticle::m_listOrderState)
        .field("m_canvInChildren", &CAutoOrderParticle::m_canvInChildren)
        .field("m_canvOfThis", &CAutoOrderParticle::m_canvOfThis)
        .field("m_renderOfObj", &CAutoOrderParticle::m_renderOfObj)
        .field("m_iAryObjCounter", &CAutoOrderParticle::m_iAryObjCounter);
}

}  // namespace ui
