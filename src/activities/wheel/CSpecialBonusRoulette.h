#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "activities/wheel/CWheelGameMgr.h"
#include "engine/anim/Curve.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/IDlgAction.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/tween/CAcTweenCore.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class Image;
class Object;
class ParticleSystem;
class Transform;
namespace gfx {
class Material;
struct Sprite;
}  // namespace gfx
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace activities {

/// One turning wheel: the wheel that turns and its fixed ring, turned from a start angle to an end angle over
/// `m_fRotationTime` seconds along `m_aniCurveRotate`, advanced once a frame by the frame's time.
class CWheelGameView : public engine::Component {
public:
    static void describe(engine::Type<CWheelGameView>& type);

    void init(float startAngle);
    void setBGAngle(float angle);
    void setEndEngle(float angle) { m_fEndAngle = angle; }
    void showWheelRotate(std::function<void()> end);
    void setWheelAngle(float angle);
    float wheelAngle() const;
    float endAngle() const { return m_fEndAngle; }
    bool turning() const { return m_acTwRotation && m_acTwRotation->bIsActive(); }

protected:
    void Update() override;

private:
    engine::Ref<engine::Object> m_rtfWheel;
    engine::Ref<engine::Object> m_rtfWheelBG;
    float m_fRotationTime = 3;
    engine::Curve m_aniCurveRotate;
    std::shared_ptr<AcTween::CAcTweenCore> m_acTwRotation = std::make_shared<AcTween::CAcTweenCore>(1, 0, 1);
    float m_fStartAngle = 0;
    float m_fEndAngle = 0;  // 0: place 0 stands under the pointer
};

/// A wheel's amount: whole below 1,000, else in thousands ("K") or millions ("M") with one decimal when it has one.
std::string wheelAmountText(int amount);

/// One place of a wheel: its amount, the picture of its kind and the shine of a win.
class CLobbyRouletteItem : public engine::Component {
public:
    static void describe(engine::Type<CLobbyRouletteItem>& type);
    static constexpr float kShineAlpha = 1.4f;
    static constexpr float kShineSeconds = 0.5f;

    void setAngle(float degrees);
    void setItem(EWheelItemType type, int amount);
    int getTypeSprite(EWheelItemType type) const { return type == EWheelItemType::GLOD_COIN ? 0 : 1; }
    engine::Transform* getNumTransform() const;
    void openShine();
    void closeShine();
    bool shining() const { return m_tweenShine.active(); }

protected:
    void OnDestroy() override { m_tweenShine.kill(); }

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMCGValue;
    engine::Ref<engine::Image> m_itemType;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteItem;
    engine::AssetRef<engine::gfx::Material> m_materialShine;
    std::shared_ptr<engine::gfx::Material> m_shineInUse;
    engine::Tween m_tweenShine;
};

/// The wheel's six sounds, with a held player for those that must be stopped.
class CWheelGameSound : public engine::Component {
public:
    enum class ESound { ROLL = 0, SPIN = 1, WIN = 2, START_DIAMOND = 3, ROLL_DIAMOND = 4, WIN_DIAMOND = 5, COUNT = 6 };
    static void describe(engine::Type<CWheelGameSound>& type);

    void playSound(ESound sound, bool keep = false, bool loop = false);
    void stopSound(ESound sound);
    void pauseSound(ESound sound);

private:
    std::vector<engine::AssetRef<engine::AudioClip>> m_acArySound;
    std::array<ui::AudioPlayerPtr, static_cast<size_t>(ESound::COUNT)> m_asPlayingSource{};
};

/// The bonus wheel's dialog: it slides up, turns the normal wheel to its place 0 on the player's tap and credits it,
/// then raises the diamond wheel (the same places times the odds), which turns to the server's place after the
/// player pays, or lets the player leave. The back key does nothing here. Engine thread.
class CSpecialBonusRoulette : public engine::Component, public ui::IDlgAction {
public:
    static constexpr int ITEM_COUNT = 18;
    static constexpr float ITEM_ANGLE = 20.0f;
    static constexpr float ROTATE_ANGLE = 1440;
    static constexpr float kBodyAway = -1280;
    static constexpr float kPrizeDelay = 1.5f;
    static constexpr int kDiamondSpinLabel = 1213;  // "Spin for {0}"
    static inline const glm::vec4 kWashRange{-10, -40, 20, 80};

    static void describe(engine::Type<CSpecialBonusRoulette>& type);

    // The dialog record's side.
    std::shared_ptr<ui::IDialog> _DlgInfo() const override { return m_DlgInfo; }
    void set_DlgInfo(const std::shared_ptr<ui::IDialog>& record) override { m_DlgInfo = record; }
    void run() override;
    void close() override;
    bool canBeForcedOff() override { return true; }
    void onCloseDialogByReturnButton() override {}

    void initView(std::function<void()> spinDiamond, std::function<void()> exit);
    void initWheelItemData(std::shared_ptr<CNomelWheelData> data);
    void showWheelGameOpen();
    void onSpin();
    void onSpinDiamondWheel();
    void spinDiamondWheel(int index);
    void onDiamondExitClick();
    void reOpenBtns();
    void showWheelGameClose();

    float startAngle() const { return m_fRanAngle; }
    CWheelGameView* normalWheel() const { return m_wheelGameView.get(); }
    CWheelGameView* diamondWheel() const { return m_DiamondGameView.get(); }
    CLobbyRouletteItem* item(int i) const;
    CLobbyRouletteItem* diamondItem(int i) const;
    bool diamondButtonsEnabled() const;
    /// The place the diamond wheel was last sent to turn to; -1 before any diamond spin.
    int diamondResult() const { return m_iDiamondWheelResult; }

protected:
    void OnDestroy() override;

private:
    void onNormalStop();
    void onNormalPrize();
    void startDiamondStage();
    void onDiamondStop();
    void setTrigger(const char* name);
    void setButtons(bool on);

    engine::Ref<engine::Button> m_btnSpin;
    engine::Ref<engine::Animator> m_aniWheel;
    engine::Ref<engine::ParticleSystem> m_particle;
    engine::Ref<CWheelGameView> m_wheelGameView;
    std::vector<engine::Ref<CLobbyRouletteItem>> m_aryRouletteItem;
    engine::Ref<engine::Object> m_rectBody;
    engine::Curve m_aniCurveScale;
    engine::Ref<CWheelGameSound> m_SoundMgr;
    engine::Ref<CWheelGameView> m_DiamondGameView;
    std::vector<engine::Ref<CLobbyRouletteItem>> m_aryDiamondPrizeItem;
    engine::Ref<engine::Button> m_btnDiamondSpin;
    engine::Ref<engine::Button> m_btnCloseWheel;
    engine::Ref<engine::Object> m_goForNovice;
    glm::vec3 m_v3ExtruionScale{1.2f, 0.5f, 1};
    float m_fWheelInTime = 1;
    float m_fWheelOutTime = 0.5f;

    std::shared_ptr<CNomelWheelData> m_nomalWheelData;
    int m_iDiamondWheelResult = -1;
    float m_fRanAngle = ROTATE_ANGLE;
    engine::Tween m_seqTween;
    std::function<void()> m_uaPlayerSpinDiamond;
    std::function<void()> m_uaPlayerExit;
    std::shared_ptr<ui::IDialog> m_DlgInfo;
    bool m_bSpinBound = false;
};

}  // namespace activities
