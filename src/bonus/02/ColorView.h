#pragma once
#include <vector>

#include "base/Callback.h"
#include "bonus/02/ColorAnis.h"
#include "bonus/02/ColorData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"

namespace Bonus02 {

class ColorGame;

/// The colour-ball table: four ball buttons with the ring around the pick, the draw button, the money at stake and
/// the drum, ball, win and game-over displays. One display at a time; `m_CallBack` is the end of the one running.
class ColorView : public engine::Component {
public:
    using ColorViewEndCallBack = base::Callback<>;

    static void describe(engine::Type<ColorView>& type);

    void initial(ColorGame* game);
    void reset();
    /// A ball button (its `EColor` number; others are ignored).
    void onSelectColor(int color);
    void onStartBtnClick();
    void showRollingBallAni(EColor color, ColorViewEndCallBack done);
    void hideBall();
    void showWin(ColorViewEndCallBack done);
    void showGameOver(ColorViewEndCallBack done);
    void updateScore(int32_t money, ColorViewEndCallBack done);

    engine::Button* colorButton(EColor c) const;

private:
    void displayEnded();

    std::vector<engine::Ref<engine::Button>> m_btnAryColor;
    engine::Ref<engine::Button> m_btnStart;
    engine::Ref<SelectCircle> m_SelectCircle;
    engine::Ref<ScoreAni> m_aniScore;
    engine::Ref<LotteryAni> m_aniLottery;
    engine::Ref<RollingBallAni> m_aniRollingBall;
    engine::Ref<WinAni> m_aniWin;
    engine::Ref<GameOverAni> m_aniGameOver;
    engine::Ref<ColorGame> m_ColorGame;
    std::vector<glm::vec2> m_rtfArrBtnColor;
    ColorViewEndCallBack m_CallBack;
};

}  // namespace Bonus02
