/*
 * Ties each reel component class to the name string it is registered under.
 */
#include "slot/reels/ReelTypes.h"

#include "engine/scene/Type.h"
#include "slot/reels/CBarManager.h"
#include "slot/reels/CBarUnit.h"
#include "slot/reels/CSlotUnit.h"
#include "slot/reels/SlotBar.h"
#include "slot/reels/SlotBarUnit.h"
#include "slot/reels/SpriteAnim.h"
#include "slot/reels/SpritePool.h"

namespace slot {

// The near-identical cell names belong to two reel families that do not mix: CBarUnit holds
// CSlotUnit cells, SlotBar holds SlotUnit cells.
void registerReelTypes() {
    engine::registerType<CSlotUnit>("slot::CSlotUnit");
    engine::registerType<CBarUnit>("slot::CBarUnit");
    engine::registerType<CBarManager>("slot::CBarManager");
    engine::registerType<SlotBarUnit>("slot::SlotBarUnit");
    engine::registerType<SpriteAnim>("slot::SpriteAnim");
    engine::registerType<ResultAnimation>("slot::ResultAnimation");
    engine::registerType<SpritePool>("slot::SpritePool");
    engine::registerType<SlotUnit>("slot::SlotUnit");
    engine::registerType<SlotBar>("slot::SlotBar");
}

}  // namespace slot
