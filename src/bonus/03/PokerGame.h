#pragma once
#include <array>
#include <string>
#include <vector>

#include "bonus/03/PokerGameData.h"
#include "bonus/03/PokerGameView.h"
#include "bonus/03/PokerTypes.h"
#include "bonus/BonusGameInstance.h"
#include "engine/scene/Ref.h"

namespace Bonus03 {

/// Bonus type 3, card high-low: four sevens are dealt, then the player calls each next card big (eight to king) or
/// small (ace to six). The server's final odds fix how many calls are right; each right one climbs the odds ladder
/// from x1 to x50, the first wrong one (or reaching x50) ends the game. Real cards are drawn from the two piles so
/// that every call shows right or wrong as fixed. Help panel, pause, sound set, a 6 s idle wait and an auto mode
/// that calls every second.
class PokerGame : public Bonus::BonusGameInstance {
public:
    static constexpr std::array<char, 14> m_cPointer = {' ', 'A', '2', '3', '4', '5', '6',
                                                        '7', '8', '9', 'T', 'J', 'Q', 'K'};
    static constexpr const char* kReportTrace = "Bonus003封包解析異常";

    static void describe(engine::Type<PokerGame>& type);

    void InitialGameData(const base::ByteArray& _btData) override;
    void SetCanvasCamera(engine::Camera* _camGameCamera) override;

    void onSelectBet(EBetType call);

    PokerGameData& data() { return m_GameData; }
    const std::string& record() const { return m_sBonusRecord; }
    int rightCallsLeft() const { return m_iTimes; }
    const std::vector<SPokerCard>& bigPile() const { return m_listBigDick; }
    const std::vector<SPokerCard>& smallPile() const { return m_listSmillDick; }
    /// Right calls for these final odds (0, with a report, when they are not on the ladder).
    static int getGameTimes(int finalOdds, const std::vector<uint8_t>& packet);

protected:
    void Start() override;

private:
    void CreatePokerDeck();
    void showStartAni();
    void showCardReward();
    void afterRightCall();
    void OnGameOverShowOver();
    void OnTatolWinEnd();

    engine::Ref<PokerGameView> m_GameView;
    PokerGameData m_GameData;
    int m_iTimes = 0;
    std::vector<SPokerCard> m_listBigDick;
    std::vector<SPokerCard> m_listSmillDick;
    int m_iCard = -1;
    std::string m_sBonusRecord;
    bool m_bPlaying = false;
    bool m_Test = false;
    int32_t m_iBetMoney = 100, m_iLastScore = 500;
    int m_iLastOdds = 5;
};

}  // namespace Bonus03
