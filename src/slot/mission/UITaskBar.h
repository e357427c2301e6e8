/*
 * Declares a gauge whose state is a value, its target and the two percentages between which a run
 * moves. Progress can be set at once or run over several frames, and the end of a run, a tap and
 * the icon's arrival are reported through callbacks.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "base/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace engine {
class Button;
class Image;
class Transform;
class ParticleSystem;
}  // namespace engine

namespace slot {

class CUILoadMissionIcon;

/// One goal of the task panel: a round gauge with the goal's icon and its percentage, which runs in one second from
/// the last percentage to the new one after a spin.
class UITaskBar : public engine::Component {
public:
    static constexpr float kRunSeconds = 1.0f;
    // Fill amount of the image at 100 percent, so a full bar stops short of the whole picture.
    static constexpr float kFullFill = 0.88f;
    // Degrees about the z axis at 100 percent; 25 percent gives -78.
    static constexpr float kFullTurn = -312.0f;
    static void describe(engine::Type<UITaskBar>& type);

    void setBarPercent(int32_t _iCurrentVaule, int32_t _iTargetVaule);
    void RunBarVaule(int32_t iCurrentVaule);
    void reset();
    void setLoadIcon(const std::string& sLoadIcon);
    void AddDelegateBarRunEnd(base::Callback<> action) { m_eventRunTaskBarEnd.add(std::move(action)); }
    void AddEventLoadMissionIconEnd(base::Callback<engine::Object*> action);
    // Holds a single callback, so a second call replaces the first, whereas bar-end callbacks are
    // added to an event.
    void AddEventClickBtnCallback(std::function<void(engine::Object*)> action) {
        m_onEventClickBtn = std::move(action);
    }
    bool _bRunBar() const { return m_bRunBar; }
    // Compares the values themselves and demands a positive target, so a bar that has no target
    // yet is not taken for a full one.
    bool _RunBar100Percent() const { return m_iTargetVaule > 0 && m_iCurrentVaule >= m_iTargetVaule; }
    // The percentage a run is heading for, which the display may not have reached yet.
    int32_t percent() const { return m_iCurrentPercent; }
    // The product is formed in 64 bits so that a large value does not overflow when multiplied by
    // 100. Division drops the fraction: 2 of 3 gives 66 and 999 of 1000 gives 99.
    static int32_t percentOf(int32_t value, int32_t target) {
        return target == 0 ? 0 : static_cast<int32_t>(int64_t(value) * 100 / target);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void draw(float fraction, int32_t shownPercent);
    void onClick();

    std::function<void(engine::Object*)> m_onEventClickBtn;
    engine::Ref<engine::Image> m_imageBarPercent;
    engine::Ref<UITools::UIModifiedCharGenerator> m_genertorNum;
    engine::Ref<CUILoadMissionIcon> m_missionIcon;
    engine::Ref<engine::Button> m_btnClick;
    engine::Ref<engine::Transform> m_transCircle;
    engine::Ref<engine::ParticleSystem> m_particleEffect;
    int32_t m_iCurrentVaule = 0;
    int32_t m_iTargetVaule = 0;
    int32_t m_iCurrentPercent = 0;
    // Start of the current run; it catches up with m_iCurrentPercent when the run ends.
    int32_t m_iLastPercent = 0;
    bool m_bRunBar = false;
    // Seconds since the run began, set back to 0 by RunBarVaule.
    float m_fBarTime = 0;
    base::Event<> m_eventRunTaskBarEnd;
};

}  // namespace slot
