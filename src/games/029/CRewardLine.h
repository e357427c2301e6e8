#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/029/rules/Symbols.h"
#include "slot/show/CLineManager.h"
#include "ui/tween/CAcTweenCore.h"

/// The pay lines of a two-sided machine: every line twice, read from the left (from its left badge through its
/// cells to the right edge) and read from the right (from its right badge back to the left edge), each side on a
/// drawer of its own. A side fades its lines a second after they are all drawn and then hides its badges.
class CRewardLine final : public engine::Component {
public:
    static void describe(engine::Type<CRewardLine>& type);
    static constexpr float kLineDisplayTime = 1.0f;
    static constexpr float kTailFadeSeconds = 0.3f;

    /// The 15 board cells' places in the layer and the lines' cells from reel 0 on.
    void init(const std::vector<glm::vec3>& cells, const std::vector<std::vector<int>>& lines);
    /// Draws one side of one line; a line out of range is ignored.
    void showLine(bool fromLeft, int line);
    /// Rebuilds the four lists of end points from the badges' places and the two offsets.
    void getLinePosition();
    void TestL();
    void TestR();
    bool built() const { return m_iLineLength > 0; }
    engine::Object* head(bool fromLeft, int line) const;

    void LlineShowEnd() { startFade(true); }
    void RlineShowEnd() { startFade(false); }
    void LlineFadeOutEnd() { hideHeads(true); }
    void RlineFadeOutEnd() { hideHeads(false); }

protected:
    void Update() override;

private:
    /// One reading side's parts.
    struct Side {
        engine::Ref<slot::CLineManager>* drawer;
        std::vector<engine::Ref<engine::Object>>* heads;
        std::vector<glm::vec3>* headPoints;
        std::vector<glm::vec3>* tailPoints;
        std::vector<engine::Ref<engine::Image>>* tails;
        engine::TaskHandle* fade;
        AcTween::CAcTweenCore* tailFade;
    };
    Side side(bool fromLeft);
    void startFade(bool fromLeft);
    void doFadeOut(bool fromLeft);
    void hideHeads(bool fromLeft);

    engine::Ref<slot::CLineManager> m_LineManager_L, m_LineManager_R;
    std::vector<engine::Ref<engine::Object>> m_imgLineHead_L, m_imgLineHead_R;
    std::vector<glm::vec3> m_v3AryLineHead_L, m_v3AryLineTail_L, m_v3AryLineHead_R, m_v3AryLineTail_R;
    std::vector<engine::Ref<engine::Image>> m_imgLineTail_L, m_imgLineTail_R;
    engine::TaskHandle m_fadeL, m_fadeR;
    AcTween::CAcTweenCore m_tailFadeL{0, 1, kTailFadeSeconds}, m_tailFadeR{0, 1, kTailFadeSeconds};
    float m_fLineHeadFix = 0, m_fLineTailFix = 0;
    float m_fLineDisplayTime = kLineDisplayTime;
    int m_iLineLength = 0;
};
