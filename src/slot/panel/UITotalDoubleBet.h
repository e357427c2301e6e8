#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace slot {

class CButtonClick;
class CGameControlStructure;

/// The two-part bet: a left and a right part, each stepped by its own button and cycled back to 0 past the largest
/// bet, shown as "left / right". The core's bet is always their sum.
class UITotalDoubleBet : public engine::Component {
public:
    static void describe(engine::Type<UITotalDoubleBet>& type);

    void init(CGameControlStructure& core);
    void SetTextBetMoney();
    void reset();
    void setGameState(bool bRunning);
    void runLeft() { bettingRules(0, 1); }
    void runRight() { bettingRules(1, 0); }
    void setFreeSpinMode(bool bOpen);
    /// Dresses the left and right buttons in the game's bet buttons (`IDoubleBet` on `_go`): each takes its
    /// counterpart's place, size, pictures of every state, colour and label; the selector takes the size of the
    /// game's background rectangle. A template without the buttons changes nothing.
    void instantiateDoubleBet(engine::Object* _go);
    void SetBtnActiveFalse() {}
    engine::Button* leftButton() const { return m_btnBetLift.get(); }
    engine::Button* rightButton() const { return m_btnBetRight.get(); }
    UITools::UIModifiedCharGenerator* text() const { return m_chargeneratorBetMoney.get(); }

private:
    void bettingRules(size_t major, size_t minor);
    void setTotal(int32_t total);

    engine::Ref<engine::Button> m_btnBetLift;
    engine::Ref<engine::Button> m_btnBetRight;
    engine::Ref<engine::Image> m_imageTotalBetTitle;
    engine::Ref<UITools::UIModifiedCharGenerator> m_chargeneratorBetMoney;
    std::shared_ptr<engine::AudioClip> m_audioclipIncvrease;
    std::shared_ptr<engine::AudioClip> m_audioclipIncvreaseEnd;
    engine::Ref<CButtonClick> m_buttonclick;
    engine::Ref<CGameControlStructure> m_gamecontrolstructure;
};

}  // namespace slot
