#include "slot/reels/ReelTypes.h"

#include "engine/scene/Type.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/CSlotUnit.h"

namespace slot {

void registerReelTypes() {
    engine::registerType<CSlotUnit>("slot::CSlotUnit");
    engine::registerType<CBarUnit>("slot::CBarUnit");
    engine::registerType<CBarManager>("slot::CBarManager");
}

}  // namespace slot
