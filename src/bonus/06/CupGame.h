#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bonus/06/rules/CupGameData.h"
#include "bonus/BonusGameInstance.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace Bonus06 {

class CupGameView;

/// The cup game (bonus type 6): a bear shuffles four cups over up to three rounds; the picked cup always reveals the
/// server's multiplier of the round and the others show the round's other values. The game adds the rewards up and
/// hands the sum to the host as its score.
class CupGame : public Bonus::BonusGameInstance {
public:
    static void describe(engine::Type<CupGame>& type);

    void SetCanvasCamera(engine::Camera* _camGameCamera) override;
    void InitialGameData(const base::ByteArray& _btData) override;

    const CupGameData& data() const { return m_CupGameData; }
    const std::string& bonusRecord() const { return m_sBonusRecord; }
    CupGameView* view() const;

private:
    void showGameStart();
    void showUpdateOdds();
    void onCupSelect(int cup);
    void showSelectResult();
    void showRoundReward();
    void showNewRound();
    void showOtherCup();
    void checkNextRound();
    void showResult();
    void endGame();

    engine::Ref<CupGameView> m_CupGameView;
    CupGameData m_CupGameData;
    std::string m_sBonusRecord;
    bool m_bTotalWin = false;
    bool m_bEnded = false;
};

}  // namespace Bonus06
