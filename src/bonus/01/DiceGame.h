#pragma once
#include <cstdint>
#include <string>

#include "bonus/01/DiceGameData.h"
#include "bonus/01/GameView.h"
#include "bonus/BonusGameInstance.h"
#include "bonus/common/BonusCamera.h"
#include "bonus/common/IdleAutoPlay.h"
#include "engine/scene/Ref.h"

namespace Bonus01 {

/// Bonus type 1, the dice game: turns of odd-or-even (× 2) and a face (× 6) in turn, each won while more than one of
/// the server's final odds is left; the first lost turn ends the game. The player's choices decide only the faces
/// shown. Without a choice for 6 s the game chooses and rolls by itself.
class DiceGame : public Bonus::BonusGameInstance {
public:
    static void describe(engine::Type<DiceGame>& type);

    void InitialGameData(const base::ByteArray& _btData) override;
    void SetCanvasCamera(engine::Camera* _camGameCamera) override;

    /// START: roll the turn's choice.
    void OnStartGame();
    void OnDiceStop();

    const std::string& record() const { return m_sBonusRecore; }
    int odds() const { return m_iOdds; }
    int gameCount() const { return m_iGameCount; }
    bool hasBet() const { return m_bHasBet; }
    void setHasBet(bool has) { m_bHasBet = has; }
    Bonus::IdleAutoPlay* autoPlay() const { return m_AutoPlayTimer.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowGame();
    void autoPlayTurn();
    void finishGame();

    engine::Ref<GameView> m_GameView;
    engine::Ref<Bonus::IdleAutoPlay> m_AutoPlayTimer;
    int m_iOdds = 0;
    int m_iGameCount = 0;
    bool m_bHasBet = false;
    bool m_bRolling = false;
    std::string m_sBonusRecore;
    Bonus::BonusCamera m_eAmbiModeOrg;  // The ambient light (and camera) before the game.
    bool Test = false;
    int32_t iBetMoney = 100, iFinalScore = 900;
    int iLastOdds = 8;
};

}  // namespace Bonus01
