/*
 * Animates images in two ways. SpriteAnim keeps a list of running animations: the play methods
 * check their arguments and fill a unit, start shows its first picture and adds it, and Update
 * advances the list, marking a finished unit in one update and removing it in a later one.
 * ResultAnimation counts a score up in digit images: Play prepares the step, the digits and their
 * layout, and RunWashScore then starts the task that counts, holds the result and switches the
 * object off. Play must come before RunWashScore, since the count uses the step and digits it
 * leaves behind.
 */
#include "slot/reels/SpriteAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"

namespace slot {

void SpriteAnim::describe(engine::Type<SpriteAnim>&) {}

// ---- SpriteAnim ----

void SpriteAnim::start(AniUnit unit) {
    // The play methods have already refused a null image and empty lists, so neither is checked
    // again here.
    engine::Image* image = unit.m_Img.get();
    const SpriteList& first = unit.m_bPlayWithInit ? unit.m_InitSpriteGroup : unit.m_SpriteGroup;
    unit.m_NowSpriteGroup = first;
    // The value is the number of updates a picture lasts, at least one so that no picture is
    // skipped. At 4 the index grows by 0.25, and the second picture appears on the fourth update.
    unit.m_fSlowSpeed = std::max(1.0f, unit.m_fSlowSpeed);
    unit.m_fTick = 1.0f / unit.m_fSlowSpeed;
    image->setSprite(first.front());  // Built: the first picture shows at once.
    // Copied before the unit is moved into the list, which would leave nothing to copy.
    Ani = unit;
    // A second play on an animated image changes its picture for a moment and nothing else.
    if (!playing(image)) m_listAni.push_back(std::move(unit));
}

bool SpriteAnim::playing(const engine::Image* image) const {
    return std::any_of(m_listAni.begin(), m_listAni.end(),
                       [image](const AniUnit& a) { return a.m_Img.get() == image; });
}

void SpriteAnim::Play(engine::Image* image, const SpriteList& sprites, float fSlowSpeed, bool bHideAfterPlay) {
    if (!image || sprites.empty() || fSlowSpeed <= 0) return;
    AniUnit unit;
    unit.m_Img = image;
    unit.m_SpriteGroup = sprites;
    unit.m_fSlowSpeed = fSlowSpeed;
    unit.m_bHideAfterPlay = bHideAfterPlay;
    // The loop count stays 0, so the animation repeats until Stop is called or its image is gone.
    unit.m_bShowFirstPicWhenStop = true;
    start(std::move(unit));
}

void SpriteAnim::PlayOnce(engine::Image* image, const SpriteList& sprites, float fSlowSpeed, bool bHideAfterPlay,
                          bool bShowFirstPicWhenStop, base::Callback<> callback) {
    PlayWithLoopTime(image, sprites, 1, fSlowSpeed, bHideAfterPlay, bShowFirstPicWhenStop, std::move(callback));
}

void SpriteAnim::PlayWithLoopTime(engine::Image* image, const SpriteList& sprites, int iLoopTime, float fSlowSpeed,
                                  bool bHideAfterPlay, bool bShowFirstPicWhenStop, base::Callback<> callback) {
    // A loop count of zero or less plays without end, and the callback then does not run.
    if (!image || sprites.empty() || fSlowSpeed <= 0) return;
    AniUnit unit;
    unit.m_Img = image;
    unit.m_SpriteGroup = sprites;
    unit.m_iLoopTime = iLoopTime;
    unit.m_fSlowSpeed = fSlowSpeed;
    unit.m_bHideAfterPlay = bHideAfterPlay;
    unit.m_bShowFirstPicWhenStop = bShowFirstPicWhenStop;
    unit.m_CallBack = std::move(callback);
    start(std::move(unit));
}

void SpriteAnim::PlayWithInit(engine::Image* image, const SpriteList& intro, const SpriteList& loop, float fSlowSpeed) {
    if (!image || intro.empty() || loop.empty() || fSlowSpeed <= 0) return;
    AniUnit unit;
    unit.m_Img = image;
    unit.m_SpriteGroup = loop;
    unit.m_InitSpriteGroup = intro;
    // The loop count has to stay 0 here: Update tests counted passes first and would end the
    // animation after the intro.
    unit.m_bPlayWithInit = true;
    unit.m_fSlowSpeed = fSlowSpeed;
    unit.m_bHideAfterPlay = true;
    unit.m_bShowFirstPicWhenStop = true;
    start(std::move(unit));
}

void SpriteAnim::Stop(engine::Image* image, bool bHide) {
    const auto it =
        std::find_if(m_listAni.begin(), m_listAni.end(), [image](const AniUnit& a) { return a.m_Img.get() == image; });
    // An image without an animation is left as it is, whatever bHide says. Stopping drops the unit
    // without running its callback.
    if (it == m_listAni.end()) return;
    m_listAni.erase(it);
    if (image) image->setEnabled(!bHide);
}

void SpriteAnim::Update() {
    for (size_t i = 0; i < m_listAni.size();) {
        AniUnit& a = m_listAni[i];
        engine::Image* image = a.m_Img.get();
        if (a.m_bPlayOver || !image) {
            // Copied out because the erase invalidates `a`. The callback runs after the erase, so
            // it can start a new animation on the same image and have it accepted. An animation
            // whose image is gone is dropped without its callback.
            auto callback = a.m_bPlayOver ? a.m_CallBack : base::Callback<>{};
            m_listAni.erase(m_listAni.begin() + static_cast<std::ptrdiff_t>(i));
            if (callback) callback();
            // The animation that moved into this place waits for the next frame.
            ++i;
            continue;
        }
        const int last = static_cast<int>(a.m_NowSpriteGroup.size()) - 1;
        // The last picture shows for a single update. Three pictures at a slow speed of 2 run
        // through the indexes 0.5, 1, 1.5 and 2, then return to 0.
        if (a.m_fIndex >= float(last)) {
            if (a.m_iLoopTime > 0) {
                if (++a.m_iLoopCount >= a.m_iLoopTime) {
                    if (a.m_bShowFirstPicWhenStop) image->setSprite(a.m_NowSpriteGroup.front());
                    if (!a.m_bHideAfterPlay) image->setEnabled(true);
                    a.m_bPlayOver = true;
                    ++i;
                    continue;
                }
                a.m_fIndex = 0;
            } else if (a.m_bPlayWithInit) {
                // The intro has had its one pass. Clearing the flag sends later passes to the
                // plain loop below.
                a.m_NowSpriteGroup = a.m_SpriteGroup;
                a.m_fIndex = 0;
                a.m_bPlayWithInit = false;
            } else {
                a.m_fIndex = 0;
            }
        } else {
            a.m_fIndex += a.m_fTick;
        }
        const auto shown = std::min(static_cast<size_t>(a.m_fIndex), a.m_NowSpriteGroup.size() - 1);
        image->setSprite(a.m_NowSpriteGroup[shown]);
        ++i;
    }
}

// ---- ResultAnimation ----

void ResultAnimation::describe(engine::Type<ResultAnimation>& type) {
    type.field("iSourceScore", &ResultAnimation::iSourceScore)
        .field("iTargetScore", &ResultAnimation::iTargetScore)
        .field("iNumOfSteps", &ResultAnimation::iNumOfSteps)
        .field("Number", &ResultAnimation::Number)
        .field("imgScore", &ResultAnimation::imgScore)
        .field("m_iWidth", &ResultAnimation::m_iWidth)
        .field("m_PosY", &ResultAnimation::m_PosY);
    // The cast picks the overload without arguments, which plays between the two score fields.
    type.method("Play", static_cast<void (ResultAnimation::*)()>(&ResultAnimation::Play));
    type.method("RunWashScore", &ResultAnimation::RunWashScore);
    type.method("EndWashScore", &ResultAnimation::EndWashScore);
}

engine::Animator* ResultAnimation::animator() {
    // Looked up on first need and kept; while none is found, a later call looks again.
    if (!m_animator) m_animator = object().getComponent<engine::Animator>();
    return m_animator.get();
}

void ResultAnimation::ComputeNumbersLength() {
    // The width comes from the target, so the digits keep their places while counting: from 500 to
    // 30000 the display starts at 00500. A target of zero or less gives no digits and hides the
    // images.
    m_iNumOfScore = iTargetScore <= 0 ? 0 : static_cast<int>(std::to_string(iTargetScore).size());
}

void ResultAnimation::Play(int start, int end) {
    iSourceScore = start;
    iTargetScore = end;
    Play();
}

void ResultAnimation::Play() {
    bIsPlaying = true;
    const int difference = iTargetScore - iSourceScore;
    std::fill(std::begin(m_DeltaIndex), std::end(m_DeltaIndex), 0);
    if (difference <= 0) {
        m_iDelta = 0;
        m_iNumOfDelta = 0;
    } else {
        // Rounded up so that the count needs no more than iNumOfSteps steps. A difference of 10000
        // in 30 steps gives 334, stored units first as 4, 3, 3.
        m_iDelta = std::max(1, static_cast<int>(std::ceil(double(difference) / iNumOfSteps)));
        m_iNumOfDelta = 0;
        for (int d = m_iDelta; d > 0 && m_iNumOfDelta < kDigits; d /= 10) m_DeltaIndex[m_iNumOfDelta++] = d % 10;
    }
    m_CurrentScore = iSourceScore;
    // Has to come before drawScore, which reads the digit count.
    ComputeNumbersLength();
    drawScore();
    object().setActive(true);
    if (engine::Animator* a = animator()) a->SetTrigger("Start");
}

void ResultAnimation::drawScore() {
    const int w = m_iWidth, d = std::min(m_iNumOfScore, kDigits);
    // Centres the row, with image 0 as the units on the right. Five digits of width 60 stand at
    // 120, 60, 0, -60 and -120.
    const int first = w * (d - 1) / 2;
    int score = std::max(0, m_CurrentScore);
    for (int i = 0; i < kDigits; ++i) {
        m_ScoreIndex[i] = score % 10;
        score /= 10;
        engine::Image* image = i < static_cast<int>(imgScore.size()) ? imgScore[i].get() : nullptr;
        if (!image) continue;
        const int digit = i < d ? m_ScoreIndex[i] : 0;
        if (i < d) {
            image->setEnabled(true);
            image->transform().setLocalPosition({float(first - i * w), m_PosY, 0});
        } else {
            image->setEnabled(false);
            m_ScoreIndex[i] = 0;
        }
        if (digit < static_cast<int>(Number.size())) image->setSprite(Number[digit].shared());
    }
}

void ResultAnimation::RunWashScore() {
    startTask(countUp());
}

engine::Task ResultAnimation::countUp() {
    // The body runs at least once, so a step of 0 still draws the target.
    do {
        for (int i = 0; i < kDigits; ++i) m_ScoreIndex[i] += m_DeltaIndex[i];
        m_CurrentScore += m_iDelta;
        if (m_CurrentScore >= iTargetScore) {
            // The last step is cut to fit: 29686 plus 334 overshoots 30000 by 20, so the step
            // becomes 314. The digits are then redrawn from the score itself, as the added columns
            // hold the overshoot.
            m_iDelta -= m_CurrentScore - iTargetScore;
            m_CurrentScore = iTargetScore;
            drawScore();
        } else {
            // Carries from the units upwards; a column reaches at most 9 + 9 + 1, so taking off 10
            // once is enough. 20668 plus 334 gives 12, 9, 9 in the low columns and settles as
            // 21002.
            for (int i = 0; i < kDigits; ++i)
                if (m_ScoreIndex[i] > 9) {
                    m_ScoreIndex[i] -= 10;
                    if (i + 1 < kDigits) ++m_ScoreIndex[i + 1];
                }
            for (int i = 0; i < kDigits && i < static_cast<int>(imgScore.size()); ++i)
                if (engine::Image* image = imgScore[i].get();
                    image && m_ScoreIndex[i] < static_cast<int>(Number.size()))
                    image->setSprite(Number[m_ScoreIndex[i]].shared());
        }
        co_await engine::seconds(0.03f);
    } while (m_CurrentScore < iTargetScore);
    co_await engine::seconds(3.0f);
    if (engine::Animator* a = animator()) a->SetTrigger("End");
    co_await engine::seconds(1.5f);
    // bIsPlaying stays set after this; EndWashScore clears it.
    object().setActive(false);
}

}  // namespace slot
