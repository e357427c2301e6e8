#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Text.h"

namespace ui {

/// A marquee for single-line texts in strips: a line that fits stays left-aligned; one wider than its strip slides
/// until its end shows, then back, and so on, all lines of the component in step with a cubic ease-out.
class UIScrolledTextMgr : public engine::Component {
public:
    /// One line: its text inside its strip and the two places it slides between.
    struct TweenText {
        engine::Ref<engine::Text> m_ScrolledText;
        engine::Ref<engine::Transform> m_rtfText;
        engine::Ref<engine::Transform> m_rtfBG;
        glm::vec3 StartPos{0.0f};
        glm::vec3 EndPos{0.0f};
        glm::vec3 TempVector3{0.0f};
        glm::vec3 m_pos{0.0f};
        bool m_bCanTween = false;

        explicit TweenText(engine::Transform* background);
        /// Sets the text on one line, unwrapped, and works out whether and how far it slides; with `bLeftToRight`
        /// false the line starts from its end.
        void SetText(const std::string& strMsg, bool bLeftToRight);
        void swapEnds();
        void moveTo(float parameter);
    };

    static void describe(engine::Type<UIScrolledTextMgr>& type);

    void Init(std::vector<engine::Ref<engine::Transform>> listRtfTextBackground);
    void Add(engine::Transform* rtf);
    bool Remove(engine::Transform* rtf);
    bool RemoveAt(int iIndex);
    void Clear();
    void Refresh(int iIndex, const std::string& strText);
    void Play();
    void Stop() { m_iStatus = -1; }

    std::vector<TweenText>& _listTweenText();
    int status() const { return m_iStatus; }
    float parameter() const { return m_fParameter; }

protected:
    void Awake() override;
    void Update() override;

private:
    float m_fDuration = 4;
    std::vector<engine::Ref<engine::Transform>> m_rtfScrolledTextBG;
    std::vector<TweenText> m_listTweenText;
    bool m_bListBuilt = false;
    bool m_bPlay = false;
    int m_iStatus = 0;
    float m_fStartTime = 0, m_fEndTime = 0;
    bool m_bLeftToRight = true;
    int m_iTweenTextCount = 0;
    float m_fParameter = 0;
};

}  // namespace ui
