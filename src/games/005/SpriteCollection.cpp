/*
 * Treats the shared sprite pool as this game's collection and looks up symbol pictures in it,
 * giving null when there is no pool, one of another kind, or a number outside the list.
 */
#include "games/005/SpriteCollection.h"

#include "engine/scene/Type.h"

namespace GameService005 {

void SpriteCollection::describe(engine::Type<SpriteCollection>& type) {
    type.base<slot::SpritePool>();
}

SpriteCollection* SpriteCollection::instance() {
    return dynamic_cast<SpriteCollection*>(slot::SpritePool::Instance());
}

std::shared_ptr<engine::gfx::Sprite> SpriteCollection::icon(int symbol) {
    const slot::SpriteList& icons = slotIcons();
    return symbol >= 0 && symbol < static_cast<int>(icons.size()) ? icons[size_t(symbol)] : nullptr;
}

}  // namespace GameService005
