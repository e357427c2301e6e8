#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "lobby/machine/MachineData.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Animator;
class Canvas;
class Image;
}  // namespace engine
namespace UITools {
class CBtnSwitcher;
class CScrollingMenu_OLD;
}  // namespace UITools
namespace ui {
class AnimationEndCallBack;
}

namespace Lobby {

class MachineSpriteMgr;
class MachineViewSelector;

/// The machine-mode dialog's behaviour: it shows without the common scale animation (its lists animate their own
/// items), and the back key leaves it to the toolbar's mode switch.
class MachineDialogView : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<MachineDialogView>& type);
    void startShowDialog(base::Callback<> afterOpen = {}) override;
};

/// The machine-mode screen: the normal and the VIP list (one on screen at a time), the switch between them with its
/// lock and one-time unlock animation, and the confirmation of a diamond unlock. It shows what machine mode hands
/// it and calls back; it sends nothing itself.
class MachineModeView : public engine::Component {
public:
    using GameAction = std::function<void(int32_t)>;
    static void describe(engine::Type<MachineModeView>& type);

    void SetBtnEvent(GameAction enter, GameAction unlock, GameAction vipEnter);
    void SetMachineList(const std::vector<MachineDataPtr>& list, std::shared_ptr<LoadBlackbord> board);
    void SetVipMachineList(const std::vector<VipMachineDataPtr>& list);
    /// The normal (VIP) list comes on screen and plays its show; `done` runs when it has shown. Nothing runs
    /// without a list.
    void ShowMachines(std::function<void()> done);
    void ShowVipMachines(std::function<void()> done);
    void SetVipMachineBtnLock(bool locked);
    void UpdateMachineData(int position, const MachineDataPtr& machine);
    void OpenView(base::Callback<> afterOpen);
    void CloseView(std::function<void()> done);

    // The switch's two sides, and the ends of the unlock animation.
    void OpenVipMode();
    void OpenNormalMode();
    void HideLock();
    void HideLockBG();

    const std::vector<MachineDataPtr>& machineDatas() const { return m_machineDatas; }
    const std::vector<VipMachineDataPtr>& vipMachineDatas() const { return m_vipMachineDatas; }
    const std::shared_ptr<MachineViewSelector>& selector() const { return m_machineViewSelector; }
    bool vipListShown() const { return m_goMachineVipMenu && m_goMachineVipMenu->activeSelf(); }

protected:
    void Awake() override;
    /// Once set up by the dialog manager: the lists lie under the toolbar, whose switch leaves them.
    void Start() override;

private:
    void ensureInit();
    void UnLockGames(const MachineDataPtr& machine);
    void showList(bool vip, std::function<void()> done);

    engine::Ref<MachineDialogView> m_dialogView;
    engine::Ref<engine::Canvas> m_viewCanvas;
    engine::Ref<UITools::CScrollingMenu_OLD> m_MachineMenu;
    engine::Ref<UITools::CScrollingMenu_OLD> m_MachineVipMenu;
    engine::Ref<UITools::CBtnSwitcher> m_btnVipSwitcher;
    engine::Ref<engine::Object> m_goMachineMenu;
    engine::Ref<engine::Object> m_goMachineVipMenu;
    engine::Ref<engine::Image> m_imgLockBG;
    engine::Ref<engine::Image> m_imgUnLockMask;
    engine::Ref<ui::AnimationEndCallBack> m_UnLockAniCallback;
    engine::Ref<engine::Animator> m_UnLockAni;
    engine::Ref<MachineSpriteMgr> m_machineSpriteMgr;
    std::shared_ptr<MachineViewSelector> m_machineViewSelector = std::make_shared<MachineViewSelector>();
    GameAction m_onEnterGame;
    GameAction m_onUnLockGame;
    GameAction m_onEnterVipGame;
    std::vector<MachineDataPtr> m_machineDatas;
    std::vector<VipMachineDataPtr> m_vipMachineDatas;
    bool m_bInit = false;
    bool m_bMenuMade = false;
    bool m_bVipMenuMade = false;
};

}  // namespace Lobby
