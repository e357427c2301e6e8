#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "slot/show/CShowLineBaseMeshEffect.h"

namespace slot {

/// A game's pay lines: added once as lists of points in this object's layout space, then drawn growing or at once
/// after a spin and faded out together. Line numbers are the order of adding; a number outside them is ignored.
/// It reports when every requested line is drawn and when every line has faded.
class CLineManager : public engine::Component {
public:
    static void describe(engine::Type<CLineManager>& type);

    void addLine(std::vector<glm::vec3> _v3Destination, float fDelayShow = 0);
    void addLine(std::vector<glm::vec3> _v3Destination, std::shared_ptr<engine::gfx::Sprite> _LineSprite,
                 const engine::Template* _LineStart, const engine::Template* _LineEnd, float _fDelayShow);
    void RunLineAnimation(int _iLine);
    /// Draws at once: with no delay the all-drawn report comes inside this call.
    void RunLine(int _iLine);
    void RunAllLineAnimation();
    void RunAllLine();
    void FadeOut(int _iCount, float _fAlpha, float _fDelay);
    void ShowLineActiveFalse();
    void ShowLineStartAndEndActiveFalse();
    void Clear();

    int GetLineCount() const { return static_cast<int>(m_listShowLine.size()); }
    bool getLineShowEnd() const;
    bool getFadeOutEnd() const;
    engine::Object* GetLineStartSceneObject(int iLine) const;
    engine::Object* GetLineEndSceneObject(int iLine) const;
    CShowLineBaseMeshEffect* line(int iLine) const;

    void setChangeLineSprite(std::shared_ptr<engine::gfx::Sprite> _LineSprite, int iLine);
    void setChangeLineSprite(std::shared_ptr<engine::gfx::Sprite> _LineSprite);
    void SetDelegateShowAllLineEnd(std::function<void()> cb) { m_DelegateShowAllLineEnd = std::move(cb); }
    void SetDelegateShowAllFadeOutEnd(std::function<void()> cb) { m_DelegateShowAllFadeOutEnd = std::move(cb); }
    void setSprite(std::shared_ptr<engine::gfx::Sprite> sprite) { m_LineSprite.set({}, std::move(sprite)); }
    void SetLineStart(std::shared_ptr<engine::Template> t) { m_LineStart.set({}, std::move(t)); }
    void SetLineEnd(std::shared_ptr<engine::Template> t) { m_LineEnd.set({}, std::move(t)); }
    void SetLineStartTransform(engine::Object* parent) { m_LineStartTransform = parent; }
    void SetLineEndTransform(engine::Object* parent) { m_LineEndTransform = parent; }
    void setMoveX(float v) { m_fMoveX = v; }
    void setWaitForSecond(float v) { m_fWaitForSecond = v; }
    void setLineWidth(float v) { m_fLineWidth = v; }
    void setLineStartAndEndActive(bool flag) { m_bLineStartAndEndActiveFalse = flag; }

private:
    void Awake() override;
    void checkAllDrawn();
    void checkAllFaded();
    bool valid(int iLine) const { return iLine >= 0 && iLine < GetLineCount() && m_listShowLine[iLine]; }

    std::vector<engine::Ref<CShowLineBaseMeshEffect>> m_listShowLine;
    engine::AssetRef<engine::gfx::Sprite> m_LineSprite;
    engine::AssetRef<engine::Template> m_LineStart, m_LineEnd;
    float m_fMoveX = 5;
    float m_fWaitForSecond = 0.03f;
    float m_fLineWidth = 16;
    engine::Ref<engine::Object> m_LineStartTransform, m_LineEndTransform;
    bool m_bLineStartAndEndActiveFalse = true;
    std::function<void()> m_DelegateShowAllLineEnd, m_DelegateShowAllFadeOutEnd;
    engine::Ref<engine::Object> m_DefaultLineTransform, m_DefaultLineStartTransform, m_DefaultLineEndTransform;
    bool m_bRunLine = false;
};

}  // namespace slot
