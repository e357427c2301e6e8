#pragma once
#include <memory>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "games/010/SpriteGroup.h"
#include "slot/reels/SlotBar.h"
#include "slot/reels/SpriteAnim.h"

namespace GameService010 {

/// One cell of a reel: the shared cell that can also play its symbol's win animation, turn grey beside a win and
/// shine while the last reels hold the player in suspense.
class SlotUnit : public slot::SlotUnit {
public:
    static void describe(engine::Type<SlotUnit>& type);

    void Init();
    void PlayWinAni();
    void CloseWinAni();
    void setGrayImage();
    void returnNormal();
    void openShine();
    void closeShine();

private:
    void Start() override;

    engine::AssetRef<engine::gfx::Material> m_materialShine;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    std::shared_ptr<engine::gfx::Material> m_shine;  // The shine's own copy while it runs.
};

/// One reel: the shared reel run, landing the machine's target board and raising its speed limit while it waits
/// in suspense. Its column is its place among the reels.
class SlotBar : public slot::SlotBar {
public:
    static void describe(engine::Type<SlotBar>& type);

    /// The normal speed limit, or the faster one of a reel in suspense.
    void SetNormalMaxSpeed(bool normal) { setMaxSpeed(normal ? m_fNormalMaxSpeed : m_fSpecialMaxSpeed); }
    SlotUnit* cell(int i) const { return dynamic_cast<SlotUnit*>(slot::SlotBar::cell(i)); }
    float pitch() const { return m_fUnitHeight + m_fMargin; }

protected:
    void Start() override;
    void landCell(slot::SlotUnit& cell, int landed) override;
    void onTouchDown() override;

private:
    float m_fNormalMaxSpeed = 60;
    float m_fSpecialMaxSpeed = 75;
};

}  // namespace GameService010
