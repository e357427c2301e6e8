#pragma once
#include <string>
#include <vector>

#include "bonus/02/ColorData.h"
#include "bonus/02/ColorView.h"
#include "bonus/BonusGameInstance.h"
#include "bonus/common/IdleAutoPlay.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Ref.h"

namespace Bonus02 {

/// Bonus type 2, the colour ball: pick one of four colours and draw; a ball of the picked colour quadruples the money
/// at stake while it is below the server's final money, any other colour ends the game. The picks decide only the
/// colours shown. Without a pick for 6 s the game picks and draws by itself. It registers its four ball pictures as
/// the sprite set "Bonus02_Ball" when it starts.
class ColorGame : public Bonus::BonusGameInstance {
public:
    static void describe(engine::Type<ColorGame>& type);

    void InitialGameData(const base::ByteArray& _btData) override;
    void SetCanvasCamera(engine::Camera* _camGameCamera) override;

    void onStartBtnClick();
    void autoBet();

    ColorData& data() { return m_ColorData; }
    bool hasBet() const { return m_bHasBet; }
    void setHasBet(bool has) { m_bHasBet = has; }
    bool drawing() const { return m_bDrawing; }
    const std::string& record() const { return m_sBonusRecord; }
    Bonus::IdleAutoPlay* autoPlay() const { return m_AutoTimer.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void startTurn();
    void registerBalls();

    engine::Ref<ColorView> m_ColorView;
    ColorData m_ColorData;
    engine::Ref<Bonus::IdleAutoPlay> m_AutoTimer;
    bool m_bHasBet = false;
    bool m_bDrawing = false;
    std::string m_sBonusRecord;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryBall;  // red, blue, green, yellow
    bool m_bTest = false;
    int32_t m_iBetMoney = 200, m_iFinalMoney = 3200;
    int m_iFinalOdds = 16;
};

}  // namespace Bonus02
