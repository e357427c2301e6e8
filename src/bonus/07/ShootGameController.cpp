/*
 * Passes the bonus packet's data to the view and the view's finished shot record back to the game.
 * Init has to come before SendData, because it creates the data object that SendData parses into
 * and prepares the view that receives the result.
 */
#include "bonus/07/ShootGameController.h"

#include <span>

#include "bonus/07/ShootGameView.h"
#include "bonus/common/rules/BonusPacket.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace Bonus07 {

void ShootGameController::describe(engine::Type<ShootGameController>& type) {
    type.field("m_ShootGameView", &ShootGameController::m_ShootGameView);
}

ShootGameView* ShootGameController::view() const {
    return m_ShootGameView.get();
}

void ShootGameController::Init(OnCompleteEvent _Complete) {
    m_Complete = std::move(_Complete);
    m_ShootGameData = std::make_unique<ShootGameData>();
    if (m_ShootGameView)
        m_ShootGameView->Init(
            base::Callback<std::string>(lifetime(), [this](const std::string& course) { onViewComplete(course); }));
}

void ShootGameController::SendData(const base::ByteArray& _btData) {
    const Bonus::BonusPacket packet(_btData.bytes());
    // A packet that ends at or before kDataAt yields an empty span, since subspan with an offset
    // past the end is undefined.
    const std::span<const uint8_t> own =
        packet.size() > Bonus::BonusPacket::kDataAt
            ? std::span<const uint8_t>(packet.bytes()).subspan(Bonus::BonusPacket::kDataAt)
            : std::span<const uint8_t>();
    m_ShootGameData->ParseData(packet.bet(), packet.serverWin(), own, [this] { SetResultt(); });
}

void ShootGameController::SetResultt() {
    if (m_ShootGameView) m_ShootGameView->SetRoundResult(m_ShootGameData->resultData(), m_ShootGameData->iFinalScore());
}

void ShootGameController::onViewComplete(const std::string& course) {
    // The local copy keeps the callback alive even if the call replaces m_Complete.
    OnCompleteEvent complete = m_Complete;
    complete(m_ShootGameData ? m_ShootGameData->iFinalScore() : 0, course);
}

}  // namespace Bonus07
