/*
 * Registers the game's component types under the qualified names that scenes use, so each string
 * has to match what the scenes contain. The abstract IIconFX has no entry of its own; its three
 * variants are registered instead, and the one placed in a scene decides the effect.
 */
#include "games/005/Game005Types.h"

#include "engine/scene/Type.h"
#include "games/005/CGame05Main.h"
#include "games/005/CGame47IconFX.h"
#include "games/005/CSpriteIconFX.h"
#include "games/005/FlashFramesController.h"
#include "games/005/SlotMachine.h"
#include "games/005/SlotRoller.h"
#include "games/005/SpriteAnimation.h"
#include "games/005/SpriteCollection.h"

namespace GameService005 {

void registerGame005Types() {
    engine::registerType<SpriteCollection>("GameService005::SpriteCollection");
    engine::registerType<SlotRoller>("GameService005::SlotRoller");
    engine::registerType<SpriteAnimation>("GameService005::SpriteAnimation");
    engine::registerType<FlashImage>("GameService005::FlashImage");
    engine::registerType<FlashFramesController>("GameService005::FlashFramesController");
    engine::registerType<CSpriteIconFX>("GameService005::CSpriteIconFX");
    // Sits on the per-cell copies, where CGame47IconFX looks it up after cloning.
    engine::registerType<CGame47UnitIconFX>("GameService005::CGame47UnitIconFX");
    engine::registerType<CGame47IconFX>("GameService005::CGame47IconFX");
    engine::registerType<SlotMachine>("GameService005::SlotMachine");
    engine::registerType<CGame05Main>("GameService005::CGame05Main");
}

}  // namespace GameService005
