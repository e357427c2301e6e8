#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace slot {

enum class EVerticesType { UP = 0, Down = 1 };
enum class EJudgmentFloatType { More = 0, Less = 1, Equal = 2 };

/// One point of a pay line: where it is and the half-width offset of the segment that ends there.
struct CLineData {
    glm::vec3 v3{0};
    float fX = 0;
    float fY = 0;
    float fDegree = 0;
};

/// One pay line drawn as a textured strip of constant width along its points, with mitred joints. It replaces the
/// quad of the image on its object; it can grow from the first point to the last in steps, show at once, and fade.
/// An optional start decoration sits on the first point and an end decoration rides on the growing end.
class CShowLineBaseMeshEffect : public engine::Component, public engine::IMeshModifier {
public:
    static void describe(engine::Type<CShowLineBaseMeshEffect>& type);

    void init();
    void setSprite(std::shared_ptr<engine::gfx::Sprite> _sprite);
    void setLineStart(const engine::Template* _template, engine::Object* parent);
    void setLineEnd(const engine::Template* _template, engine::Object* parent);
    void setDestination(std::vector<glm::vec3> points) { m_v3Destination = std::move(points); }
    void setLineWidth(float halfWidth) { m_fLineWidth = halfWidth; }
    void setDelayShow(float seconds) { m_fDelayShow = seconds; }
    void setMoveX(float step) { m_fMoveX = step; }
    void setWaitForSecond(float seconds) { m_fWaitForSecond = seconds; }
    void SetDelegateShowLineEnd(std::function<void()> cb) { m_DelegateShowLineEnd = std::move(cb); }
    void SetDelegateFadeOutEnd(std::function<void()> cb) { m_DelegateFadeOutEnd = std::move(cb); }

    void runShowAnimation();
    void runShowResult();
    void FadeOut(int _iCount, float _fAlpha, float _fDelay);
    void setActiveFalse() { setActive(false); }
    void setLineStartAndEndActiveFale();
    void runDestroy();
    void ResetRunLine();

    engine::Object* GetLineStartSceneObject() const { return m_LineStartSceneObject.get(); }
    engine::Object* GetLineEndSceneObject() const { return m_LineEndSceneObject.get(); }
    bool getLineShowEnd() const { return m_bLineShowEnd; }
    bool getFadeOutEnd() const { return m_bFadeOutEnd; }
    const std::vector<glm::vec3>& vertices() const { return m_v3ListVertices; }
    const std::vector<glm::vec2>& uvs() const { return m_v3ListUv; }
    const std::vector<int>& triangles() const { return m_iListTriangles; }

    void modifyMesh(engine::UiMesh& mesh) override;

    static EJudgmentFloatType judge(float a, float b);
    /// The line's y at an x, on its point data; 0 when no segment holds it.
    static float lineY(const std::vector<CLineData>& data, float x);
    static std::vector<CLineData> pointData(const std::vector<glm::vec3>& points, float halfWidth);
    /// The mesh of a point list (built incrementally across calls, as a growing draw needs).
    void buildMesh(const std::vector<CLineData>& points);

private:
    void setActive(bool flag);
    /// Makes a decoration from `_template` under `parent` into `held`, once; it stays hidden until the line shows.
    void setDecoration(engine::Ref<engine::Object>& held, const engine::Template* _template, engine::Object* parent);
    engine::Task drawTask(bool animated);
    engine::Task fadeTask(int count, float alpha, float delay);
    void showPoints(std::vector<CLineData> points);
    static glm::vec3 side(const CLineData& p, const CLineData& offset, EVerticesType type);
    glm::vec3 joint(const std::vector<CLineData>& d, int i, EVerticesType type) const;

    engine::Ref<engine::Object> m_LineStartSceneObject, m_LineEndSceneObject;
    std::vector<glm::vec3> m_v3Destination;
    float m_fMoveX = 1;
    float m_fWaitForSecond = 0.03f;
    float m_fLineWidth = 1;
    float m_fDelayShow = 0;
    bool m_bLineShowEnd = true;
    bool m_bFadeOutEnd = true;
    std::function<void()> m_DelegateShowLineEnd, m_DelegateFadeOutEnd;
    std::vector<CLineData> m_ListLineData;
    static constexpr int m_iArrRule[6] = {0, 1, 3, 0, 3, 2};
    std::vector<int> m_iListTriangles;
    std::vector<glm::vec3> m_v3ListVertices;
    std::vector<glm::vec2> m_v3ListUv;
    int m_iDestinationPosition = 0;
    int m_iVerticesPosition = 0;
    float m_fUvUpperX = 1, m_fUvLowerX = 0, m_fUvUpperY = 0, m_fUvLowerY = 1;
    engine::Ref<engine::Image> m_image;
    std::shared_ptr<engine::gfx::Sprite> m_sprite;
    EJudgmentFloatType m_eJudgmentFloatTypeComparison = EJudgmentFloatType::Less;
    engine::TaskHandle m_draw, m_fade;
};

}  // namespace slot
