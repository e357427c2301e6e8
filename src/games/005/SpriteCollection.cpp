#include "games/005/SpriteCollection.h"

namespace GameService005 {

SpriteCollection* SpriteCollection::instance() {
    return dynamic_cast<SpriteCollection*>(slot::SpritePool::Instance());
}

std::shared_ptr<engine::gfx::Sprite> SpriteCollection::icon(int symbol) {
    const slot::SpriteList& icons = slotIcons();
    return symbol >= 0 && symbol < static_cast<int>(icons.size()) ? icons[size_t(symbol)] : nullptr;
}

}  // namespace GameService005
