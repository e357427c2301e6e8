#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "games/003/TextureAnimation.h"

namespace GameService003 {

/// An effect set: winning-cell effects by cell position (0 to 14) or wild-reel effects by column (0 to 4).
class IFXAnis {
public:
    virtual ~IFXAnis() = default;
    virtual void initFX() = 0;
    virtual void playFX(int position, int symbol) = 0;
    virtual void stopFX(int position) = 0;
};

/// Winning cells: one frame animation per cell, switched on with its own list.
class SlotUnitFXMgr : public engine::Component, public IFXAnis {
public:
    static void describe(engine::Type<SlotUnitFXMgr>& type);
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

protected:
    std::vector<engine::Ref<TextureAnimation>> m_aryIconFXs;
};

/// Machine 08's winning cells: as the plain set, drawn above the reels' frame.
class Game08LineFX : public SlotUnitFXMgr {
public:
    static void describe(engine::Type<Game08LineFX>& type) { type.base<SlotUnitFXMgr>(); }
    void initFX() override;
};

/// Machine 03's winning cells: each cell plays its symbol's animation over a glow of its line, and hides the cell
/// below; a wild of a wild reel lights the whole reel instead.
class CGame03LineVfxMgr : public engine::Component, public IFXAnis {
public:
    static void describe(engine::Type<CGame03LineVfxMgr>& type);
    static constexpr int wildNumber = 11;
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

private:
    void hideCell(int position, bool hide);
    std::vector<engine::Ref<TextureAnimation>> m_aryIconFXs;
    std::vector<engine::Ref<TextureAnimation>> m_aryLineFXs;
    std::vector<engine::Ref<engine::Object>> m_goAryWildFX;
    std::vector<engine::Ref<engine::Object>> m_goWildIcon;
};

/// Wild reels: one effect object per column (machine 03 adds the tall wild picture; machine 08 has one object).
class CWildFXMgr : public engine::Component, public IFXAnis {
public:
    static void describe(engine::Type<CWildFXMgr>& type);
    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

protected:
    void show(int column, bool on);
    std::vector<engine::Ref<engine::Object>> m_goAryWildFX;
    std::vector<engine::Ref<engine::Object>> m_goWildIcon;
};

class CGame03WildMgr : public CWildFXMgr {
public:
    static void describe(engine::Type<CGame03WildMgr>& type) { type.base<CWildFXMgr>(); }
};

class CGame08WildMgr : public CWildFXMgr {
public:
    static void describe(engine::Type<CGame08WildMgr>& type) { type.base<CWildFXMgr>(); }
};

}  // namespace GameService003
