/*
 * Draws a text as a row of sprite images under a widget's object. Layout turns the text into code
 * points, gives each drawable one the next pool image, and adds up the row's width; alignment then
 * walks the pool and places the images from that width. The pool index is the drawing order, so a
 * slot whose image was destroyed is refilled in place. Blanks take no slot and are remembered by
 * the index of the image after them.
 */
#include "ui/text/SpriteRow.h"

#include <algorithm>
#include <charconv>

#include "base/Utf.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace UITools {

using engine::Image;
using engine::Object;

char32_t spriteCharacter(std::string_view spriteName) {
    const size_t cut = spriteName.rfind('_');
    const std::string_view last = cut == std::string_view::npos ? spriteName : spriteName.substr(cut + 1);
    if (last.empty()) return cut == std::string_view::npos ? U' ' : U'_';
    const std::u32string chars = base::utf8ToCodePoints(last);
    // The single-character test has to come before the number test: "num_7" gives the digit 7,
    // while "num_07" is read as character code 7. The whole part must be a number, so "num_44a"
    // and "num_300" both give the blank.
    if (chars.size() == 1) return chars[0];
    int code = -1;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), code);
    if (error == std::errc() && end == last.data() + last.size() && code >= 0 && code <= 255) return char32_t(code);
    return U' ';
}

namespace {

void prepareSlot(Object& object, size_t index) {
    object.setName(std::to_string(index));
    object.transform().setRect(true);
    object.transform().setLocalScale({1, 1, 0});
}

}  // namespace

void SpriteRow::adoptChildren(Object& owner, size_t textLength) {
    std::vector<Slot> adopted(owner.childCount());
    // Runs from the last child down, because destroying a child at once would shift the indexes of
    // those after it. With five children and a text length of 3, children 4 and 3 are destroyed
    // and 2, 1 and 0 are adopted into their own slots.
    for (size_t i = owner.childCount(); i-- > 0;) {
        Object* child = owner.child(i);
        if (i >= textLength) {
            owner.world().destroyImmediate(*child);
            continue;
        }
        Image* image = child->getComponent<Image>();
        if (!image) image = &child->addComponent<Image>();
        prepareSlot(*child, i);
        if (image->sprite()) image->setNativeSize();
        adopted[i] = {child, image};
    }
    adopted.resize(std::min(adopted.size(), textLength));
    m_pool = std::move(adopted);
}

void SpriteRow::show(Object& owner, size_t index, const std::shared_ptr<engine::gfx::Sprite>& sprite) {
    if (index < m_pool.size() && m_pool[index].image) {
        Image& image = *m_pool[index].image;
        if (image.sprite() != sprite) {
            image.setSprite(sprite);
            // The native size must follow a sprite change, since `align` spaces the row by the
            // image's rectangle, not by the sprite.
            image.setNativeSize();
        }
        if (!image.object().activeSelf()) image.object().setActive(true);
        return;
    }
    Object& child = owner.world().createObject(std::to_string(index), &owner);
    child.setParent(&owner, false);
    prepareSlot(child, index);
    Image& image = child.addComponent<Image>();
    image.setRaycastTarget(false);
    image.setSprite(sprite);
    image.setNativeSize();
    if (index < m_pool.size()) {
        m_pool[index] = {child, image};
    } else {
        m_pool.push_back({child, image});
    }
}

// Measures and fills the row in one pass, before alignment needs the total. With pictures 10 wide,
// interval 2 and blank 5, "1 2" gives 12 + 5 + 12 = 29 and one blank position, 1. Centred, the row
// starts at -14.5 and the images are placed at -9.5 and 7.5.
void SpriteRow::layout(Object& owner, std::string_view text, const Font& font, const Settings& settings) {
    size_t next = 0;
    float width = 0;
    m_blankPositions.clear();
    for (char32_t c : base::utf8ToCodePoints(text)) {
        const auto found = font.find(c);
        // The font is asked first, so a blank that has a picture is drawn as an image and leaves
        // no gap.
        if (found != font.end() && (found->second || !settings.skipMissingSprites)) {
            show(owner, next, found->second);
            ++next;
            width += (found->second ? found->second->rect.z : 0.0f) + settings.interval;
        } else if (c == U' ') {
            width += settings.blankSpacing;
            m_blankPositions.push_back(next);
        }
    }
    for (size_t i = next; i < m_pool.size(); ++i) {
        if (Object* o = m_pool[i].object.get()) o->setActive(false);
    }
    align(width, settings);
}

void SpriteRow::align(float width, const Settings& settings) {
    float x = 0;
    if (settings.alignment == EAlinmentType::Right) x = -width;
    if (settings.alignment == EAlinmentType::Center) x = -width / 2;
    for (size_t i = 0; i < m_pool.size(); ++i) {
        // One gap before an image, however many blanks came before it: the running width counted each of them.
        if (std::find(m_blankPositions.begin(), m_blankPositions.end(), i) != m_blankPositions.end())
            x += settings.blankSpacing;
        Object* object = m_pool[i].object.get();
        if (!object) continue;
        // The width is cut to whole pixels and halved as an integer, so 11.8 becomes 11 and the
        // offset 5. Hidden spare images are placed as well, after the visible ones.
        const int truncated = int(object->transform().rect().size.x);
        object->transform().setLocalPosition({x + float(truncated >> 1), 0, 0});
        x += settings.interval + float(truncated);
    }
}

std::vector<Image*> SpriteRow::images() const {
    std::vector<Image*> out;
    for (const Slot& slot : m_pool) {
        if (Image* image = slot.image.get()) out.push_back(image);
    }
    return out;
}

float SpriteRow::widthTo(size_t lastIndex) const {
    glm::vec3 first(0.0f), end(0.0f);
    if (!m_pool.empty() && m_pool[0].object) first = m_pool[0].object->transform().localPosition();
    if (lastIndex < m_pool.size() && m_pool[lastIndex].object) {
        const engine::Transform& t = m_pool[lastIndex].object->transform();
        end = t.localPosition() + glm::vec3(t.rect().size.x, 0, 0);
    }
    return glm::length(end - first);
}

}  // namespace UITools
