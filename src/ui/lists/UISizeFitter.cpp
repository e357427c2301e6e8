/*
 * Lays out nested groups on demand: ReSize switches this object's layout components on, forces a
 * rebuild and switches them off, and ReSizeAll does this for each fitter it gathers from the
 * hierarchy.
 */
#include "ui/lists/UISizeFitter.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/LayoutRebuilder.h"

namespace UITools {

void UISizeFitter::describe(engine::Type<UISizeFitter>& type) {
    type.field("m_HLG", &UISizeFitter::m_HLG);
    type.method("ReSizeAll", &UISizeFitter::ReSizeAll).method("ReSize", &UISizeFitter::ReSize);
}

void UISizeFitter::lookUp() {
    m_rRTF = &transform();
    m_VLG = object().getComponent<engine::VerticalLayoutGroup>();
    m_CSF = object().getComponent<engine::ContentSizeFitter>();
}

void UISizeFitter::setLayout(bool on) {
    // A group need not have all three components, so each is tested by itself.
    if (auto* c = m_CSF.get()) c->setEnabled(on);
    if (auto* v = m_VLG.get()) v->setEnabled(on);
    if (auto* h = m_HLG.get()) h->setEnabled(on);
}

void UISizeFitter::ReSize() {
    base::log::info("{} ReSize", name());
    setLayout(true);
    // Has to run between the two switches: the components must be on to take part in the rebuild.
    if (engine::Transform* rect = m_rRTF.get()) engine::LayoutRebuilder::forceRebuild(*rect);
    setLayout(false);
}

void UISizeFitter::ReSizeAll() {
    base::log::info("{} ReSizeAll", name());
    CH_FITTERs.clear();
    for (UISizeFitter* fitter : object().getComponentsInChildren<UISizeFitter>(true)) CH_FITTERs.emplace_back(fitter);
    // Walked backwards to reach inner groups before the groups that hold them, as an outer size
    // depends on the finished inner ones.
    for (auto it = CH_FITTERs.rbegin(); it != CH_FITTERs.rend(); ++it) {
        if (UISizeFitter* fitter = it->get()) fitter->ReSize();
    }
}

void UISizeFitter::TestReSize() {
    for (auto it = CH_FITTERs.rbegin(); it != CH_FITTERs.rend(); ++it) {
        if (UISizeFitter* fitter = it->get()) fitter->lookUp();
    }
    ReSizeAll();
}

}  // namespace UITools
