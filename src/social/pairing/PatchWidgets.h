#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/NumberFormat.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/text/UIModifiedCharGenerator.h"

/// The small widget steps the pairing's views share; each leaves a missing widget alone.
namespace PatchSystem::widgets {

inline void setText(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}
/// A text of the sprite font, whose letters are glyphs ("l" a level, "c" a coin or a clock, "y" "m" "d" a date).
inline void setText(UITools::UIModifiedCharGenerator* words, const std::string& value) {
    if (words) words->ShowWords(value);
}
/// "l12": a level in the sprite font.
inline std::string levelWords(uint32_t level) {
    return "l" + std::to_string(level);
}
/// "30a": an age in the sprite font.
inline std::string ageWords(int age) {
    return std::to_string(age) + "a";
}
/// "c1,250": coins in the sprite font.
inline std::string coinWords(int64_t coins) {
    return "c" + base::formatNumber(coins, "N0");
}
inline void setActive(engine::Object* object, bool on) {
    if (object) object->setActive(on);
}
/// Picture `index` of a set; an index outside the set shows none.
inline void setPicture(engine::Image* image, const std::vector<engine::AssetRef<engine::gfx::Sprite>>& set, int index) {
    if (!image) return;
    const bool has = index >= 0 && static_cast<size_t>(index) < set.size();
    image->setSprite(has ? set[static_cast<size_t>(index)].shared() : nullptr);
    image->setEnabled(has);
}
/// The picture a button shows: the image on its own object.
inline engine::Image* imageOf(engine::Button* button) {
    return button ? button->object().getComponent<engine::Image>() : nullptr;
}
/// The action runs on every press while the owner lives.
inline void onClick(engine::Component& owner, engine::Button* button, std::function<void()> action) {
    if (button) button->onClick().addListener(base::Callback<>(owner.lifetime(), std::move(action)));
}

}  // namespace PatchSystem::widgets
