/*
 * Plays the card game from the server's packet: the final odds become a number of right calls, and
 * the calls draw cards that fit it. A call goes from the view to onSelectBet, then through the
 * view's card animation to either the reward, which hands the buttons back, or the total win and
 * GameOver. InitialGameData sets up all the state for a game and must run before a call is taken.
 * Where the view is absent, the steps follow one another directly.
 */
#include "bonus/03/PokerGame.h"

#include "bonus/03/rules/CardRules.h"
#include "bonus/BonusMgr.h"
#include "bonus/common/BonusRandom.h"
#include "bonus/common/rules/BonusPacket.h"
#include "core/util/CArrays.h"
#include "engine/scene/Type.h"
#include "slot/game/GameReports.h"

namespace Bonus03 {

namespace {
constexpr uint8_t kType = 3;
}  // namespace

void PokerGame::describe(engine::Type<PokerGame>& type) {
    type.base<Bonus::BonusGameInstance>()
        .required("m_GameView", &PokerGame::m_GameView)
        .field("m_Test", &PokerGame::m_Test)
        .field("m_iBetMoney", &PokerGame::m_iBetMoney)
        .field("m_iLastScore", &PokerGame::m_iLastScore)
        .field("m_iLastOdds", &PokerGame::m_iLastOdds);
}

void PokerGame::Start() {
    if (!m_Test) return;
    // The single data byte carries the final odds, which InitialGameData reads back with
    // dataByte(0).
    const uint8_t data[] = {static_cast<uint8_t>(m_iLastOdds)};
    InitialGameData(base::ByteArray(Bonus::BonusPacket::write(kType, m_iBetMoney, m_iLastScore, data)));
}

void PokerGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    if (PokerGameView* view = m_GameView.get()) view->setCanvasCamera(_camGameCamera);
}

// The index on the ladder is the number of right calls: odds of 8 give 3, odds of 1 give 0. Odds
// off the ladder also give 0, after the report, so the first call is then wrong.
int PokerGame::getGameTimes(int finalOdds, const std::vector<uint8_t>& packet) {
    if (const auto right = CardRules::rightCalls(finalOdds)) return *right;
    std::vector<int32_t> ladder(CardRules::iArrOddsRule.begin(), CardRules::iArrOddsRule.end());
    Bonus::BonusMgr::Instance().report("[Server] FinalOdds:" + std::to_string(finalOdds) + "[Client] OddsAry:" +
                                           core::CArrays::ToString(std::span<const int32_t>(ladder)) +
                                           "[Game] Packet:" + slot::packetText(packet),
                                       kReportTrace);
    return 0;
}

void PokerGame::InitialGameData(const base::ByteArray& _btData) {
    const Bonus::BonusPacket packet(_btData.bytes());
    m_GameData = {};
    m_GameData.m_iBet = packet.bet();
    m_GameData.m_iFinalScore = packet.serverWin();
    m_GameData.m_iFinalOdds = packet.dataByte(0);
    m_GameData.m_btAryGamePacket = packet.bytes();
    // The score starts at the bet, which is the ladder's x1, so a wrong first call still ends the
    // game with the bet as its score.
    m_GameData.m_iPlayerScore = m_GameData.m_iBet;
    m_iTimes = getGameTimes(m_GameData.m_iFinalOdds, packet.bytes());
    m_sBonusRecord.clear();
    m_iCard = -1;
    m_bPlaying = true;
    CreatePokerDeck();
    if (PokerGameView* view = m_GameView.get())
        view->Init(m_GameData.m_iBet, this, base::Callback<>::member(this, &PokerGame::showStartAni));
}

// Sevens go in neither pile, as they are dealt at the start. Four suits of six points make 24
// cards a pile, while the ladder allows at most eight right calls.
void PokerGame::CreatePokerDeck() {
    m_listBigDick.clear();
    m_listSmillDick.clear();
    for (int suit = 0; suit < static_cast<int>(ECardSuit::COUNT); ++suit) {
        for (int point = 1; point <= 6; ++point) m_listSmillDick.push_back({static_cast<ECardSuit>(suit), point});
        for (int point = 8; point <= 13; ++point) m_listBigDick.push_back({static_cast<ECardSuit>(suit), point});
    }
}

void PokerGame::showStartAni() {
    if (PokerGameView* view = m_GameView.get()) view->Show7();
}

// The outcome is settled by m_iTimes before a card is drawn; the call decides which pile makes it
// look so. A wrong small call, for instance, compares false with false and draws from the big
// pile.
void PokerGame::onSelectBet(EBetType call) {
    if (!m_bPlaying) return;
    const bool right = m_iTimes > 0;
    // A right call draws from the pile called, a wrong one from the other.
    const bool fromBig = (call == EBetType::BIG) == right;
    std::vector<SPokerCard>& pile = fromBig ? m_listBigDick : m_listSmillDick;
    if (pile.empty()) {
        m_bPlaying = false;
        OnGameOverShowOver();
        return;
    }
    // Used directly as an index, so the upper bound has to be exclusive.
    m_iCard = Bonus::bonusRandom(0, static_cast<int>(pile.size()));
    const SPokerCard card = pile[size_t(m_iCard)];
    pile.erase(pile.begin() + m_iCard);
    // An entry is call, colon, suit number and point letter, with a comma after a right call. A
    // right big call drawing the king of spades, then a wrong small call drawing the nine of
    // diamonds, gives "1:0K,0:29".
    m_sBonusRecord += std::to_string(static_cast<int>(call)) + ":" + std::to_string(static_cast<int>(card.m_eSuit)) +
                      m_cPointer[size_t(card.m_iPoint)];
    if (right) m_sBonusRecord += ",";
    PokerGameView* view = m_GameView.get();
    const auto next = [this, right] {
        if (right)
            showCardReward();
        else
            OnGameOverShowOver();
    };
    if (view)
        view->ShowCardAni(card, right, base::Callback<>(lifetime(), next));
    else
        next();
}

// With a bet of 100 and final odds of 5, m_iTimes starts at 2: the first right call brings 200,
// the second 500, and the third call finds 0 left and is wrong.
void PokerGame::showCardReward() {
    --m_iTimes;
    m_GameData.AddOddsAndScore();
    if (PokerGameView* view = m_GameView.get())
        view->showRightCall(m_GameData.m_iPlayerScore, base::Callback<>::member(this, &PokerGame::afterRightCall));
    else
        afterRightCall();
}

void PokerGame::afterRightCall() {
    PokerGameView* view = m_GameView.get();
    if (!m_GameData.checkOddsMax()) {
        if (view) view->setSelectButtonEnable(true);
        return;
    }
    // The top of the ladder: the total win a second later, without a wrong call.
    m_bPlaying = false;
    const auto total = [this] { OnGameOverShowOver(); };
    if (!view) return total();
    // The Ref is passed as a parameter because a coroutine keeps its parameters in its own frame;
    // a capture would die with the temporary lambda at the first wait. It is tested after the
    // wait, as the game may be gone by then.
    view->startTask([](engine::Ref<PokerGame> self) -> engine::Task {
        co_await engine::seconds(PokerGameView::kTopWait);
        if (self) self->OnGameOverShowOver();
    }(engine::Ref<PokerGame>(this)));
}

void PokerGame::OnGameOverShowOver() {
    m_bPlaying = false;
    PokerGameView* view = m_GameView.get();
    if (!view) return OnTatolWinEnd();
    view->hideAutoPanel();
    view->ShowTotalWon(m_GameData.m_iPlayerScore, base::Callback<>::member(this, &PokerGame::OnTatolWinEnd));
}

// The camera is given back before GameOver reports the score and the record.
void PokerGame::OnTatolWinEnd() {
    if (PokerGameView* view = m_GameView.get()) view->undoCameraSetting();
    GameOver(m_GameData.m_iPlayerScore, m_sBonusRecord);
}

}  // namespace Bonus03
