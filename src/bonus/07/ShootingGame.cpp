/*
 * Connects the gallery to the common bonus game frame: it takes the packet in, starts the
 * controller and reports the score and record through GameOver. The camera taken over in
 * SetCanvasCamera is given back before that report.
 */
#include "bonus/07/ShootingGame.h"

#include "bonus/07/ShootGameController.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus07 {

namespace {
constexpr uint8_t kType = 7;
}

void ShootingGame::describe(engine::Type<ShootingGame>& type) {
    // The controller is declared required because InitialGameData uses it without a null check.
    type.base<Bonus::BonusGameInstance>()
        .required("m_ShootGameController", &ShootingGame::m_ShootGameController)
        .field("m_cvBonusGame", &ShootingGame::m_cvBonusGame)
        .field("m_cvAutoPLay", &ShootingGame::m_cvAutoPLay)
        .field("m_bTest", &ShootingGame::m_bTest);
}

ShootGameController* ShootingGame::controller() const {
    return m_ShootGameController.get();
}

void ShootingGame::SetCanvasCamera(engine::Camera* _camGameCamera) {
    m_camGameCamera.take(_camGameCamera, true);
    for (engine::Canvas* canvas : {m_cvBonusGame.get(), m_cvAutoPLay.get()})
        if (canvas && _camGameCamera) canvas->setWorldCamera(_camGameCamera);
}

void ShootingGame::InitialGameData(const base::ByteArray& _btData) {
    // Set before anything else so that a later Start does not replace real data with the test
    // packet.
    m_bStarted = true;
    m_ShootGameController->Init(ShootGameController::OnCompleteEvent(
        lifetime(), [this](int32_t score, const std::string& record) { onGameOver(score, record); }));
    // Must follow Init, which creates the object the data is parsed into.
    m_ShootGameController->SendData(_btData);
}

void ShootingGame::Start() {
    // Plays the built-in packet only when m_bTest is set and no data has arrived before Start.
    if (m_bTest && !m_bStarted) InitialGameData(base::ByteArray(testPacket()));
}

void ShootingGame::onGameOver(int32_t _iClientScore, const std::string& _strRecord) {
    m_camGameCamera.restore();
    GameOver(_iClientScore, _strRecord);
}

std::vector<uint8_t> ShootingGame::testPacket() {
    const std::vector<uint8_t> values = {15,  30,  10,  0,   0,   30,  40,  0,   10,  15,  60,  80,
                                         65,  0,   70,  55,  0,   0,   75,  0,   55,  75,  110, 120,
                                         140, 160, 200, 110, 110, 150, 140, 160, 180, 200, 200, 120};
    return Bonus::BonusPacket::write(kType, 100, 8000, values);
}

}  // namespace Bonus07
