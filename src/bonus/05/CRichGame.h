#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "bonus/05/rules/CRichData.h"
#include "bonus/05/rules/CRichMapData.h"
#include "bonus/BonusGameInstance.h"
#include "bonus/common/BonusCamera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace BonusGame05 {

class CRichView;

/// The board walk: plays the server's list of wheel results out on one of the six boards. The score on screen is
/// made of board values alone; what the game hands back is the server's win. A turn the screen cannot show (a board
/// that does not exist, a result the wheel has no segment for or above six, a walk off the board) ends the walk
/// there, and the win display shows the server's win.
class CRichGame : public Bonus::BonusGameInstance {
public:
    static void describe(engine::Type<CRichGame>& type);

    void InitialGameData(const base::ByteArray& _btData) override;
    void SetCanvasCamera(engine::Camera* _camGameCamera) override;

    /// Restarts the test walk (a debugging aid).
    void ResetGame();

    const CRichData& data() const { return m_GameData; }

protected:
    void Start() override;

private:
    void onStartClick();
    void walkPlayer();
    void calculateScore();
    void washPoint();
    void zoomOutView();
    void showNextOdds();
    void waitForSpin();
    void showTotalWin();
    void endGame();
    static base::ByteArray testPacket();

    engine::Ref<CRichView> m_GameView;
    CRichData m_GameData;
    CRichMapData m_RichMapData;
    Bonus::BonusCamera m_camera;  // The game changes neither; it hands them back as it took them.
    bool m_bIsMultiply = false;
    bool m_bWaitingSpin = false;  // Between the wheel opening and the spin it starts: one spin a turn.
    bool m_bStarted = false;
    bool m_bTest = false;
    static constexpr int m_iBetMoney = 1000;
    static constexpr int m_iFinalMoney = 1500;
    static constexpr int m_iMapIndex = 0;
    static constexpr int m_iAryStep[] = {6, 5, 3, 1};
};

}  // namespace BonusGame05
