#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "ui/dialog/AnimationEndCallBack.h"
#include "ui/text/UIModifiedCharGenerator.h"

namespace LobbyMap {

/// The labels of the unlock animation: both show the new level's number.
class UnlockAni : public engine::Component {
public:
    static void describe(engine::Type<UnlockAni>& type);
    void SetLevel(int32_t level);

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiLevel_0;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiLevel_1;
};

/// A newly earned star: it appears with its sound, idles, and a tap while it idles sends it away (trigger
/// "Disappear"); its clips' `AppearOtherObject` and `End` reach its owner through the relay.
class GetANewStarAnimation : public ui::AnimationEndCallBack, public engine::IPointerClickHandler {
public:
    static void describe(engine::Type<GetANewStarAnimation>& type);
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kDisappear = "Disappear";

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    engine::Animator* animator();

    engine::Ref<engine::Animator> m_Animator;
    engine::AssetRef<engine::AudioClip> m_audioClipSound;
};

/// Stars that appear one by one, each with its sound, as their clip calls `AssignStarAnimationByIndex`.
class AllStars : public engine::Component {
public:
    static void describe(engine::Type<AllStars>& type);
    void AssignStarAnimationByIndex(int index);

private:
    std::vector<engine::Ref<engine::Object>> m_arryGOStars;
    engine::AssetRef<engine::AudioClip> m_audioClipGetAStar;
};

/// A flip-book of sprites on an image, one frame every `TimePerFrame` seconds (the pointer towards the next map).
class GoNextMap : public engine::Component {
public:
    static void describe(engine::Type<GoNextMap>& type);
    void Active(bool on);
    void setFrames(const std::vector<std::shared_ptr<engine::gfx::Sprite>>& frames);

    int32_t frame() const { return m_iIndex; }

protected:
    void Update() override;

private:
    void showFrame();

    engine::Ref<engine::Image> m_AniImage;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> arraySprite;
    float TimePerFrame = 0.1f;
    float fTime = 0.0f;
    bool m_bWork = true;
    int32_t m_iIndex = 0;
};

}  // namespace LobbyMap
