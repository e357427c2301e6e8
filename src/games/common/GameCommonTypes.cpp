#include "games/common/GameCommonTypes.h"

#include "engine/scene/Type.h"
#include "games/common/LineLayer.h"

namespace GameCommon {

void registerGameCommonTypes() {
    engine::registerType<GameCommon::LineLayer>("GameCommon::LineLayer");
}

}  // namespace GameCommon
