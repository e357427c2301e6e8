#include "bonus/BonusGameInstance.h"

#include "engine/scene/Type.h"

namespace Bonus {

void BonusGameInstance::describe(engine::Type<BonusGameInstance>&) {}

void BonusGameInstance::GameOver(int32_t _iClientScore, const std::string& _sBonusRecord) {
    // Taken out first: the call destroys this object, and a second GameOver must find nothing to call.
    BonusEndCallBack callback = std::move(m_BonusGameOver);
    m_BonusGameOver = {};
    callback(_iClientScore, _sBonusRecord);
}

}  // namespace Bonus
