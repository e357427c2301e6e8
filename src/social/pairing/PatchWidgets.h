#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The small widget steps the pairing's views share; each leaves a missing widget alone.
namespace PatchSystem::widgets {

inline void setText(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}
inline void setActive(engine::Object* object, bool on) {
    if (object) object->setActive(on);
}
/// The action runs on every press while the owner lives.
inline void onClick(engine::Component& owner, engine::Button* button, std::function<void()> action) {
    if (button) button->onClick().addListener(base::Callback<>(owner.lifetime(), std::move(action)));
}

}  // namespace PatchSystem::widgets
