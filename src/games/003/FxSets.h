#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "slot/show/CellFxSets.h"
#include "slot/show/TextureAnimation.h"

namespace GameService003 {

/// Machine 08's winning cells: as the plain set, drawn above the reels' frame.
class Game08LineFX : public slot::SlotUnitFXMgr {
public:
    static void describe(engine::Type<Game08LineFX>& type);
    void initFX() override;
};

/// Machine 03's winning cells: each cell plays its symbol's animation over a glow of its line, and hides the cell
/// below; a wild of a wild reel lights the whole reel instead.
class CGame03LineVfxMgr : public engine::Component, public slot::IFXAnis {
public:
    static void describe(engine::Type<CGame03LineVfxMgr>& type);
    static constexpr int wildNumber = 11;
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

private:
    void hideCell(int position, bool hide);
    std::vector<engine::Ref<slot::TextureAnimation>> m_aryIconFXs;
    std::vector<engine::Ref<slot::TextureAnimation>> m_aryLineFXs;
    std::vector<engine::Ref<engine::Object>> m_goAryWildFX;
    std::vector<engine::Ref<engine::Object>> m_goWildIcon;
};

/// Machine 03's wild reels: a glow and the tall wild over each reel that lands wild.
class CGame03WildMgr : public slot::CWildFXMgr {
public:
    static void describe(engine::Type<CGame03WildMgr>& type);
};

/// Machine 08's wild reels: a glow over each reel that lands wild.
class CGame08WildMgr : public slot::CWildFXMgr {
public:
    static void describe(engine::Type<CGame08WildMgr>& type);
};

}  // namespace GameService003
