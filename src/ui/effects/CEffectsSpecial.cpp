/*
 * Builds a table of effect copies whose children are moved out into holders shared by layer. init
 * makes the holders and fills one row per position: entry 0 is the copy itself and entry j + 1 its
 * former child j. setActive, effectAt and part address that table, which is empty until init has
 * run with an effect set.
 */
#include "ui/effects/CEffectsSpecial.h"

#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace ui {

void CEffectsSpecial::describe(engine::Type<CEffectsSpecial>& type) {
    type.field("m_goEffect", &CEffectsSpecial::m_goEffect).field("m_v3ArrEffect", &CEffectsSpecial::m_v3ArrEffect);
    type.method("init", &CEffectsSpecial::init);
}

void CEffectsSpecial::init() {
    engine::Object* effect = m_goEffect.get();
    if (!effect) return;
    const size_t layers = effect->childCount();
    m_tfArrEffectManagement.clear();
    m_goArrEffectManagement.clear();
    // Holder 0 takes the copies themselves, hence one more holder than layers: an effect with 2
    // children gets CEffectsSpecial, CEffectsSpecial1 and CEffectsSpecial2.
    for (size_t j = 0; j <= layers; ++j) {
        engine::Object& holder =
            world().createObject(j == 0 ? "CEffectsSpecial" : "CEffectsSpecial" + std::to_string(j), &object());
        holder.transform().setLocalPosition(glm::vec3(0.0f));
        m_tfArrEffectManagement.emplace_back(holder.transform());
    }
    for (const glm::vec3& at : m_v3ArrEffect) {
        engine::Object& copy = world().clone(*effect, &m_tfArrEffectManagement[0]->object(), false);
        copy.setActive(true);
        copy.transform().setLocalPosition(at);
        std::vector<engine::Ref<engine::Object>> row{copy};
        for (size_t j = 0; j < layers; ++j) {
            // Child 0 is right on each pass, because moving a child out brings the next one to the
            // front; indexing with j would skip children.
            engine::Object* first = copy.child(0);
            if (!first) break;
            first->setParent(&m_tfArrEffectManagement[j + 1]->object(), true);
            row.emplace_back(*first);
        }
        m_goArrEffectManagement.push_back(std::move(row));
    }
}

// Switches the parts one by one, because children moved to other holders no longer follow the
// active state of their copy.
void CEffectsSpecial::setActive(bool active, unsigned position) {
    if (position >= m_goArrEffectManagement.size()) return;
    for (auto& part : m_goArrEffectManagement[position]) {
        if (part) part->setActive(active);
    }
}

engine::Object* CEffectsSpecial::effectAt(unsigned position) const {
    // Entry 0 exists in each row, since init starts a row with the copy.
    return position < m_goArrEffectManagement.size() ? m_goArrEffectManagement[position][0].get() : nullptr;
}

engine::Object* CEffectsSpecial::part(unsigned position, size_t layer) const {
    if (position >= m_goArrEffectManagement.size() || layer >= m_goArrEffectManagement[position].size()) return nullptr;
    return m_goArrEffectManagement[position][layer].get();
}

}  // namespace ui
