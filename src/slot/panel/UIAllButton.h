#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "ui/sound/AudioPlayer.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace engine {
class Button;
class AudioClip;
}  // namespace engine

namespace ui {
class AudioPlayer;
}  // namespace ui

namespace slot {

class CButtonClick;
class CGameControlStructure;

/// The panel's button block: spin (a click spins once, a 1.5 s hold turns auto spin on), stop while the reels run,
/// auto while auto spin runs, and a game's own counter button. It decides whether a spin may start, locks the panel
/// and starts the spin, and publishes the player's spin actions on the status board for the novice guide.
class UIAllButton : public engine::Component {
public:
    static constexpr float kAutoSpinHoldSeconds = 1.5f;
    static constexpr float kHoldEffectLinger = 0.5f;
    static void describe(engine::Type<UIAllButton>& type);

    void init(CGameControlStructure& core);
    void clickSpinBtn();
    void runSpin();
    void reset();
    void setAutoSpinOff();
    void setAutoSpinRun();
    void onLongPressAutoSpinAck();
    void clickStopBtn();
    void ClickAutoSpinBtn();
    void switchStopBtn(bool flag);
    void runControlEnd();
    void setBtnSpinRuning(bool bRunning);
    void showCustomize(bool _bShow, int iCount);
    void setFreeMode(bool bOpen);
    bool _bFreeSpinMode() const { return m_bFreeSpinMode; }

    engine::Button* spinButton() const { return m_btnSpin.get(); }
    engine::Button* autoSpinButton() const { return m_btnAutoSpin.get(); }
    engine::Button* stopButton() const { return m_btnStop.get(); }
    engine::Button* customizeButton() const { return m_btnCustomize.get(); }
    engine::Object* holdEffect() const { return m_goAutoSpinButtonFX.get(); }

private:
    void setButtonActive(engine::Button* button, bool active);
    void doCohesionStart();
    void doCohesionEnd(float fTime);
    void hideHoldEffect();

    engine::Ref<engine::Button> m_btnSpin;
    engine::Ref<engine::Button> m_btnAutoSpin;
    engine::Ref<engine::Button> m_btnStop;
    engine::Ref<engine::Button> m_btnCustomize;
    engine::Ref<UITools::UIModifiedCharGenerator> m_charCustomizeCount;
    std::shared_ptr<engine::AudioClip> m_audioclipSpin;
    std::shared_ptr<engine::AudioClip> m_audioclipLongSpinStart;
    std::shared_ptr<engine::AudioClip> m_audioclipLongSpinEnd;
    std::shared_ptr<ui::AudioPlayer> m_AudioPlayerLongSpinTemp;
    engine::Ref<CButtonClick> m_buttonclick;
    engine::Ref<CGameControlStructure> m_gamecontrolstructure;
    engine::Ref<engine::Object> m_goAutoSpinButtonFX;
    bool m_bFreeSpinMode = false;
};

}  // namespace slot
