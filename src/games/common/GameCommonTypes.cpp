/*
 * Binds each shared component class to the name string it is registered under; both lie in the
 * GameCommon namespace.
 */
#include "games/common/GameCommonTypes.h"

#include "engine/scene/Type.h"
#include "games/common/LineLayer.h"
#include "games/common/SequenceSpriteAni.h"

namespace GameCommon {

void registerGameCommonTypes() {
    engine::registerType<GameCommon::LineLayer>("GameCommon::LineLayer");
    engine::registerType<GameCommon::SequenceSpriteAni>("GameCommon::SequenceSpriteAni");
}

}  // namespace GameCommon
