#pragma once
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Bonus02 {

/// The small animated parts of the colour-ball table. Each plays its one animator state; the end event of those
/// with a callback switches the animator off and calls it once.

/// The money at stake pops and takes its new value midway (`updateScoreText`).
class ScoreAni : public engine::Component {
public:
    static void describe(engine::Type<ScoreAni>& type);
    void playAddScoreAni(std::string score, base::Callback<> done);
    void updateScoreText();
    void onAddScoreAniEnd();

private:
    engine::Ref<engine::Animator> m_aniScore;
    engine::Ref<engine::Text> m_textScoreValue;
    std::string m_sScore;
    base::Callback<> m_CallBack;
};

/// The lottery drum turning behind the table, from the start of the game.
class LotteryAni : public engine::Component {
public:
    static void describe(engine::Type<LotteryAni>& type);
    void play();

private:
    engine::Ref<engine::Animator> m_aniLottery;
};

/// The drawn ball rolls out of the drum.
class RollingBallAni : public engine::Component {
public:
    static constexpr const char* kBallSet = "Bonus02_Ball";
    static void describe(engine::Type<RollingBallAni>& type);
    void playRollingBallAni(int color, base::Callback<> done);
    void onRollingBallAniEnd();
    const std::vector<std::string>& names() const { return m_sResultSprite; }

private:
    engine::Ref<engine::Image> m_imgRollingBall;
    engine::Ref<engine::Animator> m_aniRollingBall;
    std::vector<std::string> m_sResultSprite = {"bonus02_rb1", "bonus02_bb1", "bonus02_gb1", "bonus02_yb1"};
    base::Callback<> m_CallBack;
};

/// A hit: the win picture grows over a dimmed table.
class WinAni : public engine::Component {
public:
    static void describe(engine::Type<WinAni>& type);
    void playWinAni(base::Callback<> done);
    void onWinAniEnd();

private:
    engine::Ref<engine::Animator> m_aniWin;
    engine::Ref<engine::Object> m_goBlackBG;
    engine::Ref<engine::Object> m_rtfWinImg;
    base::Callback<> m_CallBack;
};

/// A miss: the game-over picture over a dimmed table; it stays.
class GameOverAni : public engine::Component {
public:
    static void describe(engine::Type<GameOverAni>& type);
    void playGameOverAni(base::Callback<> done);
    void onGameOverAniEnd();

private:
    engine::Ref<engine::Animator> m_aniGameOver;
    engine::Ref<engine::Object> m_goBlackBG;
    base::Callback<> m_CallBack;
};

/// The ring around the picked ball.
class SelectCircle : public engine::Component {
public:
    static void describe(engine::Type<SelectCircle>& type);
    void init();
    void moveTo(glm::vec2 anchoredPosition);
    void hide();

private:
    engine::Ref<engine::Object> m_rtfSelectCircle;
};

}  // namespace Bonus02
