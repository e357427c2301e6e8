#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "base/Callback.h"
#include "bonus/05/CPlaneMoveData.h"
#include "bonus/05/rules/CRichMapData.h"
#include "bonus/IBonusTimer.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Bonus {
class BonusHelp;
class BonusSoundMgr;
class EndWait;
class IdleAutoPlay;
}  // namespace Bonus

namespace BonusGame05 {

class CGridMgr;
class CMapView;
class CPlaneMove;
class CStarAni;
class CWheel;
class CYouWinAni;
class Score;

/// The board walk's screen. Each show step the game asks for ends with exactly one call of its callback; one step
/// runs at a time. The view also runs auto play: a turn waits 6 s for the spin button, and once a wait has run out
/// every later turn spins itself after 0.5 s.
class CRichView : public engine::Component, public Bonus::IBonusTimer {
public:
    static void describe(engine::Type<CRichView>& type);

    static constexpr int AUTO_CANV_INDEX = 1;
    static constexpr float kEndWaitSeconds = 5.0f;

    void setCanvas(engine::Camera* camera);
    void InitView(base::Callback<> spinRequest);
    void setMapGrid(std::vector<SGridData> cells);

    void showStartAni(base::Callback<> callback);
    void showOddsNum(base::Callback<> callback);
    void startAutoCount();
    void showWheelAni(int result, base::Callback<> callback);
    void showWalkAni(int target, base::Callback<> callback);
    void showStarAddWinAni(int value, int bet, int score, base::Callback<> callback);
    void showStarMultWinAni(int value, base::Callback<> callback);
    void showWashPointAni(int score, base::Callback<> callback);
    void showXWashPointAni(int score, base::Callback<> callback);
    void showAllMap(base::Callback<> callback);
    void showTotalWinAni(int win, base::Callback<> callback);

    /// The wheel's spin button and auto play.
    void onStartClick();
    /// The skip area over the win display.
    void skipGameEndDelay();
    void turnOffAutoMode();

    void onHelpClose() override;
    void onHelpOpen() override;

    /// Segments of the wheel on screen (0 is the end of the walk).
    int wheelSegments() const;
    bool autoMode() const { return m_bAutoMode; }

protected:
    void OnDestroy() override;

private:
    void showFlagAni();
    void turnOnAutoMode();
    void closeWheel();
    void hopStep();
    void showCellReward();
    void endStep();
    void setAutoMark(bool on);

    std::vector<engine::Ref<engine::Canvas>> m_canvasAryGameView;
    engine::Ref<CMapView> m_mapView;
    engine::Ref<CPlaneMove> m_planeMover;
    engine::Ref<CGridMgr> m_gridMgr;
    engine::Ref<CStarAni> m_starAni;
    engine::Ref<Score> m_scoreView;
    engine::Ref<CWheel> m_wheel;
    engine::Ref<CYouWinAni> m_youWinAni;
    engine::Ref<Bonus::BonusSoundMgr> m_SoundMgr;
    engine::Ref<Bonus::BonusHelp> m_bonusHelp05;
    engine::Ref<engine::Button> m_btnHelp;
    float m_fShowMapTime = 0.5f;
    engine::Ref<engine::Object> m_eventTriggerSkipWin;

    std::unique_ptr<CPlaneMoveData> m_planeMoveData;
    base::Callback<> m_uaAniCallBack;
    base::Callback<> m_uaSpinCallBack;
    std::vector<glm::vec2> m_v2MovePath;
    int m_iStep = 0;
    bool m_bAutoMode = false;
    engine::Ref<Bonus::IdleAutoPlay> m_autoPlayTimer;
    engine::Tween m_twShowMapDelay;
    engine::Ref<Bonus::EndWait> m_twGameEndDelayTimer;
    bool m_bReCountTimer = false;
};

}  // namespace BonusGame05
