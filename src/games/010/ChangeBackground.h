#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/010/SpriteGroup.h"
#include "slot/reels/SpriteAnim.h"

namespace GameService010 {

/// The machine's two dresses of background and reel outline, normal and free games, with the scroll that
/// announces how many free games were won. Entering fades the free dress in over 4 s (a retrigger only shows the
/// scroll again), leaving fades it out; a dress with a free-game frame animation plays it on the way in and out.
class ChangeBackground : public engine::Component {
public:
    static void describe(engine::Type<ChangeBackground>& type);

    static constexpr float kDressSeconds = 4.0f;
    static constexpr float kScrollIn = 1.0f, kScrollHold = 3.0f, kScrollOut = 1.0f;

    void Init();
    void enterFreeGame(int totalCount, int currentRound);
    void setFreeGameCount(int totalCount);
    void exitFreeGame();
    void onCompleteAnimation(bool enterFreeGame);

    bool _bIntoFreeGame() const { return m_bIntoFreeGame; }
    bool _bOnAnimation() const { return m_bOnAnimation; }

private:
    void fadeIn(engine::Image* image, float seconds);
    void fade(engine::Image* image, float alpha, float seconds);
    void showScroll();
    static void show(engine::Image* image, bool on);

    engine::Ref<engine::Image> m_imageNormalBG, m_imageNormalOutLine, m_imageFreeGameBG, m_imageFreeGameOutLine,
        m_imageFreeGameScroll, m_imageFreeGameCount;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_spriteCount;
    bool m_bIntoFreeGame = false;
    bool m_bOnAnimation = false;
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<SpriteGroup> m_SpriteGroup;
    engine::Ref<engine::Image> m_imgAni;
    engine::Ref<engine::Object> m_pFreeAni;  // A prototype in the scene.
    engine::Ref<engine::Object> m_freeAniObject;
    engine::Ref<engine::Animator> m_FreeAni;
    engine::Ref<engine::Image> FreeCount;
    int m_iChange = 0;  // Counts changes, so that a change overtaken by a newer one does not finish.
};

}  // namespace GameService010
