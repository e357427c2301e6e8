#pragma once
#include "engine/scene/AssetRef.h"
#include "lobby/machine/MachineData.h"
#include "lobby/machine/MachineMenuItem.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
namespace gfx {
class Material;
}
}  // namespace engine
namespace UITools {
class CBtnSwitcher;
}

namespace Lobby {

class RankView;
class UnlockView;

/// An item of the normal machine list: the machine's icon and title, play or unlock, its maintenance look, and its
/// ranking (podium, or the leaderboard while selected) and unlock panel.
class GameMachine : public MachineMenuItem {
public:
    static void describe(engine::Type<GameMachine>& type);

    void initItem() override;
    void updateItemView(const UITools::MenuData& objData) override;
    const MachineDataPtr& data() const { return m_data; }

private:
    void applySwitch();
    void applyLook();
    void applySelection();
    void onRankDataReady() { applySelection(); }
    void onPlay();
    void onUnlockSide();
    void onSelectRank();
    void onUnselect();
    void onGemUnlock();

    engine::Ref<engine::Image> m_imgGameTitle;
    engine::Ref<engine::Image> m_imgMask;
    engine::Ref<engine::Image> m_imgMaintain;
    engine::Ref<engine::Image> m_imgMachineIcon;
    engine::Ref<engine::Button> m_btnGameIcon;
    engine::AssetRef<engine::gfx::Material> m_matMachineIcon;  // under maintenance
    engine::Ref<UITools::CBtnSwitcher> m_btnSwitcher;          // A play, B unlock
    engine::Ref<engine::Button> m_btnSelectRank;
    engine::Ref<engine::Button> m_btnUnSelectRank;
    engine::Ref<engine::Button> m_btnMask;
    engine::Ref<engine::Button> m_btnRankBG;
    engine::Ref<RankView> m_RankView;
    engine::Ref<UnlockView> m_UnlockView;
    engine::Ref<engine::CanvasGroup> m_canvgMachineLight;
    MachineDataPtr m_data;
    std::shared_ptr<LoadBlackbord> m_subscribed;  // the board whose rank readiness this item waits for
};

}  // namespace Lobby
