#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace Bonus01 {

/// The rolling die. Its roll "Dice_V003" tumbles it, shows random faces until `changeDiceFace` lands the drawn
/// one, tints a won roll gold (`setDiceColorYellow`), and ends a lost roll at `onNoPlayStarAndShineStop` or a won one,
/// with star and shine, at `onDiceRollingEnd`. Faces are pictures of one sheet: `m_v2AryDiceOffset` gives each
/// face's place on it (for a material that shows the sheet) and `m_sprAryFace` the same faces as sprites.
class DiceAni : public engine::Component {
public:
    using RollingDiceEndCallBack = base::Callback<>;
    static constexpr float kFlickerSeconds = 0.07f;

    static void describe(engine::Type<DiceAni>& type);

    void init();
    void playRollingBallAni(int faceIndex, bool won, RollingDiceEndCallBack callback);
    void changeDiceFace();
    void setDiceColorYellow();
    void onNoPlayStarAndShineStop();
    void onDiceRollingEnd();
    void doCallBack();
    /// Back to face 1.
    void resetDiceMat();

    int m_iDiceFace() const { return m_iDiceFace_; }
    int shownFace() const { return m_iShownFace; }  // 0..5, the face on screen now

protected:
    void Update() override;

private:
    void showFace(int index);

    std::vector<glm::vec2> m_v2AryDiceOffset = {{0, 0},         {0.5f, 0},   {0, 0.666f},
                                                {0.5f, 0.666f}, {0, 0.333f}, {0.5f, 0.333f}};
    engine::AssetRef<engine::gfx::Material> m_matDice;
    engine::Ref<engine::Image> m_imgDice;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryFace;
    engine::Ref<engine::Animator> m_aniRollingDice;
    engine::Ref<engine::Animator> m_aniShine;
    engine::Ref<engine::Object> m_goStar;
    engine::Ref<engine::Object> m_goGlow;
    int m_iDiceFace_ = 0;
    int m_iShownFace = 0;
    bool m_bPlayStarAndShine = false;
    bool m_bFlicker = false;
    float m_fFlicker = 0;
    RollingDiceEndCallBack m_CallBack;
};

}  // namespace Bonus01
