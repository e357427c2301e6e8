#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// A control that raises `onClick` when pressed and released over it while interactable, or when `click()` is
/// called. Content stores calls as "Type.Method" (optionally "(n)").
class Button : public Selectable, public IPointerClickHandler {
public:
    static void describe(Type<Button>& type);

    UiEvent<>& onClick() { return m_onClick; }
    /// Clicks from code (the drive tool, keyboard shortcuts), with the press motion and sound; when it is not
    /// interactable only its refused motion and sound (a press it cannot take now shows so). Returns whether it
    /// clicked.
    bool click();
    /// Named method for content and clip events.
    void Click() { click(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> m_onClick;
};

}  // namespace engine
