#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/DialogEnums.h"

namespace engine {
class Button;
class Image;
class Object;
class Texture;
}  // namespace engine

namespace UITools {
class CBtnSwitcher;
class CFloatingBtn;
class UICharGenerator;
class UIModifiedCharGenerator;
}  // namespace UITools

namespace ui {
class CToolbarUIChange;
class CBonusEnterBtnEffect;
}  // namespace ui

namespace core {
struct SpriteDownload;
}

namespace Lobby {

/// The top and bottom bar of the lobby, which stays on screen in every slot game: the player's coins, diamonds,
/// level and VIP icon, the buttons of the lobby's functions, the home button that leaves a machine, the machine-mode
/// switch and the floating chat button. Two layouts: the lobby's and the game's (`setEnterGame`). Lobby coin and
/// diamond animations land on its counters, which stay locked to the animation while one runs.
///
/// Made from the bundle "preLobbyToolbar" under the lobby root's canvas; it lives as long as the root. Buttons whose
/// feature does not exist in this build are hidden.
class CLobbyGameToolbar : public engine::Component {
public:
    static void describe(engine::Type<CLobbyGameToolbar>& type);

    /// The toolbar while it exists.
    static CLobbyGameToolbar* m_toolbar() { return s_toolbar.get(); }

    void setEnterGame(bool bEnter);
    /// Whether the game layout is on: a machine that goes gives the lobby layout back by this, not by the lobby
    /// root's entered flag, which the machine's leaving clears on its own.
    bool inGameLayout() const { return m_bGameLayout; }
    void onExitToLobby();
    void onClickExitGame();
    void setBtnHomeEnable(bool bEnable);
    void SetMachineModeButtonState(bool bInMachineMode);
    void RevLoginInfoCallback();
    void CheckLockBtnToUnLock();
    engine::Object* AddTemplateToEnhanceScroll(int kind);
    void removeEnhanceScrollItem(engine::Object* entry);
    void RewardAniInit();
    /// The festival map button of an event index, or none.
    std::shared_ptr<const engine::Template> templateEvent(int index) const;
    void CreateIntaceFreenSpinEnter() {}
    void CreateIntanceGameExperienceEnter() {}
    void OnModeSwitchClick(bool bOpen);
    /// Moves the mode switch to a side (A: enter machine mode, B: leave it) over `seconds`, after `delay`.
    void switchModeButton(int side, float delay, float seconds);

    // Static operations: nothing happens while no toolbar exists.
    static void updateToolBarInfo();
    static void RefreshUI();
    static void openSlefInfoDialog(ui::EPriority priority, bool bOverLayer);
    static void changeLockViewStatus(bool bLock);
    static uint32_t _iMoneyInView();
    static void updateGameViewMoney(uint32_t coins);
    static void updateGameViewDiamond(uint32_t diamonds);

    bool lockViewWashing() const { return m_bLockViewWashing; }
    uint32_t moneyInView() const { return m_iMoneyInView; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void onClickBtn(engine::Button* clicked);
    void refreshVip();
    void showMoney(uint32_t coins);
    void showDiamond(uint32_t diamonds);
    void showLevel();
    void onRawFile(const core::SpriteDownload& file);
    void hideAbsentFeatures();

    static inline engine::Ref<CLobbyGameToolbar> s_toolbar;

    engine::Ref<engine::Object> m_tfBanner;
    engine::Ref<engine::Transform> m_rectTrnasDynamic;
    engine::Ref<engine::Button> m_btnHome, m_btnPlayerInfo, m_btnSystem, m_btnMail, m_btnSocial, m_btnBonusGroup;
    engine::Ref<engine::Image> m_imgVip;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_arySpriteVip;
    std::vector<engine::AssetRef<engine::Template>> m_aryTemplateEvent;  // festival map buttons by event index
    engine::Ref<UITools::CBtnSwitcher> m_btnModeSwitcher;
    engine::Ref<UITools::CFloatingBtn> m_btnChatRoom;
    engine::Ref<UITools::UICharGenerator> m_charGeneratorMoney, m_charGeneratorGamePoint;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charGeneratorLv;
    engine::Ref<ui::CToolbarUIChange> m_toobarUICange;
    engine::Ref<engine::Object> m_rectTransDownBar, m_rectTransDownBarDynamic;
    engine::Ref<ui::CBonusEnterBtnEffect> m_BonusEnterBtnEffect;

    bool m_bLockViewWashing = false;
    bool m_bGameLayout = false;
    uint32_t m_iMoneyInView = 0;
    uint32_t m_iMoneyUpdateBuffer = 0;
    uint32_t m_iDiamondUpdateBuffer = 0;
};

}  // namespace Lobby
