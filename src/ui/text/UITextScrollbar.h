#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace UITools {

/// A text area whose frame grows in steps with its text, between a minimum and a maximum size, and becomes a masked,
/// scrolling area when the text does not fit the largest frame (the message box's text).
class UITextScrollbar : public engine::Component {
public:
    static void describe(engine::Type<UITextScrollbar>& type);

    /// What content sets with the scene (before the component wakes).
    void configure(engine::ScrollRect& scroll, engine::Transform& area, engine::Transform& content, engine::Text& text,
                   engine::RectMask2D& mask, engine::Transform& frame) {
        m_scrollrect = scroll;
        m_recttf = area;
        m_recttfText = content;
        m_text = text;
        m_mask = mask;
        m_recttfFrame = frame;
    }
    const std::string& text() const;
    /// Sets the text and resizes the frame (the first time one frame later, once the layout has settled); the same
    /// non-empty text again does nothing.
    void text(const std::string& value);
    engine::Transform* _recttfFrame() const { return m_recttfFrame.get(); }
    glm::vec2 _v2FrameMin() const { return m_v2FrameMin; }
    void _v2FrameMin(glm::vec2 size) { m_v2FrameMin = size; }
    glm::vec2 _v2FrameMax() const { return m_v2FrameMax; }
    void _v2FrameMax(glm::vec2 size) { m_v2FrameMax = size; }
    glm::vec2 _v2TextSpacingSize() const;
    glm::vec2 growthStep() const { return m_v2Aliquot; }
    /// Scrolls the text back to its start.
    void backInPlace();

protected:
    void Awake() override;

private:
    static engine::Task resizeLater(engine::Ref<UITextScrollbar> self);
    void resize();
    void setFrameSize(glm::vec2 size);
    void showScrollbars(bool on);

    engine::Ref<engine::ScrollRect> m_scrollrect;
    engine::Ref<engine::Transform> m_recttf;      // The visible text area.
    engine::Ref<engine::Transform> m_recttfText;  // The scrolled content.
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::RectMask2D> m_mask;
    engine::Ref<engine::Transform> m_recttfFrame;
    glm::vec2 m_v2FrameMin{540, 304};
    glm::vec2 m_v2FrameMax{900, 600};
    glm::vec2 m_v2Aliquot{0.0f};
    bool m_bIsFirst = true;
};

}  // namespace UITools
