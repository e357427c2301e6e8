#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/015/CGameService015Model.h"
#include "games/common/IndexedSound.h"
#include "games/common/SequenceSpriteAni.h"
#include "slot/game/SlotGameEntry.h"
#include "ui/tween/CAcTweenCore.h"

namespace slot {
class CGameControlMgr;
class CGameControlBigWin;
class IComboWinEffect;
}  // namespace slot

namespace GameService015 {

/// The game's clips by number.
enum ESound { BOOM = 0, ROLL = 1, START = 2, STOP = 3, WIN = 4, BONUS = 5, BGM = 6 };

/// The scene's pictures and clips of the sushi bar: the board's background and foreground, the eight symbols by
/// number and the seven clips by `ESound`. One per scene; `Instance` finds it on first use.
class CGameService15ResourceMgr : public engine::Component {
public:
    static void describe(engine::Type<CGameService15ResourceMgr>& type);
    static CGameService15ResourceMgr* Instance();
    /// Symbol `n`'s picture, none outside the list.
    std::shared_ptr<engine::gfx::Sprite> icon(int n) const;

    engine::AssetRef<engine::gfx::Sprite> m_sprBG, m_sprFG;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryIcon;
    std::vector<engine::AssetRef<engine::AudioClip>> m_acArySound;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// The sushi bar's sounds: the seven clips by `ESound`, a sound now or after a delay on the real-time clock (the
/// last delayed call kept, and killed when the manager goes), and the music.
class SoundMgr : public GameCommon::IndexedSound {
public:
    static void describe(engine::Type<SoundMgr>& type);
    void playSound(int sound, float delay = 0);
    void playBGMSound();
    void pauseBGMSound() { stopMusic(); }

private:
    void Awake() override;
    void OnDestroy() override;
    engine::TimerHandle m_twTimeCounter;
};

using GameCommon::SequenceSpriteAni;

/// A stepped tween that moves an object vertically from where it stands to a local y along the tween's curve.
class CLocalMoveY : public AcTween::CAcTweenCore {
public:
    CLocalMoveY() : CAcTweenCore(1, 0, 1) {}
    /// Clears the tween and aims it from the object's present place to `targetY` over `duration`.
    CLocalMoveY& setLocalMoveYTween(engine::Object* target, float targetY, float duration);

protected:
    void onTweenValueUpdate() override;

private:
    engine::Ref<engine::Object> m_tfTarget;
    float m_fTargetY = 0;
    glm::vec3 m_v3StartPostion{0};
};

/// One cell: its symbol, its highlight and explosion, and its moves (falling out, falling in with a bounce).
/// Its delays and moves run on frame time.
class CGameService015Unit : public engine::Component {
public:
    static void describe(engine::Type<CGameService015Unit>& type);

    void setUnitPosition(glm::vec2 home);
    void setUnitScale(float scale);
    void setIcon(std::shared_ptr<engine::gfx::Sprite> sprite);
    void setExplosionParent(engine::Object* parent);
    void setFxParent(engine::Object* parent);
    void setAnimation(const engine::Curve& zoom, const engine::Curve& fallOut, const engine::Curve& fallIn,
                      const engine::Curve& bounce);
    void setSoundMgr(SoundMgr* sound) { m_soundMgr = sound; }

    /// The highlight for `m_fIconFXTime`; `reported` hears the cell `m_fZoomTime` before its end.
    void showIconFX(std::function<void(CGameService015Unit&)> reported);
    /// After `delay`: the symbol swells, hides and bursts; `done` at the burst's end.
    void showExplosion(float delay, std::function<void()> done);
    /// After `delay`: down out of sight, then hidden.
    void showFallOut(float delay, std::function<void()> done);
    /// From `height` above home down to it after `delay` over `time`, then the bounce; a height of 0 reports at once.
    void showFall(float delay, float height, float time, std::function<void()> done);
    /// The bonus symbol's highlight for `m_fBonusRewardTime`.
    void showBonusReward(std::function<void()> done);
    bool moving() const { return m_actwMoveY.bIsActive(); }

    engine::Ref<engine::Image> m_imgSushiUnit;
    engine::Ref<SequenceSpriteAni> m_iconFXAni, m_explosionAni;
    float m_fIconFXTime = 1, m_fZoomTime = 0.5f, m_fZoomMagnification = 1.3f, m_fFallOutDestance = 500,
          m_fFalloutTime = 1, m_fFallInBounceHight = 50, m_fFallInBounceTime = 0.2f, m_fBonusRewardTime = 1.5f;

private:
    struct Wait {
        float left = 0;
        std::function<void()> then;
    };

    void Update() override;
    void after(float delay, std::function<void()> then);
    void startMove(float delay, float toY, float time, const engine::Curve& curve, std::function<void()> done);
    void UnitUpdate(float dt);

    glm::vec2 m_v2UnitPotion{0, 0};
    engine::Curve m_aniCvZoomCurve, m_aniCvFallOutCurve, m_aniCvFallInCurve, m_aniCvBounceCurve;
    engine::Ref<SoundMgr> m_soundMgr;
    CLocalMoveY m_actwMoveY;
    std::vector<Wait> m_waits;
    float m_zoomLeft = -1;
};

/// The board's 25 cells and the cascade of a spin on them, step by step. Its own delays run on a clock of fixed
/// 1/30 s steps a frame.
class CGameService015UnitsMgr : public engine::Component {
public:
    static void describe(engine::Type<CGameService015UnitsMgr>& type);

    void init(const CGameService015InitData& init);
    /// The spin is clicked: the board falls out.
    void startSpin();
    void setSpinResult(SpinDataPtr spin, std::function<void()> end);
    void onShowRewardScoreEnd();
    void onBonusBack();
    void setShowScoreAniCallBack(std::function<void(int64_t score, int step)> cb) { m_showScoreAni = std::move(cb); }
    void setBonusCallBack(std::function<void()> cb) { m_bonusCallBack = std::move(cb); }
    CGameService015Unit* cell(int index) const;

    engine::Ref<engine::Object> m_pfSushiUnit;  // an inactive prototype in the scene
    glm::vec2 m_v2StartUnitPosition{-300, 300};
    glm::vec2 m_v2UnitDeatance{150, 150};
    engine::Ref<engine::Object> m_tfExplosionMgr, m_tfFxMgr;
    engine::Ref<SoundMgr> m_soundMgr;
    engine::Ref<engine::Image> m_imgBG, m_imgFG;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryIcon;
    engine::Curve m_aniCvZoomCurve, m_aniCvFallOutCurve, m_aniCvFallInCurve, m_aniCvBounceCurve;
    float m_fShowIntervalDelayTime = 2, m_fFallUnitTime = 0.2f, m_fFallOutIntervalTime = 0.1f,
          m_fFallInIntervalTime = 0.02f, m_fExplosionIntervalTime = 0.05f;

private:
    void Update() override;
    void OnDestroy() override;
    void after(float delay, std::function<void()> then);
    void showFallIn();
    void showRewardUnitsAni();
    void onIconFXReported(CGameService015Unit& unit);
    void showRewardScore();
    void showFillUnits();
    void finishSteps();
    void cellDone(std::function<void()> last);
    std::shared_ptr<engine::gfx::Sprite> icon(int symbol) const;

    struct Wait {
        float left = 0;
        std::function<void()> then;
    };
    std::vector<engine::Ref<CGameService015Unit>> m_arySushiUnit;
    SpinDataPtr m_spinData;
    std::vector<Wait> m_waits;
    int m_iSushiRow = SLOT_ROW, m_iSushiColum = SLOT_COLUM;
    int m_iCombo = 0;
    int m_iCallbackCount = 0;
    int m_iExplosionCount = 0;
    bool m_bReceiveServerData = false;
    bool m_bUnitsFallOut = true;
    std::function<void()> m_callBack;
    std::function<void(int64_t, int)> m_showScoreAni;
    std::function<void()> m_bonusCallBack;
};

/// The sushi bar on screen: the cell manager, the you-win display and the big win through the entry; the panel's
/// spin start lets the board fall out and sends the bet.
class CGameService015View : public engine::Component, public SlotView {
public:
    static void describe(engine::Type<CGameService015View>& type);

    void initSlotView(const CGameService015InitData& init, ISlot::SpinClickCallback spin) override;
    void spinSlot(const SpinDataPtr& spin, ISlot::SlotSpinStopCallback stop) override;
    void showBonusReward(int32_t win, ISlot::BonusRewardEndCallBack end) override;
    void showSlotReward(const RewardDataPtr& reward, ISlot::ShowRewardEndCallback end) override;
    void setBonusCallBack(ISlot::PlayerGetBonusCallBack bonus) override;
    void setReadyToSpin() override;
    void setWinEffect(engine::Object* go) override;
    void setBigWin(slot::CGameControlBigWin*) override {}
    void setCGameControlMgr(engine::Object* panel) override;

    void setEntry(slot::SlotGameEntry& entry) { m_entry = &entry; }
    void onSpinClick();
    CGameService015UnitsMgr* unitsMgr() const { return m_sushiUnitsMgr.get(); }

    engine::Ref<CGameService015UnitsMgr> m_sushiUnitsMgr;

private:
    void showAddScoreAni(int64_t score, int step);

    engine::Ref<slot::CGameControlMgr> m_gameControlMgr;
    engine::Ref<engine::Component> m_comboWinEffect;
    engine::Ref<slot::SlotGameEntry> m_entry;
    ISlot::SpinClickCallback m_spinClickCallback;
    ISlot::PlayerGetBonusCallBack m_playerGetBonusCallBack;
    ISlot::SlotSpinStopCallback m_slotSpinStopCallback;
    int64_t m_iEarnMoney = 0;
};

}  // namespace GameService015
