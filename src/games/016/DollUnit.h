#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/016/Doll.h"

namespace GameService016 {

class SpriteGroup;

/// A cell's jump: it squashes, springs up 9 and reports at its top, drops back and settles; one step a frame.
class JumpEffect : public engine::Component {
public:
    enum class EFFECTSTATE { IDLE = 0, RETRACT = 1, STRECTH = 2, RETRECTBACK = 3, RETRACT2 = 4, STRECTH2 = 5 };

    static void describe(engine::Type<JumpEffect>& type);
    /// Takes the cell's present place and scale as its rest.
    void setRest();
    void Jump(int report);
    void setCallBack(EndCall::EndCallBack callback) { m_EndCallBack = std::move(callback); }
    void step();
    EFFECTSTATE state() const { return m_eEffectState; }

private:
    void Awake() override { setRest(); }

    glm::vec3 m_restPos{0}, m_restScale{1};
    EFFECTSTATE m_eEffectState = EFFECTSTATE::IDLE;
    int m_nCallBack = 0;
    float m_fx = 0.1f, m_fy = 0.11f, m_fStrecth = 15, m_fRetractBack = 45;
    EndCall::EndCallBack m_EndCallBack;
};

/// The burst over a cell ("Boom"): the group's burst frames one after another, then it hides.
class BoomEffect : public engine::Component {
public:
    enum class EState { IDLE, BOOM };

    static void describe(engine::Type<BoomEffect>& type);
    void PlayBoom(float secondsPerFrame);
    void step(float dt);
    EState state() const { return m_eState; }

private:
    void Awake() override;

    engine::Ref<engine::Image> m_image;
    SpriteGroup* m_group = nullptr;
    EState m_eState = EState::IDLE;
    int m_iFrame = 0;
    float m_fTimer = 0, m_fFrameTime = 0.04f;
};

/// One cell's nesting doll ("DollUnit"): its four level dolls made from the templates, innermost first and drawn
/// below the others, and its burst. It turns the level dolls' reports into reports to the plate: 0 an opening has
/// passed on, 2 a plain wobble has ended, 3 a winning doll is done, 6 a winning doll bursts, 7 a doll opens.
class DollUnit : public engine::Component {
public:
    static void describe(engine::Type<DollUnit>& type);

    void setCallBack(EndCall::EndCallBack callback) { m_EndCallBack = std::move(callback); }
    /// A fresh doll of `color`: every level at rest in its level's pictures, the outermost on show.
    void setCurrentDoll(int color);
    /// The idle plate: the shown doll takes the next colour every 0.2 s.
    void ShowColor(float dt);
    /// The shown doll glows, then wobbles.
    void Tick();
    /// The shown doll wobbles.
    void TickNotSplash();
    /// The shown doll opens and the next level takes its place.
    void NextStage(int stage);
    void TickOver(int report);
    void step(float dt);

    int color() const { return m_iCurrentColor; }
    int stage() const { return m_iCurrentStage; }
    IDoll* shownDoll() const;
    Doll* level(int i) const;

    std::vector<engine::Ref<engine::Object>> m_pDoll;  // the level templates, outermost first
    engine::Ref<BoomEffect> m_Boom;
    int m_iCurrentStage = 0;
    bool m_bSplash = false;
    bool m_bCloseSplash = false;

private:
    void Awake() override;
    void tell(int report);
    void showDoll(int level, bool shown);

    std::vector<engine::Ref<Doll>> m_StageDoll;
    int m_iCurrentColor = 1;
    float m_fShowDoll = 0;
    struct Delay {
        float left = 0;
        int report = 0;
    };
    std::vector<Delay> m_delays;
    EndCall::EndCallBack m_EndCallBack;
};

}  // namespace GameService016
