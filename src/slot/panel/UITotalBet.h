#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "slot/show/CButtonClick.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace engine {
class Button;
class Image;
class AudioClip;
}  // namespace engine

namespace slot {

class CButtonClick;
class CGameControlStructure;

/// The total bet with its plus and minus buttons, between the limits the core read for the machine and level.
class UITotalBet : public engine::Component {
public:
    static constexpr float kRepeatHoldSeconds = 0.5f;
    static void describe(engine::Type<UITotalBet>& type);

    void init(CGameControlStructure& core);
    void reset();
    void SetTextBetMoney();
    void setGameState(bool bRunning);
    void setFreeSpinMode(bool bOpen);
    void runPlus();
    void runSubtract();
    engine::Button* plusButton() const { return m_btnPlus.get(); }
    engine::Button* minusButton() const { return m_btnSubtract.get(); }
    UITools::UIModifiedCharGenerator* charBetMoney() const { return m_charBetMoney.get(); }

private:
    void setBtnPlusEnabled();
    void setBtnSubtractEnabled();
    void refreshBtnStatus();
    void playSound(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<engine::Image> m_imageTotalBet;
    engine::Ref<engine::Image> m_imageTotalBetTitle;
    engine::Ref<engine::Button> m_btnPlus;
    engine::Ref<engine::Button> m_btnSubtract;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charBetMoney;
    std::shared_ptr<engine::AudioClip> m_audioclipIncvrease;
    std::shared_ptr<engine::AudioClip> m_audioclipIncvreaseEnd;
    std::shared_ptr<engine::AudioClip> m_audioclipReduce;
    engine::Ref<CButtonClick> m_buttonclick;
    engine::Ref<CGameControlStructure> m_gamecontrolstructure;
};

/// The mission's smallest bet: the task panel's prompt shows while the bet is below it.
void checkTaskLimit(CGameControlStructure& core, int32_t bet);

/// The bet's title picture: "free bet" during free spins, "total bet" else.
void showBetTitle(engine::Image* title, bool freeSpins);

/// A bet button steps the selector once a click, and every frame once held half a second (earlier listeners go).
template <class Selector>
void wireBetStep(CButtonClick& click, engine::Button* button, Selector& selector, void (Selector::*step)()) {
    if (!button) return;
    const auto run = [owner = engine::Ref<Selector>(&selector), step] {
        if (owner) (owner.get()->*step)();
    };
    CButtonClick::SetButtonOnClick(button, run, true);
    click.SetButtonOnButtonLongPress(button, run, {}, true, UITotalBet::kRepeatHoldSeconds);
}

}  // namespace slot
