#include <cmath>

#include "../common/MapFixture.h"
#include "lobbymap/mount/MountObjectMgr.h"
#include "lobbymap/wheel/CMapData.h"
#include "lobbymap/wheel/SectorController.h"
#include "lobbymap/wheel/SectorMap.h"

namespace maptest {
namespace {

/// The wheel as the map template makes it: constants, the wheel (built when it wakes), its controller and mounter.
class Wheel : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        engine::Object& root = world.createObject("ScrolledMap");
        data = &root.addComponent<CMapData>();
        data->bMode = false;
        data->iNumMaxMaps = data->m_iNumOfOpenedMapPages = data->m_iMapBufferSzie = 18;
        wheel = &root.addComponent<SectorMap>();
        controller = &root.addComponent<SectorController>();
        root.addComponent<MountObjectMgr>();
        world.step(false);
    }
    void TearDown() override {
        SectorMap::doDestroy();
        CMapData::doDestroy();
        MapFixture::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(false);
    }
    /// A drag of `dx` pixels, one step a frame, then the release and the roll.
    void drag(float dx, int steps) {
        controller->BeginPressMouseKey({640, 360});
        for (int i = 1; i <= steps; ++i) {
            controller->OnDraggingMap(dx * static_cast<float>(i) / static_cast<float>(steps), 0);
            frames(1);
        }
        controller->MouseButtonUp();
        frames(60);
    }

    CMapData* data = nullptr;
    SectorMap* wheel = nullptr;
    SectorController* controller = nullptr;
};

TEST_F(Wheel, TheAtlasTableLaysPagesOutOnFourTextures) {
    ASSERT_EQ(wheel->GetTotalNumOfBlocks(), 146);
    const auto cell = [&](int e) { return *wheel->GetMapDataByIndex(e); };
    EXPECT_EQ(cell(0).m_rectTexture, cell(1).m_rectTexture);
    EXPECT_FLOAT_EQ(cell(1).m_rectTexture.y, 0.75f);  // row 0 from the top
    EXPECT_EQ(cell(36).m_iTextureIndex, 0);
    EXPECT_NEAR(cell(36).m_rectTexture.x, 11.0f / 12.0f, 1e-5);
    EXPECT_FLOAT_EQ(cell(36).m_rectTexture.y, 0.25f);
    EXPECT_EQ(cell(37).m_iTextureIndex, 1);
    EXPECT_NEAR(cell(37).m_rectTexture.x, 0.0f, 1e-5);
    EXPECT_EQ(cell(13).m_rectTexture.x, cell(1).m_rectTexture.x);  // page 2 starts the second row
    EXPECT_FLOAT_EQ(cell(13).m_rectTexture.y, 0.5f);
    EXPECT_EQ(cell(6).m_iMapStage, 1);  // the sixth level block of page 0 is labelled map 1, block 0
    EXPECT_EQ(cell(6).m_iBlockIndex, 0);
    EXPECT_EQ(cell(109).m_iTextureIndex, 3);
    EXPECT_EQ(cell(109).m_iMapStage, 18);
    EXPECT_EQ(cell(144).m_iMapStage, 24);
    EXPECT_EQ(cell(145).m_iTextureIndex, 2);
    EXPECT_FLOAT_EQ(cell(145).m_rectTexture.y, 0.0f);
    EXPECT_EQ(cell(0).m_iMaterialIndex, 0);
    EXPECT_EQ(cell(109).m_iMaterialIndex, 0);  // texture 3 shares slot 0 with texture 0
    EXPECT_EQ(SectorMap::textureBundleName(1), "preMapTexture02");
    EXPECT_EQ(SectorMap::textureBundleName(3), "MapTexture04");
}

TEST_F(Wheel, BlocksStandOnTheArc) {
    ASSERT_EQ(wheel->m_aBlocks.size(), 8u);
    MapBlock& first = *wheel->GetMapBlockByIndex(0);
    MapBlock& last = *wheel->GetMapBlockByIndex(7);
    EXPECT_EQ(first.object().name(), "P01");
    EXPECT_NEAR(first.GetEularAnagle(), 17.5f, 1e-3);
    EXPECT_NEAR(last.GetEularAnagle(), 342.5f, 1e-3);
    EXPECT_NEAR(first.object().transform().localPosition().x, -841.98f, 0.05);
    EXPECT_NEAR(last.object().transform().localPosition().x, 841.98f, 0.05);
    EXPECT_NEAR(wheel->GetMapBlockByIndex(3)->object().transform().localPosition().y, -2.66f, 0.01);
    EXPECT_TRUE(wheel->IsSuitableEularAngle() == false);  // 17.5 lies outside 16.65 .. 16.95, as stated
    // A recycled block lands one pitch beyond its neighbour: to the right with type true.
    MapBlock& block = *wheel->GetMapBlockByIndex(2);
    block.SetNextPos(last.GetAngle(), true);
    EXPECT_NEAR(block.object().transform().localPosition().x, 2800.0f * std::cos(67.5f * 0.0174533f), 0.1f);
    EXPECT_EQ(wheel->GetLogoTransformByIndex(0)->object().name(), "BtnInfo1");
}

TEST_F(Wheel, EntriesAreClampedAndClosedOnesShowTheLockStrips) {
    MapBlock& block = *wheel->GetMapBlockByIndex(0);
    block.SetUVByIndex(-5, nullptr, nullptr);
    EXPECT_EQ(block.TextureIndex, 0);
    block.SetUVByIndex(500, nullptr, nullptr);
    EXPECT_EQ(block.TextureIndex, 151);
    wheel->SetMapPageEnable(18, false);
    EXPECT_FALSE(wheel->IsMapBlockOpen(109));
    EXPECT_TRUE(wheel->IsMapBlockOpen(108));
    EXPECT_TRUE(wheel->IsMapBlockOpen(115));
    block.SetUVByIndex(111, nullptr, nullptr);
    EXPECT_TRUE(block.UpperMesh()->object().activeSelf());
    EXPECT_FALSE(block.LowerMesh()->object().activeSelf());
    wheel->GetMapDataByIndex(0)->m_bOpen = false;
    block.SetUVByIndex(0, nullptr, nullptr);
    EXPECT_FALSE(block.LowerMesh()->object().activeSelf());
    // The lock page holds no levels: asking its level count is no fault.
    EXPECT_EQ(map->GetNumOfLevels(18), 0);
}

TEST_F(Wheel, GreyDegreeFollowsTheHighestMap) {
    map->SetMaxLevelIndex(10, 0);  // map 1
    MapMaterailMgr materials;
    for (int t = 0; t < 3; ++t) {
        materials.SetMaterail(t, std::make_shared<engine::gfx::Material>(engine::gfx::Shader::find("Sprites/Grey")));
        materials.SetTexture(t, engine::gfx::Texture::white());
        materials.SetMaterialGrayDegreeByMapIndex(t, map->iMaxMap());
    }
    EXPECT_FLOAT_EQ(materials.GetMaterail(1)->getFloat("_GrayDegree"), 0.0f);
    EXPECT_FLOAT_EQ(materials.GetMaterail(2)->getFloat("_GrayDegree"), 0.5f);
    materials.SetTexture(3, engine::gfx::Texture::white());
    EXPECT_EQ(materials.GetMaterail(0), nullptr) << "texture 3 took slot 0 from texture 0";
    materials.SetMaterialGrayDegreeByMapIndex(3, map->iMaxMap());
    EXPECT_FLOAT_EQ(materials.GetMaterail(3)->getFloat("_GrayDegree"), 1.0f);
}

TEST_F(Wheel, ADragPastThreeDegreesTurnsAPageAShortOneRollsBack) {
    drag(-30, 3);  // too short to give any speed
    EXPECT_EQ(controller->_iCurrentMapIndex(), 0);
    drag(-400, 4);
    EXPECT_EQ(controller->_iCurrentMapIndex(), 1);
    EXPECT_FALSE(controller->IsRolling());
    EXPECT_EQ(wheel->GetMapBlockTextureIndex(0), 6);
    EXPECT_EQ(wheel->GetMapBlockTextureIndex(7), 13);
    EXPECT_NEAR(wheel->GetMapBlockByIndex(0)->GetEularAnagle(), 17.5f, 1e-3) << "re-arranged at rest";
    drag(400, 4);
    EXPECT_EQ(controller->_iCurrentMapIndex(), 0);
    drag(400, 4);  // page 0 stops a backward drag
    EXPECT_EQ(controller->_iCurrentMapIndex(), 0);
}

TEST_F(Wheel, ATurnADialogBreaksOffLocksNothingAndComesToRestOnceTheDialogHasGone) {
    // The map held, then a dialog opens over it (the lotto, which only the toolbar's home button closes): the map
    // stands still behind it, so the toolbar and the back key, which wait for a turning map, answer again.
    controller->BeginPressMouseKey({640, 360});
    controller->OnDraggingMap(-60, 0);
    frames(1);
    ASSERT_TRUE(controller->IsRolling());
    controller->Pause();
    frames(30);
    EXPECT_FALSE(controller->IsRolling()) << "nothing turns behind a dialog";
    controller->Restart();  // the dialog has gone
    frames(60);
    EXPECT_FALSE(controller->IsRolling()) << "the broken-off turn came to rest";
    EXPECT_EQ(controller->_iCurrentMapIndex(), 0);
    EXPECT_NEAR(wheel->GetMapBlockByIndex(0)->GetEularAnagle(), 17.5f, 1e-3) << "the wheel stands as at rest";
    drag(-400, 4);
    EXPECT_EQ(controller->_iCurrentMapIndex(), 1) << "and turns again";
    EXPECT_FALSE(controller->IsRolling());
}

TEST_F(Wheel, ANextMapRollTurnsOnePageAndLetsTheNewLevelOpen) {
    map->m_bOpenNewMapAnimation = true;
    controller->PlayRollNextMap();
    frames(60);
    EXPECT_EQ(controller->_iCurrentMapIndex(), 1);
    EXPECT_FALSE(map->m_bOpenNewMapAnimation) << "cleared once the roll's page is arranged";
}

TEST_F(Wheel, ThePagePreviewSkinsFromTheEditorsTextures) {
    for (int i = 0; i < 4; ++i)
        data->matMaterial.emplace_back(
            engine::AssetName{}, std::make_shared<engine::gfx::Material>(engine::gfx::Shader::find("Sprites/Grey")));
    data->arrayTexture = {engine::gfx::Texture::white(), engine::gfx::Texture::white(), engine::gfx::Texture::white()};
    controller->StepPage(true);
    EXPECT_EQ(controller->_iCurrentMapIndex(), 1);
    EXPECT_EQ(wheel->GetMapBlockTextureIndex(0), 6);
    EXPECT_EQ(wheel->GetMapBlockTextureIndex(7), 13);
    controller->StepPage(false);
    controller->StepPage(false);
    EXPECT_EQ(controller->_iCurrentMapIndex(), 0);
    EXPECT_EQ(wheel->GetMapBlockTextureIndex(0), 0);
}

TEST_F(Wheel, ATextureReplyWithoutAnObjectLetsTheWheelGo) {
    wheel->set_bEditorMode(false);
    wheel->ShowCurrentMap(0, 7);  // texture 0 is not resident: its bundle is asked for and the wheel waits
    EXPECT_TRUE(wheel->_MapLoading());
    assets::BundleObject none;
    wheel->onFinishBigMapTextureLoading(&none);
    EXPECT_FALSE(wheel->_MapLoading()) << "the controller's frame step runs again";
    wheel->onFinishBigMapTextureLoading(nullptr);
    EXPECT_FALSE(wheel->_MapLoading());
}

}  // namespace
}  // namespace maptest
