#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bonus/BonusGameInstance.h"
#include "bonus/common/BonusCamera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Canvas.h"

namespace Bonus07 {

class ShootGameController;

/// The shooting gallery (bonus type 7): three stages of boards whose values the server fixed in the order of the
/// shots; a repeated value wins value × bet, a second arrow moves on to the next stage. It hands the host the
/// server's win and the record of every shot.
class ShootingGame : public Bonus::BonusGameInstance {
public:
    static void describe(engine::Type<ShootingGame>& type);

    void SetCanvasCamera(engine::Camera* _camGameCamera) override;
    void InitialGameData(const base::ByteArray& _btData) override;

    /// The development packet `m_bTest` plays: bet 100, server win 8,000.
    static std::vector<uint8_t> testPacket();

    ShootGameController* controller() const;

protected:
    void Start() override;

private:
    void onGameOver(int32_t _iClientScore, const std::string& _strRecord);

    engine::Ref<ShootGameController> m_ShootGameController;
    Bonus::BonusCamera m_camGameCamera;
    engine::Ref<engine::Canvas> m_cvBonusGame;
    engine::Ref<engine::Canvas> m_cvAutoPLay;
    bool m_bTest = false;
    bool m_bStarted = false;
};

}  // namespace Bonus07
