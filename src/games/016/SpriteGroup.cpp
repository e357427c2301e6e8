/*
 * Holds the game's pictures and finds the holder for objects elsewhere in the tree. `Find` climbs
 * from an object to the group, and `half` and `line` turn game values into list indices, giving
 * null when an index is outside its list.
 */
#include "games/016/SpriteGroup.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "games/016/rules/Plate.h"

namespace GameService016 {

namespace {

std::shared_ptr<engine::gfx::Sprite> at(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list, int i) {
    if (i < 0 || i >= int(list.size())) return nullptr;
    return list[size_t(i)].shared();
}

}  // namespace

void SpriteAdd::describe(engine::Type<SpriteAdd>& type) {
    type.field("m_sprite", &SpriteAdd::m_sprite);
}

void SpriteGroup::describe(engine::Type<SpriteGroup>& type) {
    type.field("m_sprDollUpbody", &SpriteGroup::m_sprDollUpbody)
        .field("m_sprDollDownBody", &SpriteGroup::m_sprDollDownBody)
        .field("m_Line", &SpriteGroup::m_Line)
        .field("m_Boom", &SpriteGroup::m_Boom)
        .field("m_pSpriteObj", &SpriteGroup::m_pSpriteObj);
}

// The borrowed list replaces the whole of the lower halves, so it must follow the same index
// order. An empty one leaves the group's own list in place.
void SpriteGroup::Awake() {
    if (!m_pSpriteObj) return;
    if (const auto* holder = m_pSpriteObj->getComponent<SpriteAdd>(); holder && !holder->m_sprite.empty())
        m_sprDollDownBody = holder->m_sprite;
}

SpriteGroup* SpriteGroup::Find(const engine::Object& from) {
    // The game's root ("GameService16Main") holds the group on its canvas; without such a root, the nearest group
    // above.
    const engine::Object* top = &from;
    for (const engine::Object* at = &from; at; at = at->parent()) {
        if (auto* group = at->getComponent<SpriteGroup>()) return group;
        if (at->name().starts_with("GameService16")) {
            if (const engine::Object* canvas = at->findChild("Canvas"))
                if (auto* group = canvas->getComponent<SpriteGroup>()) return group;
            return at->getComponentInChildren<SpriteGroup>(true);
        }
        top = at;
    }
    // No ancestor had a group or the root's name, so the search goes down from the topmost one.
    // The result can be null, and callers must test it.
    return top->getComponentInChildren<SpriteGroup>(true);
}

// Colour 3 at level 2 is 4 × 2 + 2 = 10. Only the final index is checked against the list, so
// `level` must stay within 0 to 3 or it runs into the next colour.
std::shared_ptr<engine::gfx::Sprite> SpriteGroup::half(bool upper, int color, int level) const {
    const int i = color == BONUS_COLOR ? 4 * MAX_PERUNIT_COLOR + level : 4 * (color - 1) + level;
    return at(upper ? m_sprDollUpbody : m_sprDollDownBody, i);
}

std::shared_ptr<engine::gfx::Sprite> SpriteGroup::line(int index) const {
    return at(m_Line, index);
}

}  // namespace GameService016
