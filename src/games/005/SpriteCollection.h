#pragma once
#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/scene/TypeFwd.h"
#include "slot/reels/SpritePool.h"

namespace GameService005 {

/// The machine's pictures in the shared sprite library: the symbols by number (the list the cells show,
/// "m_GameIcon") and the frames of the winning-cell frame ("flashFrameIcons"). One per machine scene.
class SpriteCollection : public slot::SpritePool {
public:
    static constexpr const char* kSlotIcons = "m_GameIcon";
    static constexpr const char* kFlashFrameIcons = "flashFrameIcons";
    static void describe(engine::Type<SpriteCollection>& type);
    /// The scene's collection, none without one.
    static SpriteCollection* instance();

    const slot::SpriteList& slotIcons() { return list(kSlotIcons); }
    const slot::SpriteList& flashFrameIcons() { return list(kFlashFrameIcons); }
    /// The picture of a symbol, none out of range.
    std::shared_ptr<engine::gfx::Sprite> icon(int symbol);
};

}  // namespace GameService005
