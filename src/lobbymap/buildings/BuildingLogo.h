#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "lobbymap/buildings/BaseBuildingLogo.h"
#include "lobbymap/buildings/IBuildingManager.h"

namespace LobbyMap {

/// A landmark drawn by two sprite renderers (the building and a layer over it), greyed through their materials'
/// "_GrayDegree" while its page is out of reach.
class BuildingLogo : public BaseBuildingLogo, public IBuildingLogo {
public:
    static void describe(engine::Type<BuildingLogo>& type);
    static constexpr int iNumOfMaterials = 2;

    void SetData(const BuildingData& data) override;
    void DragTarget(float fraction) override;
    void MoveUp() override { BaseBuildingLogo::MoveUp(); }
    void Moving() override;
    void MoveDown() override { BaseBuildingLogo::MoveDown(); }
    void Startup(int32_t position) override;
    void SetColorful(bool colourful) override;

    engine::SpriteRenderer* renderer(size_t i);

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> m_SpriteRenderer;  // the building, then its layer
    std::array<std::shared_ptr<engine::gfx::Material>, iNumOfMaterials> m_materialBuildingLogo;
};

/// A landmark drawn by one interface image; it has no grey look.
class BuildingLogo2D : public BaseBuildingLogo, public IBuildingLogo {
public:
    static void describe(engine::Type<BuildingLogo2D>& type);

    void SetData(const BuildingData& data) override;
    void DragTarget(float fraction) override;
    void MoveUp() override { BaseBuildingLogo::MoveUp(); }
    void Moving() override;
    void MoveDown() override { BaseBuildingLogo::MoveDown(); }
    void Startup(int32_t position) override;
    void SetColorful(bool /*colourful*/) override {}

private:
    engine::Image* image();
    engine::Ref<engine::Image> m_Image;
};

}  // namespace LobbyMap
