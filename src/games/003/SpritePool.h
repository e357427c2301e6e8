#pragma once
#include "slot/reels/SpritePool.h"

namespace GameService003 {

using slot::SpriteList;

/// Game 003's sprite library: the shared named lists, and the two sets of the tall wild picture (part 0 the
/// bottom): the first while a wild reel lands, the second once it has settled.
class SpritePool final : public slot::SpritePool {
public:
    static void describe(engine::Type<SpritePool>& type);
    /// The scene's library when it is game 003's.
    static SpritePool* Instance();
    const SpriteList& wild() {
        ensureFilled();
        return m_wild;
    }
    const SpriteList& wild2() {
        ensureFilled();
        return m_wild2;
    }

protected:
    void fill() override;

private:
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteWild, m_spriteWild2;
    SpriteList m_wild, m_wild2;
};

}  // namespace GameService003
