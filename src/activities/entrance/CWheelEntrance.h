#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Animator;
class Button;
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

namespace ui {
class rotate;
}

namespace activities {

/// The wheel button's icon: while the wheel is ready its clip plays from the start, its particles start again and
/// it turns; otherwise it stands on the clip's first frame, unlit and still.
class CWheelEffect : public engine::Component {
public:
    static void describe(engine::Type<CWheelEffect>& type);
    void SetOpenWheelEffect(bool on);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_wheel;
    std::vector<engine::Ref<engine::ParticleSystem>> m_aryWheelParticle;
    engine::Ref<ui::rotate> m_wheelRotate;
};

/// The bonus entrance's wheel button: ready, or the wait to the next free wheel (plain, or sped up while a speed-up
/// runs) counted down each second, and one bar picture lit per wheel turn counted toward the next lotto ticket.
class CWheelEntrance : public engine::Component {
public:
    static void describe(engine::Type<CWheelEntrance>& type);

    /// The button's look: before its first figures, counting down (plain or sped up), ready, or not yet set.
    enum class EuiMode { INIT = 0, TIME_NOR = 1, TIME_SPEEDUP = 2, TIME_UP = 3, NULL_MODE = 4 };

    void setUIMode(EuiMode mode);
    EuiMode uiMode() const { return m_eUIModeNow; }
    /// Status, then the play count, then the countdown.
    void refreshAll();
    /// The ready picture while the wheel is ready, the speed-up offer while it waits.
    void refreshStatus();
    void refeshWheelTimes();
    void refreshTimer();
    /// The wait as hh:mm:ss, with the days and a point in front from a day on ("1.02:03:04").
    static std::string sec2strHMS(uint32_t seconds);
    void updateUITimer(const std::string& text, bool speedUp);

    /// Seconds to the next free wheel; 0 when ready, and before the server's first figure.
    static uint32_t secondsToWheel();
    engine::Button* wheelButton() const;
    const std::string& timeText() const { return m_sTime; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Button> m_wheelBtn;
    engine::Ref<engine::Text> m_charGenTimer;
    engine::Ref<engine::Text> m_charSpeedupTimer;
    engine::Ref<engine::Object> m_TimerFrame;
    engine::Ref<engine::Object> m_imgFreeSpin;
    std::vector<engine::Ref<engine::Object>> m_aryLevelBar;
    engine::Ref<engine::Image> m_imageSpeedUp;
    engine::Ref<CWheelEffect> m_wheelEffect;
    std::string m_sTime;
    float m_fTime = 0;
    uint32_t m_iNowSec = 0;
    EuiMode m_eUIModeNow = EuiMode::NULL_MODE;
};

}  // namespace activities
