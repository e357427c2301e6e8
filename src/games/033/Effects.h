#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"

namespace GameService033 {

class SoundMgr;

/// The end of a cell's or an effect's animation.
using EndCallBack = std::function<void()>;

/// The machine's pictures: the symbols by picture index (0 to 5 the symbols 1 to 6, 6 the bull, 7 to 9 the wilds of
/// 5, 7 and 10 times), a lit picture per index, the fixed wild's multiplier by free spin (×1 first) and the frames of
/// the collected bull.
class SpriteGroup : public slot::SpritePool {
public:
    static void describe(engine::Type<SpriteGroup>& type);

    std::shared_ptr<engine::gfx::Sprite> getSprIcon(int index) const { return at(m_SprIcon, index); }
    std::shared_ptr<engine::gfx::Sprite> getSprIconShine(int index) const { return at(m_SprIconShine, index); }
    /// The multiplier picture of a wild step; a step past the last picture shows the last.
    std::shared_ptr<engine::gfx::Sprite> getSprWild(int step) const;
    slot::SpriteList getSprBull() const { return shared(m_SprBull); }
    slot::SpriteList getSprIcons() const { return shared(m_SprIcon); }

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_SprIcon, m_SprIconShine, m_SprWild, m_SprBull;

private:
    static std::shared_ptr<engine::gfx::Sprite> at(const std::vector<engine::AssetRef<engine::gfx::Sprite>>& list,
                                                   int index);
};

/// Relays the free-game intro's animation events: `FreeCowOpen` plays its opening sound, `FreeGameAniCallBack` at
/// its end calls the stored callback.
class AniCallBack : public engine::Component {
public:
    static void describe(engine::Type<AniCallBack>& type);

    void Init();
    void SetFreeGameAniCallBack(EndCallBack callback) { m_FreeAniCallBack = std::move(callback); }
    void FreeCowOpen();
    void FreeGameAniCallBack();

    engine::Ref<SoundMgr> m_SoundMgr;

private:
    EndCallBack m_FreeAniCallBack;
};

/// Relays an animation's `CallBack` event to the stored callback (the end of a win frame's stop).
class AniCallBackMgr : public engine::Component {
public:
    static void describe(engine::Type<AniCallBackMgr>& type);

    void SetCallBack(EndCallBack callback) { m_AniEndCallBack = std::move(callback); }
    void CallBack();

private:
    EndCallBack m_AniEndCallBack;
};

/// The reel effects of a machine, whichever dress's manager its scene carries.
class IEffectMgr {
public:
    virtual ~IEffectMgr() = default;
    virtual void Init() = 0;
    /// The standby effect between spins.
    virtual void PlayStandBy(bool on) = 0;
    /// The stop glow of a reel that has landed.
    virtual void PlayStop(int reel) = 0;
    /// The wild frame around a reel (pre-report, respin).
    virtual void PlayWildFrame(int reel, bool on) = 0;
    /// The free frame around a reel (free spins).
    virtual void PlayFreeFrame(int reel, bool on) = 0;
    virtual void PlayWinFrame(bool on, bool bigWin) = 0;
    /// The energy meter: with `all`, cells 1 to `index` lit (none for 0); otherwise cell `index` alone (1 to 10).
    /// An index past the meter lights its last cell.
    virtual void PlayFreeCountAni(int index, bool all) = 0;
    virtual void CloseAllFreeCount() = 0;
    /// The free-game intro; `end` when its animation has ended.
    virtual void PlayFreeGameAni(EndCallBack end) = 0;
    /// The start animation of a spin.
    virtual void PlayGonGon() = 0;
};

/// What both dresses' managers share: the standby, the free frames, the meter and the free-game intro.
class EffectMgrBase : public engine::Component, public IEffectMgr {
public:
    static void describe(engine::Type<EffectMgrBase>& type);
    void PlayStandBy(bool on) override;
    void PlayFreeFrame(int reel, bool on) override;
    void PlayFreeCountAni(int index, bool all) override;
    void CloseAllFreeCount() override;
    void PlayFreeGameAni(EndCallBack end) override;

    engine::Ref<engine::Object> m_objStandBy;
    std::vector<engine::Ref<engine::Animator>> m_Ary_StopAni;
    std::vector<engine::Ref<engine::Object>> m_objAry_FreeFrame;
    std::vector<engine::Ref<engine::Object>> m_objAry_Energy;
    engine::Ref<engine::Object> m_objFreeAni;
    engine::Ref<AniCallBack> m_AniCallBack;

protected:
    void playStop(int reel, const char* state);
    static void setActive(engine::Object* object, bool on);

private:
    void PlayFreeGameAniOver(EndCallBack end);
};

/// The plain dress's effects: objects that show and hide, and animators in "StopGlow_L", "Idle", "HugeWin",
/// "Wild_Ani" and "Play".
class EffectMgr : public EffectMgrBase {
public:
    static void describe(engine::Type<EffectMgr>& type);

    void Init() override {}
    void PlayStop(int reel) override { playStop(reel, "StopGlow_L"); }
    void PlayWildFrame(int reel, bool on) override;
    void PlayWinFrame(bool on, bool bigWin) override;
    void PlayGonGon() override;

    engine::Ref<engine::Animator> m_GonGonAni;
    std::vector<engine::Ref<engine::Object>> m_objAry_WildFrame;
    engine::Ref<engine::Animator> m_WinFrameAni;
};

/// Machine 88's effects: animated wild frames ("WildBox_01_Start", "WildBox_01_Stop", resting in
/// "WildBox_Default"), and win frames that stay until their stop animation's end event hides them.
class EffectMgr_88 : public EffectMgrBase {
public:
    static void describe(engine::Type<EffectMgr_88>& type);

    void Init() override;
    void PlayStop(int reel) override { playStop(reel, "IconBox_StopGlow"); }
    void PlayWildFrame(int reel, bool on) override;
    void PlayWinFrame(bool on, bool bigWin) override;
    void PlayGonGon() override {}

    std::vector<engine::Ref<engine::Animator>> m_Ary_WildFrameAni;
    engine::Ref<engine::Animator> m_WinFrameAni, m_BigWinAni;
    engine::Ref<AniCallBackMgr> m_WinFrameAniEndCall, m_BigWinAniEndCall;

private:
    void OnWinAniStop();
    void OnBigWinAniStop();
};

/// A symbol cell's animations.
class IAniUnit {
public:
    virtual ~IAniUnit() = default;
    virtual void Init(int index) = 0;
    virtual void setIcon(int picture) = 0;
    virtual void PlayWildChange(EndCallBack callback) = 0;
    virtual void ChangeWild() = 0;
    virtual void ChangeWildOver() = 0;
    virtual void DoGetBullAni(EndCallBack callback) = 0;
    virtual void DoWinAni(EndCallBack callback) = 0;
    virtual void DoFreeAni(float seconds, EndCallBack callback) = 0;
    virtual void ShowWildRate(int step) = 0;
    virtual void PlayStartRespinAni(EndCallBack callback) = 0;
    virtual void WinAniOver() = 0;
    virtual void UpdateTick() = 0;
};

/// A cell's picture, its wild overlay and a timed animation that the view steps every frame. Its animator's events
/// `ChangeWild` and `ChangeWildOver` step the overlay through the wild change.
class AniUnit : public engine::Component, public IAniUnit {
public:
    using AniPlay = std::function<void(bool)>;
    static void describe(engine::Type<AniUnit>& type);

    void UpdateTick() override;
    void Init(int index) override;
    void setIcon(int picture) override;
    void PlayWildChange(EndCallBack callback) override;
    void ChangeWild() override;
    void ChangeWildOver() override;
    void DoGetBullAni(EndCallBack callback) override;
    void DoWinAni(EndCallBack callback) override {}
    void DoFreeAni(float seconds, EndCallBack callback) override;
    void ShowWildRate(int step) override;
    void PlayStartRespinAni(EndCallBack callback) override;
    void WinAniOver() override {}

    void SetUnitEnable(bool on);
    void SetCallBack(EndCallBack callback) { m_CallBack = std::move(callback); }
    void DoCallBack();
    int nowIcon() const { return m_iNowIcon; }
    bool animating() const { return m_bAni; }

    engine::Ref<engine::Image> m_imgIcon, m_imgWild;
    engine::Ref<engine::Animator> m_WinAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;

protected:
    /// A timed animation of `seconds`: `player` with true at its first tick and false at its end, then the callback.
    void PlayAni(float seconds, AniPlay player);

    int m_Index = 0;
    int m_iNowIcon = 0;
    int iWildCount = 0;
    EndCallBack m_CallBack;

private:
    float m_fAniTimer = 0;
    bool m_bAni = false;
    float m_fTime = 0;
    AniPlay m_AniPlay;
};

/// Machine 88's cell animations, which every cell of the game carries: the collected bull's frames, the respin's
/// start frames, and a win animation object per picture shown for two seconds.
class AniUnit_88 : public AniUnit {
public:
    static void describe(engine::Type<AniUnit_88>& type);

    void PlayWildChange(EndCallBack callback) override;
    void DoGetBullAni(EndCallBack callback) override;
    void DoWinAni(EndCallBack callback) override;
    void PlayStartRespinAni(EndCallBack callback) override;
    void WinAniOver() override;

    engine::Ref<engine::Image> m_ImgDragonAni, m_ImgVikingAni;
    std::vector<engine::Ref<engine::Object>> m_objIconAni;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprViking;

private:
    void playBull();
    engine::Object* winObject() const;
};

}  // namespace GameService033
