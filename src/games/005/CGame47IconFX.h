#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/005/IIconFX.h"

namespace GameService005 {

/// One cell's animated icon of machine 47: the symbol with its shadow and an effect picture, played by the animator
/// state "IconFX".
class CGame47UnitIconFX : public engine::Component {
public:
    static constexpr const char* kState = "IconFX";
    static void describe(engine::Type<CGame47UnitIconFX>& type);
    /// Everything hidden and the animator off.
    void initFX();
    void show(const std::shared_ptr<engine::gfx::Sprite>& icon);
    void close();
    bool shown() const { return m_shown; }

private:
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::Image> m_icon, m_iconShadow, m_effect;
    bool m_shown = false;
};

/// The effect of machine 47: while a win shows, the reels hide; the cells that take part play their animated icon
/// and the others are stood in for by still pictures of their symbols.
class CGame47IconFX : public engine::Component, public IIconFX {
public:
    static void describe(engine::Type<CGame47IconFX>& type);

    void initFX() override;
    void instantiateFlashFrames(int _iFeameIndex, engine::Object& _goSlotUnit) override;
    void playFX(int position, int symbol) override;
    void stopFX(int position) override;
    /// The cells of a win play their icons, the others show still pictures, and the reels hide; the cell flags
    /// must cover every cell.
    void ShowFlashFrame(std::span<const bool> _bAryResult, std::span<const int> _iAryResult) override;
    void CloseFlashFrame() override;

    void hideRoller(bool hide);

private:
    engine::Ref<engine::Object> m_templateUnitFX, m_templateFakeIcon;  // Prototypes, inactive in the scene.
    engine::Ref<engine::Object> m_tfFakeIconParent, m_tfUnitFXParent;
    std::vector<engine::Ref<CGame47UnitIconFX>> m_aryUnitFX;
    std::vector<engine::Ref<engine::Image>> m_aryFakeIcon;
};

}  // namespace GameService005
