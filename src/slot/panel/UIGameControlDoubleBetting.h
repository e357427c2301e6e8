#pragma once
#include <cstdint>

#include "slot/panel/CGameControlPanel.h"
#include "slot/panel/UITotalDoubleBet.h"

namespace slot {

/// The panel of a game with a left and a right bet: the shared parts with the two-part bet selector, which works
/// once the game has handed over its bet buttons.
class UIGameControlDoubleBetting : public CGameControlPanel {
public:
    static void describe(engine::Type<UIGameControlDoubleBetting>& type);

    /// The game's left/right bet buttons; the two-part bet starts with them.
    void setDoubleBet(engine::Object* _go);
    int32_t _iLeft() const;
    void _iLeft(int32_t value);
    int32_t _iRight() const;
    void _iRight(int32_t value);

    void setBetGameState(bool bRunning) override;
    void startNewMission() override;

    UITotalDoubleBet* doubleBet() const { return m_uitotaldoublebet.get(); }

protected:
    void setMoneyText() override;
    void Awake() override;
    void createBetSelector() override;
    /// Nothing at the start: the two-part bet waits for the game's buttons.
    void initBetSelector() override {}
    void setBetFreeSpinMode(bool bOpen) override;
    void resetBetSelector() override;

private:
    void initDoubleBet();
    void setPart(size_t index, int32_t value);

    engine::Ref<engine::Object> m_templateTotalDoubleBet;
    glm::vec3 m_v3UITotalDoubleBet{0, 0, 0};
    engine::Ref<UITotalDoubleBet> m_uitotaldoublebet;
    bool m_bInit = false;
    bool m_bDoubleBetReady = false;
    engine::Ref<engine::Object> m_goDoubleBet;
};

}  // namespace slot
