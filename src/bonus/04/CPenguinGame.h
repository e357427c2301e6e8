#pragma once
#include <optional>

#include "bonus/04/CPenguinView.h"
#include "bonus/04/rules/PenguinData.h"
#include "bonus/BonusGameInstance.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace BonusGame04 {

/// The penguin slide (bonus type 4): three lives, one slide each. Before each slide a meter swings and the player
/// stops it; the lane then lands on the odds the server fixed for that slide, which pays bet × odds or, for a 0,
/// raises the level to a richer table. After the third slide the total shows and the game ends with it.
class CPenguinGame : public Bonus::BonusGameInstance {
public:
    static void describe(engine::Type<CPenguinGame>& type);

    void InitialGameData(const base::ByteArray& _btData) override;
    void SetCanvasCamera(engine::Camera* _camGameCamera) override;

    // The steps, each the callback of the view step before it.
    void showPengineLife();
    void onShowLifeEnd();
    void onGameReady();
    void onShowReadyEnd();
    void onClickStop();
    void onPengineStop();
    void updateScore();
    void updateLife();
    void onRewardAniEnd();
    void onGameOverAniEnd();
    void skipBonusGame() { onGameOverAniEnd(); }

    const CPenguinData* data() const { return m_GameData ? &*m_GameData : nullptr; }
    int m_iNowOdds() const { return m_iNowOdds_; }

protected:
    void Start() override;

private:
    base::Callback<> step(void (CPenguinGame::*next)()) { return base::Callback<>::member(this, next); }
    void reportFaults(const base::ByteArray& packet) const;

    engine::Ref<CPenguinView> m_GameView;
    std::optional<CPenguinData> m_GameData;
    int m_iNowOdds_ = 0;
    bool m_bOver = false;

    // A development aid: with `m_Test` the game plays the packet below by itself as it starts.
    bool m_Test = false;
    int m_iBetMoney = 80;
    int m_iLastScore = 3600;
    int m_iLastOdds1 = 15;
    int m_iLastOdds2 = 0;
    int m_iLastOdds3 = 30;
};

}  // namespace BonusGame04
