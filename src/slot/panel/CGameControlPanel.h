#pragma once
#include <cstdint>

#include "slot/core/CGameControlStructure.h"
#include "slot/panel/UIAllButton.h"
#include "slot/panel/UIFreeSpinTip.h"
#include "slot/panel/UIInfo.h"
#include "slot/show/GameHelp.h"
#include "slot/show/UIWin.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

/// What every control panel does alike: the button block, the info button, the win counter, the task panel and the
/// free-spin tip, made from the panel's prototypes when it wakes, and the core's panel operations on them. The
/// standard panel and the two-part-bet panel differ only in their bet selector, which each supplies through the
/// bet operations below.
class CGameControlPanel : public CGameControlStructure {
public:
    static void describe(engine::Type<CGameControlPanel>& type);

    /// The game's help pages.
    void gamehelp(GameHelp* help);
    void showCustomize(bool _bShow, int iCount);
    /// Locks the panel and marks a spin as running, without starting one.
    void SetSpinStatusToPlaying();
    /// Presses the spin button from code, as a player would.
    void clickSpin();

    void setStopSpin() override;
    void startAutoSpin() override;
    void switchStopBtn(bool flag) override;
    void setTotalWin(int32_t money) override;
    void setGameState(bool bRunning) override;
    void setSpinGameState(bool bRunning) override;
    void setFreeSpin(bool bOpen) override;
    void startNewMission() override;

    UIAllButton* allButton() const { return m_uiallbutton.get(); }
    UIWin* win() const { return m_uiwin.get(); }
    UIInfo* info() const { return m_uiinfo.get(); }
    UIFreeSpinTip* freeSpinTip() const { return m_freeSpinTip.get(); }

protected:
    void runControlEnd() override;
    UITools::UIModifiedCharGenerator* getWinMoney() override;
    void refreshFreeSpinAndShowCongeratulation() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Makes the sub-panels from their prototypes: info, win counter, task panel, bet, buttons, free-spin tip.
    virtual void createSubPanels();

    // ---- The bet selector ----
    /// Makes the selector from its prototype (in the middle of `createSubPanels`).
    virtual void createBetSelector() = 0;
    /// The panel starts: the selector takes the core.
    virtual void initBetSelector() = 0;
    /// The selector's title: the free bet's (on) or the total bet's (off).
    virtual void setBetFreeSpinMode(bool bOpen) = 0;
    /// The selector starts again from the core's bet and limits.
    virtual void resetBetSelector() = 0;

    engine::Ref<engine::Object> m_templateAllButton;
    glm::vec3 m_v3UIAllButton{0, 0, 0};
    engine::Ref<engine::Object> m_templateInfo;
    glm::vec3 m_v3UIInfo{0, 0, 0};
    engine::Ref<engine::Object> m_templateWin;
    glm::vec3 m_v3UIWin{0, 0, 0};
    engine::Ref<engine::Object> m_templateFreeSpinTip;
    glm::vec3 m_v3UIFreeSpin{0, 0, 0};

    engine::Ref<UIAllButton> m_uiallbutton;
    engine::Ref<UIInfo> m_uiinfo;
    engine::Ref<UIWin> m_uiwin;
    engine::Ref<UIFreeSpinTip> m_freeSpinTip;
};

}  // namespace slot
