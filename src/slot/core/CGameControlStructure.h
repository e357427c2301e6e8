#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "base/Event.h"
#include "base/OrderedMap.h"
#include "core/board/CBlackBoardMode.h"
#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "slot/core/CBuyGiftAmount.h"
#include "slot/core/CControlBet.h"
#include "slot/core/CFreeSpinInfo.h"
#include "slot/core/CGameTask.h"
#include "slot/core/CMissionHandOver.h"
#include "slot/core/CScoreCorrection.h"
#include "slot/core/CWaitWorkQueue.h"
#include "slot/core/CWinCountUp.h"
#include "slot/core/WaitWork.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"
#include "ui/tween/CAcTweenCore.h"

namespace engine {
class Canvas;
class Image;
class Camera;
class CanvasGroup;
class AudioClip;
namespace gfx {
struct Sprite;
}
}  // namespace engine

namespace AcTween {
class CAcTweenCore;
}

namespace ui {
class AudioPlayer;
}  // namespace ui

namespace slot {

class CGameControlMission;
class CMissionTarget;
class UITaskUnit;

/// The heart of a machine's control panel: the bet and its limits, the start of a spin and its request, the
/// server's figures of the result, the count of the win into the wallet with its cross-check, free spins, and the
/// work that waits for the end of a spin. One lives per slot scene, reached through `_gamecontrolstructure()`.
/// Abstract: the standard, gem and two-part-bet panels supply the visible parts. Engine thread.
///
/// Each concern is a small class of its own that the core calls: the bet and its limits (`CControlBet`), the count
/// of the win into the wallet (`CWinCountUp`), the money check (`CScoreCorrection`) and the gift bought during a
/// spin (`CBuyGiftAmount`), free spins (`CFreeSpinInfo`), the after-spin work and the exits (`CWaitWorkQueue`), the
/// level mission (`CGameControlMission`) and the hand-over to its next mission (`CMissionHandOver`). What the
/// lobby's events add to a machine goes into those or into a class of its own beside them, not here: the lobby's
/// free-spin event into `CFreeSpinInfo` (its count is the event's), a machine trial's bet into `CControlBet` (the
/// stand-alone limits), a festival banner's return to the lobby into `CWaitWorkQueue`.
///
/// A game drives it in this order: `SetCanvasCamera` and listeners on `onStartGame`, `onPauseGame` and
/// `onWashScoreEnd`; on `onStartGame` it starts its reels and calls `c2sBet`; with the result it calls
/// `setGameResultInfo`, `switchStopBtn`, `setTotalWin` for each amount it presents, `c2sBonusResult` for a bonus, and
/// finally `startWashPoint`, after which the core counts the win in, runs its after-spin work and raises
/// `onWashScoreEnd`.
class CGameControlStructure : public engine::Component {
public:
    enum class GameState { NO_ACTION = 0, PLAYING = 1 };
    enum class EStopState { STOP = 0, CAN_STOP = 1 };
    using EDisplayType = slot::EDisplayType;
    using EProcessType = slot::EProcessType;
    using delegateGetSymbolSprite = std::function<std::shared_ptr<engine::gfx::Sprite>(int32_t)>;

    static void describe(engine::Type<CGameControlStructure>& type);
    CGameControlStructure();
    ~CGameControlStructure() override;

    // ---- Class-wide ----
    /// The live core, or none between slot scenes.
    static CGameControlStructure* _gamecontrolstructure();
    /// A live core is mid-spin (from its start to the end of its after-spin work).
    static bool isPlaying();
    /// Leaves the machine for the lobby through the game toolbar; nothing without a live core or a toolbar.
    static void onExit();
    /// Queues work for the end of the spin; runs it at once when the live core is idle.
    static void addWaitWork(EDisplayType eDisplayType, EProcessType eExitType, std::string sShowValue,
                            WaitWork::OnEndBundleLoad onendbundleload = {});
    /// A main-service message 18: the gift tracker's.
    static void RevPlayerGiftSuccess(const base::ByteArray& data);
    static const std::vector<WaitWork>& waitWork() { return CWaitWorkQueue::items(); }

    // ---- Spin state and bet ----
    GameState _stateGameState() const { return m_stateGameState; }
    void _stateGameState(GameState state) { m_stateGameState = state; }
    void setGameState(GameState state) { m_stateGameState = state; }
    bool _bAutoSpin() const { return m_bAutoSpin; }
    void _bAutoSpin(bool on) { m_bAutoSpin = on; }
    EStopState _eStopState() const { return m_eStopState; }
    void _eStopState(EStopState state) { m_eStopState = state; }
    int32_t _ileastBet() const { return m_bet._ileastBet(); }
    int32_t _iMaxBet() const { return m_bet._iMaxBet(); }
    int32_t _iMinBet() const { return m_bet._iMinBet(); }
    int32_t _iBetMoney() const { return m_bet._iBetMoney(); }
    /// Stores the bet and shows it.
    void _iBetMoney(int32_t bet);
    const std::optional<std::vector<int32_t>>& _iArrBetMoney() const { return m_bet._iArrBetMoney(); }
    void _iArrBetMoney(std::optional<std::vector<int32_t>> parts) { m_bet._iArrBetMoney(std::move(parts)); }
    int32_t iWinMoney() const { return m_iWinMoney; }
    void AddWinMoney(int32_t money) { m_iWinMoney += money; }
    void SetWinMoney(int32_t money) { m_iWinMoney = money; }
    /// Coins, or diamonds in gem-machine mode.
    uint32_t _iUseMoeny() const;
    void _iUseMoeny(uint32_t money);
    bool _isGemMachineMode() const;
    bool _bOffLine() const;
    /// The machine's service has answered its login: a spin asked for now reaches the server.
    bool serviceAnswered() const;

    // ---- Events for the game ----
    base::Event<> onStartGame;
    base::Event<> onPauseGame;
    base::Event<> onWashScoreEnd;
    base::Event<>& _eventGameEndcallback() { return m_onGameEndCallback; }

    // ---- What the game and the bridge call ----
    void SetCanvasCamera(engine::Component* camera);
    void setCallbackGetSymbolSprite(delegateGetSymbolSprite cb) { m_CallbackSymbolSprite = std::move(cb); }
    const delegateGetSymbolSprite& _CallbackSymbolSprite() const { return m_CallbackSymbolSprite; }
    void SetTask(CGameTask* task);
    CGameTask* gameTask() const { return m_gameTask.get(); }
    void ShowTaskPrompt(bool bFlag);
    void ShowMask(bool bOpen);
    bool maskShown() const;
    void setBtnHomeEnable(bool bOpen);
    /// Starts a spin: the spin buttons' only way in, after they locked the panel.
    void ActionStart();
    /// [121, bet in 3 bytes], or [131, ...] in gem-machine mode, on the game service.
    void c2sBet();
    void c2sBonusResult();
    void setGameResultInfo(const base::ByteArray& aryByte, uint32_t iServerFinalMoney, uint32_t iServerWin);
    /// The game's presentation is over: [110], then the count of the win into the wallet.
    void startWashPoint();
    void checkWaitWorkListData();
    void setControlStateInit();
    void showNewMission();
    void FadInNewMission();
    void setFreeSpinInfo(uint8_t _freeSpinCount, uint32_t _uintBet);
    void checkFreeSpinAndFreenSpinRun();
    CFreeSpinInfo& freeSpinInfo() { return m_freeSpinInfo; }
    CWaitWorkQueue& waitWorkQueue() { return *m_waitWork; }
    CScoreCorrection& scoreCorrection() { return *m_scorecorrection; }
    CBuyGiftAmount& buyGiftAmount() { return *m_buyGiftAmount; }
    CGameControlMission* controlMission() const { return m_controlMission.get(); }
    CMissionHandOver& missionHandOver() { return m_missionHandOver; }
    UITaskUnit* uiTaskUnit() const;
    UITaskUnit* uiNewTask() const;
    CMissionTarget* missionTarget() const;
    /// Reads the bet limits of the machine and level being played.
    void setBet();
    /// A prototype of the panel's effects by name ("FreeSpinButtonFX", "ui_effect_holdspin"), or none.
    engine::Object* effectTemplate(const std::string& name) const;

    // ---- What each panel supplies ----
    virtual void setStopSpin() = 0;
    virtual void startAutoSpin() = 0;
    virtual void switchStopBtn(bool flag) = 0;
    virtual void setTotalWin(int32_t money) = 0;
    /// Locks (true) or unlocks the spin button, the bet buttons and the toolbar's home button.
    virtual void setGameState(bool bRunning) = 0;
    virtual void setSpinGameState(bool bRunning) = 0;
    virtual void setBetGameState(bool bRunning) = 0;
    virtual void setFreeSpin(bool bOpen) = 0;
    virtual void startNewMission();

protected:
    virtual void runControlEnd() = 0;
    virtual UITools::UIModifiedCharGenerator* getWinMoney() = 0;
    virtual void setMoneyText() = 0;
    virtual void refreshFreeSpinAndShowCongeratulation() = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Makes a copy of a prototype (an inactive object of the panel) under the panel's background at a local
    /// position, active.
    engine::Object* createUnderBackground(const engine::Ref<engine::Object>& source, glm::vec3 position);

    engine::Ref<engine::Object> m_instanceUiTaskUnit;
    engine::Ref<engine::Object> m_instanceMissionTarget;
    engine::Ref<UITaskUnit> m_uiTaskUnit;
    engine::Ref<engine::Image> m_imageBg;
    glm::vec3 m_v3UITask{0, 0, 0};
    engine::Ref<engine::Canvas> m_canvasMask;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::Object> m_goResource;
    /// Effect templates the library also serves by name ("FreeSpinButtonFX", "ui_effect_holdspin").
    base::OrderedMap<std::string, engine::Ref<engine::Object>> m_effectTemplates;
    engine::Curve m_cnimationcurveFlash;
    engine::Curve m_cnimationcurveBrushMoney;

private:
    friend class CMissionHandOver;  // makes the task and target panels from the templates above

    void completeBrushMoney();
    void onFreeSpinOneRoundEnd();

    std::unique_ptr<CScoreCorrection> m_scorecorrection;
    std::unique_ptr<CBuyGiftAmount> m_buyGiftAmount = std::make_unique<CBuyGiftAmount>();
    CFreeSpinInfo m_freeSpinInfo;
    CControlBet m_bet;
    std::unique_ptr<CWinCountUp> m_countUp;
    std::unique_ptr<CWaitWorkQueue> m_waitWork = std::make_unique<CWaitWorkQueue>(*this);
    std::unique_ptr<CGameControlMission> m_controlMission;
    CMissionHandOver m_missionHandOver{*this};
    engine::Ref<CGameTask> m_gameTask;
    GameState m_stateGameState = GameState::NO_ACTION;
    bool m_bAutoSpin = false;
    EStopState m_eStopState = EStopState::STOP;
    delegateGetSymbolSprite m_CallbackSymbolSprite;
    base::Event<> m_onGameEndCallback;
    int32_t m_iWinMoney = 0;

public:
    static constexpr float kNoAnimationExitSeconds = CWaitWorkQueue::kNoAnimationExitSeconds;
    static constexpr float kFlashSeconds = CWinCountUp::kFlashSeconds;
    static constexpr float kBrushSeconds = CWinCountUp::kBrushSeconds;
};

}  // namespace slot
