#pragma once
#include "engine/scene/Timer.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace Social {

/// Whether one of the panel's pop-ups is up. It opens with the clip its animator plays on enable and closes with
/// "kit:popup-close" before it hides; opened again meanwhile, it stays.
class PopupShow {
public:
    static constexpr const char* kCloseState = "kit:popup-close";
    static constexpr float kCloseSeconds = 0.2f;

    void show(engine::Object& popup);
    /// `owner` runs the hiding; it must outlive the clip (the pop-up's own component does).
    void hide(engine::Component& owner, engine::Object& popup);
    bool shown() const { return m_shown; }

private:
    engine::TimerHandle m_hiding;
    bool m_shown = false;
};

}  // namespace Social
