#pragma once
#include <cstdint>

#include "engine/ui/Button.h"
#include "slot/core/CGameControlStructure.h"
#include "slot/panel/UIAllButton.h"
#include "slot/panel/UIFreeSpinTip.h"
#include "slot/panel/UIInfo.h"
#include "slot/panel/UITotalBet.h"
#include "slot/show/UIWin.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace engine {
class Button;
}

namespace slot {

class UIAllButton;
class UIInfo;
class UITotalBet;
class UIWin;
class UIFreeSpinTip;

/// The standard control panel: the core with its button block, info button, total bet, win counter, task panel and
/// free-spin tip. The type every game holds its panel as; the gem panel derives from it.
class CGameControlMgr : public CGameControlStructure {
public:
    enum class EButtonType { SPIN = 0, PLUS = 1, SUB = 2, INFO = 3, STOP = 4, AUTOSTP = 5, CUSTOMIZE = 6, Mission = 7 };
    static void describe(engine::Type<CGameControlMgr>& type);

    /// The game's help pages.
    void gamehelp(GameHelp* help);
    engine::Button* GetButton(EButtonType type) const;
    void showCustomize(bool _bShow, int iCount);
    void SetSpinImageToPlay() {}
    /// Locks the panel and marks a spin as running, without starting one.
    void SetSpinStatusToPlaying();
    /// Presses the spin button from code, as a player would.
    void clickSpin();
    void fixTotalWin(int32_t money);

    void setStopSpin() override;
    void startAutoSpin() override;
    void switchStopBtn(bool flag) override;
    void setTotalWin(int32_t money) override;
    void setGameState(bool bRunning) override;
    void setSpinGameState(bool bRunning) override;
    void setBetGameState(bool bRunning) override;
    void setFreeSpin(bool bOpen) override;
    void startNewMission() override;

    UIAllButton* allButton() const { return m_uiallbutton.get(); }
    UITotalBet* totalBet() const { return m_uitotalbet.get(); }
    UIWin* win() const { return m_uiwin.get(); }
    UIInfo* info() const { return m_uiinfo.get(); }
    UIFreeSpinTip* freeSpinTip() const { return m_freeSpinTip.get(); }

protected:
    void runControlEnd() override;
    UITools::UIModifiedCharGenerator* getWinMoney() override;
    void setMoneyText() override;
    void refreshFreeSpinAndShowCongeratulation() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The standard panel makes its sub-panels from templates; the gem panel has them laid out already.
    virtual void createSubPanels();

    engine::Ref<engine::Object> m_templateAllButton;
    glm::vec3 m_v3UIAllButton{0, 0, 0};
    engine::Ref<engine::Object> m_templateInfo;
    glm::vec3 m_v3UIInfo{0, 0, 0};
    engine::Ref<engine::Object> m_templateTotalBet;
    glm::vec3 m_v3UITotalBet{0, 0, 0};
    engine::Ref<engine::Object> m_templateWin;
    glm::vec3 m_v3UIWin{0, 0, 0};
    engine::Ref<engine::Object> m_templateFreeSpinTip;
    glm::vec3 m_v3UIFreeSpin{0, 0, 0};

    engine::Ref<UIAllButton> m_uiallbutton;
    engine::Ref<UIInfo> m_uiinfo;
    engine::Ref<UITotalBet> m_uitotalbet;
    engine::Ref<UIWin> m_uiwin;
    engine::Ref<UIFreeSpinTip> m_freeSpinTip;
};

/// The gem machine's panel: the same parts, laid out in its own template, playing for diamonds.
class CGameGemControlMgr : public CGameControlMgr {
public:
    static void describe(engine::Type<CGameGemControlMgr>& type) { type.base<CGameControlMgr>(); }

protected:
    void createSubPanels() override {}
};

}  // namespace slot
