#pragma once
#include <utility>

#include "engine/scene/Ref.h"
#include "slot/frame/CSlotGame.h"

namespace ISlot {

/// The frame's hold on a view that the scene owns: every call goes to the view while it lives, and none after. A
/// game of the model-and-view frame hands one to its `CSlotGame` in place of the view itself.
template <class View, class InitData, class SpinData, class RewardData>
class ViewLink final : public ISlotView<InitData, SpinData, RewardData> {
public:
    explicit ViewLink(engine::Ref<View> view) : m_view(std::move(view)) {}

    void initSlotView(const InitData& init, SpinClickCallback spin) override {
        if (m_view) m_view->initSlotView(init, std::move(spin));
    }
    void spinSlot(const SpinData& data, SlotSpinStopCallback stop) override {
        if (m_view) m_view->spinSlot(data, std::move(stop));
    }
    void showBonusReward(int32_t win, BonusRewardEndCallBack end) override {
        if (m_view) m_view->showBonusReward(win, std::move(end));
    }
    void showSlotReward(const RewardData& reward, ShowRewardEndCallback end) override {
        if (m_view) m_view->showSlotReward(reward, std::move(end));
    }
    void setBonusCallBack(PlayerGetBonusCallBack bonus) override {
        if (m_view) m_view->setBonusCallBack(std::move(bonus));
    }
    void setReadyToSpin() override {
        if (m_view) m_view->setReadyToSpin();
    }
    void setWinEffect(engine::Object* go) override {
        if (m_view) m_view->setWinEffect(go);
    }
    void setBigWin(slot::CGameControlBigWin* bigWin) override {
        if (m_view) m_view->setBigWin(bigWin);
    }
    void setCGameControlMgr(engine::Object* panel) override {
        if (m_view) m_view->setCGameControlMgr(panel);
    }

private:
    engine::Ref<View> m_view;
};

}  // namespace ISlot
