/*
 * Puts one string from a content-supplied list onto a label, chosen by the index that Show
 * receives.
 */
#include "engine/app/StateText.h"

#include "base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace engine {

void StateText::describe(Type<StateText>& type) {
    type.required("m_label", &StateText::m_label).field("m_texts", &StateText::m_texts);
    type.method("Show", &StateText::Show);
}

void StateText::Show(int index) {
    if (index < 0 || size_t(index) >= m_texts.size()) {
        base::log::warn("{}: no text for state {}", object().path(), index);
        return;
    }
    // A null label is skipped silently, without the warning a bad index gets.
    if (Text* label = m_label.get()) label->setText(m_texts[size_t(index)]);
}

}  // namespace engine
