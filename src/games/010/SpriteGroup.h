#pragma once
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "slot/reels/CSlotUnit.h"

namespace GameService010 {

using slot::SpriteList;
using SpriteField = std::vector<engine::AssetRef<engine::gfx::Sprite>>;

/// The machine's animation sets: the winning-cell frame (with an optional intro), the suspense effect (with an
/// optional intro), each symbol's win animation, and the frames into and out of free games. A dress without an
/// intro or a free-game frame animation leaves those sets empty.
class SpriteGroup : public engine::Component {
public:
    static void describe(engine::Type<SpriteGroup>& type);
    /// The machine's sets, found in the scene on first use.
    static SpriteGroup* Instance();

    SpriteList getSprWinEffect() const { return list(m_SprWinEffect); }
    SpriteList getInitWinEffect() const { return list(m_SprInitWinEffect); }
    SpriteList getSprEffect() const { return list(m_SprEffect); }
    SpriteList getInitEffect() const { return list(m_SprInitEffect); }
    SpriteList getFreeBg() const { return list(m_SprFreeBg); }
    SpriteList getFreeBackBg() const { return list(m_SprFreeBack); }
    /// The win animation of symbol 0 to 13; empty for any other number.
    SpriteList getSprIconAni(int iIndex);

    /// An intro of this many pictures marks the dress whose frames and effects lie under another parent.
    static constexpr size_t kReparentingIntro = 20;
    bool reparents() const { return m_SprInitEffect.size() == kReparentingIntro; }

private:
    static SpriteList list(const SpriteField& field);
    void OnDestroy() override;

    SpriteField m_SprWinEffect, m_SprInitWinEffect, m_SprEffect, m_SprInitEffect;
    SpriteField m_SprIcon_00, m_SprIcon_01, m_SprIcon_02, m_SprIcon_03, m_SprIcon_04, m_SprIcon_05, m_SprIcon_06,
        m_SprIcon_07, m_SprIcon_08, m_SprIcon_09, m_SprIcon_10, m_SprIcon_11, m_SprIcon_12, m_SprIcon_13;
    SpriteField m_SprFreeBg, m_SprFreeBack;
    SpriteList m_IconAni;
};

}  // namespace GameService010
