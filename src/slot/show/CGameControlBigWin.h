#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Timer.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// The share button of the big win: it fades in and waits; a share that succeeds is reported to the server.
class CBigWinFBShare : public engine::Component {
public:
    /// Share kinds; each value is the system message whose text is the address shared.
    enum class EWinType { BIG = 6006, MEGA = 6007, HUGE = 6008 };
    static void describe(engine::Type<CBigWinFBShare>& type);

    /// Shows the button and runs `_twTimeUpCallback` after `_fWaitFOrShareTime` seconds of unpaused real time.
    void showShareBtn(EWinType _winType, float _fWaitFOrShareTime, std::function<void()> _twTimeUpCallback);
    void onFbShareClick();
    void onFBShareBack(bool _bSuccess, const std::string& _strShareResult);
    /// Stops the waiting timer.
    void cancelTimer();
    bool waiting() const { return m_twShareTimer.active(); }
    EWinType winType() const { return m_winType; }

private:
    void OnDestroy() override { cancelTimer(); }

    engine::Ref<engine::Button> m_btnFBShare;
    bool m_bTimerPause = false;
    engine::Tween m_twShareTimer;  // Real time: it runs on while the button is hidden.
    EWinType m_winType = EWinType::BIG;
    engine::Tween m_fade;
};

/// The big-win overlay: from 30 times the bet a win climbs through up to three tiers (big, mega, huge; four
/// seconds each) while the amount counts up and coins (diamonds in gem-machine mode) fly; then the share button
/// waits. A tap on the dark background (from the end of the last tier) or the share button's time-up ends it.
class CGameControlBigWin : public engine::Component {
public:
    static void describe(engine::Type<CGameControlBigWin>& type);

    static constexpr int MAX_LEVEL = 3;
    static constexpr float WIN_ANI_TIME = 4.0f;
    static constexpr float WAIT_FOR_FB_SHARE_TIME = 30.0f;
    static constexpr std::array<int, MAX_LEVEL> m_iAryRule{100, 50, 30};

    /// The live overlay, or none.
    static CGameControlBigWin* m_bigWin();
    /// The novice guide's one-shot action at the overlay's next end; ignored without a live overlay.
    static void AddClickEventForNoviceGuidance(std::function<void()> _event);
    /// The tier of a win at a bet: 3, 2, 1, or 0 below 30 times the bet.
    static int tierOf(int64_t win, int64_t bet);

    /// Shows a win at a bet, then runs the end action; below 30 times the bet only the end action runs.
    void showBigWinMoney(int64_t _iMoney, int64_t _iBet, std::function<void()> _uaEndCallBack);
    void onAnimationEnd();
    void skipShare();
    int level() const { return m_iBigWinLevel; }
    bool showing() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void showTier(int step);
    void setLaunchers(bool gems);

    engine::Ref<engine::Canvas> m_canvBigWin;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMCGMoney;
    engine::Ref<engine::CanvasGroup> m_canvGroupMoney;
    std::vector<engine::Ref<engine::Object>> m_goAryWinAni;
    engine::Ref<engine::Object> m_goLevelUpAni;
    engine::Ref<engine::Object> m_goBGMoneyAni;
    engine::Ref<CBigWinFBShare> m_FBShare;
    engine::Ref<engine::Button> m_btnBlackBG;
    std::vector<engine::Ref<engine::Object>> m_CoinLauncher;
    std::vector<engine::Ref<engine::Object>> m_DiaLauncher;
    engine::AssetRef<engine::AudioClip> m_audioclipLeveUp, m_audioclipBGM, m_audioclipCoin, m_audioclipCoinUp;

    int m_iShowingWinAni = 0;
    int64_t m_iMoney = 0;
    int64_t m_iTweenMoney = 0;
    int m_iBigWinLevel = 0;
    engine::Sequence m_seqTween;
    engine::Tween m_tweenBuf;
    engine::Tween m_tweenFade;
    ui::AudioPlayerPtr m_audioBigWinBGM, m_audioBigWinCoin;
    std::function<void()> m_uaEndCallBack;
    std::function<void()> m_onClickToNoviceGuidance;
};

}  // namespace slot
