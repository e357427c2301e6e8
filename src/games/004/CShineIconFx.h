#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/004/IIconFX.h"
#include "ui/dialog/AnimationEndCallBack.h"

namespace GameService004 {

/// The shining kind of cell effect: a winning cell blinks; a bonus cell shows the bonus glow and plays its clip
/// ("IconFX_BONUS", whose end event ends the effect).
class CShineIconFx : public IIconFX {
public:
    static void describe(engine::Type<CShineIconFx>& type);
    static constexpr const char* kBonusState = "IconFX_BONUS";

    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

private:
    engine::Ref<engine::Image> m_imgBonusFX;
    engine::Ref<ui::CAniWithCallback> m_IconAni;
};

/// The animated kind: the effect takes the cell's picture over, hides the cell and plays the clip of the symbol
/// ("IconFX_01" to "IconFX_10", "IconFX_BONUS"); at the clip's end event the cell shows again.
class CAniIconFX : public IIconFX {
public:
    static void describe(engine::Type<CAniIconFX>& type);
    /// The clip of each symbol: none for the empty cell, then 1 to 10 and the bonus.
    static const std::vector<std::string>& ANI_FX_NAME();

    void initFX() override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;

protected:
    void OnDestroy() override;

private:
    void finish();

    engine::Ref<engine::Image> m_imgIconFX;
    engine::Ref<ui::CAniWithCallback> m_IconAni;
};

}  // namespace GameService004
