#pragma once
#include <cstdint>

#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "slot/panel/CGameControlPanel.h"
#include "slot/panel/UITotalBet.h"

namespace engine {
class Button;
}

namespace slot {

class UITotalBet;

/// The standard control panel: the shared parts with one total bet between its minus and plus buttons. The type
/// every game holds its panel as; the gem panel derives from it.
class CGameControlMgr : public CGameControlPanel {
public:
    enum class EButtonType { SPIN = 0, PLUS = 1, SUB = 2, INFO = 3, STOP = 4, AUTOSTP = 5, CUSTOMIZE = 6, Mission = 7 };
    static void describe(engine::Type<CGameControlMgr>& type);

    engine::Button* GetButton(EButtonType type) const;
    void SetSpinImageToPlay() {}
    void fixTotalWin(int32_t money);
    void setBetGameState(bool bRunning) override;

    UITotalBet* totalBet() const { return m_uitotalbet.get(); }

protected:
    void setMoneyText() override;
    void createBetSelector() override;
    void initBetSelector() override;
    void setBetFreeSpinMode(bool bOpen) override;
    void resetBetSelector() override;

    engine::Ref<engine::Object> m_templateTotalBet;
    glm::vec3 m_v3UITotalBet{0, 0, 0};
    engine::Ref<UITotalBet> m_uitotalbet;
};

/// The gem machine's panel: the same parts, laid out in its own template, playing for diamonds.
class CGameGemControlMgr : public CGameControlMgr {
public:
    static void describe(engine::Type<CGameGemControlMgr>& type);

protected:
    void createSubPanels() override {}
};

}  // namespace slot
