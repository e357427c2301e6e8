#pragma once
#include "slot/core/CGameControlStructure.h"
#include "slot/panel/UIAllButton.h"
#include "slot/panel/UIFreeSpinTip.h"
#include "slot/panel/UIInfo.h"
#include "slot/panel/UITotalDoubleBet.h"
#include "slot/show/UIWin.h"

namespace slot {

/// The panel of a game with a left and a right bet: the standard parts with the two-part bet selector, which works
/// once the game has handed over its bet buttons.
class UIGameControlDoubleBetting : public CGameControlStructure {
public:
    static void describe(engine::Type<UIGameControlDoubleBetting>& type);

    void gamehelp(GameHelp* help);
    void showCustomize(bool _bShow, int iCount);
    void SetSpinStatusToPlaying();
    void clickSpin();
    /// The game's left/right bet buttons; the two-part bet starts with them.
    void setDoubleBet(engine::Object* _go);
    int32_t _iLeft() const;
    void _iLeft(int32_t value);
    int32_t _iRight() const;
    void _iRight(int32_t value);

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
    UITotalDoubleBet* doubleBet() const { return m_uitotaldoublebet.get(); }

protected:
    void runControlEnd() override;
    UITools::UIModifiedCharGenerator* getWinMoney() override;
    void setMoneyText() override;
    void refreshFreeSpinAndShowCongeratulation() override;
    void Awake() override;
    void Start() override;

private:
    void initDoubleBet();
    void setPart(size_t index, int32_t value);

    engine::Ref<engine::Object> m_templateAllButton;
    glm::vec3 m_v3UIAllButton{0, 0, 0};
    engine::Ref<engine::Object> m_templateInfo;
    glm::vec3 m_v3UIInfo{0, 0, 0};
    engine::Ref<engine::Object> m_templateTotalDoubleBet;
    glm::vec3 m_v3UITotalDoubleBet{0, 0, 0};
    engine::Ref<engine::Object> m_templateWin;
    glm::vec3 m_v3UIWin{0, 0, 0};
    engine::Ref<engine::Object> m_templateFreeSpinTip;
    glm::vec3 m_v3UIFreeSpin{0, 0, 0};
    engine::Ref<UIAllButton> m_uiallbutton;
    engine::Ref<UIInfo> m_uiinfo;
    engine::Ref<UITotalDoubleBet> m_uitotaldoublebet;
    engine::Ref<UIWin> m_uiwin;
    engine::Ref<UIFreeSpinTip> m_freeSpinTip;
    bool m_bInit = false;
    bool m_bDoubleBetReady = false;
    engine::Ref<engine::Object> m_goDoubleBet;
};

}  // namespace slot
