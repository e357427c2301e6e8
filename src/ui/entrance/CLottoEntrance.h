#pragma once
#include <functional>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Animator;
class Button;
class Image;
class ParticleSystem;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace ui {

class AnimationEndCallBack;

/// The lotto entrance's effect: its clip and particles run while the player holds tickets, and stand still on the
/// clip's first frame with the particles hidden when not.
class CLottoEffect : public engine::Component {
public:
    static void describe(engine::Type<CLottoEffect>& type);
    void setOpenLottoEffect(bool open);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_lotto;
    std::vector<engine::Ref<engine::ParticleSystem>> m_aryLottoPaticle;
};

/// The lotto entrance of the bonus entrance dialog: the player's lottery tickets in the sprite font, and the effect
/// while any remain.
class CLottoEntrance : public engine::Component {
public:
    static void describe(engine::Type<CLottoEntrance>& type);
    void refresh();

protected:
    void Start() override { refresh(); }

private:
    engine::Ref<engine::Button> m_btnLotto;  // its press is bound by the bonus entrance dialog
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGenerator;
    engine::Ref<CLottoEffect> m_effect;
};

}  // namespace ui
