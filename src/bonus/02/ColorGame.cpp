/*
 * Runs the colour-ball game from its data packet: InitialGameData reads the stake and the final
 * money, and startTurn waits for a pick or the idle timer. onStartBtnClick settles hit or miss
 * from the current and final money and then chooses a drawn colour to fit, so the pick does not
 * affect the outcome. A hit multiplies the money and leads back to startTurn; a miss ends in
 * GameOver. m_bDrawing admits one draw at a time, from the button press to the next startTurn.
 */
#include "bonus/02/ColorGame.h"

#include "bonus/02/rules/ColorRules.h"
#include "bonus/common/BonusRandom.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "slot/show/CGameUnlockLevelEffect.h"

namespace Bonus02 {

namespace {
constexpr uint8_t kType = 2;
constexpr int kColors = static_cast<int>(EColor::COUNT);
}  // namespace

void ColorGame::describe(engine::Type<ColorGame>& type) {
    type.base<Bonus::BonusGameInstance>()
        .required("m_ColorView", &ColorGame::m_ColorView)
        .field("m_sprAryBall", &ColorGame::m_sprAryBall)
        .field("m_bTest", &ColorGame::m_bTest)
        .field("m_iBetMoney", &ColorGame::m_iBetMoney)
        .field("m_iFinalMoney", &ColorGame::m_iFinalMoney)
        .field("m_iFinalOdds", &ColorGame::m_iFinalOdds);
}

void ColorGame::Start() {
    if (!m_bTest) return;
    // Test mode packs the inspector fields into a packet and enters through InitialGameData, so it
    // follows the same path as a real game.
    const uint8_t data[] = {static_cast<uint8_t>(m_iFinalOdds)};
    InitialGameData(base::ByteArray(Bonus::BonusPacket::write(kType, m_iBetMoney, m_iFinalMoney, data)));
}

void ColorGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setWorldCamera(_camGameCamera);
}

void ColorGame::registerBalls() {
    // The drawn ball's pictures are found by name in this set; a set left by an earlier game is replaced.
    std::vector<std::shared_ptr<engine::gfx::Sprite>> balls;
    for (const auto& ball : m_sprAryBall) balls.push_back(ball.shared());
    slot::UISpriteMgr::Instance().DistoryAtlas(RollingBallAni::kBallSet);
    slot::UISpriteMgr::Instance().SetUpAtlas(RollingBallAni::kBallSet, balls);
}

void ColorGame::InitialGameData(const base::ByteArray& _btData) {
    registerBalls();
    m_ColorData = {};
    if (ColorView* view = m_ColorView.get()) view->initial(this);
    const Bonus::BonusPacket packet(_btData.bytes());
    m_ColorData.m_iBetMoney = packet.bet();
    m_ColorData.m_iFinalMoney = packet.serverWin();
    m_ColorData.m_iDoubleOdds = packet.dataByte(0);
    m_ColorData.m_iNowMoney = m_ColorData.m_iBetMoney;
    // Added once and reused, so a repeated InitialGameData does not stack up timers.
    if (!m_AutoTimer) m_AutoTimer = &object().addComponent<Bonus::IdleAutoPlay>();
    m_sBonusRecord.clear();
    if (ColorView* view = m_ColorView.get())
        view->updateScore(m_ColorData.m_iNowMoney, base::Callback<>::member(this, &ColorGame::startTurn));
    else
        startTurn();
}

void ColorGame::startTurn() {
    m_bDrawing = false;
    if (ColorView* view = m_ColorView.get()) view->reset();
    m_bHasBet = false;
    m_AutoTimer->start(base::Callback<>::member(this, &ColorGame::autoBet));
}

void ColorGame::autoBet() {
    ColorView* view = m_ColorView.get();
    if (!view || m_bDrawing) return;
    // A pick already made is kept. The upper bound is exclusive, so the random pick is 0 to 3.
    if (!m_bHasBet) view->onSelectColor(Bonus::bonusRandom(0, kColors));
    view->onStartBtnClick();
}

void ColorGame::onStartBtnClick() {
    if (m_bDrawing) return;
    m_bDrawing = true;
    // Stops the idle timer, which would otherwise run on during the draw; startTurn starts it
    // again.
    m_AutoTimer->cancel();
    const bool hit = ColorRules::isHit(m_ColorData.m_iNowMoney, m_ColorData.m_iFinalMoney);
    const int pick = static_cast<int>(m_ColorData.m_eSelectColor);
    int drawn = pick;
    if (!hit) {
        drawn = Bonus::bonusRandom(0, kColors - 1);  // one of the three other colours, evenly
        // Skips over the pick: for pick 1 the random values 0, 1 and 2 become 0, 2 and 3.
        if (drawn >= pick) ++drawn;
    }
    m_ColorData.m_eResultColor = static_cast<EColor>(drawn);
    m_sBonusRecord += std::to_string(pick) + ":" + std::to_string(drawn);
    // The comma follows hits only, since another turn comes after them: a hit on 1, then pick 2
    // with 3 drawn, gives 1:1,2:3.
    if (hit) m_sBonusRecord += ",";
    ColorView* view = m_ColorView.get();
    const auto afterWin = [this] {
        ColorView* v = m_ColorView.get();
        if (v) v->hideBall();
        m_ColorData.m_iNowMoney *= ColorRules::kHitTimes;
        if (v)
            v->updateScore(m_ColorData.m_iNowMoney, base::Callback<>::member(this, &ColorGame::startTurn));
        else
            startTurn();
    };
    // Captures the result and afterWin by value, because it runs after this method has returned
    // when the view plays the roll.
    const auto afterBall = [this, hit, afterWin] {
        ColorView* v = m_ColorView.get();
        if (hit) {
            if (v)
                v->showWin(base::Callback<>(lifetime(), afterWin));
            else
                afterWin();
            return;
        }
        const auto end = [this] { GameOver(m_ColorData.m_iNowMoney, m_sBonusRecord); };
        if (v)
            v->showGameOver(base::Callback<>(lifetime(), end));
        else
            end();
    };
    if (view)
        view->showRollingBallAni(m_ColorData.m_eResultColor, base::Callback<>(lifetime(), afterBall));
    else
        afterBall();
}

void ColorGame::OnDestroy() {
    // The set is shared through the sprite manager, so it is removed with the game; the next game
    // registers its own.
    slot::UISpriteMgr::Instance().DistoryAtlas(RollingBallAni::kBallSet);
}

}  // namespace Bonus02
