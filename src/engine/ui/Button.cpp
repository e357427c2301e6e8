/*
 * Sends pointer clicks and calls from code down one path, which checks interactability before any
 * listener hears of the click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Type.h"

namespace engine {

void Button::describe(Type<Button>& type) {
    type.base<Selectable>().field("m_onClick", &Button::m_onClick).method("Click", &Button::Click);
}

bool Button::click() {
    if (!isInteractable()) {
        refusedFeedback();
        return false;
    }
    // Feedback has already run when a listener acts.
    pressFeedback();
    m_onClick.invoke(*this);
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    click();
}

}  // namespace engine
