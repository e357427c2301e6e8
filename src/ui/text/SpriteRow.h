#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Object;
class Transform;
}  // namespace engine

namespace UITools {

/// Where a row of character pictures sits on its widget's position.
enum class EAlinmentType { Left, Center, Right };

/// The character a font picture draws, read from the last part of its name after the last underscore: one
/// character is itself ("num_7" draws 7), an empty part the underscore ("num_"), a decimal code 0..255 that
/// character ("num_44" the comma), anything else the blank.
char32_t spriteCharacter(std::string_view spriteName);

/// The row of images that a sprite font draws on its widget's object: a pool of child images, reused across
/// layouts (never destroyed once made, a sprite reassigned only when it changes), and the layout of one text.
/// The two sprite-font widgets share it and differ in the rules around it.
class SpriteRow {
public:
    using Font = std::map<char32_t, std::shared_ptr<engine::gfx::Sprite>>;

    struct Settings {
        float interval = 0;      // Gap after every character, in pixels (negative draws them closer).
        float blankSpacing = 5;  // Width of a blank.
        EAlinmentType alignment = EAlinmentType::Center;
        bool skipMissingSprites = false;  // A character mapped to no picture is skipped rather than shown empty.
    };

    /// The first layout of a widget whose object already has children takes those whose index is below the text's
    /// length as pool images and destroys the others at once.
    void adoptChildren(engine::Object& owner, size_t textLength);
    /// Lays `text` out on `owner` (Algorithm: characters with a picture take the next pool image, a blank leaves a
    /// gap, anything else is skipped; spare images are hidden; then the row is aligned).
    void layout(engine::Object& owner, std::string_view text, const Font& font, const Settings& settings);

    size_t poolSize() const { return m_pool.size(); }
    bool empty() const { return m_pool.empty(); }
    /// The pool's images in layout order (none for images destroyed from outside).
    std::vector<engine::Image*> images() const;
    /// Distance from the first image to the end of the image at `lastIndex` (the origin stands in for a missing
    /// image at either end).
    float widthTo(size_t lastIndex) const;

private:
    struct Slot {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Image> image;
    };
    void show(engine::Object& owner, size_t index, const std::shared_ptr<engine::gfx::Sprite>& sprite);
    void align(float width, const Settings& settings);

    std::vector<Slot> m_pool;
    std::vector<size_t> m_blankPositions;  // Pool indexes that follow a blank.
};

}  // namespace UITools
