// A mini-game draws over the machine it comes from, the machine's toolbar included: every canvas of it that sorts on
// its own, and every renderer, lies on the bonus games' part of the sorting scale.
#include <gtest/gtest.h>

#include "PackedBonus.h"
#include "engine/gfx/BaseRenderer.h"
#include "engine/ui/Canvas.h"
#include "ui/SortingOrders.h"

using bonustest::PackedBonus;

TEST(BonusLayers, EveryMiniGameSortsOverTheMachinesToolbar) {
    for (const char* bundle :
         {"prebonus01", "prebonus02", "prebonus03", "prebonus04", "prebonus05", "prebonus06", "prebonus07"}) {
        SCOPED_TRACE(bundle);
        PackedBonus game(bundle);
        ASSERT_TRUE(game.ready()) << "content not packed (./check packs it)";
        for (const engine::Canvas* canvas : game.root().getComponentsInChildren<engine::Canvas>(true))
            if (canvas->isRootCanvas() || canvas->overrideSorting())
                EXPECT_GE(canvas->sortingOrder(), ui::sorting::kBonusGames) << canvas->object().path();
        for (const engine::BaseRenderer* renderer : game.root().getComponentsInChildren<engine::BaseRenderer>(true))
            EXPECT_GE(renderer->sortingOrder(), ui::sorting::kBonusGames) << renderer->object().path();
    }
}
