#pragma once
#include <limits>
#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace slot {

/// The text of one goal, which slides out of the task panel in a quarter of a second when its bar is tapped.
class UITaskTip : public engine::Component {
public:
    static constexpr float kSlideSpeed = 4.0f;  // of the slide per second
    static void describe(engine::Type<UITaskTip>& type);

    void reset();
    void setMissionTip(const std::string& sMissionTip);
    void OpenTip(bool bOpen);
    void SwitchTip();
    void AddDelegateMoveToPosEnd(base::Callback<UITaskTip*> action) { m_eventMoveToPosEnd.add(std::move(action)); }
    bool opened() const { return m_bOpenTip; }
    bool sliding() const { return m_fMoveTime < 1.0f; }
    std::string text() const;

protected:
    void Update() override;

private:
    void startSlide();

    engine::Ref<engine::Image> m_imageFrame;
    engine::Ref<engine::Text> m_textTip;
    glm::vec2 m_vec2DefaultSize{360, 34};
    bool m_bOpenTip = false;
    float m_fMoveTime = std::numeric_limits<float>::max();
    base::Event<UITaskTip*> m_eventMoveToPosEnd;
};

}  // namespace slot
