#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "base/protocol/GameMessages.h"
#include "engine/scene/Object.h"

namespace slot {
class CGameControlMgr;
class CGameControlBigWin;
}  // namespace slot

/// A slot game split into a model that reads the server's bytes and a view that animates them; the control core
/// keeps bet, money and the end of the spin. The frame fixes the order in which the parts talk.
namespace ISlot {

using SpinClickCallback = std::function<void(std::vector<int32_t> _iBetMoneys)>;
using SlotSpinStopCallback = std::function<void()>;
using ShowRewardEndCallback = std::function<void()>;
using PlayerGetBonusCallBack = std::function<void()>;
using BonusRewardEndCallBack = std::function<void()>;

template <class InitData, class SpinData, class RewardData>
class ISlotModel {
public:
    virtual ~ISlotModel() = default;

    /// The head of the next result as the shared entry read it, handed over by `spinSlotGame` just before
    /// `setSpinData`; the model reads the rest of the packet after it and never parses the head again.
    void setResultHead(std::optional<base::protocol::SpinResultHead> head) { m_resultHead = std::move(head); }
    /// The head handed over for this result, once: none when no head came with it.
    std::optional<base::protocol::SpinResultHead> takeResultHead() { return std::exchange(m_resultHead, {}); }

    /// The game login [11, ...].
    virtual void initSlotModel(const base::ByteArray& _btAryInitData) = 0;
    /// A spin result with the bet it was played with; usually runs the game's checker.
    virtual void setSpinData(const base::ByteArray& _btArySpinData, int32_t _iBet) = 0;
    virtual void setBonusReward(int32_t _iBonusReward) = 0;
    virtual int32_t getBonusReward() const = 0;
    virtual InitData getInitViewData() const = 0;
    virtual SpinData getSpinViewData() const = 0;
    virtual RewardData getRewardData() const = 0;

private:
    std::optional<base::protocol::SpinResultHead> m_resultHead;
};

template <class InitData, class SpinData, class RewardData>
class ISlotView {
public:
    virtual ~ISlotView() = default;
    virtual void initSlotView(const InitData& _initData, SpinClickCallback _spinClickCallback) = 0;
    /// Runs the reels to the result (and hands the result to the core), then calls back.
    virtual void spinSlot(const SpinData& _spinData, SlotSpinStopCallback _spinStopCallback) = 0;
    virtual void showBonusReward(int32_t _iBonusReward, BonusRewardEndCallBack _bonusRewardEndCallBack) = 0;
    /// Presents the win; a result with a bonus raises the bonus callback instead of ending.
    virtual void showSlotReward(const RewardData& _rewardData, ShowRewardEndCallback _showRewardEndCallback) = 0;
    virtual void setBonusCallBack(PlayerGetBonusCallBack _playerGetBonusCallBack) = 0;
    /// The spin is fully presented: the view ends it through the core.
    virtual void setReadyToSpin() = 0;
    virtual void setWinEffect(engine::Object* _goWinEffect) = 0;
    virtual void setBigWin(slot::CGameControlBigWin* _bigWinEffect) = 0;
    virtual void setCGameControlMgr(engine::Object* _goGameControlMgr) = 0;
};

template <class SlotData, class SpinData, class RewardData>
class ISlotChecker {
public:
    virtual ~ISlotChecker() = default;
    virtual void checkSlotData(const SlotData& _slotData, SpinData& _spinData, RewardData& _rewardData) = 0;
};

template <class InitData, class SpinData, class RewardData>
class CSlotGame {
public:
    using Model = ISlotModel<InitData, SpinData, RewardData>;
    using View = ISlotView<InitData, SpinData, RewardData>;

    CSlotGame(std::shared_ptr<Model> model, std::shared_ptr<View> view)
        : m_slotModel(std::move(model)), m_slotView(std::move(view)) {}

    void initSlotGame(const base::ByteArray& _btInitData, SpinClickCallback _spinClickCallback) {
        m_slotModel->initSlotModel(_btInitData);
        m_slotView->initSlotView(m_slotModel->getInitViewData(), std::move(_spinClickCallback));
    }
    void setPlayerGetBonusCallBack(PlayerGetBonusCallBack callback) {
        m_slotView->setBonusCallBack(std::move(callback));
    }
    /// A successful result, whose head the shared entry has read.
    void spinSlotGame(const base::protocol::SpinResultHead& head, const base::ByteArray& _btSpinData, int32_t _iBet,
                      SlotSpinStopCallback _spinEndCallback) {
        m_slotModel->setResultHead(head);
        m_slotModel->setSpinData(_btSpinData, _iBet);
        m_slotView->spinSlot(m_slotModel->getSpinViewData(), std::move(_spinEndCallback));
    }
    void showGameReward(ShowRewardEndCallback _rewardEndCallback) {
        m_slotView->showSlotReward(m_slotModel->getRewardData(), std::move(_rewardEndCallback));
    }
    void showBonusReward(int32_t _iBonusReward, BonusRewardEndCallBack _bonusRewardCallback) {
        m_slotModel->setBonusReward(_iBonusReward);
        m_slotView->showBonusReward(m_slotModel->getBonusReward(), std::move(_bonusRewardCallback));
    }
    void readyGameToStart() { m_slotView->setReadyToSpin(); }

private:
    std::shared_ptr<Model> m_slotModel;
    std::shared_ptr<View> m_slotView;
};

}  // namespace ISlot

/// The view of a controller-and-view game (the frame in games/common/MvcFrame.h drives it). `WinData` is what the
/// evaluation yields, which may be none (a shared pointer): the view then ends the win animation at once.
namespace I_MVC {

/// The reels have stopped.
using BarStopCallBack = base::Callback<>;
/// The win animation is over.
using WinAniCallBack = base::Callback<>;

template <class ResultData, class WinData>
class IView {
public:
    virtual ~IView() = default;
    virtual void Initial(slot::CGameControlMgr* _ControllerMgr) = 0;
    virtual void StartRun() = 0;
    /// The reels are told where to stop.
    virtual void SetResult(const ResultData& result) = 0;
    virtual void PlayWinAni(const WinData& win) = 0;
    /// The end of the spin's display: the big win when due, then the core's end of the spin. No view reads the number.
    virtual void SettleScore(int32_t m_iWinScore) = 0;
    virtual void AddBarStopCallBack(BarStopCallBack callback) = 0;
    virtual void RemoveBarStopCallBack(const BarStopCallBack& callback) = 0;
    virtual void AddWinAniCallBack(WinAniCallBack callback) = 0;
    virtual void RemoveWinAniCallBack(const WinAniCallBack& callback) = 0;
};

}  // namespace I_MVC
