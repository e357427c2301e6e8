#pragma once
#include <functional>

#include "base/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace engine {
class Object;
}

namespace GameService016 {

class SpriteGroup;

namespace EndCall {
/// What a doll tells its owner, one number a report.
using EndCallBack = std::function<void(int)>;
}  // namespace EndCall

/// One level of a nesting doll.
class IDoll {
public:
    virtual ~IDoll() = default;
    virtual int getColor() const = 0;
    /// Both halves take the pictures of `color` at `level`.
    virtual void setDollColor(int color, int level) = 0;
    /// The squash, then the halves fly apart.
    virtual void Open() = 0;
    virtual void Reset() = 0;
    /// The glow; the doll wobbles once it has stopped.
    virtual void PlayBling() = 0;
    virtual void setState(int state) = 0;
    virtual void setCallBack(EndCall::EndCallBack callback, int index) = 0;
    virtual void addEndListener(base::Callback<int> listener) = 0;
    virtual void removeEndListener(const base::Callback<int>& listener) = 0;
    virtual engine::Object& getObject() const = 0;
};

/// A level doll: its two halves (under "Unit") and its glow ("Doll_Glow"). It glows, wobbles, squashes and lets its
/// halves fly apart, one fixed step a frame, and reports: 0 its halves have flown, 1 the wobble after the glow has
/// ended, 2 a plain wobble has ended, 3 it starts opening or wobbling, 4 its squash has ended.
class Doll : public engine::Component, public IDoll {
public:
    enum class EState { IDLE = 0, OPEN = 1, CLOSE = 2, TICK = 3, TICKNOTSPLASH = 4, BLING = 5, END = 6 };
    enum class EACTIONSTATE { NONE = 0, RETRACT = 1, RETRACTBACK = 2, STRETCH = 3, FALLDOWN = 4 };

    static void describe(engine::Type<Doll>& type);

    int getColor() const override { return m_nColor; }
    void setDollColor(int color, int level) override;
    void Open() override;
    void Reset() override;
    void PlayBling() override;
    void setState(int state) override;
    void setCallBack(EndCall::EndCallBack callback, int index) override;
    void addEndListener(base::Callback<int> listener) override { m_EndCallBack += std::move(listener); }
    void removeEndListener(const base::Callback<int>& listener) override { m_EndCallBack -= listener; }
    engine::Object& getObject() const override { return object(); }

    /// One frame of its animation.
    void step(float dt);
    EState state() const { return m_eState; }
    int index() const { return m_iIndex; }
    /// The glow's particles have stopped; a doll without them has no glow to wait on.
    bool glowStopped() const { return !m_Particle || m_Particle->isStopped(); }

    engine::Ref<engine::Image> UpBody, DownBody;
    engine::Ref<engine::ParticleSystem> m_Particle;  // "Doll_Glow"
    float m_fSizeXSpeed = 3, m_fSizeYSpeed = 3;

private:
    void Awake() override;
    void report(int value);
    void restHalves(float alpha);

    glm::vec3 UpBodyPos{0}, DownBodyPos{0};
    glm::vec2 UpBodySize{0}, DownBodySize{0};
    glm::vec4 m_cUpBodyTemp{1}, m_cDownBodyTemp{1};
    float m_gGoalHeight = 0, m_fPorportion = 1;
    float m_fTickTime = 0.8f;
    float m_fx = -3, m_fy = 3;
    float m_fColorAlpha = 0.9f;
    float m_fAngle = 0, m_fTimer = 0;
    int m_nColor = 1;
    int m_iIndex = 0;
    EState m_eState = EState::IDLE;
    EACTIONSTATE m_eActionState = EACTIONSTATE::NONE;
    EndCall::EndCallBack m_callBack;
    base::Event<int> m_EndCallBack;
    SpriteGroup* m_group = nullptr;
};

}  // namespace GameService016
