/*
 * Plays a dice game whose course is set by the final odds in the host's packet. InitialGameData
 * unpacks it into the shared DiceGameData, then each turn goes from ShowGame through OnStartGame
 * to OnDiceStop, which either pays and starts the next turn or ends in finishGame. Turns alternate
 * between an odd-or-even bet (even m_iGameCount) and a bet on one face. m_iOdds holds the odds
 * still to be paid out and decides whether a turn is won.
 */
#include "bonus/01/DiceGame.h"

#include "bonus/01/rules/DiceRules.h"
#include "bonus/common/BonusRandom.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"

namespace Bonus01 {

namespace {
constexpr glm::vec4 kTableLight{0.4f, 0.45f, 0.5f, 1};
constexpr uint8_t kType = 1;
}  // namespace

void DiceGame::describe(engine::Type<DiceGame>& type) {
    type.base<Bonus::BonusGameInstance>()
        .required("m_GameView", &DiceGame::m_GameView)
        .field("Test", &DiceGame::Test)
        .field("iBetMoney", &DiceGame::iBetMoney)
        .field("iFinalScore", &DiceGame::iFinalScore)
        .field("iLastOdds", &DiceGame::iLastOdds);
}

void DiceGame::Start() {
    if (!Test) return;
    // A development aid: the game plays a packet of its own instead of the host's.
    const uint8_t data[] = {static_cast<uint8_t>(iLastOdds)};
    InitialGameData(base::ByteArray(Bonus::BonusPacket::write(kType, iBetMoney, iFinalScore, data)));
}

void DiceGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setWorldCamera(_camGameCamera);
}

void DiceGame::InitialGameData(const base::ByteArray& _btData) {
    // The table light lasts as long as the game; finishGame and OnDestroy both call restore.
    m_eAmbiModeOrg.setFlatAmbient(kTableLight);
    GameView* view = m_GameView.get();
    if (view) view->Init(this);
    // Created once and reused if another packet arrives; it must exist before ShowGame starts it.
    if (!m_AutoPlayTimer) m_AutoPlayTimer = &object().addComponent<Bonus::IdleAutoPlay>();
    DiceGameData& data = DiceGameData::Instance();
    const Bonus::BonusPacket packet(_btData.bytes());
    data.m_iBet = packet.bet();
    data.m_iFinalScore = packet.serverWin();
    data.m_iFinalOdds = packet.dataByte(0);
    // The score starts at the bet, and won turns add to it.
    data.m_iPlayerScore = data.m_iBet;
    data.DataUpdate();
    m_iOdds = data.m_iFinalOdds;
    m_iGameCount = 0;
    m_sBonusRecore.clear();
    ShowGame();
}

void DiceGame::ShowGame() {
    m_bHasBet = false;
    m_bRolling = false;
    if (GameView* view = m_GameView.get()) {
        view->showTurn(m_iGameCount % 2 == 0);
        view->ReBet();
    }
    // Started anew each turn; if the player stays idle, autoPlayTurn takes the turn.
    m_AutoPlayTimer->start(base::Callback<>::member(this, &DiceGame::autoPlayTurn));
}

void DiceGame::autoPlayTurn() {
    GameView* view = m_GameView.get();
    if (!view || m_bRolling) return;
    DiceGameData& data = DiceGameData::Instance();
    if (m_iGameCount % 2 == 0) {
        // A bet the player has already placed is kept; only a missing one is drawn.
        if (data.m_X2Bet == BET_X2::NOBET) {
            if (Bonus::bonusRandom(0, 2) == 0)
                view->OnSelectOdd();
            else
                view->OnSelectEven();
        }
    } else if (data.m_X6Bet == BET_X6::NOBET) {
        view->OnAutoSelectDice(Bonus::bonusRandom(1, 7));
    }
    view->OnStartGame();
}

void DiceGame::OnStartGame() {
    if (m_bRolling) return;
    DiceGameData& data = DiceGameData::Instance();
    const bool oddEven = m_iGameCount % 2 == 0;
    // Leaves before m_bRolling is set, otherwise a start without a bet would block the turn for
    // good.
    if (oddEven ? data.m_X2Bet == BET_X2::NOBET : data.m_X6Bet == BET_X6::NOBET) return;
    m_bRolling = true;
    m_AutoPlayTimer->cancel();
    GameView* view = m_GameView.get();
    // The result is settled first and the face is then chosen to match it.
    const bool won = DiceRules::turnWon(m_iOdds);
    int choice = 0;
    int face = 1;
    if (oddEven) {
        choice = static_cast<int>(data.m_X2Bet);
        if (view) view->ShowPlayerSelectX2(data.m_X2Bet);
        face = DiceRules::oddEvenFace(choice, won, Bonus::bonusRandom(0, 3));
    } else {
        choice = static_cast<int>(data.m_X6Bet);
        if (view) view->ShowPlayerSelectX6(data.m_X6Bet);
        face = choice;
        if (!won) {
            face = Bonus::bonusRandom(1, 6);  // one of the five other faces, evenly
            // With a choice of 4, draws 1 to 3 stay and 4 and 5 become 5 and 6.
            if (face >= choice) ++face;
        }
    }
    // A won pick of 4 adds "4:4," and a lost one "4:2", so the comma separates turns and a
    // finished record has none at its end.
    m_sBonusRecore += std::to_string(choice) + ":" + std::to_string(face);
    if (won) m_sBonusRecore += ",";
    if (view)
        view->ShowDice(face - 1, won, base::Callback<>::member(this, &DiceGame::OnDiceStop));
    else
        OnDiceStop();
}

void DiceGame::OnDiceStop() {
    GameView* view = m_GameView.get();
    // m_iOdds has not been reduced yet, so this sees the same value that decided the roll.
    if (m_iOdds < 2) {
        // The lost turn: the game-over display stays until the host takes the game away.
        if (view)
            view->showGameOver(base::Callback<>::member(this, &DiceGame::finishGame));
        else
            finishGame();
        return;
    }
    const auto next = [this] {
        DiceGameData& data = DiceGameData::Instance();
        // Must come before m_iGameCount is raised, as the odds belong to the turn just won. With
        // turn odds of 2 and a bet of 100, a score of 100 becomes 300 and m_iOdds drops by 2.
        const int odds = DiceRules::turnOdds(m_iGameCount);
        m_iOdds -= odds;
        data.m_iPlayerScore += odds * data.m_iBet;
        data.DataUpdate();
        ++m_iGameCount;
        ShowGame();
    };
    if (view)
        view->showWin(base::Callback<>(lifetime(), next));
    else
        next();
}

void DiceGame::finishGame() {
    m_eAmbiModeOrg.restore();
    if (GameView* view = m_GameView.get())
        if (DiceAni* dice = view->dice()) dice->resetDiceMat();
    // Reports the score added up turn by turn, along with the record of choices and faces.
    GameOver(DiceGameData::Instance().m_iPlayerScore, m_sBonusRecore);
}

void DiceGame::OnDestroy() {
    // Covers a game destroyed before finishGame ran. The shared data is released along with the
    // game.
    m_eAmbiModeOrg.restore();
    DiceGameData::Destroy();
}

}  // namespace Bonus01
