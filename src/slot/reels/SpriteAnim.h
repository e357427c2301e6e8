#pragma once
#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "slot/reels/CSlotUnit.h"

namespace slot {

/// Frame-by-frame animations of images by sprite lists: for ever, once, a number of passes, or an intro once
/// followed by a loop. One animation per image; one component serves any number of images.
class SpriteAnim : public engine::Component {
public:
    struct AniUnit {
        engine::Ref<engine::Image> m_Img;
        SpriteList m_NowSpriteGroup, m_SpriteGroup, m_InitSpriteGroup;
        int m_iLoopCount = 0;
        int m_iLoopTime = 0;
        float m_fIndex = 0;
        float m_fSlowSpeed = 1;
        float m_fTick = 1;
        bool m_bHideAfterPlay = false;
        bool m_bShowFirstPicWhenStop = false;
        bool m_bPlayWithInit = false;
        base::Callback<> m_CallBack;
        bool m_bPlayOver = false;
    };
    static void describe(engine::Type<SpriteAnim>&);

    void Play(engine::Image* image, const SpriteList& sprites, float fSlowSpeed, bool bHideAfterPlay);
    void PlayOnce(engine::Image* image, const SpriteList& sprites, float fSlowSpeed, bool bHideAfterPlay,
                  bool bShowFirstPicWhenStop, base::Callback<> callback);
    void PlayWithLoopTime(engine::Image* image, const SpriteList& sprites, int iLoopTime, float fSlowSpeed,
                          bool bHideAfterPlay, bool bShowFirstPicWhenStop, base::Callback<> callback);
    void PlayWithInit(engine::Image* image, const SpriteList& intro, const SpriteList& loop, float fSlowSpeed);
    void Stop(engine::Image* image, bool bHide);
    bool playing(const engine::Image* image) const;

private:
    void Update() override;
    void start(AniUnit unit);

    std::vector<AniUnit> m_listAni;
    AniUnit Ani;
};

/// A score counted up in digit sprites (at most eight digits, units on the right) under an animator's "Start" and
/// "End": bound to the animations and controls of the object that carries it.
class ResultAnimation : public engine::Component {
public:
    static void describe(engine::Type<ResultAnimation>& type);

    void Play(int start, int end);
    void Play();
    void RunWashScore();
    void EndWashScore() { bIsPlaying = false; }
    void ComputeNumbersLength();
    int shownScore() const { return m_CurrentScore; }
    int step() const { return m_iDelta; }
    bool playing() const { return bIsPlaying; }

    int iSourceScore = 20000;
    int iTargetScore = 30000;
    int iNumOfSteps = 30;

private:
    static constexpr int kDigits = 8;
    engine::Task countUp();
    void drawScore();
    engine::Animator* animator();

    std::vector<engine::AssetRef<engine::gfx::Sprite>> Number;
    std::vector<engine::Ref<engine::Image>> imgScore;
    bool bIsPlaying = false;
    engine::Ref<engine::Animator> m_animator;
    int m_CurrentScore = 20000;
    int m_iDelta = 1;
    int m_iNumOfScore = 0;
    int m_iNumOfDelta = 0;
    int m_iWidth = 60;
    float m_PosY = -50;
    int m_DeltaIndex[kDigits]{};
    int m_ScoreIndex[kDigits]{};
};

}  // namespace slot
