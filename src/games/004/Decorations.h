#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/anim/Animate.h"

/// The cabinet's decorations: its chasing lights and its shaking exhaust pipe.
namespace Game004 {

/// A row of lights that fade up together, twice there and back, and keep doing so.
class LightAni : public engine::Component {
public:
    static void describe(engine::Type<LightAni>& type);
    /// With ping-pong the loop runs there and back with a pause between; without it starts over each time.
    void PlayLightAni(bool pingPong);

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Image>> m_arrLight;
    float m_fFadeTime = 0.5f;
    float m_fLightDelay = 1.0f;
    engine::Sequence m_sequence;
};

/// Starts the cabinet's three rows of lights.
class LightAniMgr : public engine::Component {
public:
    static void describe(engine::Type<LightAniMgr>& type);

protected:
    void Start() override;

private:
    engine::Ref<LightAni> m_LightAni_L, m_LightAni_R, m_LightAni_Botton;
};

/// The exhaust pipe: every half interval it may shake, bobbing between its top and bottom heights a few times.
class ExhaustPipeAni : public UIAnimate::Animate {
public:
    static void describe(engine::Type<ExhaustPipeAni>& type);
    void StartPipeAni();
    void StopPipeAni();

protected:
    void Start() override;
    void Reset() override;
    void DoPerFrame() override;

private:
    engine::Task shakeLoop();

    engine::Ref<engine::Object> m_tfExhaustPipe;
    float m_fMoveSpeed = 2;
    float m_fMoveTop = 6;
    float m_fMoveBotton = -6;
    float m_fShakeInterval = 5;
    int m_nShakeTimes = 3;
    int m_iShakeCount = 0;
    engine::TaskHandle m_loop;
};

}  // namespace Game004

namespace GameService004 {

/// Told when a fade has reached its end.
class IFadeAnimateCallBack {
public:
    virtual ~IFadeAnimateCallBack() = default;
    virtual void OnFadeEnd() = 0;
};

/// A picture fading in or out a step at a time.
class FadeAnimate : public UIAnimate::Animate {
public:
    static void describe(engine::Type<FadeAnimate>& type);

    void PlayFadeIn();
    void PlayFadeOut();
    /// Stops the fade and sets the alpha; 1 counts as faded in, 0 as faded out.
    void SetAlpha(float alpha);
    void SetFadeCallBack(IFadeAnimateCallBack* callback) { m_callback = callback; }
    float FadeSpeed() const { return m_fFadeSpeed; }
    void FadeSpeed(float speed) { m_fFadeSpeed = speed; }
    bool IsFadeIn() const { return m_bIsFadeIn; }
    bool IsFadeOut() const { return m_bIsFadeOut; }

protected:
    void Awake() override;
    void DoPerFrame() override;
    void DoOnAniPause() override;

private:
    void setImageAlpha(float alpha);

    engine::Ref<engine::Image> m_imgFade;
    float m_fFadeSpeed = 0.1f;
    float m_fAlpha = 1;
    float m_fStep = 0.1f;
    bool m_bIsFadeIn = false, m_bIsFadeOut = false;
    IFadeAnimateCallBack* m_callback = nullptr;
};

}  // namespace GameService004
