#include <gtest/gtest.h>

#include <memory>

#include "../common/MapFixture.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/SpriteRenderer.h"
#include "lobbymap/buildings/BuildingManager.h"

namespace maptest {
namespace {

std::shared_ptr<engine::gfx::Sprite> picture(glm::vec2 pixels, glm::vec2 pivot = glm::vec2(0.5f)) {
    auto sprite = engine::gfx::Sprite::whole(engine::gfx::Texture::create(
        engine::gfx::Image({static_cast<int>(pixels.x), static_cast<int>(pixels.y)}, engine::gfx::Color32(255))));
    sprite->pivot = pivot;
    return sprite;
}

/// The building object as the map content makes it: the manager and two logos of two sprite renderers each, over
/// six pages; page 3 has no building, page 1 a second layer.
class Buildings : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        engine::Object& root = world.createObject("Building");
        for (int i = 0; i < 2; ++i) {
            engine::Object& logo = world.createObject("Logo" + std::to_string(i), &root);
            engine::Object& body = world.createObject("Body", &logo);
            engine::Object& layer = world.createObject("Layer", &logo);
            renderers[i][0] = &body.addComponent<engine::SpriteRenderer>();
            renderers[i][1] = &layer.addComponent<engine::SpriteRenderer>();
            logos[i] = &logo.addComponent<BuildingLogo>();
        }
        manager = &root.addComponent<BuildingManager>();
        manager->BuildingSprite.assign(6, {});
        for (int page = 0; page < 6; ++page) {
            if (page == 3) continue;
            manager->BuildingSprite[page].m_sprite.emplace_back(engine::AssetName{}, picture({144, 288}));
        }
        manager->BuildingSprite[1].m_sprite.emplace_back(engine::AssetName{}, picture({36, 36}));
        manager->BuildingSprite[1].m_v2Offset = {{0.5f, 2.0f}};
        manager->m_fCenterPostion = {-6, 2, -6, 2, -6, 2};
        manager->ComputeLocation();
        world.step(false);
    }
    const BuildingData& page(int p) { return manager->BuildData()[static_cast<size_t>(p)]; }
    void moveFrames(int n) {
        for (int i = 0; i < n; ++i) {
            manager->Moving();
            world.step(false);
        }
    }

    BuildingManager* manager = nullptr;
    BuildingLogo* logos[2] = {};
    engine::SpriteRenderer* renderers[2][2] = {};
};

TEST_F(Buildings, ThePagesStandAndWaitWhereTheirSpritesPlaceThem) {
    // A 144 x 288 sprite pivoted in its middle: p = (1, 2) units, its top 2 units above the pivot.
    const BuildingData& even = page(0);
    EXPECT_NEAR(even.TopPos.x, -6 + 3.18f - 0.9994f, 1e-3);
    EXPECT_NEAR(even.TopPos.y, -5 + 1.8f * 2, 1e-4);
    EXPECT_NEAR(even.ButtomPos.x, 0.3f, 1e-6);  // even pages wait on the left
    EXPECT_NEAR(even.ButtomPos.y, -5 - 1.9987f, 1e-3);
    EXPECT_NEAR(page(1).ButtomPos.x, 2 + 3.18f + 5, 1e-4);  // odd pages to the right of their centre
    ASSERT_EQ(page(1).m_v2Offset.size(), 1u);
    // A page without sprites stands at its centre on the upper bound and shows nothing.
    EXPECT_TRUE(page(3).m_Sprite.empty());
    EXPECT_NEAR(page(3).TopPos.x, 2 + 3.18f, 1e-4);
    EXPECT_FLOAT_EQ(page(3).TopPos.y, -5);
    EXPECT_EQ(logos[0]->object().transform().localScale(), glm::vec3(1.8f, 1.8f, 1));  // the map root makes it 1.78
}

TEST_F(Buildings, TheCurrentLogoStandsShownWithItsSpritesAndTheNextWaitsHidden) {
    manager->InitCurrentLogo(4);
    EXPECT_EQ(manager->currentIndex(), 0);
    EXPECT_EQ(logos[0]->object().transform().localPosition(), page(4).TopPos);
    EXPECT_TRUE(logos[0]->object().activeSelf());
    EXPECT_TRUE(renderers[0][0]->enabled());
    EXPECT_EQ(renderers[0][0]->sprite(), page(4).m_Sprite[0]);
    EXPECT_FALSE(renderers[0][1]->enabled());  // page 4 has no second layer
    EXPECT_FLOAT_EQ(renderers[0][0]->color().a, 1);
    EXPECT_EQ(logos[1]->object().transform().localPosition(), page(5).ButtomPos);
    EXPECT_FALSE(logos[1]->object().activeSelf());
    EXPECT_FLOAT_EQ(renderers[1][0]->color().a, 0);

    manager->InitCurrentLogo(1);  // page 1: logo 1 stands, with its layer at the offset
    EXPECT_EQ(manager->currentIndex(), 1);
    EXPECT_TRUE(logos[1]->object().activeSelf());
    EXPECT_TRUE(renderers[1][1]->enabled());
    EXPECT_EQ(renderers[1][1]->object().transform().localPosition(), glm::vec3(0.5f, 2.0f, 0));
    manager->InitCurrentLogo(3);  // page 3 has no building: its logo shows no sprite
    EXPECT_FALSE(renderers[1][0]->enabled());
}

TEST_F(Buildings, DraggingMovesBothLogosInProportionButNeverAboveTheTop) {
    manager->InitCurrentLogo(4);
    const glm::vec3 top4 = page(4).TopPos, way4 = page(4).ButtomPos - top4;
    manager->SetCurrentPos(0.25f, 4);
    EXPECT_EQ(logos[0]->object().transform().localPosition(), top4 + way4 * 0.25f);
    EXPECT_EQ(logos[1]->current(), page(5).TopPos + (page(5).ButtomPos - page(5).TopPos) * 0.75f);

    manager->InitCurrentLogo(2);
    manager->SetCurrentPos(-1.5f, 2);  // past the top: the waiting logo stays at its top, carrying page 1
    EXPECT_EQ(logos[1]->current(), page(1).TopPos);
    EXPECT_EQ(renderers[1][0]->sprite(), page(1).m_Sprite[0]);

    manager->InitCurrentLogo(0);  // no page before the first or after the last: the waiting logo keeps its page
    manager->SetCurrentPos(-0.5f, 0);
    EXPECT_EQ(logos[1]->topPosition(), page(1).TopPos);
    manager->InitCurrentLogo(5);
    manager->SetCurrentPos(0.5f, 5);
    EXPECT_EQ(logos[0]->topPosition(), page(4).TopPos);
}

TEST_F(Buildings, PassingThePageLimitSinksOneLogoAndRaisesTheOther) {
    manager->InitCurrentLogo(4);
    manager->SetCurrentPos(0.4f, 4);
    manager->MoveDown(false);
    EXPECT_FLOAT_EQ(renderers[1][0]->material()->getFloat("_GrayDegree"), 1);  // the next page is out of reach
    moveFrames(1);
    EXPECT_FALSE(logos[1]->object().activeSelf());  // shown once its alpha reaches 0.2
    moveFrames(2);
    EXPECT_TRUE(logos[1]->object().activeSelf());
    moveFrames(10);
    EXPECT_FALSE(logos[0]->moving());
    EXPECT_FALSE(logos[1]->moving());
    EXPECT_EQ(logos[0]->current(), page(4).ButtomPos);
    EXPECT_FLOAT_EQ(renderers[0][0]->color().a, 0);
    EXPECT_EQ(logos[1]->current(), page(5).TopPos);
    EXPECT_FLOAT_EQ(renderers[1][0]->color().a, 1);

    manager->SwapLogo(5);  // the wheel settled on page 5: logo 1 stands for it now
    EXPECT_EQ(manager->currentIndex(), 1);
    EXPECT_TRUE(logos[1]->object().activeSelf());
    EXPECT_FALSE(logos[0]->object().activeSelf());

    manager->SetCurrentPos(-0.2f, 5);
    manager->MoveUp();  // the drag fell short: the standing logo rises back, at the top and fully shown
    moveFrames(10);
    EXPECT_EQ(logos[1]->current(), page(5).TopPos);
    EXPECT_FLOAT_EQ(renderers[1][0]->color().a, 1);
}

}  // namespace
}  // namespace maptest
