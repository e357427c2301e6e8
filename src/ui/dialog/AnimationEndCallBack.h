#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/PointerEvents.h"

namespace ui {

/// Relays an animation clip's events to code: `End` at the end of the clip, `AppearOtherObject` where the clip wants
/// something else to appear.
class AnimationEndCallBack : public engine::Component {
public:
    using endCallBack = std::function<void()>;
    static void describe(engine::Type<AnimationEndCallBack>& type);

    void setEndCallBack(endCallBack end, endCallBack other);
    void End();
    void AppearOtherObject();

protected:
    endCallBack m_endCallBack;
    endCallBack m_otherObjectCallBack;
};

/// An animation the player may skip with a tap, once the clip's `CanClick` event has fired.
class AnimationDirectlyClick : public AnimationEndCallBack, public engine::IPointerClickHandler {
public:
    static void describe(engine::Type<AnimationDirectlyClick>& type);
    void CanClick();
    bool canClick() const { return m_bCanClick; }
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    engine::AssetRef<engine::AudioClip> m_audioClipSound;
    bool m_bCanClick = false;
};

/// Carries the end relay of a full-screen animation, for the dialog record that shows it.
class AnimationSetup : public engine::Component {
public:
    static void describe(engine::Type<AnimationSetup>& type);
    engine::Ref<AnimationEndCallBack> m_AnimationEndCallBack;
};

/// An animator that starts a state on request and reports its end (the state's `onAniEnd` event).
class CAniWithCallback : public engine::Component {
public:
    static void describe(engine::Type<CAniWithCallback>& type);
    void setAnimatorEnable(bool on);
    void play(const std::string& state, std::function<void()> end, bool autoDisable = true);
    void onAniEnd();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_callbackAnimator;
    std::function<void()> m_uaEndCallback;
    bool m_bAutoUnEnable = true;
};

/// A clip event target that does nothing: clips shared with other screens fire events it swallows.
class CAniColl : public engine::Component {
public:
    static void describe(engine::Type<CAniColl>& type);
    void setWildFont() {}
};

}  // namespace ui
